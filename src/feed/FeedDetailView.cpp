#include "feed/FeedDetailView.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/DateTexts.h"
#include "common/RichText.h"
#include "common/ServiceText.h"
#include "common/ShellHelpers.h"
#include "common/TraceLog.h"
#include "feed/FeedContentsBrowser.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DialogPositioner.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The header whose history the view follows: the one it is laid in.
HeaderLink* owningHeader(const QWidget* view)
{
    return HeaderLink::Of(view->parentWidget());
}

} // namespace

QRect FeedDetailView::lastGeometry_;
QByteArray FeedDetailView::savedGeometry_;

FeedDetailView::FeedDetailView(qint64 feed, QWidget* parent)
    : QWidget(parent), api_(new Zentroapi(this)), feed_(feed)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 10, 15, 10);
    layout->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    backButton_ = new QSkinButton(tr("Back"), this);
    backButton_->setObjectName(QStringLiteral("backButton_"));
    groupLabel_ = new QLabel(this);
    groupLabel_->setObjectName(QStringLiteral("groupLabel_"));
    closeButton_ = new QSkinButton(tr("Close"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton_"));
    top->addWidget(backButton_);
    top->addWidget(groupLabel_, 1);
    top->addWidget(closeButton_);
    layout->addLayout(top);
    searchWidget_ = new QWidget(this);
    searchWidget_->setObjectName(QStringLiteral("searchWidget_"));
    auto* find = new QHBoxLayout(searchWidget_);
    find->setContentsMargins(0, 0, 0, 0);
    searchEdit_ = new SearchEdit(searchWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    find->addWidget(searchEdit_);
    searchWidget_->hide();
    layout->addWidget(searchWidget_);
    writerLabel_ = new QLabel(this);
    writerLabel_->setObjectName(QStringLiteral("writerLabel_"));
    layout->addWidget(writerLabel_);
    contentView_ = new FeedContentsBrowser(this);
    contentView_->setObjectName(QStringLiteral("contentView_"));
    contentView_->setFrameShape(QFrame::NoFrame);
    layout->addWidget(contentView_, 1);
    replyEdit_ = new ContentsEdit(this);
    replyEdit_->setObjectName(QStringLiteral("replyEdit_"));
    replyEdit_->setFixedHeight(DpiScaled(60));
    replyEdit_->tagSwitches = 0xFFFF;
    replyEdit_->SetTagPopupParent(this);
    layout->addWidget(replyEdit_);
    connect(contentView_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (!url.isEmpty())
            OpenUrl(url.toString());
    });
    connect(contentView_, &FeedContentsBrowser::sig_TagClicked, this, &FeedDetailView::OnTagClicked);
    connect(closeButton_, &QSkinButton::clicked, this, &QWidget::close);
    connect(backButton_, &QSkinButton::clicked, this, &FeedDetailView::OnPrevButtonClicked);
    connect(searchEdit_, &QLineEdit::returnPressed, this, &FeedDetailView::SearchNext);
    // A window of its own has no history to go back in.
    if (!parent) {
        backButton_->hide();
        positioner_ = new DialogPositioner(this, &lastGeometry_);
    }
}

FeedDetailView::~FeedDetailView()
{
    // No reply may reach a half-destroyed view.
    api_->CancelAllRequests();
}

void FeedDetailView::showEvent(QShowEvent* event)
{
    if (positioner_ && !placed_) {
        placed_ = true;
        positioner_->Position(savedGeometry_);
    }
    QWidget::showEvent(event);
}

void FeedDetailView::closeEvent(QCloseEvent* event)
{
    if (positioner_)
        savedGeometry_ = saveGeometry();
    QWidget::closeEvent(event);
}

void FeedDetailView::SetGroupName(const QString& name)
{
    groupName_ = name;
    SetPlainLabelText(groupLabel_, name);
}

void FeedDetailView::SetViewMode(int mode)
{
    viewMode_ = mode;
    backButton_->setVisible(mode != 1);
    closeButton_->setVisible(mode != 1);
}

void FeedDetailView::RequestFeed(bool reset)
{
    if (feed_ == 0)
        return;
    if (reset) {
        group_ = 0;
        team_ = 0;
        writerLabel_->clear();
        contentView_->clear();
    }
    get_feed_Arg arg;
    arg.feed = feed_;
    arg.query = highlightText;
    api_->CancelAllRequests();
    loading_ = api_->get_feed(arg, this, &FeedDetailView::OnFeedReply);
    if (!loading_)
        loaded_ = true;
}

// ---------------------------------------------------------------- leaving

bool FeedDetailView::ConfirmLeave()
{
    if (!replyEdit_->ToPostText(nullptr).isEmpty()) {
        AppConfig* config = AppConfig::instance();
        const QString title = config ? config->ApplicationName() : QString();
        if (MsgBox::QuestionWithButtonTexts(this, title,
                                            tr("There is comments in progress. Do you want to continue?"),
                                            tr("Confirm"), tr("cancel"))
            != QMessageBox::Yes)
            return false;
    }
    replyEdit_->HideTagPopups();
    return true;
}

void FeedDetailView::GoBack()
{
    if (!parentWidget()) {
        close();
        return;
    }
    HeaderLink* head = owningHeader(this);
    const qint64 previous = head ? head->PopFeedHistory(feed_) : 0;
    WriteTraceLog(1, QStringLiteral("FeedDetailView::GoBack"), "[feed:%lld, previous:%lld]", feed_, previous);
    if (previous != 0) {
        feed_ = previous;
        RequestFeed(true);
        return;
    }
    if (head && head->GetFeedDetailView() == this)
        head->HideFeedDetailView();
    else
        close();
}

void FeedDetailView::OnPrevButtonClicked()
{
    if (!parentWidget() || !loaded_)
        return;
    if (ConfirmLeave())
        GoBack();
}

// ---------------------------------------------------------------- the reply input and the find bar

bool FeedDetailView::HideReplyTagPopups()
{
    return replyEdit_->HideTagPopups();
}

void FeedDetailView::ShowSearchBar()
{
    searchWidget_->show();
    searchEdit_->setFocus(Qt::ShortcutFocusReason);
    searchEdit_->selectAll();
    searchEdit_->update();
}

bool FeedDetailView::IsSearchBarVisible() const
{
    return searchWidget_->isVisibleTo(this);
}

void FeedDetailView::HideSearch()
{
    ClearSearch();
    searchWidget_->hide();
}

void FeedDetailView::ClearSearch()
{
    QTextCursor cursor = contentView_->textCursor();
    cursor.clearSelection();
    contentView_->setTextCursor(cursor);
}

void FeedDetailView::SearchNext()
{
    const QString text = searchEdit_->text();
    if (text.trimmed().isEmpty())
        return;
    // From the top again once the last match was passed.
    if (!contentView_->find(text)) {
        contentView_->moveCursor(QTextCursor::Start);
        contentView_->find(text);
    }
}

QString FeedDetailView::ContentText() const
{
    return contentView_->toPlainText();
}

void FeedDetailView::OnTagClicked(const TagRange& tag)
{
    HeaderLink* head = owningHeader(this);
    if (!head)
        head = Header();
    if (tag.kind == TagRange::FeedTag && tag.id != 0)
        head->ShowFeedPage(qint64(tag.id), 0, false);
    else if (tag.kind != TagRange::FeedTag && tag.id != 0)
        head->ShowProfile(this, team_, qint64(tag.id), 0);
}

void FeedDetailView::OnFeedReply(void* self, get_feed_Ret* record)
{
    auto* view = static_cast<FeedDetailView*>(self);
    view->loading_ = false;
    view->loaded_ = true;
    if (record->result != 0 || record->arg.feed != view->feed_) {
        WriteTraceLog(1, QStringLiteral("FeedDetailView::OnFeedReply"), "[feed:%lld, result:%d]",
                      record->arg.feed, record->result);
        return;
    }
    view->ShowPost(*record);
}

void FeedDetailView::ShowPost(const get_feed_Ret& record)
{
    const feed_info& post = record.feedInfo;
    group_ = post.feedgroup;
    team_ = post.team;
    if (!post.groupname.isEmpty())
        SetGroupName(post.groupname);
    const QString writer = TeamPool::instance()->GetUserName(quint64(post.team), quint64(post.user));
    SetPlainLabelText(writerLabel_, QStringLiteral("%1  %2").arg(writer, RelativeTimeText(post.created)));
    replyEdit_->teamId = post.team;
    replyEdit_->groupId = post.feedgroup;
    // A type-2 post is HTML: it reaches the view only through the gate.
    if (post.type == 2)
        contentView_->SetContentsHtml(post.content);
    else
        contentView_->setPlainText(post.content);
    QTextDocument* doc = contentView_->document();
    InsertEmojiImages(doc, 18, 18);
    QVector<TagRange> tags;
    ConvertTagMarkup(doc, QVector<quint64>(), &tags);
    if (post.type != 2)
        LinkifyDocumentUrls(doc);
    for (const TagRange& tag : qAsConst(tags)) {
        QTextCursor cursor(doc);
        cursor.setPosition(tag.start);
        cursor.setPosition(tag.end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(MentionCharFormat(tag.kind != TagRange::OtherMention));
    }
    contentView_->SetTagRanges(tags);
    if (viewMode_ != 1)
        contentView_->setFocus(Qt::OtherFocusReason);
    ClearSearch();
    if (!loadedOnce_) {
        loadedOnce_ = true;
        emit sig_loadComplete();
    }
    emit sig_NotifyFeedRead(team_, feed_);
}
