#pragma once

#include "notify/PhotoNotifyDlg.h"

#include <QFont>
#include <QStringList>

// The toast of a to-do notification (somebody assigned, changed or deleted
// a to-do of the user): the acting user's round photo, the headline with
// the to-do's title and the user's name in bold, one detail line and the
// team's name in a box. A left click opens the to-do.
class TodoNotifyDlg : public PhotoNotifyDlg
{
    Q_OBJECT
public:
    TodoNotifyDlg(qint64 teamId, qint64 userId, qint64 todoId, const QString& headline,
                  const QStringList& names, const QString& detail);

    qint64 TodoId() const { return todoId; }
    QString Headline() const { return headline; }
    QStringList Names() const { return names; }
    QString Detail() const { return detail; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void PaintContents(QPainter* painter) override;

private:
    const qint64 todoId;
    const QString headline;
    const QStringList names;
    const QString detail;
    QFont headlineFont;
    QFont detailFont;
};
