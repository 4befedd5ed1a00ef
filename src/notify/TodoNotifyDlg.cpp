#include "notify/TodoNotifyDlg.h"

#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "notify/NotificationCenter.h"
#include "notify/ToastParts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

TodoNotifyDlg::TodoNotifyDlg(qint64 teamId, qint64 userId, qint64 todoId, const QString& headline,
                             const QStringList& names, const QString& detail)
    : teamId(teamId),
      todoId(todoId),
      userId(userId),
      headline(headline),
      names(names),
      detail(detail),
      defaultPhoto(ResourcePixmap(QStringLiteral("img_profile.png"))),
      lockPhoto(ResourcePixmap(QStringLiteral("img_profile_lock.png")))
{
    xButton_ = SetUpToastForm(this, QStringLiteral("TodoNotifyDlg"));
    headlineFont = AppFont(this).SetPointSize(9, true).ToFont();
    detailFont = AppFont(this).SetPointSize(8, true).ToFont();
}

void TodoNotifyDlg::showEvent(QShowEvent* event)
{
    if (photoPending) {
        photoPending = false;
        RequestToastPhoto(&api, teamId, userId, this);
    }
    NotifyDlg::showEvent(event);
}

void TodoNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    NotifyDlg::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || clicked)
        return;
    clicked = true;
    hide();
    NotificationCenter::instance()->onTodoNotifyClicked(teamId, todoId);
    QTimer::singleShot(500, this, &QWidget::close);
}

void TodoNotifyDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawItemToast(&painter, rect(), ToastPhoto(teamId, userId, lockPhoto, defaultPhoto), headline, names,
                  detail, ToastTeamName(teamId), headlineFont, detailFont);
}
