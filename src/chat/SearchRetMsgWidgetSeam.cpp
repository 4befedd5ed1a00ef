// Temporary seam: the message pane until the message result list and the
// context view land. It searches nothing.
#include "chat/SearchRetMsgWidget.h"

#include <QListWidget>

SearchRetMsgWidget::SearchRetMsgWidget(QWidget* parent) : SearchRetPane("roomInfoWidget_", "msgViewWidget_", parent)
{
    Split(new QListWidget(this));
}
void SearchRetMsgWidget::SetTeam(qint64 team) { team_ = team; }
void SearchRetMsgWidget::Search(const QString&) { }
MsgReadView* SearchRetMsgWidget::DetailView() const { return nullptr; }
void SearchRetMsgWidget::OnCurrentItemChanged(QListWidgetItem*, QListWidgetItem*) { }
void SearchRetMsgWidget::OnListScrollStop(const QModelIndex&, const QModelIndex&) { }
void SearchRetMsgWidget::OnListScrollEnd() { }
void SearchRetMsgWidget::OnLinkButtonClicked() { }
void SearchRetMsgWidget::OnClear() { }
bool SearchRetMsgWidget::eventFilter(QObject* w, QEvent* e) { return QWidget::eventFilter(w, e); }
void SearchRetMsgWidget::ShowDetail(QListWidgetItem*) { }
QListWidget* SearchRetMsgWidget::Hits() const { return findChild<QListWidget*>(); }
