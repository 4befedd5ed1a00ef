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
    titleWidget_ = new QWidget(this);
    titleWidget_->setObjectName(QStringLiteral("groupTitleWidget_"));
    auto* strip = new QHBoxLayout(titleWidget_);
    strip->setContentsMargins(10, 4, 10, 4);
    backButton_ = new QPushButton(tr("Back"), titleWidget_);
    backButton_->setObjectName(QStringLiteral("backButton_"));
    backButton_->setCursor(Qt::PointingHandCursor);
    strip->addWidget(backButton_);
    auto* name = new QLabel(titleWidget_);
    name->setObjectName(QStringLiteral("groupNameLabel_"));
    name->setTextFormat(Qt::PlainText);
    strip->addWidget(name, 1);
    static_cast<QBoxLayout*>(layout())->insertWidget(0, titleWidget_);
    connect(backButton_, &QPushButton::clicked, this, &GroupFeedWidget::sig_BackButtonClicked);
    // Back leads to the group list page, which only mini mode has.
    backButton_->hide();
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

void GroupFeedWidget::SetMinimode(bool on)
{
    minimode_ = on;
    backButton_->setVisible(on);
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
    if (auto* label = titleWidget_->findChild<QLabel*>(QStringLiteral("groupNameLabel_")))
        SetPlainLabelText(label, record_.groupname);
}
