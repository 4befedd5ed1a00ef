#include "feed/GroupListWidget.h"

#include "common/TraceLog.h"
#include "main/MainWindow.h"

#include <QLineEdit>
#include <QVBoxLayout>

GroupListWidget::GroupListWidget(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    filterEdit_ = new QLineEdit(this);
    filterEdit_->setObjectName(QStringLiteral("groupFilterEdit_"));
    filterEdit_->setPlaceholderText(tr("Search group feeds"));
    layout->addWidget(filterEdit_);
    layout->addStretch(1);
}

void GroupListWidget::RequestGroups(qint64 selectGroup)
{
    ++requestCount_;
    joined_.clear();
    selected_ = selectGroup;
    // The group-feed calls fill the list; until then it stays empty.
    WriteTraceLog(1, QStringLiteral("GroupListWidget::RequestGroups"), "[team:%lld, select:%lld, count:%d]",
                  MainWindow::CurrentTeamId(), selectGroup, requestCount_);
}

bool GroupListWidget::ContainsGroup(qint64 group, int) const
{
    return joined_.contains(group);
}

void GroupListWidget::SetGroups(const QVector<qint64>& joined)
{
    joined_ = joined;
}

void GroupListWidget::SelectGroup(qint64 group)
{
    selected_ = group;
    update();
}

void GroupListWidget::RemoveGroup(qint64 group)
{
    joined_.removeAll(group);
    if (selected_ == group)
        selected_ = 0;
    update();
}

void GroupListWidget::ClearFilter()
{
    filterEdit_->clear();
}
