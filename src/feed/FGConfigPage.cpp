#include "feed/FGConfigPage.h"

#include "common/ConfigValues.h"
#include "common/StyleSheets.h"
#include "feed/FGConfigDlg.h"
#include "widgets/DialogButtonStyles.h"
#include "widgets/MsgBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

FGConfigPage::FGConfigPage(feedgroup_info* group, QWidget* parent) : QDialog(parent), groupRecord(group) { }

FGConfigDlg* FGConfigPage::SettingsDialog() const
{
    // Found by its type rather than by where the page happens to sit.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* settings = qobject_cast<FGConfigDlg*>(w))
            return settings;
    }
    return nullptr;
}

void FGConfigPage::reject()
{
    // Through the window's close, which asks before a changed name goes.
    if (FGConfigDlg* settings = SettingsDialog()) {
        settings->close();
        return;
    }
    QDialog::reject();
}

void FGConfigPage::BecomeChild()
{
    setWindowFlags((windowFlags() & ~Qt::Window) | Qt::FramelessWindowHint);
}

void FGConfigPage::CloseSettings()
{
    if (FGConfigDlg* settings = SettingsDialog())
        settings->close();
    else
        close();
}

void FGConfigPage::FinishSettings()
{
    if (FGConfigDlg* settings = SettingsDialog())
        settings->done(0);
    else
        done(0);
}

void FGConfigPage::Inform(const QString& text)
{
    MsgBox::Information(this, ConfiguredApplicationName(), text);
}

void FGConfigPage::InformDone(QWidget* parent, const QString& text)
{
    MsgBox::InformationWithIcon(parent, ConfiguredApplicationName(), text, QMessageBox::Ok, QMessageBox::NoButton,
                                QPixmap());
}

QWidget* FGConfigPage::MakeButtonBar(const char* name, int left, QPushButton** apply, const char* applyName,
                                     QPushButton** cancel, const char* cancelName)
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QLatin1String(name));
    bar->setFixedHeight(60);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(bar);
    row->setSpacing(7);
    row->setContentsMargins(left, 0, 10, 0);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    *apply = new QPushButton(bar);
    (*apply)->setObjectName(QLatin1String(applyName));
    *cancel = new QPushButton(bar);
    (*cancel)->setObjectName(QLatin1String(cancelName));
    for (QPushButton* button : { *apply, *cancel }) {
        button->setFixedSize(100, 30);
        button->setAutoDefault(false);
        SetWidgetFont(button, 0, true, false);
        row->addWidget(button);
    }
    SetAccentButtonStyle(*apply);
    SetWhiteButtonStyle(*cancel);
    return bar;
}
