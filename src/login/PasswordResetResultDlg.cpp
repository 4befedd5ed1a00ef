#include "login/PasswordResetResultDlg.h"

#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "widgets/QSkinButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QTextBrowser* readOnlyBrowser(QWidget* parent, const QString& style)
{
    auto* browser = new QTextBrowser(parent);
    browser->setFrameShape(QFrame::NoFrame);
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    browser->setStyleSheet(style);
    return browser;
}

} // namespace

void PasswordResetResultDlg::MakeButton(QSkinButton* button)
{
    button->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_white_s.png")), false);
    button->sliceWidths[0] = 15;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 15;
    button->SetFontPointSize(9);
    button->SetFontBold(false);
    button->textColor = Qt::black;
}

PasswordResetResultDlg::PasswordResetResultDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordResetResultDlg"));
    setWindowTitle(QStringLiteral("PasswordResetResultDlg"));
    resize(330, 300);
    setFixedWidth(330);
    setStyleSheet(QStringLiteral("QDialog#PasswordResetResultDlg { background-color : white; }"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(16, 20, 16, 20);
    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel_"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setFixedHeight(34);
    QFont bold = titleLabel_->font();
    bold.setWeight(75);
    titleLabel_->setFont(bold);
    layout->addWidget(titleLabel_);
    contentsEdit_ = readOnlyBrowser(this, QStringLiteral("color: gray; background: rgba(0, 0, 0, 0);"));
    contentsEdit_->setObjectName(QStringLiteral("contentsEdit_"));
    layout->addWidget(contentsEdit_, 1);
    commentEdit_ = readOnlyBrowser(this, QStringLiteral("color: #F13A6D; background: rgba(0, 0, 0, 0);"));
    commentEdit_->setObjectName(QStringLiteral("commentEdit_"));
    commentEdit_->setFixedHeight(40);
    layout->addWidget(commentEdit_);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    okButton_ = new QSkinButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton_"));
    okButton_->setFixedSize(75, 30);
    MakeButton(okButton_);
    row->addStretch();
    row->addWidget(okButton_);
    row->addStretch();
    layout->addLayout(row);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    ScaleWidgetTreeForDpi(this);
}

void PasswordResetResultDlg::SetMessage(const QString& text)
{
    titleLabel_->setText(text);
}

void PasswordResetResultDlg::SetContents(const QString& text)
{
    contentsEdit_->setPlainText(text);
}

void PasswordResetResultDlg::SetComment(const QString& text)
{
    if (text.isEmpty())
        commentEdit_->hide();
    commentEdit_->setPlainText(text);
}

QString PasswordResetResultDlg::Message() const
{
    return titleLabel_->text();
}

QString PasswordResetResultDlg::Contents() const
{
    return contentsEdit_->toPlainText();
}

bool PasswordResetResultDlg::CommentShown() const
{
    return !commentEdit_->isHidden();
}
