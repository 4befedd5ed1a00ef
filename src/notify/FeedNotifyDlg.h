#pragma once

#include "notify/PhotoNotifyDlg.h"

#include <QStringList>

class QTextDocument;

// The toast of a feed event (a new post, a tag, a reply or a tag in a
// reply): the sender's round photo, the sentence with its names in bold,
// the first line of the content (after a bell for a post sent with
// compulsory notification), and a footer with the team's name in a box and
// the group's name. A left click opens the post, at the reply for replies.
class FeedNotifyDlg : public PhotoNotifyDlg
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

public slots:
    void OnXButtonClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    QPixmap Background() const override { return background; }
    void PaintContents(QPainter* painter) override;

private:
    const int eventType;
    const qint64 groupId;
    const qint64 feedId;
    const qint64 replyId;
    const QString teamName;
    const QString groupName;
    const QString sentence;
    const QStringList names;
    const QString body;
    const bool forced;
    QPixmap background;
    QPixmap bellIcon;
};
