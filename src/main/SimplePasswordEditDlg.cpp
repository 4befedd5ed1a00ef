#include "main/SimplePasswordEditDlg.h"

#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SimplePasswordEditDlg::SimplePasswordEditDlg(QWidget* parent) : QDialog(parent)
{
    SetupForm();
    const QColor grey(242, 242, 242);
    const QColor noBorder;
    SetLineEditStyle(idEdit_, grey, 10, 5, 30, 5, noBorder);
    SetLineEditStyle(inputEdit_, Qt::white, 10, 5, 30, 5, noBorder);
    SetLineEditStyle(inputEdit2_, Qt::white, 10, 5, 30, 5, noBorder);
    if (GlobalConfig* settings = GlobalConfig::instance())
        idEdit_->setText(settings->GetId());
    connect(applyBtn_, &QAbstractButton::clicked, this, &SimplePasswordEditDlg::OnApplyButtonClicked);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ScaleWidgetTreeForDpi(this);
    // The account above is only shown: typing starts in the password.
    inputEdit_->setFocus();
}

void SimplePasswordEditDlg::SetupForm()
{
    setObjectName(QStringLiteral("SimplePasswordEditDlg"));
    resize(330, 250);
    setStyleSheet(QStringLiteral(
        "QDialog#SimplePasswordEditDlg { background-color : white; border: 1px solid lightgray; }"));
    setWindowTitle(tr("Set lock password"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);

    subTitle_ = new QLabel(tr("Set lock password"), this);
    subTitle_->setObjectName(QStringLiteral("subTitle_"));
    QFont bold = subTitle_->font();
    bold.setWeight(75);
    subTitle_->setFont(bold);
    subTitle_->setAlignment(Qt::AlignCenter);
    layout->addWidget(subTitle_);

    idEdit_ = new QLineEdit(this);
    idEdit_->setObjectName(QStringLiteral("idEdit_"));
    idEdit_->setReadOnly(true);
    idEdit_->setFixedHeight(30);
    idEdit_->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(idEdit_);

    const auto passwordField = [this, layout](const char* name, const QString& placeholder) {
        auto* edit = new ContextEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setFixedHeight(30);
        edit->setMaxLength(MaxLength);
        edit->setEchoMode(QLineEdit::Password);
        edit->setClearButtonEnabled(true);
        edit->setPlaceholderText(placeholder);
        layout->addWidget(edit);
        return edit;
    };
    inputEdit_ = passwordField("inputEdit_", tr("Enter unlock password"));
    inputEdit2_ = passwordField("inputEdit2_", tr("Enter the unlock password again"));

    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("widget_3"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    rowLayout->setSpacing(6);
    rowLayout->setContentsMargins(11, 11, 11, 11);
    rowLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    applyBtn_ = new QSkinButton(row);
    applyBtn_->setObjectName(QStringLiteral("applyBtn_"));
    applyBtn_->setFixedSize(170, 30);
    applyBtn_->setText(tr("Set lock password"));
    applyBtn_->sliceWidths[0] = 15;
    applyBtn_->sliceWidths[1] = 1;
    applyBtn_->sliceWidths[2] = 15;
    applyBtn_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_white_s.png")), false);
    applyBtn_->SetFontPointSize(10);
    rowLayout->addWidget(applyBtn_);
    rowLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(row);

    setTabOrder(inputEdit_, inputEdit2_);
    setTabOrder(inputEdit2_, applyBtn_);
    setTabOrder(applyBtn_, idEdit_);
}

QString SimplePasswordEditDlg::Password() const
{
    return inputEdit_->text().trimmed();
}

void SimplePasswordEditDlg::OnCancelButtonClicked()
{
    done(QMessageBox::Cancel);
}

void SimplePasswordEditDlg::OnApplyButtonClicked()
{
    const QString first = inputEdit_->text().trimmed();
    const QString second = inputEdit2_->text().trimmed();
    AppConfig* config = AppConfig::instance();
    const QString title = config ? config->ApplicationName() : QCoreApplication::applicationName();
    if (first.isEmpty() || second.isEmpty()) {
        MsgBox::Information(this, title, tr("Please enter all unlock passwords."), QMessageBox::Ok);
        return;
    }
    if (first != second) {
        MsgBox::Information(this, title, tr("The two passwords entered do not match.\nPlease enter again."),
                            QMessageBox::Ok);
        return;
    }
    // A caller reading the field gets the value that was compared.
    inputEdit_->setText(first);
    inputEdit2_->setText(second);
    done(QMessageBox::Ok);
}
