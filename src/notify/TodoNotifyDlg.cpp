/*
 * The constructor fixes the texts and both fonts once, PaintContents draws them with the base
 * class's photo on every repaint, and a press on the toast becomes a NotificationCenter call.
 */
#include "notify/TodoNotifyDlg.h"

#include "common/AppFont.h"
#include "notify/NotificationCenter.h"
#include "notify/ToastParts.h"

#include <QPainter>

TodoNotifyDlg::TodoNotifyDlg(qint64 teamId, qint64 userId, qint64 todoId, const QString& headline,
                             const QStringList& names, const QString& detail)
    : PhotoNotifyDlg(QStringLiteral("TodoNotifyDlg"), teamId, userId),
      todoId(todoId),
      headline(headline),
      names(names),
      detail(detail),
      headlineFont(AppFont(this).SetPointSize(9, true).ToFont()),
      detailFont(AppFont(this).SetPointSize(8, true).ToFont())
{
}

void TodoNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    // A press that FirstLeftClick turns down ends here, so it neither closes the toast nor reaches
    // the NotificationCenter.
    if (!FirstLeftClick(event))
        return;
    CloseAfterClick();
    NotificationCenter::instance()->onTodoNotifyClicked(teamId, todoId);
}

void TodoNotifyDlg::PaintContents(QPainter* painter)
{
    DrawItemToast(painter, Photo(), headline, names, detail, ToastTeamName(teamId), headlineFont, detailFont);
}
