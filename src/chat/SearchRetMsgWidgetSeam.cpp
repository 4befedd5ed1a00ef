// Temporary seam: the message pane until the message result list and the
// context view land. It searches nothing.
#include "chat/SearchRetMsgWidget.h"

#include "api/Zentroapi.h"

#include <QHBoxLayout>

SearchRetMsgWidget::SearchRetMsgWidget(QWidget* parent)
    : QWidget(parent), api_(new Zentroapi(this)), pictureApi_(new Zentroapi(this))
{
}
SearchRetMsgWidget::~SearchRetMsgWidget() = default;
void SearchRetMsgWidget::SetTeam(qint64 team) { team_ = team; }
MsgReadView* SearchRetMsgWidget::DetailView() const { return nullptr; }
void SearchRetMsgWidget::Search(const QString&) { }
void SearchRetMsgWidget::OnCurrentItemChanged(QListWidgetItem*, QListWidgetItem*) { }
void SearchRetMsgWidget::OnListScrollStop(const QModelIndex&, const QModelIndex&) { }
void SearchRetMsgWidget::OnListScrollEnd() { }
void SearchRetMsgWidget::OnLinkButtonClicked() { }
void SearchRetMsgWidget::OnDestroyedRoomSearch(QObject*) { }
void SearchRetMsgWidget::OnClear() { }
bool SearchRetMsgWidget::eventFilter(QObject* w, QEvent* e) { return QWidget::eventFilter(w, e); }
void SearchRetMsgWidget::timerEvent(QTimerEvent* e) { QWidget::timerEvent(e); }
void SearchRetMsgWidget::showEvent(QShowEvent* e) { QWidget::showEvent(e); }
void SearchRetMsgWidget::hideEvent(QHideEvent* e) { QWidget::hideEvent(e); }
