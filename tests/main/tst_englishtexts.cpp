// The main windows against the demo service in English, as a new user meets
// them: no text they show (painted, a label's, a button's, a title, a tab,
// a menu entry, a tool tip) is a catalogue key that the English catalogue
// words otherwise, holds a "%0"-style placeholder or a "2026Y 12M 28D"
// literal date pattern.

#include "MainWindowsKit.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextItem>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

namespace {

// A paint device that keeps the text of every text item painted on it and
// draws nothing else: a widget rendered on it gives the texts its paint
// events draw, whichever helper draws them.
class PaintedTexts : public QPaintDevice
{
public:
    explicit PaintedTexts(const QSize& size) : size_(size) { engine_.texts = &texts; }

    QStringList texts;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(AllFeatures) { }
        QStringList* texts = nullptr;

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts->append(item.text()); }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { }
        void drawPath(const QPainterPath&) override { }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override { }
        void drawRects(const QRectF*, int) override { }
        void drawRects(const QRect*, int) override { }
        void drawLines(const QLineF*, int) override { }
        void drawLines(const QLine*, int) override { }
        void drawEllipse(const QRectF&) override { }
        void drawEllipse(const QRect&) override { }
        void drawPoints(const QPointF*, int) override { }
        void drawPoints(const QPoint*, int) override { }
        Type type() const override { return User; }
    };

    mutable Engine engine_;
    QSize size_;
};

// The catalogue's keys: the sources that look like identifiers (no blank,
// a capital inside or an underscore) and that the English catalogue gives
// another text for, or none (the key would show).
QSet<QString> catalogueKeys(QString* error)
{
    QFile file(QStringLiteral(ZENTRO_SOURCE_DIR "/resources/translations/Zentro_en.ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QStringLiteral(" cannot be read");
        return {};
    }
    const QRegularExpression keyLike(QStringLiteral("^\\S*([a-z][A-Z]|[A-Za-z]_[A-Za-z])\\S*$"));
    QSet<QString> keys;
    QString source;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool vanished = xml.attributes().value(QLatin1String("type")) == QLatin1String("vanished");
            const QString english = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!vanished && english != source && keyLike.match(source).hasMatch())
                keys.insert(source);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return keys;
}

// Every text the windows show: painted, and in the widgets' own texts.
QStringList shownTexts(const QList<QWidget*>& windows)
{
    QStringList texts;
    for (QWidget* window : windows) {
        PaintedTexts device(window->size());
        window->render(&device);
        texts << device.texts << window->windowTitle();
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window))
                continue;
            texts << widget->toolTip();
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                texts << edit->placeholderText();
            if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    texts << tabs->tabText(i);
            }
        }
        if (auto* menu = qobject_cast<QMenu*>(window)) {
            for (const QAction* action : menu->actions())
                texts << action->text() << action->toolTip();
        }
    }
    texts.removeAll(QString());
    return texts;
}

using Windows = std::function<QList<QWidget*>()>;

} // namespace

Q_DECLARE_METATYPE(Windows)

class TestEnglishTexts : public QObject
{
    Q_OBJECT

    QTranslator english_;
    screenshots::DemoSetup setup_;
    QSet<QString> keys_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        screenshots::installEnglish(&english_);
        QVERIFY(!english_.isEmpty());
        QString error;
        keys_ = catalogueKeys(&error);
        QVERIFY2(!keys_.isEmpty(), qPrintable(error));
        QVERIFY(setup_.start());
    }

    void cleanupTestCase()
    {
        if (MainWindow* window = MainWindow::existingInstance()) {
            window->StartLogOut(MainWindow::LogoutUser);
            screenshots::waitFor([&] { return window->PendingLogoutReason() == 0; });
        }
    }

    // In the order a user meets them: the login window first.
    void windowTexts_data()
    {
        using namespace mainwindows;
        QTest::addColumn<Windows>("windows");
        const auto one
            = [](QWidget* window) { return window ? QList<QWidget*> { window } : QList<QWidget*>(); };
        QTest::newRow("login") << Windows([=] { return one(LoginDlg::instance()); });
        QTest::newRow("main window with header and panes") << Windows([=] {
            if (!signedIn())
                return QList<QWidget*>();
            MainWindow::instance()->resize(1200, 650);
            testkit::waitClientQuiet();
            return one(MainWindow::instance());
        });
        QTest::newRow("header menu") << Windows(
            [=] { return signedIn() ? one(openHeaderMenu()) : one(nullptr); });
        QTest::newRow("chat window") << Windows([=] {
            if (QMenu* menu = HeadWidget::instance()->MainMenu())
                menu->hide();
            return signedIn() ? one(openChat()) : one(nullptr);
        });
        QTest::newRow("settings, every page") << Windows([=] {
            QPointer<MainConfigDlg> settings = signedIn() ? openSettings() : nullptr;
            if (!settings)
                return one(nullptr);
            // Each page as it shows, through its tab button; guarded, as the
            // event loop turns between them.
            QList<QPointer<QAbstractButton>> tabs;
            for (QAbstractButton* tab : settingsTabs(settings))
                tabs << tab;
            QList<QWidget*> pages { settings };
            for (const QPointer<QAbstractButton>& tab : qAsConst(tabs)) {
                if (!settings || !tab)
                    return one(nullptr);
                tab->click();
                testkit::waitClientQuiet();
                if (!settings || !tab)
                    return one(nullptr);
                pages << settings->Page(tab);
            }
            return pages;
        });
        QTest::newRow("note box") << Windows([=] { return signedIn() ? one(openNoteBox()) : one(nullptr); });
    }

    void windowTexts()
    {
        QFETCH(Windows, windows);
        const QList<QWidget*> shown = windows();
        QVERIFY(!shown.isEmpty());
        const QRegularExpression placeholder(QStringLiteral("%\\d"));
        const QRegularExpression datePattern(QStringLiteral("\\d+[Yy] \\d+[Mm]|\\d+M \\d+D"));
        QStringList wrong;
        for (const QString& text : shownTexts(shown)) {
            if (keys_.contains(text.trimmed()) || placeholder.match(text).hasMatch()
                || datePattern.match(text).hasMatch())
                wrong << text;
        }
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
    }
};

ZENTRO_TEST_MAIN(TestEnglishTexts)
#include "tst_englishtexts.moc"
