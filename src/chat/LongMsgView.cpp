/*
 * Fills a read-only browser with one message and turns its tags into hover and click actions.
 * SetMessage() builds the document and stores the ids that RegisterSelection() and SourceLine()
 * later use. Resting on a feed tag goes from OnTagOver() to a request, then to OnFeedSummary(),
 * which loads the author before showing the tip. Those steps share a one-entry cache and a pending
 * flag that allows one summary request at a time.
 */
#include "chat/LongMsgView.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "api/records/schedule_records.h"
#include "api/records/todo_records.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/RichText.h"
#include "common/ShellHelpers.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "org/TeamPool.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/ToolTipHelpers.h"

#include <QDateTime>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolTip>
#include <QVBoxLayout>

LongMsgView::LongMsgView(QWidget* parent) : QDialog(parent), client_(new Zentroapi(this))
{
    setObjectName(QStringLiteral("LongMsgView"));
    resize(523, 442);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new ContentsBrowser(this);
    // SetBackground() selects the browser by this object name in its style sheet, so the two must
    // stay the same.
    browser_->setObjectName(QStringLiteral("textEdit_"));
    browser_->setFrameShape(QFrame::NoFrame);
    browser_->setFrameShadow(QFrame::Plain);
    browser_->setReadOnly(true);
    browser_->setCursorWidth(0);
    browser_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    // The browser must not navigate by itself, which would replace the message; clicks arrive
    // through anchorClicked and go to OpenUrl().
    browser_->setOpenLinks(false);
    layout->addWidget(browser_);

    browser_->document()->setDocumentMargin(15);
    browser_->setFont(AppFont(browser_).SetPointSize(9, true).ToFont());
    const AppConfig* config = AppConfig::instance();
    // Without a configuration object both menu entries stay off.
    browser_->scheduleEntryOn = config && config->useSchedule;
    browser_->todoEntryOn = config && config->useTodo;
    browser_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    browser_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    connect(browser_, &QTextBrowser::anchorClicked, this, &LongMsgView::OnContentsAnchorClicked);
    connect(browser_, &ContentsBrowser::sig_TagClicked, this, &LongMsgView::OnTagClicked);
    connect(browser_, &ContentsBrowser::sig_TagOver, this, &LongMsgView::OnTagOver);
    connect(browser_, &ContextBrowser::sig_schedule, this,
            [this](const QString& text) { RegisterSelection(text, true); });
    connect(browser_, &ContextBrowser::sig_todo, this,
            [this](const QString& text) { RegisterSelection(text, false); });

    SetScrollBarStyle(this);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
}

LongMsgView::~LongMsgView() = default;

void LongMsgView::SetMessage(const QString& title, const QString& subtitle, const QString& text, qint64 msg,
                             qint64 time, qint64 team, qint64 author)
{
    QString caption = title;
    if (!subtitle.isEmpty()) {
        if (time != 0) {
            const QDateTime at = QDateTime::fromSecsSinceEpoch(time);
            // The two-argument arg() fills both places in one pass, so a subtitle that itself
            // contains "%1" is left as it is.
            caption += QStringLiteral(" - %0 (%1)").arg(subtitle, DateTimeText(at));
        } else {
            caption += QStringLiteral(" - %0").arg(subtitle);
        }
    }
    GlobalConfig* global = GlobalConfig::instance();
    // In debug mode the message id ends the caption: title "A", subtitle "B", time 0 and message
    // 42 give "A - B - [42]".
    if (global && global->GetDebug())
        caption += QStringLiteral(" - [%0]").arg(msg);
    setWindowTitle(caption);

    QTextDocument* doc = browser_->document();
    // Plain text keeps any HTML in the message as literal characters. The emoji go in before the
    // tags are converted, because replacing text with images shifts positions and the collected
    // ranges must match the document.
    doc->setPlainText(text);
    InsertEmojiImages(doc, 18, 18);
    QVector<TagRange> tags;
    ConvertTagMarkup(doc, QVector<quint64>(), &tags);
    LinkifyDocumentUrls(doc);
    browser_->SetTagRanges(tags);
    MarkTagRanges(doc, tags);
    msg_ = msg;
    team_ = team;
    author_ = author;
}

void LongMsgView::SetBackground(const QColor& colour)
{
    if (colour != QColor(Qt::white))
        return;
    browser_->setStyleSheet(
        QStringLiteral("QWidget#textEdit_ {background-color: %0;border-top: 1px solid lightgray;}")
            .arg(colour.name()));
}

void LongMsgView::OnContentsAnchorClicked(const QUrl& url)
{
    if (url.isEmpty())
        return;
    OpenUrl(url.toString());
}

void LongMsgView::OnTagClicked(const TagRange& tag)
{
    if (tag.kind == TagRange::FeedTag && tag.id != 0)
        emit sig_ShowFeedPage(qint64(tag.id));
}

void LongMsgView::OnTagOver(const QPoint& globalPos, const TagRange& tag)
{
    // Id 0 is turned away here, so the initial summaryFeed_ of 0 can never pass for a cached
    // summary below.
    if (tag.kind != TagRange::FeedTag || tag.id == 0) {
        QToolTip::hideText();
        return;
    }
    if (summaryPending_)
        return;
    if (quint64(summaryFeed_) == tag.id) {
        ShowToolTipThrottled(globalPos, summaryText_);
        return;
    }
    summaryPending_ = true;
    get_feed_summary_Arg arg;
    arg.feed = qint64(tag.id);
    arg.flag = false;
    // Kept in view coordinates and mapped back when the reply comes, so the tip still lands on the
    // tag if the window was moved meanwhile.
    arg.viewPos = mapFromGlobal(globalPos);
    // A request that cannot start leaves nothing pending, so the next rest
    // on a tag tries again.
    if (!client_->get_feed_summary(arg, this, &LongMsgView::OnFeedSummary))
        summaryPending_ = false;
}

void LongMsgView::OnFeedSummary(void* self, get_feed_summary_Ret* record)
{
    auto* view = static_cast<LongMsgView*>(self);
    // Cleared before the result is looked at, so a failed request cannot block later ones.
    view->summaryPending_ = false;
    const QPoint at = view->mapToGlobal(record->arg.viewPos);
    // A refusal is not cached, so the next rest on the tag asks again; a deleted post is cached
    // below and answered without a request.
    if (record->result == 403) {
        ShowToolTipThrottled(at, tr("You do not have permission."));
        return;
    }
    if (record->result == 404) {
        view->summaryFeed_ = record->arg.feed;
        view->summaryText_ = tr("the post was deleted.");
        ShowToolTipThrottled(at, view->summaryText_);
        return;
    }
    if (record->result != 0)
        return;
    // The lambda may run after this function has returned, so it owns a copy of the record, and
    // the guard tells it whether the view still exists.
    const get_feed_summary_Ret summary = *record;
    const QPointer<LongMsgView> guard(view);
    TeamPool::LoadContext context;
    context.receiver = view;
    TeamPool::instance()->LoadUsers(quint64(summary.team), { quint64(summary.user) }, context,
                                    [guard, summary, at](TeamPool::LoadContext&) {
                                        if (!guard)
                                            return;
                                        // Id and text are stored together once the author's data
                                        // is loaded; storing the id earlier would let OnTagOver()
                                        // show the previous post's text for this one.
                                        guard->summaryFeed_ = summary.arg.feed;
                                        guard->summaryText_ = Header()->UserDisplayText(summary);
                                        ShowToolTipThrottled(at, guard->summaryText_);
                                    });
}

QString LongMsgView::SourceLine() const
{
    TeamPool* pool = TeamPool::instance();
    const user_info& user = pool->GetUser(quint64(team_), quint64(author_));
    // Untranslated, the result reads "Source: [Conversation] name_team", where the last part is
    // looked up from the author's own department index.
    return QStringLiteral("%0: [%1] %2_%3")
        .arg(tr("Source"), tr("Conversation"), user.name,
             pool->GetTeamOrDepartmentName(quint64(team_), quint64(user.department_index)));
}

void LongMsgView::RegisterSelection(const QString& text, bool schedule)
{
    if (text.isEmpty())
        return;
    // In both cases the selection becomes the title and SourceLine() the description, so the entry
    // tells whose message it came from.
    if (schedule) {
        schedule_info entry;
        entry.teamSeq = team_;
        entry.title = text;
        entry.description = SourceLine();
        Header()->ShowNewScheduleDlg(this, team_, entry);
    } else {
        todo_info entry;
        entry.teamSeq = team_;
        entry.title = text;
        entry.describe = SourceLine();
        Header()->ShowNewTodoDlg(this, team_, entry);
    }
}

void LongMsgView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show scrolls to the top; showing the window again keeps the reader's
    // position.
    if (!scrolledToTop_) {
        scrolledToTop_ = true;
        browser_->verticalScrollBar()->setValue(0);
    }
}
