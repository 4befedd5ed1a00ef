/*
 * Places, sizes and paints a notice bar over its parent widget and reports presses on it. SetTeam
 * and SetMessage only store values; paintEvent looks up the user and picture from them at each
 * paint. The heights of the two text lines tie the rest together: NoticeHeight adds them up,
 * NoticeGeometry anchors that height to the parent's bottom, and LineBoxes divides the resulting
 * rectangle. A changed gap or line height must reach both NoticeHeight and LineBoxes, or text and
 * bar stop matching.
 */
#include "chat/TranslucentMsgNoticeDlg.h"

#include "api/records/file_records.h"
#include "chat/MsgKind.h"
#include "chat/MsgListModel.h"
#include "common/AppFont.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"
#include "widgets/StickerFiles.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace {
// Absolute pixels: the bar's least height at every DPI factor; it grows
// when its two lines need more (large text, high DPI).
constexpr int kNoticeHeight = 40;
constexpr int kLineGap = 3;
constexpr int kMargin = 5;
} // namespace

// Both fonts are built once, at the text scale of that moment, and must be set before NoticeHeight
// measures them in the body.
TranslucentMsgNoticeDlg::TranslucentMsgNoticeDlg(QWidget* parent)
    : ListOverlayDlg(parent),
      defaultAvatar_(ResourcePixmap(QStringLiteral("img_profile.png"))),
      arrow_(ResourcePixmap(QStringLiteral("icon_chat_down.png"))),
      nameFont_(AppFont().SetPointSize(8, true).ToFont()),
      textFont_(AppFont().SetPointSize(9, true).ToFont())
{
    ScaleWidgetTreeForDpi(this);
    // Set after the DPI pass, which would scale it.
    setMaximumHeight(NoticeHeight());
}

// In a 400 x 300 parent with no scroll bar inset and a 40 px bar, left is 5, right 394, top 255
// and bottom 294. QRect's right and bottom are the last pixels inside, hence the extra 1 taken off
// there but not at the top.
QRect TranslucentMsgNoticeDlg::NoticeGeometry() const
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return QRect();
    const int w = parent->width();
    const int h = parent->height();
    QRect rect;
    rect.setLeft(kMargin);
    rect.setRight(w - 1 - kMargin - ScrollBarInset(parent));
    rect.setBottom(h - 1 - kMargin);
    rect.setTop(h - NoticeHeight() - kMargin);
    return rect;
}

QPropertyAnimation* TranslucentMsgNoticeDlg::ShowAnimated()
{
    show();
    auto* animation = new QPropertyAnimation(this, "geometry", this);
    // Connected before the start, so that even an animation ending at once is deleted; callers
    // must not use the returned pointer after it has finished.
    connect(animation, &QAbstractAnimation::finished, animation, &QObject::deleteLater);
    StartRise(animation, NoticeGeometry());
    return animation;
}

QString TranslucentMsgNoticeDlg::SummaryText(const msg_info& m)
{
    switch (m.type) {
    case MsgKind::Text: {
        // One line: the bar has room for no more.
        QString text = m.content;
        // The pair goes first: replacing the lone line feed first would leave the carriage return
        // behind in the text.
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    }
    case MsgKind::File:
        return QStringLiteral("[%0]").arg(IsStickerFile(m.file) ? StickerText()
                                                                : AttachmentSummaryText(m.file, false));
    case MsgKind::Invite:
        return MsgListModel::InviteNoticeText(m);
    case MsgKind::Exit:
        return MsgListModel::ExitNoticeText(m);
    case MsgKind::Deleted:
        // IsVoteMessage asks for a text row; a deleted vote keeps its vote record.
        return !m.vote.title.isEmpty() && m.vote.endTime != 0 ? MsgListModel::DeletedVoteText()
                                                              : MsgListModel::DeletedMessageText();
    default:
        return QString();
    }
}

void TranslucentMsgNoticeDlg::mousePressEvent(QMouseEvent* event)
{
    ListOverlayDlg::mousePressEvent(event);
    // Handled here: the press must not reach the list underneath.
    event->accept();
    // Emitted last, so nothing here touches the bar after the handlers have run. Any mouse button
    // counts.
    emit sig_Clicked();
}

void TranslucentMsgNoticeDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, Qt::transparent);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    const QColor band(218, 240, 255);
    QColor fill = band;
    fill.setAlpha(230);
    painter.setPen(band);
    painter.setBrush(fill);
    painter.drawRoundedRect(r, 3, 3, Qt::AbsoluteSize);

    const int middle = r.center().y();
    painter.drawPixmap(r.right() - 26, middle - arrow_.height() / 2, arrow_);

    const QRect avatar(10, middle - 14, 30, 30);
    const user_info& user = TeamPool::instance()->GetUser(quint64(team_), quint64(message_.user));
    QPixmap picture;
    if (!user.profile_image.isEmpty())
        picture = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, 80), true);
    // Covers both a user without a picture and a null pixmap from the pool.
    if (picture.isNull())
        picture = defaultAvatar_;
    DrawRoundPixmap(&painter, avatar, picture);

    QRect nameBox;
    QRect textBox;
    LineBoxes(&nameBox, &textBox);
    DrawTextInRectWithFont(&painter, nameBox, Qt::AlignLeft | Qt::AlignTop,
                           TeamPool::instance()->GetUserName(quint64(team_), quint64(message_.user)),
                           nameFont_, QColor(100, 100, 100), true, false);
    const QString line = ElidedText(textFont_, SummaryText(message_), Qt::ElideRight, textBox.width());
    DrawEmojiTextInRect(&painter, textBox, textFont_, Qt::black, line, 16, 16);
}

// In a 40 px bar with a 12 px name and a 20 px summary, the centre gives 19 - 16 = 3 and the
// bottom limit 40 - 35 = 5, so the name starts at 3 and the summary fills 18 to 37. The right end
// stays 4 px short of the arrow that paintEvent draws.
void TranslucentMsgNoticeDlg::LineBoxes(QRect* nameBox, QRect* textBox) const
{
    const QRect r = rect();
    const int textLeft = 10 + 30 + 7; // right of the avatar
    const int right = r.right() - 30;
    const int nameHeight = QFontMetrics(nameFont_).height();
    const int textHeight = SummaryLineHeight();
    // Beside the avatar's top; higher when a tall font would run the
    // summary past the bar's bottom edge.
    const int below = nameHeight + kLineGap + textHeight;
    const int top = qMax(0, qMin(r.center().y() - 14 - 2, r.height() - below));
    *nameBox = QRect(QPoint(textLeft, top), QPoint(right, top + nameHeight - 1));
    *textBox = QRect(QPoint(textLeft, nameBox->bottom() + 1 + kLineGap), QSize(right - textLeft, textHeight));
}

// NoticeHeight and LineBoxes both take the height from here, so the bar reserves exactly what the
// summary uses.
int TranslucentMsgNoticeDlg::SummaryLineHeight() const
{
    return qMax(QFontMetrics(textFont_).height(), DpiScaled(20));
}

int TranslucentMsgNoticeDlg::NoticeHeight() const
{
    // The name and the summary under each other, the gap above them kept.
    const int lines = QFontMetrics(nameFont_).height() + kLineGap + SummaryLineHeight();
    // A 16 px name and a 20 px summary need 16 + 3 + 20 + 3 = 42, so the bar grows past its 40.
    return qMax(kNoticeHeight, lines + kLineGap);
}

// Uses the same split as paintEvent and depends on the bar's current size.
QRect TranslucentMsgNoticeDlg::SummaryBox() const
{
    QRect name;
    QRect text;
    LineBoxes(&name, &text);
    return text;
}
