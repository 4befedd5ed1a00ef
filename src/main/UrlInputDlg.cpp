#include "main/UrlInputDlg.h"

#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/ContextEdit.h"
#include "widgets/DraftGuard.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QVBoxLayout>

namespace {

QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

void styleButton(QSkinButton* button, const QColor& text, const QString& skin)
{
    button->SetFontPointSize(10);
    button->textColor = text;
    button->hoverTextColor = text;
    button->sliceWidths[0] = 20;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 20;
    button->SetSkinPixmap(ResourcePixmap(skin), false);
}

} // namespace

UrlInputDlg::UrlInputDlg(QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UrlInputDlg"));
    resize(400, 132);
    setMinimumHeight(132);
    setMaximumHeight(132);
    setStyleSheet(QStringLiteral("QDialog#UrlInputDlg { background-color: white; }\n"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    const auto edit = [this, layout](const char* name) {
        auto* e = new ContextEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumSize(300, 30);
        e->setMaxLength(1000);
        layout->addWidget(e);
        return e;
    };
    nameEdit_ = edit("nameEdit_");
    urlEdit_ = edit("urlEdit_");
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    applyBtn_ = new QSkinButton(tr("Apply"), this);
    applyBtn_->setObjectName(QStringLiteral("applyBtn_"));
    applyBtn_->setFixedSize(90, 40);
    row->addWidget(applyBtn_);
    cancelBtn_ = new QSkinButton(tr("Cancel"), this);
    cancelBtn_->setObjectName(QStringLiteral("cancelBtn_"));
    cancelBtn_->setFixedSize(90, 40);
    cancelBtn_->setAutoDefault(false);
    row->addWidget(cancelBtn_);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row);

    for (ContextEdit* e : { nameEdit_, urlEdit_ }) {
        SetLineEditStyle(e, Qt::white, 5, 0, 5, 0, LineColor);
    }
    styleButton(applyBtn_, Qt::white, QStringLiteral("btn_round_blue.png"));
    styleButton(cancelBtn_, Qt::black, QStringLiteral("btn_round_white.png"));
    connect(applyBtn_, &QPushButton::clicked, this, &UrlInputDlg::OnApply);
    connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
    // Escape and the close box ask once a field was changed; Cancel does not.
    guard_ = new DraftGuard(this, [this] { return QStringList { nameEdit_->text(), urlEdit_->text() }; });
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ScaleWidgetTreeForDpi(this);
}

void UrlInputDlg::SetData(const QString& name, const QString& url)
{
    nameEdit_->setText(name);
    nameEdit_->setSelection(0, name.size());
    urlEdit_->setText(url);
}

void UrlInputDlg::KeepAs(const QString& kind, const QJsonObject& context)
{
    guard_->SetKeptFields(
        kind, [context] { return context; }, [this] { return QList<QWidget*> { nameEdit_, urlEdit_ }; });
}

void UrlInputDlg::SetPlaceholderTexts(const QString& name, const QString& url)
{
    nameEdit_->setPlaceholderText(name);
    urlEdit_->setPlaceholderText(url);
}

QString UrlInputDlg::GetName() const
{
    return nameEdit_->text().trimmed();
}

QString UrlInputDlg::GetUrl() const
{
    return urlEdit_->text().trimmed();
}

bool UrlInputDlg::HasAcceptedPrefix(const QString& url)
{
    static const char* const prefixes[] = { "https://", "http://", "www." };
    for (const char* prefix : prefixes) {
        if (url.startsWith(QLatin1String(prefix), Qt::CaseSensitive))
            return true;
    }
    return false;
}

void UrlInputDlg::OnApply()
{
    const QString name = GetName();
    const QString url = GetUrl();
    if (name.isEmpty() || url.isEmpty()) {
        MsgBox::Information(this, applicationName(), tr("Please enter a title and URL."), QMessageBox::Ok);
        return;
    }
    if (!HasAcceptedPrefix(url)) {
        MsgBox::Information(this, applicationName(), tr("Invalid URL format. Please re-enter."),
                            QMessageBox::Ok);
        return;
    }
    accept();
}
