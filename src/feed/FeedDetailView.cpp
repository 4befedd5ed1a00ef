#include "feed/FeedDetailView.h"

#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "common/DateTexts.h"
#include "common/TraceLog.h"
#include "org/TeamPool.h"
#include "widgets/QSkinButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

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
    writerLabel_ = new QLabel(this);
    writerLabel_->setObjectName(QStringLiteral("writerLabel_"));
    layout->addWidget(writerLabel_);
    contentView_ = new QTextBrowser(this);
    contentView_->setObjectName(QStringLiteral("contentView_"));
    contentView_->setFrameShape(QFrame::NoFrame);
    contentView_->setOpenLinks(false);
    layout->addWidget(contentView_, 1);
    connect(closeButton_, &QSkinButton::clicked, this, &QWidget::close);
    connect(backButton_, &QSkinButton::clicked, this, &QWidget::close);
}

FeedDetailView::~FeedDetailView()
{
    // No reply may reach a half-destroyed view.
    api_->CancelAllRequests();
}

void FeedDetailView::SetGroupName(const QString& name)
{
    groupName_ = name;
    groupLabel_->setText(name);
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
}

QString FeedDetailView::ContentText() const
{
    return contentView_->toPlainText();
}

void FeedDetailView::OnFeedReply(void* self, get_feed_Ret* record)
{
    auto* view = static_cast<FeedDetailView*>(self);
    view->loading_ = false;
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
    writerLabel_->setText(QStringLiteral("%1  %2").arg(writer, RelativeTimeText(post.created)));
    // Plain text: a post's markup is loaded apart and never run as HTML here.
    contentView_->setPlainText(post.content);
    if (viewMode_ != 1)
        contentView_->setFocus(Qt::OtherFocusReason);
    if (!loadedOnce_) {
        loadedOnce_ = true;
        emit sig_loadComplete();
    }
    emit sig_NotifyFeedRead(team_, feed_);
}
