/*
 * Shows a feed event as a toast and passes a click on to the notification center. Painting runs in
 * a fixed order: FillSentence builds the document, LayoutFor measures it and stacks the other
 * parts below, and PaintContents draws into those rectangles. The texts are fixed at construction,
 * so each repaint works from the same input.
 */
#include "notify/FeedNotifyDlg.h"

#include "api/records/EventType.h"
#include "app/SessionState.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "notify/NotificationCenter.h"
#include "notify/ToastParts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

FeedNotifyDlg::FeedNotifyDlg(int eventType, qint64 teamId, qint64 groupId, qint64 feedId, qint64 replyId,
                             qint64 senderId, const QString& teamName, const QString& groupName,
                             const QString& sentence, const QStringList& names, const QString& body,
                             bool forced)
    : PhotoNotifyDlg(QStringLiteral("FeedNotifyDlg"), teamId, senderId),
      eventType(eventType),
      groupId(groupId),
      feedId(feedId),
      replyId(replyId),
      teamName(teamName),
      groupName(groupName),
      sentence(sentence),
      names(names),
      body(body),
      forced(forced),
      background(ToastPixmap(QStringLiteral("bg_alarm_popup_feed.png"))),
      // The bell is the right-hand cell of the two-cell strip.
      bellIcon(ToastPixmap(QStringLiteral("btn_alarm.png"), QRect(17, 0, 16, 16)))
{
}

void FeedNotifyDlg::OnXButtonClicked()
{
    close();
}

void FeedNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    if (!FirstLeftClick(event))
        return;
    // Comes before the center is told. The ids are still read from this object afterwards, so the
    // call must not delete it at once.
    CloseAfterClick();
    NotificationCenter* center = NotificationCenter::instance();
    if (eventType == EventType::FeedReply || eventType == EventType::FeedTagReply)
        center->onFeedReplyNotifyClicked(feedId, replyId);
    else
        center->onFeedNotifyClicked(feedId);
}

void FeedNotifyDlg::FillSentence(QTextDocument* document) const
{
    QFont sentenceFont = font();
    sentenceFont.setPointSizeF(AppFont::PointSize(9, true));
    SetupPlainTextDocument(document, sentence, sentenceFont);
    // The same width as the text area in LayoutFor; if they differed, the measured height would
    // not fit the painted lines.
    document->setTextWidth(DpiScaled(247));
    for (const QString& name : names)
        BoldTextOccurrences(document, name, 0);
}

FeedNotifyDlg::Layout FeedNotifyDlg::LayoutFor(QTextDocument* document) const
{
    // The document must already have been through FillSentence, since its height decides where
    // everything below the sentence goes.
    Layout out;
    const bool locked = SessionState::AppLocked();
    out.text = QRect(DpiScaled(100), locked ? DpiScaled(20) : DpiScaled(10), DpiScaled(247), DpiScaled(80));
    const int height = int(document->size().height());
    out.sentence = QRect(out.text.topLeft(), QSize(out.text.width(), height));
    // One line of sentence leaves even gaps; two lines close them up.
    const bool oneLine = height < DpiScaled(28);
    const int firstGap = oneLine ? DpiScaled(12) : DpiScaled(5);
    const int secondGap = oneLine ? DpiScaled(12) : DpiScaled(7);
    // Unscaled and unlocked, a sentence 16 high covers 10 to 25, so the body starts at 25 + 12 =
    // 37. One 32 high ends at 41 and the body starts at 46.
    out.body = QRect(DpiScaled(100), out.sentence.bottom() + firstGap, DpiScaled(247), DpiScaled(20));
    if (forced) {
        out.bell = QRect(out.body.topLeft(), bellIcon.size());
        // Moving the left edge keeps the right one, so the body line gets narrower and does not
        // run past the text area.
        out.body.setLeft(out.body.left() + bellIcon.width() + DpiScaled(2));
    }
    // The footer takes what is left down to the bottom of the text area, so a taller sentence
    // leaves it less height.
    out.footer = QRect(QPoint(DpiScaled(100), out.body.bottom() + secondGap), out.text.bottomRight());
    return out;
}

void FeedNotifyDlg::PaintContents(QPainter* painter)
{
    const QRect photo(DpiScaled(15), DpiScaled(15), DpiScaled(60), DpiScaled(60));
    DrawToastPhoto(painter, photo, Photo());

    QTextDocument document;
    FillSentence(&document);
    const Layout layout = LayoutFor(&document);
    painter->save();
    painter->translate(layout.text.topLeft());
    DrawTextDocument(painter, &document, DefaultTextColor);
    painter->restore();

    if (!layout.bell.isNull())
        painter->drawPixmap(layout.bell.topLeft(), bellIcon);
    if (!body.isEmpty())
        DrawToastLine(painter, layout.body, AppFont(painter).SetPointSize(9, true).SetBold(false).ToFont(),
                      QColor(75, 75, 75), body);

    QRect footer = layout.footer;
    if (!teamName.isEmpty()) {
        const QRect box = DrawToastTeamBox(painter, footer.translated(DpiScaled(5), 0), teamName);
        // The group name starts after the box as drawn, whose width depends on the team name;
        // without a team it starts at the footer's left edge.
        footer.setLeft(box.right() + DpiScaled(10));
    }
    if (!groupName.isEmpty())
        DrawTextInRect(painter, footer, Qt::AlignLeft | Qt::AlignTop, groupName, 8, false,
                       QColor(100, 100, 100), true, false);
}
