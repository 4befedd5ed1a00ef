/*
 * Builds and paints the speech bubble that the header floats beside its profile card: a white
 * title and a word-wrapped text on the left, a small close button on the right, over a stretched
 * background picture. The constructor lays the form out and ends with OnLanguageChanged, which
 * fills in the texts and works out the final size, so a language change sizes the bubble anew.
 * SetMiniMode picks which of the two backgrounds the next paint uses. Closing by the button stores
 * the flag that HeadWidget::ShowCoachMark reads before it makes a bubble.
 */
#include "main/CoachMarkWidget.h"

#include "app/Application.h"
#include "app/UserConfig.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "widgets/QSkinButton.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

CoachMarkWidget::CoachMarkWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CoachMarkWidget"));
    resize(280, 110);
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    auto* textArea = new QWidget(this);
    textArea->setObjectName(QStringLiteral("widget_2"));
    auto* texts = new QVBoxLayout(textArea);
    texts->setObjectName(QStringLiteral("verticalLayout_2"));
    texts->setSpacing(3);
    const QMargins m = texts->contentsMargins();
    texts->setContentsMargins(DpiScaled(15), m.top(), 0, DpiScaled(10));
    const QString white = QStringLiteral("QLabel\n{\n\tcolor: white;\n}\n\t");
    titleLabel_ = new QLabel(textArea);
    titleLabel_->setObjectName(QStringLiteral("titleLabel_"));
    QFont bold = titleLabel_->font();
    bold.setWeight(75);
    titleLabel_->setFont(bold);
    // One line of the title's font, which grows with the screen's resolution.
    titleLabel_->setFixedHeight(qMax(20, QFontMetrics(bold).height() + 2));
    titleLabel_->setStyleSheet(white);
    texts->addWidget(titleLabel_);
    textLabel_ = new QLabel(textArea);
    textLabel_->setObjectName(QStringLiteral("textLabel_"));
    textLabel_->setStyleSheet(white);
    textLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textLabel_->setWordWrap(true);
    texts->addWidget(textLabel_);
    horizontalLayout->addWidget(textArea);
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("widget"));
    // The close button's column grows with the button, which grows with the
    // resolution and the text size.
    side->setFixedWidth(DpiScaled(20));
    auto* column = new QVBoxLayout(side);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, DpiScaled(15), 0, 0);
    closeButton_ = new QSkinButton(side);
    closeButton_->setObjectName(QStringLiteral("closeButton_"));
    column->addWidget(closeButton_);
    column->addItem(new QSpacerItem(18, 42, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout->addWidget(side);

    background_ = ResourcePixmap(QStringLiteral("bg_coachmark.png"));
    miniBackground_ = ResourcePixmap(QStringLiteral("bg_coachmark_mini.png"));
    closePicture_ = ResourcePixmap(QStringLiteral("btn_coachmark_close.png"));
    closeButton_->SetSkinPixmap(closePicture_, true);
    connect(closeButton_, &QPushButton::clicked, this, &CoachMarkWidget::OnClose);

    closeButton_->setFixedSize(DpiScaled(10), DpiScaled(10));

    if (Application* app = Application::instance())
        connect(app, SIGNAL(sig_languageChanged()), this, SLOT(OnLanguageChanged()));
    // The slot connected above is also run once by hand: the labels have no text until this call,
    // and the bubble would keep the unscaled 280 by 110 set at the top.
    OnLanguageChanged();
}

// Does not repaint: a caller that changes the mode of a visible bubble has to update it, as
// HeadWidget::PlaceCoachMark does after moving it.
void CoachMarkWidget::SetMiniMode(bool on)
{
    miniMode_ = on;
}

void CoachMarkWidget::OnLanguageChanged()
{
    setWindowTitle(QString());
    titleLabel_->clear();
    textLabel_->clear();
    closeButton_->setText(QString());
    titleLabel_->setText(tr("Team information and switch"));
    // One line of the title as it is drawn: Korean, Japanese and Chinese
    // letters come from a fallback font whose line is taller.
    const int line = qMax(QFontMetrics(titleLabel_->font()).height(),
                          DrawnLineHeight(titleLabel_->font(), titleLabel_->text()));
    titleLabel_->setFixedHeight(qMax(20, line + 2));
    textLabel_->setText(tr("You can check the current team information and switch teams."
                           "                              \n"
                           "Notifications from other teams will appear on your profile icon."));
    // The form's 110 pixels hold three lines of one font: the mark grows to
    // its wrapped words in the fonts it has.
    const int width = DpiScaled(280);
    // Activated first, so that the height asked for next counts the new texts and the new title
    // height. The wrapped text makes the height depend on the width: where DpiScaled leaves
    // numbers unchanged, words that need 130 pixels give 280 by 130, and words that need 90 stay
    // at 280 by 110.
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : sizeHint().height();
    setFixedSize(width, qMax(DpiScaled(110), needed));
}

void CoachMarkWidget::OnClose()
{
    // True means that the bubble has been seen. Without a settings object nothing is stored, and
    // the bubble just closes.
    if (UserConfig* settings = UserConfig::instance())
        settings->SetShowCoachMark(true);
    close();
}

void CoachMarkWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    DrawThreeSlicePixmap(&painter, rect(), miniMode_ ? miniBackground_ : background_, DpiScaled(10),
                         DpiScaled(1), DpiScaled(50));
}

void CoachMarkWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (firstShow_) {
        firstShow_ = false;
        adjustSize();
    }
}
