#include "notify/ToastParts.h"

#include "api/Zentroapi.h"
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

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QMargins>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <functional>

namespace {

// Every toast's form is this size before scaling.
constexpr int kToastWidth = 380;
constexpr int kToastHeight = 90;

// The font of a team's box (DrawRoundBoxText's, at 8 points).
QFont teamBoxFont()
{
    return AppFont().SetPointSize(8, true).SetBold(false).ToFont();
}

// What many toasts show the same (a team's box, a sender's name) is painted
// once into a picture of the rectangle's size, a pixel to spare around it,
// and kept; what the painting returns is kept with it, relative to the
// rectangle's top-left corner.
QRect drawKept(QPainter* painter, const QRect& rect, const QString& key,
               const std::function<QRect(QPainter*, const QRect&)>& paint,
               const QMargins& bleed = QMargins(1, 1, 1, 1))
{
    struct Kept
    {
        QRect drawn;
        QPixmap picture;
    };
    // No room left (a long text above took it): painted in place, where it
    // falls, and not kept; a picture of no size cannot be painted on.
    if (rect.width() <= 0 || rect.height() <= 0)
        return paint(painter, rect);
    static QHash<QString, Kept> kept;
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QString fullKey = QStringLiteral("%1|%2x%3|%4|%5,%6,%7,%8")
                                .arg(key)
                                .arg(rect.width())
                                .arg(rect.height())
                                .arg(ratio)
                                .arg(bleed.left())
                                .arg(bleed.top())
                                .arg(bleed.right())
                                .arg(bleed.bottom());
    auto it = kept.constFind(fullKey);
    if (it == kept.constEnd()) {
        if (kept.size() >= 64)
            kept.clear();
        // What the paint draws past the rectangle (a box around a text)
        // needs room on the picture too, or its edge is cut off.
        const QRect at(QPoint(bleed.left(), bleed.top()), rect.size());
        const QSize size = rect.size() + QSize(bleed.left() + bleed.right(), bleed.top() + bleed.bottom());
        QPixmap picture(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        const QRect drawn = paint(&onPicture, at);
        onPicture.end();
        it = kept.insert(fullKey,
                         Kept { drawn.isNull() ? QRect() : drawn.translated(-at.topLeft()), picture });
    }
    painter->drawPixmap(rect.topLeft() - QPoint(bleed.left(), bleed.top()), it->picture);
    return it->drawn.isNull() ? QRect() : it->drawn.translated(rect.topLeft());
}

} // namespace

QSkinButton* SetUpToastForm(QWidget* toast, const QString& objectName)
{
    if (toast->objectName().isEmpty())
        toast->setObjectName(objectName);
    toast->setFixedSize(kToastWidth, kToastHeight);
    auto* button = new QSkinButton(toast);
    button->setObjectName(QStringLiteral("xButton_"));
    button->setText(QString());
    button->setGeometry(357, 10, 13, 13);
    button->setFixedSize(13, 13);
    ScaleWidgetTreeForDpi(toast);
    toast->resize(toast->minimumSize());
    button->resize(button->minimumSize());
    button->SetSkinPixmap(ToastPixmap(QStringLiteral("btn_close.png")), true);
    button->move(toast->width() - 1 - button->width() - DpiScaled(10), DpiScaled(11));
    QObject::connect(button, &QAbstractButton::clicked, toast, &QWidget::close);
    return button;
}

QPixmap ToastPixmap(const QString& name, const QRect& crop)
{
    // Kept per skin and scale; a change of either starts the pictures anew.
    static QHash<QString, QPixmap> pictures;
    static QString pictureSkin;
    static double pictureScale = 0;
    const double scale = DpiScaleFactor();
    if (scale != pictureScale || SkinFolder() != pictureSkin) {
        pictures.clear();
        pictureScale = scale;
        pictureSkin = SkinFolder();
    }
    const QString key = crop.isNull() ? name
                                      : QStringLiteral("%1|%2,%3,%4,%5")
                                            .arg(name)
                                            .arg(crop.x())
                                            .arg(crop.y())
                                            .arg(crop.width())
                                            .arg(crop.height());
    auto it = pictures.constFind(key);
    if (it == pictures.constEnd())
        it = pictures.insert(key, ResourcePixmap(name, crop));
    return it.value();
}

void RequestToastPhoto(std::unique_ptr<Zentroapi>& client, qint64 team, qint64 user, QWidget* toast)
{
    const user_info& record = TeamPool::instance()->GetUser(quint64(team), quint64(user));
    if (record.profile_image.isEmpty())
        return;
    PixPool* pool = PixPool::Instance();
    const QString key = PixPool::ResizedImageUrl(record.profile_image, 80);
    if (pool->IsPending(key) || pool->Contains(key))
        return;
    if (!client)
        client = std::make_unique<Zentroapi>();
    pool->RequestProfileThumb(client.get(), record.profile_image, 80, toast);
}

void DrawToastPhoto(QPainter* painter, const QRect& rect, const QPixmap& photo)
{
    if (photo.isNull() || rect.isEmpty())
        return;
    static QHash<QString, QPixmap> rounds;
    const QString key = QStringLiteral("%1|%2x%3").arg(photo.cacheKey()).arg(rect.width()).arg(rect.height());
    auto it = rounds.constFind(key);
    if (it == rounds.constEnd()) {
        if (rounds.size() >= 64)
            rounds.clear();
        QPixmap round(rect.size());
        round.fill(Qt::transparent);
        QPainter onRound(&round);
        DrawRoundPixmap(&onRound, QRect(QPoint(0, 0), rect.size()), photo);
        onRound.end();
        it = rounds.insert(key, round);
    }
    painter->drawPixmap(rect.topLeft(), it.value());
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

QRect DrawToastLine(QPainter* painter, const QRect& rect, const QFont& font, const QColor& colour,
                    const QString& text)
{
    if (text.isEmpty())
        return QRect();
    QString shown = text;
    for (QChar& c : shown) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator)
            c = QLatin1Char(' ');
    }
    if (ContainsEmoji(shown)) {
        shown = ElidedText(font, shown, Qt::ElideRight, rect.width());
        DrawEmojiTextInRect(painter, rect, font, colour, shown, 16, 16);
        return QRect(rect.topLeft(), QSize(rect.width(), QFontMetrics(font).height()));
    }
    // Laid out once: a line that fits is drawn as it was measured, and only
    // a longer one is elided and laid out again. Every toast paints a few.
    QTextLayout layout(shown, font, painter->device());
    const auto lineOf = [&layout] {
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setNumColumns(layout.text().size());
        layout.endLayout();
        return line;
    };
    QTextLine line = lineOf();
    if (line.naturalTextWidth() > rect.width()) {
        layout.setText(ElidedText(font, shown, Qt::ElideRight, rect.width()));
        line = lineOf();
    }
    painter->save();
    painter->setPen(colour);
    layout.draw(painter, rect.topLeft());
    painter->restore();
    return QRect(rect.topLeft(), QSize(qCeil(line.naturalTextWidth()), QFontMetrics(font).height()));
}

QRect DrawToastName(QPainter* painter, const QRect& rect, const QFont& font, const QColor& colour,
                    const QString& name)
{
    if (name.isEmpty())
        return QRect();
    const QRect line(rect.topLeft(), QSize(rect.width(), QFontMetrics(font, painter->device()).height()));
    return drawKept(painter, line, QStringLiteral("name|%1|%2|%3").arg(name, font.key()).arg(colour.rgba()),
                    [&](QPainter* onPicture, const QRect& at) {
                        return DrawToastLine(onPicture, at, font, colour, name);
                    });
}

QRect DrawToastTeamBox(QPainter* painter, const QRect& rect, const QString& teamName)
{
    if (teamName.isEmpty())
        return QRect();
    const QFont font = teamBoxFont();
    // The box reaches past the text on every side (TextBoxRect).
    const QMargins box(DpiScaled(8) + 1, DpiScaled(3) + 1, DpiScaled(9) + 1, DpiScaled(4) + 1);
    return drawKept(
        painter, rect, QStringLiteral("team|%1|%2").arg(teamName, font.key()),
        [&](QPainter* onPicture, const QRect& at) {
            return DrawRoundBoxText(onPicture, at, teamName, 8, Qt::AlignLeft | Qt::AlignTop, Qt::gray);
        },
        box);
}

void DrawItemToast(QPainter* painter, const QPixmap& photo, const QString& headline, const QStringList& names,
                   const QString& detail, const QString& teamName, const QFont& headlineFont,
                   const QFont& detailFont)
{
    DrawToastPhoto(painter, QRect(DpiScaled(15), DpiScaled(15), DpiScaled(60), DpiScaled(60)), photo);

    const int x = DpiScaled(100);
    const int width = DpiScaled(247);
    const int top = detail.isEmpty() ? DpiScaled(25) : DpiScaled(10);
    // About two lines at most, cut before it is wrapped.
    QString shown = ElidedText(headlineFont, headline, Qt::ElideRight, 2 * width - DpiScaled(10));
    QTextDocument document;
    const auto layOut = [&] {
        SetupPlainTextDocument(&document, shown, headlineFont);
        document.setTextWidth(width);
        for (const QString& name : names)
            BoldTextOccurrences(&document, name, 0);
    };
    layOut();
    // Lines break between words, and a cut that fits two lines' width can
    // still take three, which pushes the detail and the team's box out of
    // the toast: the second line is cut to its width instead, measured in
    // bold so that a bold name on it fits too. (The lines are made only
    // when the document's size is first asked for.)
    document.documentLayout()->documentSize();
    const QTextLayout* lines = document.firstBlock().layout();
    if (lines && lines->lineCount() > 2) {
        const int second = lines->lineAt(1).textStart();
        QFont bold = headlineFont;
        bold.setBold(true);
        shown
            = shown.left(second) + ElidedText(bold, shown.mid(second), Qt::ElideRight, width - DpiScaled(2));
        layOut();
    }
    painter->save();
    painter->translate(x, top);
    DrawTextDocument(painter, &document, DefaultTextColor);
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
        // In a font of tall lines (Korean, Japanese) two lines of headline
        // and the detail push the box onto the toast's bottom edge; it rises
        // into the gap above it instead, a few pixels clear of the outline.
        const QRect text = TextBoundingRect(teamBoxFont(), QRect(0, 0, width, DpiScaled(kToastHeight)),
                                            Qt::AlignLeft | Qt::AlignTop, teamName);
        const int boxBelowText = TextBoxRect(text.left(), text.top(), text.right(), text.bottom()).bottom();
        const int lowestTop = DpiScaled(kToastHeight) - 1 - DpiScaled(3) - boxBelowText;
        const int boxTop = qMin(below + DpiScaled(10), lowestTop);
        const QRect box(QPoint(x + DpiScaled(5), boxTop),
                        QPoint(x + width - 1, qMax(boxTop, top + DpiScaled(80) - 1)));
        DrawToastTeamBox(painter, box, teamName);
    }
}
