#include "SkinManifest.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {

const SkinManifest& manifest()
{
    static const SkinManifest m = SkinManifest::Read(QStringLiteral(ZENTRO_SKIN_MANIFEST));
    return m;
}

// The four state cells of a strip as the skinned button cuts it: cells of
// (width - 3) / 4 with a one-pixel gap, as high as the strip.
QVector<QRect> cutStrip(const QRect& strip)
{
    const int cell = (strip.width() - 3) / 4;
    QVector<QRect> cells;
    for (int i = 0; i < 4; ++i)
        cells.append(QRect(strip.left() + i * (cell + 1), strip.top(), cell, strip.height()));
    return cells;
}

// Left and right ends kept, the middle column repeated across the rest, as
// the skinned buttons stretch their pictures.
void drawThreeSlices(QPainter* p, const QRect& rect, const QPixmap& pixmap, int left, int middle, int right)
{
    const int rows = qMin(rect.height(), pixmap.height());
    const int rightAt = rect.right() + 1 - right;
    p->drawPixmap(rect.left(), rect.top(), pixmap, 0, 0, left, rows);
    for (int x = rect.left() + left; x < rightAt; x += middle)
        p->drawPixmap(x, rect.top(), pixmap, left, 0, qMin(middle, rightAt - x), rows);
    p->drawPixmap(rightAt, rect.top(), pixmap, pixmap.width() - right, 0, right, rows);
}

QRect rowSpan(const QVector<QRect>& row)
{
    QRect span;
    for (const QRect& r : row)
        span = span.united(r);
    return QRect(0, span.top(), span.right() + 1, span.height());
}

// A push button that paints one cell of a four-state strip for its state,
// the way the skinned button picks it: disabled, pressed, pointer over, normal.
class StripButton : public QPushButton
{
public:
    StripButton(const QString& name, const QRect& strip, int slice)
        : cells_(cutStrip(strip)), name_(name), slice_(slice)
    {
        setAttribute(Qt::WA_Hover);
    }

    int State() const
    {
        if (!isEnabled())
            return 3;
        if (testAttribute(Qt::WA_UnderMouse))
            return isDown() ? 2 : 1;
        return 0;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QPixmap cell = ResourcePixmap(name_, cells_[State()]);
        if (slice_ > 0)
            drawThreeSlices(&p, rect(), cell, DpiScaled(slice_), DpiScaled(1), DpiScaled(slice_));
        else
            p.drawPixmap(rect(), cell);
        const bool light = name_.contains(QLatin1String("white"));
        p.setPen(State() == 3 ? QColor(Qt::lightGray) : QColor(light ? Qt::black : Qt::white));
        if (!text().isEmpty())
            p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QVector<QRect> cells_;
    QString name_;
    int slice_;
};

QImage grabInState(StripButton* button, int state)
{
    button->setEnabled(state != 3);
    button->setAttribute(Qt::WA_UnderMouse, state == 1 || state == 2);
    button->setDown(state == 2);
    return button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

// The skinned buttons' state strips: the cut of the skinned button lands on
// the manifest's cells, and every state looks different.
class TestSkinButtons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        QVERIFY2(manifest().error.isEmpty(), qPrintable(manifest().error));
    }

    void cleanup() { SetDpiScaleFactor(1.0f); }

    void fourStateStrips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        for (const SkinEntry& e : manifest().entries) {
            if (!e.isResource() || e.states.size() != 4 || e.states.first() != QLatin1String("normal"))
                continue;
            for (int r = 0; r < e.cells.size(); ++r)
                QTest::newRow(qPrintable(QStringLiteral("%1 row %2").arg(e.path).arg(r))) << e.path << r;
        }
    }

    // Each row, cropped from x 0 and given to the button as a strip.
    void fourStateStrips()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        const SkinEntry* e = manifest().Find(name);
        QVERIFY(e);
        const QVector<QRect>& cells = e->cells[row];
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cutStrip(rowSpan(cells)), cells);
        QVector<QImage> images;
        for (const QRect& cell : cells) {
            const QImage image = ResourcePixmap(name, cell).toImage();
            QCOMPARE(image.size(), cell.size());
            images.append(image);
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                QVERIFY2(
                    images[a] != images[b],
                    qPrintable(QStringLiteral("%1 and %2 look the same").arg(e->states[a], e->states[b])));
    }

    void buttonsInEachState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("strip");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("slice");
        QTest::newRow("sign-in button") << "btn_login.png" << QRect(0, 0, 1043, 40) << QSize(260, 40) << 0;
        QTest::newRow("message box button")
            << "btn_round_white_s.png" << QRect(0, 0, 203, 30) << QSize(120, 30) << 15;
        QTest::newRow("header notification button")
            << "btn_head_menu.png" << QRect(0, 31, 123, 30) << QSize(30, 30) << 0;
    }

    // Rendered offscreen in each state, the button shows four different pictures.
    void buttonsInEachState()
    {
        QFETCH(QString, name);
        QFETCH(QRect, strip);
        QFETCH(QSize, size);
        QFETCH(int, slice);
        StripButton button(name, strip, slice);
        button.setFixedSize(size);
        button.setText(slice ? QStringLiteral("OK") : QString());
        QVector<QImage> grabs;
        for (int state = 0; state < 4; ++state) {
            grabs.append(grabInState(&button, state));
            QCOMPARE(button.State(), state);
            QVERIFY(hasInk(grabs.last()));
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                QVERIFY2(grabs[a] != grabs[b], qPrintable(QStringLiteral("states %1 and %2").arg(a).arg(b)));
    }

    void roundButtonSlices_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& n : { "btn_round_blue.png", "btn_round_blue_s.png", "btn_round_white.png",
                                  "btn_round_white_s.png", "btn_round_red.png" })
            QTest::newRow(qPrintable(n)) << n;
    }

    // Callers stretch the round buttons with ends of 15 or of 20 pixels: the
    // pictures are drawn so that both give the same button.
    void roundButtonSlices()
    {
        QFETCH(QString, name);
        const SkinEntry* e = manifest().Find(name);
        QVERIFY(e);
        for (const QRect& cell : e->cells.first()) {
            const QPixmap pixmap = ResourcePixmap(name, cell);
            QImage a(180, pixmap.height(), QImage::Format_ARGB32_Premultiplied);
            QImage b(a.size(), a.format());
            a.fill(Qt::transparent);
            b.fill(Qt::transparent);
            QPainter pa(&a);
            drawThreeSlices(&pa, a.rect(), pixmap, 15, 1, 15);
            pa.end();
            QPainter pb(&b);
            drawThreeSlices(&pb, b.rect(), pixmap, 20, 1, 20);
            pb.end();
            QCOMPARE(a, b);
        }
    }

    // Crops are in the image's own pixels and scaled afterwards.
    void cropThenScale()
    {
        SetDpiScaleFactor(1.5f);
        const QVector<QRect> cells = cutStrip(QRect(0, 0, 123, 30));
        QCOMPARE(ResourcePixmap(QStringLiteral("btn_search.png"), cells[1]).size(), QSize(45, 45));
    }

    // Pictures for the notes: the images the sign-in windows name, and one
    // strip in all its states (written only when ZENTRO_SKIN_SCREENSHOTS names a folder).
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("ZENTRO_SKIN_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("ZENTRO_SKIN_SCREENSHOTS not set");
        QWidget sheet;
        sheet.setStyleSheet(QStringLiteral("background: #e8e8e8; font-size: 11px;"));
        auto* grid = new QGridLayout(&sheet);
        const QStringList names = { "img_logo.png",
                                    "btn_login.png",
                                    "btn_login_close.png",
                                    "btn_login_menu.png",
                                    "btn_login_back.png",
                                    "btn_login_check.png",
                                    "btn_check.png",
                                    "btn_round_white_s.png",
                                    "img_profile_lock.png",
                                    "icon_lock.ico",
                                    "customer/qbmessenger/bg_login.png",
                                    "customer/qbmessenger/img_logo.png" };
        int i = 0;
        for (const QString& n : names) {
            auto* picture = new QLabel;
            QPixmap pixmap = n.endsWith(QLatin1String(".ico"))
                ? QIcon(QStringLiteral(":/Zentro/image/") + n).pixmap(128, 128)
                : ResourcePixmap(n);
            if (pixmap.height() > 200)
                pixmap = pixmap.scaledToHeight(200, Qt::SmoothTransformation);
            picture->setPixmap(pixmap);
            auto* caption = new QLabel(n);
            grid->addWidget(picture, (i / 3) * 2, i % 3, Qt::AlignCenter);
            grid->addWidget(caption, (i / 3) * 2 + 1, i % 3, Qt::AlignCenter);
            ++i;
        }
        QVERIFY(sheet.grab().save(folder + QStringLiteral("/screenshot-login-images.png")));

        QWidget states;
        states.setStyleSheet(QStringLiteral("background: white;"));
        auto* row = new QGridLayout(&states);
        const char* stateNames[] = { "normal", "hover", "pressed", "disabled" };
        const struct
        {
            const char* name;
            QRect strip;
            QSize size;
            int slice;
        } buttons[] = { { "btn_login.png", QRect(0, 0, 1043, 40), QSize(200, 40), 0 },
                        { "btn_round_white_s.png", QRect(0, 0, 203, 30), QSize(120, 30), 15 },
                        { "btn_round_blue.png", QRect(0, 0, 203, 40), QSize(160, 40), 20 },
                        { "btn_chat_room.png", QRect(0, 0, 123, 30), QSize(30, 30), 0 } };
        int r = 0;
        for (const auto& b : buttons) {
            for (int s = 0; s < 4; ++s) {
                StripButton button(QString::fromLatin1(b.name), b.strip, b.slice);
                button.setFixedSize(b.size);
                button.setText(b.slice || b.size.width() > 100 ? QStringLiteral("Login") : QString());
                auto* label = new QLabel;
                label->setPixmap(QPixmap::fromImage(grabInState(&button, s)));
                row->addWidget(label, r * 2, s, Qt::AlignCenter);
                row->addWidget(new QLabel(QStringLiteral("%1 %2").arg(b.name, stateNames[s])), r * 2 + 1, s,
                               Qt::AlignCenter);
            }
            ++r;
        }
        QVERIFY(states.grab().save(folder + QStringLiteral("/screenshot-button-states.png")));
    }
};

QTEST_MAIN(TestSkinButtons)
#include "tst_skinbuttons.moc"
