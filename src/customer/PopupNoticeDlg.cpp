#include "customer/PopupNoticeDlg.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/ServiceText.h"
#include "common/StyleSheets.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/QSkinCheckButton.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

PopupNoticeDlg::PopupNoticeDlg(const popup_notice_info& notice, QWidget* parent)
    : QDialog(parent), notice_(notice)
{
    setObjectName(QStringLiteral("PopupNoticeDlg"));
    setFixedSize(480, 480);
    setStyleSheet(QStringLiteral("QDialog#PopupNoticeDlg { background: white };"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    titleWidget_ = new QWidget(this);
    titleWidget_->setObjectName(QStringLiteral("titleWidget_"));
    titleWidget_->setFixedHeight(70);
    auto* band = new QVBoxLayout(titleWidget_);
    band->setObjectName(QStringLiteral("verticalLayout"));
    band->setSpacing(6);
    band->setContentsMargins(13, 13, 13, 13);
    titleLabel_ = new QLabel(titleWidget_);
    titleLabel_->setObjectName(QStringLiteral("titleLabel_"));
    titleLabel_->setFixedHeight(25);
    QFont titleFont = titleLabel_->font();
    titleFont.setPointSizeF(AppFont::PointSize(12, true));
    titleFont.setWeight(75);
    titleLabel_->setFont(titleFont);
    titleLabel_->setStyleSheet(QStringLiteral("QLabel#titleLabel_ { color: white };"));
    dateLabel_ = new QLabel(titleWidget_);
    dateLabel_->setObjectName(QStringLiteral("dateLabel_"));
    dateLabel_->setStyleSheet(QStringLiteral("color: white;"));
    band->addWidget(titleLabel_);
    band->addWidget(dateLabel_);
    layout->addWidget(titleWidget_);
    contentsBrowser_ = new ContentsBrowser(this);
    contentsBrowser_->setObjectName(QStringLiteral("contentsBrowser_"));
    contentsBrowser_->setFrameShape(QFrame::NoFrame);
    layout->addWidget(contentsBrowser_);
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("line1_"));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: lightgray;"));
    layout->addWidget(line);
    checkBox1_ = new QSkinCheckButton(this);
    checkBox1_->setObjectName(QStringLiteral("checkBox1_"));
    checkBox1_->setFixedHeight(50);
    checkBox1_->setStyleSheet(QStringLiteral("margin-left:10px;"));
    layout->addWidget(checkBox1_);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const AppConfig* config = AppConfig::instance();
    setWindowTitle((config ? config->ApplicationName() : QApplication::applicationName())
                   + QStringLiteral(" - ") + tr("Notices"));
    contentsBrowser_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = contentsBrowser_->palette();
    palette.setColor(QPalette::Text, QColor(26, 28, 32));
    contentsBrowser_->setPalette(palette);
    contentsBrowser_->document()->setDocumentMargin(10);
    contentsBrowser_->document()->setIndentWidth(10);
    checkBox1_->setText(notice_.view_type == 2 ? tr("Do not show again") : tr("Do not show today"));
    ScaleWidgetTreeForDpi(this);
}

PopupNoticeDlg::~PopupNoticeDlg() = default;

bool PopupNoticeDlg::IsDoNotShowAgainChecked() const
{
    return notice_.view_type == 2 && checkBox1_->isChecked();
}

bool PopupNoticeDlg::IsDoNotShowTodayChecked() const
{
    return notice_.view_type == 1 && checkBox1_->isChecked();
}

void PopupNoticeDlg::showEvent(QShowEvent* event)
{
    if (!initialised_) {
        InitOnFirstShow();
        initialised_ = true;
    }
    QDialog::showEvent(event);
}

void PopupNoticeDlg::InitOnFirstShow()
{
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main || !IsWidgetShown(main))
        CenterWindowOnScreen(this, -1);
    // The service's texts as they are: a title or content that looks like
    // markup is shown, never read.
    SetPlainToolTip(titleLabel_, notice_.title);
    SetPlainLabelText(titleLabel_,
                      ElidedText(titleLabel_->font(), notice_.title, Qt::ElideRight, titleLabel_->width()));
    SetPlainLabelText(dateLabel_,
                      DateText(QDateTime::fromSecsSinceEpoch(qint64(notice_.update_date)).date()));
    contentsBrowser_->document()->setPlainText(notice_.contents);
    InsertEmojiImages(contentsBrowser_->document(), 18, 18);
    QPalette band = titleWidget_->palette();
    band.setBrush(QPalette::All, QPalette::Window, AccentColor);
    titleWidget_->setPalette(band);
    titleWidget_->setAutoFillBackground(true);
    Header()->OnClose(this, [this] { close(); });
    SetScrollBarStyle(contentsBrowser_);
}
