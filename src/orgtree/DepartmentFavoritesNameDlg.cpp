#include "orgtree/DepartmentFavoritesNameDlg.h"

#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "common/ServiceText.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString kForbidden = QStringLiteral("\\/\"<>|");
constexpr int kMaxLength = 50;
} // namespace

DepartmentFavoritesNameDlg::DepartmentFavoritesNameDlg(QWidget* parent) : QDialog(parent)
{
    SetupForm();
    SetLineEditStyle(nameEdit_, Qt::white, 5, 0, 5, 0, QColor(217, 217, 217));
    const struct
    {
        QSkinButton* button;
        QColor text;
        const char* skin;
    } buttons[] = { { applyBtn_, Qt::white, "btn_round_blue.png" },
                    { cancelBtn_, Qt::black, "btn_round_white.png" } };
    for (const auto& b : buttons) {
        b.button->textColor = b.text;
        b.button->SetFontPointSize(10);
        b.button->sliceWidths[0] = 20;
        b.button->sliceWidths[1] = 1;
        b.button->sliceWidths[2] = 20;
        b.button->SetSkinPixmap(ResourcePixmap(QLatin1String(b.skin)), false);
    }
    connect(applyBtn_, &QAbstractButton::clicked, this, &DepartmentFavoritesNameDlg::OnApplyButtonClicked);
    connect(cancelBtn_, &QAbstractButton::clicked, this, &DepartmentFavoritesNameDlg::OnCancelButtonClicked);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ScaleWidgetTreeForDpi(this);
}

DepartmentFavoritesNameDlg::~DepartmentFavoritesNameDlg() = default;

void DepartmentFavoritesNameDlg::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DepartmentFavoritesNameDlg"));
    resize(336, 148);
    setStyleSheet(QStringLiteral("QDialog#DepartmentFavoritesNameDlg { background-color: white; }\n"));
    setWindowTitle(tr("DepartmentFavoritesNameDlg"));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(11, 11, 11, 11);

    subTitle_ = new QLabel(this);
    subTitle_->setObjectName(QStringLiteral("subTitle_"));
    QFont bold = subTitle_->font();
    bold.setWeight(75);
    subTitle_->setFont(bold);
    subTitle_->setText(tr("Please enter favorites group name."));
    layout->addWidget(subTitle_);

    nameEdit_ = new ContextEdit(this);
    nameEdit_->setObjectName(QStringLiteral("nameEdit_"));
    nameEdit_->setMinimumSize(300, 30);
    nameEdit_->setSizeIncrement(300, 30);
    nameEdit_->setMaxLength(kMaxLength);
    layout->addWidget(nameEdit_);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    applyBtn_ = new QSkinButton(tr("Apply"), this);
    applyBtn_->setObjectName(QStringLiteral("applyBtn_"));
    applyBtn_->setFixedSize(90, 40);
    row->addWidget(applyBtn_);
    cancelBtn_ = new QSkinButton(tr("Cancel"), this);
    cancelBtn_->setObjectName(QStringLiteral("cancelBtn_"));
    cancelBtn_->setFixedSize(90, 40);
    row->addWidget(cancelBtn_);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row);
}

QString DepartmentFavoritesNameDlg::Name() const
{
    return nameEdit_->text().trimmed();
}

void DepartmentFavoritesNameDlg::SetName(const QString& name)
{
    nameEdit_->setText(name);
    nameEdit_->selectAll();
}

void DepartmentFavoritesNameDlg::SetSubTitle(const QString& text)
{
    SetPlainLabelText(subTitle_, text);
}

void DepartmentFavoritesNameDlg::SetPlaceholderText(const QString& text)
{
    nameEdit_->setPlaceholderText(text);
}

void DepartmentFavoritesNameDlg::OnApplyButtonClicked()
{
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    QString name = nameEdit_->text().trimmed();
    name.replace(lineBreak, QStringLiteral(" "));
    bool refused = true;
    QString refusal;
    if (name.isEmpty()) {
        // The prompt doubles as the message, also an owner's own prompt.
        refusal = subTitle_->text();
    } else if (std::any_of(kForbidden.cbegin(), kForbidden.cend(),
                           [&name](QChar c) { return name.contains(c); })) {
        refusal = tr("Contains invalid characters.\nUnacceptable characters : \\ / \" < > |");
    } else {
        refused = false;
    }
    if (refused) {
        const AppConfig* config = AppConfig::instance();
        MsgBox::Information(this, config ? config->ApplicationName() : QString(), refusal, QMessageBox::Ok,
                            QMessageBox::NoButton);
    }
    // After the message, so the field is still selected when the user comes back to it.
    SetName(name);
    if (!refused)
        accept();
}

void DepartmentFavoritesNameDlg::OnCancelButtonClicked()
{
    reject();
}

bool DepartmentFavoritesNameDlg::AskFreeName(QWidget* parent, const QString& initial,
                                             const std::function<bool(const QString&)>& taken,
                                             const QString& takenMessage, QString* name)
{
    for (;;) {
        DepartmentFavoritesNameDlg dialog(parent);
        if (!initial.isEmpty())
            dialog.SetName(initial);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        const QString chosen = dialog.Name();
        if (!taken || !taken(chosen)) {
            if (name)
                *name = chosen;
            return true;
        }
        const AppConfig* config = AppConfig::instance();
        MsgBox::Information(parent, config ? config->ApplicationName() : QString(), takenMessage,
                            QMessageBox::Ok, QMessageBox::NoButton);
    }
}
