#include "prefs/MCPage.h"

#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "widgets/MsgBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPainter>
#include <QStringList>
#include <QStyleOptionComboBox>

MCPage::MCPage(QWidget* parent) : QDialog(parent)
{
    setWindowFlags((windowFlags() & ~Qt::Window) | Qt::FramelessWindowHint);
    setFont(AppFont(this).SetPointSize(9, true).SetBold(true).ToFont());
}

void MCPage::RequestServerSettings() { }

void MCPage::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        RequestServerSettings();
    }
    QDialog::showEvent(event);
}

bool MCPage::ReportUnwrittenSettings(QWidget* parent)
{
    QStringList failed;
    const QList<QSettings*> stores { UserConfig::instance(), GlobalConfig::instance() };
    for (QSettings* store : stores) {
        if (!store)
            continue;
        store->sync();
        if (store->status() != QSettings::NoError) {
            WriteTraceLog(1, QStringLiteral("MCPage::ReportUnwrittenSettings"), "[file:%ls, status:%d]",
                          qUtf16Printable(store->fileName()), int(store->status()));
            failed << store->fileName();
        }
    }
    if (failed.isEmpty())
        return true;
    AppConfig* config = AppConfig::instance();
    MsgBox::Information(parent, config ? config->ApplicationName() : QCoreApplication::applicationName(),
                        tr("The settings could not be saved:\n%0").arg(failed.join(QLatin1Char('\n'))));
    return false;
}

void MCPage::PaintComboBox(QComboBox* combo, const QPixmap& arrow)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    QPainter painter(combo);
    const QRect area = combo->rect();
    painter.fillRect(area,
                     option.state & QStyle::State_MouseOver ? QColor(218, 240, 255) : QColor(Qt::white));
    painter.setPen(LineColor);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setFont(AppFont(combo).SetPointSize(9, true).SetBold(true).ToFont());
    painter.setPen(DefaultTextColor);
    painter.drawText(area.adjusted(7, 5, -20, -5), Qt::AlignLeft | Qt::AlignVCenter, combo->currentText());
    painter.drawPixmap(area.right() - arrow.width() - 4,
                       (area.top() + area.bottom()) / 2 - (arrow.height() - 1) / 2, arrow);
}
