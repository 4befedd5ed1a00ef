#pragma once

#include "api/Zentroapi.h"
#include "notify/NotifyDlg.h"

#include <QFont>
#include <QPixmap>
#include <QStringList>

class QSkinButton;

// The toast of a to-do notification (somebody assigned, changed or deleted
// a to-do of the user): the acting user's round photo, the headline with
// the to-do's title and the user's name in bold, one detail line and the
// team's name in a box. A left click opens the to-do.
class TodoNotifyDlg : public NotifyDlg
{
    Q_OBJECT
public:
    TodoNotifyDlg(qint64 teamId, qint64 userId, qint64 todoId, const QString& headline,
                  const QStringList& names, const QString& detail);

    qint64 TeamId() const { return teamId; }
    qint64 TodoId() const { return todoId; }
    QString Headline() const { return headline; }
    QStringList Names() const { return names; }
    QString Detail() const { return detail; }
    QSkinButton* CloseButton() const { return xButton_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QSkinButton* xButton_ = nullptr;
    qint64 teamId = 0;
    qint64 todoId = 0;
    qint64 userId = 0;
    QString headline;
    QStringList names;
    QString detail;
    QFont headlineFont;
    QFont detailFont;
    QPixmap defaultPhoto;
    QPixmap lockPhoto;
    bool clicked = false;
    bool photoPending = true;
    // Its own client, for the photo only.
    Zentroapi api;
};
