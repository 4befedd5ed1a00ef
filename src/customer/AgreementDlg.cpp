/*
 * Builds a fixed-size dialog that ends with 1 for agreement and 0 for refusal. The constructor
 * makes the widget tree first, then loads the pictures, fills and formats the guide, skins the
 * buttons and finally scales the finished tree for the display. The two pictures are not labels:
 * the dialog filters the paint events of two plain child widgets and draws the pictures on them
 * itself.
 */
#include "customer/AgreementDlg.h"

#include "common/AppFont.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "widgets/QSkinButton.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The key terms of the Korean guide. The fourth rule breaks its line between
// the last two, so they are two phrases.
const QStringList& highlightedPhrases()
{
    // Built at the first call and shared afterwards. The phrases are literals while the guide
    // comes through tr(), so a changed guide text needs its key terms changed here too.
    static const QStringList phrases { QStringLiteral("영업 비밀 및 사내 중요 정보"),
                                       QStringLiteral("원본파일 유통(피드, 대화)"),
                                       QStringLiteral("캡쳐 이미지"), QStringLiteral("사적인 목적"),
                                       QStringLiteral("(모임,취미 등)") };
    return phrases;
}

void styleButton(QSkinButton* button, const QColor& text, const char* skin)
{
    // Push buttons in a QDialog start as auto-default, and a focused one would take Return for
    // itself. Switching that off leaves Return to the default button the constructor chooses.
    button->setAutoDefault(false);
    button->textColor = text;
    button->SetFontPointSize(10);
    button->sliceWidths[0] = 20;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 20;
    button->SetSkinPixmap(ResourcePixmap(QLatin1String(skin)), false);
}

} // namespace

AgreementDlg::AgreementDlg(QWidget* parent) : QDialog(parent)
{
    // Comes first because the lines below use the widget pointers it sets.
    SetupForm();
    headingImage_ = ResourcePixmap(QStringLiteral("img_confidential.png"));
    deviceImage_ = ResourcePixmap(QStringLiteral("img_device.png"));

    // Plain text: every line break starts a paragraph of its own.
    agreementText_->setPlainText(tr("Tarvo user guide message."));
    SetScrollBarStyle(agreementText_);
    QTextDocument* document = agreementText_->document();
    document->setDefaultFont(AppFont(document).SetPointSize(11, true).SetBold(true).ToFont());
    SetDocumentLineHeight(document, 130, QTextBlockFormat::ProportionalHeight);
    QTextCharFormat red;
    red.setForeground(QBrush(Qt::red, Qt::SolidPattern));
    FormatWordsInDocument(document, red, highlightedPhrases());

    styleButton(agreeButton_, Qt::white, "btn_round_blue.png");
    connect(agreeButton_, &QAbstractButton::clicked, this, &AgreementDlg::OnAgreeButtonClicked);
    styleButton(disagreeButton_, Qt::black, "btn_round_white.png");
    connect(disagreeButton_, &QAbstractButton::clicked, this, &AgreementDlg::OnDisagreeButtonClicked);
    // Return still agrees: the default button, not an auto-default one.
    agreeButton_->setDefault(true);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Replaces the placeholder title that SetupForm sets.
    setWindowTitle(tr("Tarvo user guide title"));
    // Without these two filters eventFilter would not see the paint events and both picture areas
    // would stay empty.
    subtitleWidget_->installEventFilter(this);
    imageWidget_->installEventFilter(this);
    // Runs last, when the whole tree exists, because SetupForm writes its sizes unscaled.
    ScaleWidgetTreeForDpi(this);
}

// Stacks a top row (guide on the left, picture area of width 200 on the right), a thin line and
// the button row. Each widget gets a parent, so Qt deletes it with the dialog and the members are
// plain pointers that need no delete.
void AgreementDlg::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AgreementDlg"));
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    resize(775, 390);
    setMinimumSize(775, 390);
    setMaximumSize(775, 390);
    setWindowTitle(QStringLiteral("AgreementDlg"));

    verticalLayout2_ = new QVBoxLayout(this);
    verticalLayout2_->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2_->setSpacing(0);
    verticalLayout2_->setContentsMargins(0, 0, 0, 0);

    topWidget_ = new QWidget(this);
    topWidget_->setObjectName(QStringLiteral("topWidget"));
    horizontalLayout_ = new QHBoxLayout(topWidget_);
    horizontalLayout_->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout_->setSpacing(0);
    horizontalLayout_->setContentsMargins(11, 11, 11, 11);

    agreementWidget_ = new QWidget(topWidget_);
    agreementWidget_->setObjectName(QStringLiteral("agreementWidget"));
    verticalLayout_ = new QVBoxLayout(agreementWidget_);
    verticalLayout_->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout_->setSpacing(6);
    verticalLayout_->setContentsMargins(11, 11, 11, 11);
    subtitleWidget_ = new QWidget(agreementWidget_);
    subtitleWidget_->setObjectName(QStringLiteral("subtitleWidget"));
    subtitleWidget_->setMinimumSize(0, 22);
    subtitleWidget_->setMaximumSize(16777215, 22);
    verticalLayout_->addWidget(subtitleWidget_);
    agreementText_ = new QTextBrowser(agreementWidget_);
    agreementText_->setObjectName(QStringLiteral("agreementText"));
    agreementText_->setFrameShape(QFrame::NoFrame);
    verticalLayout_->addWidget(agreementText_);
    horizontalLayout_->addWidget(agreementWidget_);

    imageWidget_ = new QWidget(topWidget_);
    imageWidget_->setObjectName(QStringLiteral("imageWidget"));
    imageWidget_->setMinimumSize(200, 0);
    imageWidget_->setMaximumSize(200, 16777215);
    horizontalLayout_->addWidget(imageWidget_);
    verticalLayout2_->addWidget(topWidget_);

    line_ = new QFrame(this);
    line_->setObjectName(QStringLiteral("line"));
    line_->setFrameShape(QFrame::HLine);
    line_->setFrameShadow(QFrame::Plain);
    line_->setStyleSheet(QStringLiteral("color: #DBDBDB"));
    verticalLayout2_->addWidget(line_);

    bottomWidget_ = new QWidget(this);
    bottomWidget_->setObjectName(QStringLiteral("bottomWidget"));
    horizontalLayout2_ = new QHBoxLayout(bottomWidget_);
    horizontalLayout2_->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout2_->setSpacing(15);
    horizontalLayout2_->setContentsMargins(11, 11, 11, 11);
    // Takes the spare width and so pushes both buttons to the right. Its 617 is only a hint:
    // margins and two buttons of 150 leave at most 453 of the 775, and an Expanding item may
    // shrink.
    horizontalLayout2_->addItem(new QSpacerItem(617, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    agreeButton_ = new QSkinButton(bottomWidget_);
    agreeButton_->setObjectName(QStringLiteral("agreeButton"));
    agreeButton_->setMinimumSize(150, 40);
    agreeButton_->setText(tr("Agree"));
    horizontalLayout2_->addWidget(agreeButton_);
    disagreeButton_ = new QSkinButton(bottomWidget_);
    disagreeButton_->setObjectName(QStringLiteral("disagreeButton"));
    disagreeButton_->setMinimumSize(150, 40);
    disagreeButton_->setText(tr("Disagree"));
    horizontalLayout2_->addWidget(disagreeButton_);
    verticalLayout2_->addWidget(bottomWidget_);
}

// Paints the two picture widgets in their place. Returning true ends the event there, so the
// widget's own paintEvent does not run; other events and other objects go on to QDialog.
bool AgreementDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || event->type() != QEvent::Paint)
        return QDialog::eventFilter(watched, event);
    if (widget == subtitleWidget_) {
        QPainter painter(widget);
        painter.fillRect(widget->rect(), Qt::white);
        painter.drawPixmap(0, 0, headingImage_);
        return true;
    }
    if (widget == imageWidget_) {
        QPainter painter(widget);
        const QRect area = widget->rect();
        // Leaves a border of 20 on each side. In a widget of 200 x 300 the inner size is 160 x
        // 260, a square picture becomes 160 x 160, the centre is (99, 149) and the picture starts
        // at (20, 70).
        const QSize inner = area.adjusted(20, 20, -20, -20).size();
        // A side shorter than 40 turns negative once the borders are taken off; the size is then
        // invalid and nothing is drawn.
        if (!deviceImage_.isNull() && inner.isValid()) {
            const QPixmap scaled = deviceImage_.scaled(inner, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
            QRect target(QPoint(0, 0), scaled.size());
            target.moveCenter(centre);
            painter.drawPixmap(target, scaled);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AgreementDlg::paintEvent(QPaintEvent* event)
{
    // The base class goes first so that the white covers what it painted; the child widgets paint
    // later and stay visible.
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void AgreementDlg::OnAgreeButtonClicked()
{
    // Equal to QDialog::Accepted, so accepted() is emitted as well.
    done(1);
}

void AgreementDlg::OnDisagreeButtonClicked()
{
    // Equal to QDialog::Rejected, the result Escape gives too.
    done(0);
}
