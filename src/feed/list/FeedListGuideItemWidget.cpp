/*
 * Shows a guide card with an icon, a title, a text and a button that opens the dialog for a new
 * group feed or a first feed. The texts follow from mode and teamId, which are read at the first
 * show and again when the language changes. The card sizes itself to its text: a new text or a new
 * width leads to AdjustHeight, which then has the surrounding item view lay out its rows again.
 * The icon and title have no widgets of their own content but are painted through the event
 * filter.
 */
#include "feed/list/FeedListGuideItemWidget.h"

#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/ServiceText.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/QSkinButton.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextFrame>
#include <QVBoxLayout>

namespace {

int edition()
{
    // Counts as 0 without a configuration. GuideText still adds no link then, because the page
    // address is empty as well.
    const AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

QSkinButton* markerButton(QWidget* parent, const char* name, int top)
{
    auto* button = new QSkinButton(parent);
    button->setObjectName(QLatin1String(name));
    // The buttons share one image, and the top offset selects the 16-pixel tile. The button is
    // disabled since it only illustrates a feed's marks and has nothing to trigger.
    button->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_feed.png"), QRect(0, top, 16, 16)), true);
    button->setFixedSize(16, 16);
    button->setEnabled(false);
    return button;
}

QLabel* markerLabel(QWidget* parent, const char* name, int minimumWidth)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumWidth(minimumWidth);
    label->setFixedHeight(16);
    label->setStyleSheet(QStringLiteral("QLabel { color: gray; }"));
    return label;
}

} // namespace

FeedListGuideItemWidget::FeedListGuideItemWidget(QWidget* parent) : QWidget(parent)
{
    // The form comes first, because everything below uses the widgets it creates.
    SetupForm();
    const AppConfig* config = AppConfig::instance();
    icon_ = QIcon(
        QStringLiteral(":/Zentro/image/%1/icon_main.ico").arg(config ? config->ImageFolder() : QString()));
    for (QWidget* w : { iconWidget_, titleWiget_, static_cast<QWidget*>(contents_),
                        static_cast<QWidget*>(createBtn_), buttonsWiget_ })
        w->installEventFilter(this);
    // The parent is dereferenced here, so the card cannot be created without one.
    contents_->setFont(parent->font());
    // Links open through the program's one opener, which refuses local
    // files and programs; the browser's own opener would not.
    contents_->setOpenLinks(false);
    contents_->setOpenExternalLinks(false);
    connect(contents_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { OpenUrl(url.toString()); });
    contents_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    createBtn_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    createBtn_->setStyleSheet(
        QStringLiteral("QPushButton {\tfont-weight: bold; color: %1;\tbackground-color: white; "
                       "padding: 0px; border-style: none; border-width: 0px; } "
                       "QPushButton:hover { background-color: lightGray; }")
            .arg(QColor(0, 168, 255).name()));
    createBtn_->setFont(AppFont(createBtn_).SetPointSize(10, true).ToFont());
    connect(createBtn_, &QPushButton::clicked, this, &FeedListGuideItemWidget::OnCreatedBtnClicked);
    SetMarkerTexts();
    document_.setDocumentMargin(0);
    document_.setDefaultFont(AppFont(&document_).SetPointSize(10, true).ToFont());
    // The browser only borrows the document and does not take ownership of it. Later text changes
    // go to document_ directly and show up in the browser.
    contents_->setDocument(&document_);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &FeedListGuideItemWidget::OnLanguageChanged);
    // Comes last, after the form's sizes and the fonts have been set in unscaled values.
    ScaleWidgetTreeForDpi(this);
}

// The browser goes before the document it shows, a member.
FeedListGuideItemWidget::~FeedListGuideItemWidget()
{
    // Child widgets are otherwise deleted by the QWidget destructor, which runs after the members
    // are gone, and the browser would then still point to a destroyed document.
    delete contents_;
}

void FeedListGuideItemWidget::SetupForm()
{
    setObjectName(QStringLiteral("FeedListGuideItemWidget"));
    resize(578, 213);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(5, 5, 10, 5);
    iconWidget_ = new QWidget(this);
    iconWidget_->setObjectName(QStringLiteral("iconWidget_"));
    iconWidget_->setFixedWidth(60);
    iconWidget_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    horizontalLayout->addWidget(iconWidget_);
    widget_2 = new QWidget(this);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    verticalLayout = new QVBoxLayout(widget_2);
    verticalLayout->setSpacing(15);
    verticalLayout->setContentsMargins(0, 15, 1, 15);
    titleWiget_ = new QWidget(widget_2);
    titleWiget_->setObjectName(QStringLiteral("titleWiget_"));
    titleWiget_->setMinimumHeight(20);
    titleWiget_->setMaximumHeight(50);
    titleWiget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    verticalLayout->addWidget(titleWiget_);
    contents_ = new QTextBrowser(widget_2);
    contents_->setObjectName(QStringLiteral("contents_"));
    contents_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    contents_->setFrameShape(QFrame::NoFrame);
    contents_->setLineWidth(0);
    // Neither scroll bar is needed, as the card grows to the height of its text.
    contents_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contents_->setUndoRedoEnabled(false);
    contents_->setLineWrapMode(QTextEdit::WidgetWidth);
    contents_->setReadOnly(true);
    contents_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    contents_->setStyleSheet(QStringLiteral("QTextBrowser { border: none; padding: 0px; }"));
    verticalLayout->addWidget(contents_);
    widget = new QWidget(widget_2);
    widget->setObjectName(QStringLiteral("widget"));
    horizontalLayout_2 = new QHBoxLayout(widget);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    createBtn_ = new QPushButton(widget);
    createBtn_->setObjectName(QStringLiteral("createBtn_"));
    createBtn_->setFlat(true);
    createBtn_->setIconSize(QSize(10, 10));
    horizontalLayout_2->addWidget(createBtn_);
    horizontalLayout_2->addItem(new QSpacerItem(464, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(widget);
    buttonsWiget_ = new QWidget(widget_2);
    buttonsWiget_->setObjectName(QStringLiteral("buttonsWiget_"));
    buttonsWiget_->setFixedHeight(16);
    horizontalLayout_3 = new QHBoxLayout(buttonsWiget_);
    horizontalLayout_3->setSpacing(8);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    likeBtn_ = markerButton(buttonsWiget_, "likeBtn_", 0);
    likeLabel_ = markerLabel(buttonsWiget_, "likeLabel_", 73);
    replyBtn_ = markerButton(buttonsWiget_, "replyBtn_", 34);
    replyLabel_ = markerLabel(buttonsWiget_, "replyLabel_", 53);
    numberBtn_ = markerButton(buttonsWiget_, "numberBtn_", 51);
    numberLabel_ = markerLabel(buttonsWiget_, "numberLabel_", 60);
    for (QWidget* w : { static_cast<QWidget*>(likeBtn_), static_cast<QWidget*>(likeLabel_),
                        static_cast<QWidget*>(replyBtn_), static_cast<QWidget*>(replyLabel_),
                        static_cast<QWidget*>(numberBtn_), static_cast<QWidget*>(numberLabel_) })
        horizontalLayout_3->addWidget(w);
    horizontalLayout_3->addItem(new QSpacerItem(40, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(buttonsWiget_);
    horizontalLayout->addWidget(widget_2);
}

// Holds sample values, not the counts of a real feed. The texts are translated at the moment of
// the call, so a language change has to call this again.
void FeedListGuideItemWidget::SetMarkerTexts()
{
    likeLabel_->setText(tr("Like 0"));
    replyLabel_->setText(tr("Reply 0"));
    numberLabel_->setText(QStringLiteral("#000000"));
}

// Returns HTML in which line ends are still plain newlines; UpdateGuide turns them into breaks. A
// mode other than the two guides gives an empty text, and such a card keeps its button text and
// ignores clicks.
QString FeedListGuideItemWidget::GuideText() const
{
    if (mode == FirstFeedGuide) {
        return QStringList { tr("Now you can create an feed."),
                             tr("Share a video, image and file containing the job description,"),
                             tr("Please share your thoughts with like and comment!") }
            .join(QLatin1Char('\n'));
    }
    if (mode != GroupFeedGuide)
        return QString();
    QString text;
    // The greeting is left out without a team and also when the team's name is blank, so the text
    // never announces a team without a name.
    if (teamId != 0) {
        const QString name = TeamPool::instance()->GetTeamName(quint64(teamId));
        // The name is the team's own text: it enters the guide's HTML escaped.
        if (!name.trimmed().isEmpty())
            text = tr("You have created a %0 team!").arg(EscapedHtmlText(name)) + QLatin1Char('\n');
    }
    text += tr("Create a feed group,") + QLatin1Char('\n') + tr("Take advantage of the variety the job.");
    const AppConfig* config = AppConfig::instance();
    const QString promotion = config ? config->PromotionPageUrl() : QString();
    if (edition() == 0 && !promotion.isEmpty()) {
        // Both values go in through a single arg call, which replaces the markers in one pass.
        // With two chained calls, a %20 inside the address could be taken for a marker and
        // overwritten. The address is escaped because it stands inside a quoted attribute.
        text += QStringLiteral(" <a href=\"%1\" style=\"color:black;\">%2</a>")
                    .arg(promotion.toHtmlEscaped(), tr("Show more").toHtmlEscaped());
    }
    return text;
}

void FeedListGuideItemWidget::UpdateGuide()
{
    document_.setHtml(GuideText().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    if (mode == GroupFeedGuide)
        createBtn_->setText(tr("Create a feed group"));
    else if (mode == FirstFeedGuide)
        createBtn_->setText(tr("Create the first feed"));
    // A text set after the last resize sizes the card too.
    AdjustHeight();
}

void FeedListGuideItemWidget::OnCreatedBtnClicked()
{
    if (mode == GroupFeedGuide)
        HeaderLink::OfOrProgram(this)->ShowNewGroupFeedDlg(teamId);
    else if (mode == FirstFeedGuide)
        HeaderLink::OfOrProgram(this)->OpenNewFeedDialog();
}

void FeedListGuideItemWidget::OnLanguageChanged()
{
    SetMarkerTexts();
    UpdateGuide();
}

void FeedListGuideItemWidget::showEvent(QShowEvent* event)
{
    // The text waits for the first show so that mode and teamId can be set after construction.
    // Later shows do not rebuild it, so a change to either after that needs UpdateGuide.
    if (!textsSet_) {
        UpdateGuide();
        textsSet_ = true;
    }
    QWidget::showEvent(event);
}

void FeedListGuideItemWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A different width wraps the text differently, so the height it needs changes too.
    AdjustHeight();
}

// Adds the text's laid-out height to a scaled allowance of 150. Where the scale is 1, a text of 54
// pixels wants 204, and a card of 213 is resized since it is 9 off; a text of 60 wants 210, and
// the card stays.
void FeedListGuideItemWidget::AdjustHeight()
{
    const int wanted
        = DpiScaled(150) + int(document_.documentLayout()->frameBoundingRect(document_.rootFrame()).height());
    // The resize below comes back here through resizeEvent. This tolerance ends the recursion and
    // avoids new list layouts for differences of a few pixels.
    if (qAbs(height() - wanted) <= 5)
        return;
    resize(width(), wanted);
    // The row takes the guide's height once its list lays the rows out again.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // Queued, so the list lays out its rows after the current resize has finished and not
            // in the middle of it. The call goes by name to the nearest item view among the
            // ancestors.
            QMetaObject::invokeMethod(view, "doItemsLayout", Qt::QueuedConnection);
            break;
        }
    }
}

void FeedListGuideItemWidget::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class handles the event. An outline
        // drawn with a one-pixel pen reaches one pixel beyond its rectangle, hence the -1: on a
        // card 578 wide the fill covers columns 5 to 572, and the right border falls on 572.
        QPainter painter(this);
        const QRect r = rect().adjusted(5, 5, -5, -5);
        painter.fillRect(r, Qt::white);
        painter.setPen(LineColor);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    QWidget::paintEvent(event);
}

bool FeedListGuideItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Returns false on all paths, so the watched widgets still handle their events themselves.
    // Painting on another widget is allowed here only because its own paint event is being
    // delivered.
    if (event->type() != QEvent::Paint)
        return false;
    if (watched == iconWidget_) {
        QPainter painter(iconWidget_);
        // The icon follows the widget's width and keeps a margin of 10 on each side: a width of 60
        // gives a 40-pixel square, and a width of 90 gives 70.
        const int side = iconWidget_->width() - 20;
        icon_.paint(&painter, QRect(10, 10, side, side), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    } else if (watched == titleWiget_) {
        QPainter painter(titleWiget_);
        const AppConfig* config = AppConfig::instance();
        DrawTextInRect(&painter, titleWiget_->rect(), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("%1 Support").arg(config ? config->ApplicationName() : QString()), 10,
                       true, QColor(38, 38, 38), false, false);
    }
    return false;
}
