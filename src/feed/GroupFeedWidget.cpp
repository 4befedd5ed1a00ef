#include "feed/GroupFeedWidget.h"

#include "common/ServiceText.h"
#include "common/TraceLog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

GroupFeedWidget::GroupFeedWidget(QWidget* parent, qint64 team, qint64 group) : CustomFeedWidget(parent)
{
    setObjectName(QStringLiteral("groupFeedWidget_"));
    team_ = team;
    group_ = group;
    record_.team = team;
    record_.feedgroup = group;
    groupTitleWidget_ = new QWidget(this);
    groupTitleWidget_->setObjectName(QStringLiteral("groupTitleWidget_"));
    auto* strip = new QHBoxLayout(groupTitleWidget_);
    strip->setContentsMargins(10, 4, 10, 4);
    groupBackButton_ = new QPushButton(tr("Back"), groupTitleWidget_);
    groupBackButton_->setObjectName(QStringLiteral("backButton_"));
    groupBackButton_->setCursor(Qt::PointingHandCursor);
    strip->addWidget(groupBackButton_);
    auto* name = new QLabel(groupTitleWidget_);
    name->setObjectName(QStringLiteral("groupNameLabel_"));
    name->setTextFormat(Qt::PlainText);
    strip->addWidget(name, 1);
    static_cast<QBoxLayout*>(layout())->insertWidget(0, groupTitleWidget_);
    connect(groupBackButton_, &QPushButton::clicked, this, &GroupFeedWidget::sig_BackButtonClicked);
    // Back leads to the group list page, which only mini mode has.
    groupBackButton_->hide();
}

void GroupFeedWidget::SetGroup(qint64 team, qint64 group)
{
    if (group != group_)
        record_ = feedgroup_info();
    team_ = team;
    group_ = group;
    record_.team = team;
    record_.feedgroup = group;
    ShowTitle();
}

void GroupFeedWidget::RequestFeeds()
{
    ++firstPageRequests_;
    ResetFeedModel();
    WriteTraceLog(2, QStringLiteral("GroupFeedWidget::RequestFeeds"), "[team:%lld, feedgroup:%lld, count:%d]",
                  team_, group_, firstPageRequests_);
}

void GroupFeedWidget::RequestNewerFeeds()
{
    ++newerRequests_;
    WriteTraceLog(2, QStringLiteral("GroupFeedWidget::RequestNewerFeeds"),
                  "[team:%lld, feedgroup:%lld, count:%d]", team_, group_, newerRequests_);
}

void GroupFeedWidget::SetMinimode(bool on)
{
    minimode_ = on;
    groupBackButton_->setVisible(on);
}

void GroupFeedWidget::RequestFeedGroup()
{
    ++groupRequests_;
    WriteTraceLog(2, QStringLiteral("GroupFeedWidget::RequestFeedGroup"), "[feedgroup:%lld, count:%d]",
                  group_, groupRequests_);
}

void GroupFeedWidget::SetGroupRecord(const feedgroup_info& record)
{
    record_ = record;
    ShowTitle();
}

void GroupFeedWidget::OnGroupMembershipChanged(qint64 team, qint64 group, bool joined, const QString& name,
                                               int)
{
    if (team != team_ || group != group_)
        return;
    record_.issubscribed = joined;
    if (!name.isEmpty())
        record_.groupname = name;
    ShowTitle();
}

void GroupFeedWidget::ShowTitle()
{
    if (auto* label = groupTitleWidget_->findChild<QLabel*>(QStringLiteral("groupNameLabel_")))
        SetPlainLabelText(label, record_.groupname);
}
