#include "notify/ToastParts.h"

#include "app/SessionState.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

QSkinButton* SetUpToastForm(QWidget* toast, const QString& objectName)
{
    if (toast->objectName().isEmpty())
        toast->setObjectName(objectName);
    toast->setFixedSize(380, 90);
    auto* button = new QSkinButton(toast);
    button->setObjectName(QStringLiteral("xButton_"));
    button->setText(QString());
    button->setGeometry(357, 10, 13, 13);
    button->setFixedSize(13, 13);
    ScaleWidgetTreeForDpi(toast);
    toast->resize(toast->minimumSize());
    button->resize(button->minimumSize());
    button->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_close.png")), true);
    button->move(toast->width() - 1 - button->width() - DpiScaled(10), DpiScaled(11));
    QObject::connect(button, &QAbstractButton::clicked, toast, &QWidget::close);
    return button;
}

void RequestToastPhoto(Zentroapi* client, qint64 team, qint64 user, QWidget* toast)
{
    const user_info& record = TeamPool::instance()->GetUser(quint64(team), quint64(user));
    if (!record.profile_image.isEmpty())
        PixPool::Instance()->RequestProfileThumb(client, record.profile_image, 80, toast);
}

QPixmap ToastPhoto(qint64 team, qint64 user, const QPixmap& lockPhoto, const QPixmap& defaultPhoto)
{
    if (SessionState::AppLocked())
        return lockPhoto;
    const user_info& record = TeamPool::instance()->GetUser(quint64(team), quint64(user));
    const QPixmap cached = record.profile_image.isEmpty()
        ? QPixmap()
        : PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(record.profile_image, 80));
    return cached.isNull() ? defaultPhoto : cached;
}

QString ToastTeamName(qint64 team)
{
    return SessionState::AppLocked() ? QString() : TeamPool::instance()->GetTeamName(quint64(team));
}

void DrawToastLine(QPainter* painter, const QRect& rect, const QFont& font, const QColor& colour,
                   const QString& text)
{
    const QString elided = ElidedText(font, text, Qt::ElideRight, rect.width());
    if (ContainsEmoji(elided)) {
        DrawEmojiTextInRect(painter, rect, font, colour, elided, 16, 16);
        return;
    }
    // Plain text needs no document with images.
    DrawTextInRectWithFont(painter, rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, elided, font,
                           colour, false, false);
}

void DrawItemToast(QPainter* painter, const QRect& rect, const QPixmap& photo, const QString& headline,
                   const QStringList& names, const QString& detail, const QString& teamName,
                   const QFont& headlineFont, const QFont& detailFont)
{
    painter->fillRect(rect, Qt::white);
    painter->setPen(LineColor);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    DrawRoundPixmap(painter, QRect(DpiScaled(15), DpiScaled(15), DpiScaled(60), DpiScaled(60)), photo);

    const int x = DpiScaled(100);
    const int width = DpiScaled(247);
    const int top = detail.isEmpty() ? DpiScaled(25) : DpiScaled(10);
    // About two lines at most, cut before it is wrapped.
    const QString shown = ElidedText(headlineFont, headline, Qt::ElideRight, 2 * width - DpiScaled(10));
    QTextDocument document;
    SetupPlainTextDocument(&document, shown, headlineFont);
    document.setTextWidth(width);
    for (const QString& name : names)
        BoldTextOccurrences(&document, name, 0);
    painter->save();
    painter->translate(x, top);
    document.drawContents(painter);
    painter->restore();
    const int headlineBottom = top + int(document.size().height()) - 1;

    const QRect detailRect(x, headlineBottom + DpiScaled(5), width, QFontMetrics(detailFont).height());
    int below = headlineBottom;
    if (!detail.isEmpty()) {
        const QRect drawn = DrawTextInRectWithFont(painter, detailRect, Qt::AlignLeft | Qt::AlignVCenter,
                                                   detail, detailFont, SecondaryTextColor, true, true);
        below = drawn.isNull() ? detailRect.bottom() : drawn.bottom();
    }
    if (!teamName.isEmpty()) {
        const QRect box(QPoint(x + DpiScaled(5), below + DpiScaled(10)),
                        QPoint(x + width - 1, top + DpiScaled(80) - 1));
        DrawRoundBoxText(painter, box, teamName, 8, Qt::AlignLeft | Qt::AlignTop, Qt::gray);
    }
}

void DrawReminderToast(QPainter* painter, const QRect& r, const QPixmap& picture, const QString& sentence,
                       const QStringList& boldWords, const QString& teamName)
{
    painter->fillRect(r, Qt::white);
    painter->setPen(QColor(183, 183, 183));
    painter->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    const int side = DpiScaled(60);
    painter->drawPixmap(QRect(r.left() + DpiScaled(15), (r.top() + r.bottom()) / 2 - side / 2, side, side),
                        picture);

    const QRect text(QPoint(r.left() + DpiScaled(15) + DpiScaled(60) + DpiScaled(5), r.top() + DpiScaled(15)),
                     QPoint(r.right() - DpiScaled(15) - DpiScaled(5), r.bottom() - DpiScaled(15)));
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setIndentWidth(0);
    document.setDefaultFont(AppFont(&document).SetPointSize(9, true).ToFont());
    document.setPlainText(sentence);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    document.setDefaultTextOption(option);
    document.setTextWidth(text.width());
    QTextCharFormat bold;
    bold.setForeground(QBrush(Qt::black));
    bold.setFontWeight(75);
    for (const QString& word : boldWords) {
        const QTextCursor found = document.find(word);
        if (word.isEmpty() || found.isNull())
            break;
        QTextCursor cursor = found;
        cursor.mergeCharFormat(bold);
    }
    const int height = int(document.size().height());
    QPoint at(text.left(), (text.top() + text.bottom()) / 2 - height / 2);
    if (!teamName.isEmpty())
        at.ry() -= DpiScaled(10);
    painter->save();
    painter->translate(at);
    document.drawContents(painter);
    painter->restore();
    if (!teamName.isEmpty()) {
        const QRect box(QPoint(at.x() + DpiScaled(9), at.y() + height - 1 + DpiScaled(9)),
                        text.bottomRight());
        DrawRoundBoxText(painter, box, teamName, 8, Qt::AlignLeft | Qt::AlignTop, Qt::gray);
    }
}
