#pragma once

#include "api/Zentroapi.h"
#include "notify/NotifyDlg.h"

#include <QPixmap>
#include <QStringList>

class QSkinButton;
class QTextDocument;

// The toast of a feed event (a new post, a tag, a reply or a tag in a
// reply): the sender's round photo, the sentence with its names in bold,
// the first line of the content (after a bell for a post sent with
// compulsory notification), and a footer with the team's name in a box and
// the group's name. A left click opens the post, at the reply for replies.
class FeedNotifyDlg : public NotifyDlg
{
    Q_OBJECT
public:
    FeedNotifyDlg(int eventType, qint64 teamId, qint64 groupId, qint64 feedId, qint64 replyId,
                  qint64 senderId, const QString& teamName, const QString& groupName, const QString& sentence,
                  const QStringList& names, const QString& body, bool forced);

    // Where the parts go: the sentence's document and the rectangles below it.
    struct Layout
    {
        QRect text; // the text area
        QRect sentence; // the document's extent, from the text area's top-left
        QRect bell; // null without the compulsory mark
        QRect body; // the body line, after the bell
        QRect footer; // the team box and the group name
    };
    Layout LayoutFor(QTextDocument* document) const;
    // The sentence as painted: plain text, 9 point, the names in bold.
    void FillSentence(QTextDocument* document) const;

    int EventType() const { return eventType; }
    qint64 FeedId() const { return feedId; }
    qint64 ReplyId() const { return replyId; }
    QString TeamName() const { return teamName; }
    QString GroupName() const { return groupName; }
    QString Sentence() const { return sentence; }
    QStringList Names() const { return names; }
    QString Body() const { return body; }
    bool Forced() const { return forced; }
    QSkinButton* CloseButton() const { return xButton_; }

public slots:
    void OnXButtonClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QSkinButton* xButton_ = nullptr;
    int eventType = 0;
    qint64 teamId = 0;
    qint64 groupId = 0;
    qint64 feedId = 0;
    qint64 replyId = 0;
    qint64 senderId = 0;
    QString teamName;
    QString groupName;
    QString sentence;
    QStringList names;
    QString body;
    bool forced = false;
    QPixmap defaultPhoto;
    QPixmap lockPhoto;
    QPixmap background;
    QPixmap bellIcon;
    bool clicked = false;
    // Its own client, for the photo only.
    Zentroapi api;
    bool photoPending = true;
};
