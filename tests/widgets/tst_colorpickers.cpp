/*
 * Drives the swatch pop-ups and the emoticon pop-up through real windows and simulated input, then
 * checks the signals they send and the state they are left in. Every test function, and each row
 * of a data-driven one, runs between init() and cleanup(), which supply a fresh configuration and
 * reset the skin folder. The emoticon tests share one order: set the edition or language where it
 * matters, build albums in a temporary folder, point albumFolder at it, and only then show the
 * picker. What was loaded is read back through the tabs, whose properties lead to the folder path
 * and the picture list.
 */
#include "TestMain.h"
#include "app/AppConfig.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "widgets/ColorPickWidget.h"
#include "widgets/EmoticonPickWidget.h"
#include "widgets/QSkinButton.h"
#include "widgets/SkinPickWidget.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// With no pictures given, the album is just an empty folder, which is enough for tests that look
// only at tabs. QImage::save() picks the format from the suffix, so picture names need an image
// extension.
void makeAlbum(const QString& root, const QString& name, const QStringList& pictures = {})
{
    QDir(root).mkpath(name);
    for (const QString& picture : pictures) {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        image.save(root + QLatin1Char('/') + name + QLatin1Char('/') + picture);
    }
}

// Names come from the folder path kept on each tab, not from its text, which can be translated or
// empty. A path ending in "/album49" gives "album49".
QStringList tabNames(EmoticonPickWidget* picker)
{
    QStringList names;
    for (QPushButton* tab : picker->AlbumTabs())
        names << QFileInfo(tab->property("path").toString()).fileName();
    return names;
}

// Yields null if the property holds no object or one of another class.
QListWidget* albumList(QPushButton* tab)
{
    return qobject_cast<QListWidget*>(tab->property("list").value<QObject*>());
}

// Shows the pop-up and waits for its first album to be selected.
void showAndLoad(EmoticonPickWidget* picker)
{
    // QVERIFY and QTRY_VERIFY expand to a plain return on failure, so a helper using them has to
    // return void.
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    // With no tabs nothing can become checked, and the wait would run into its timeout. The
    // missing-folder test depends on this condition.
    if (!picker->AlbumTabs().isEmpty())
        QTRY_VERIFY(picker->CheckedTab());
}

} // namespace

// The two colour pop-ups and the emoticon pop-up over album folders of a
// test's own.
class TestColorPickers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt needs this call for resources that sit in a static library. The macro cannot be used
        // inside a namespace, which a member of this global class satisfies.
        Q_INIT_RESOURCE(zentro);
        // Pixel numbers in the checks, such as the 40 x 40 thumbnail, are meant at a scale of 1.
        SetDpiScaleFactor(1.0f);
    }
    void init() { config_.reset(new AppConfig); }
    // Also runs after a row that failed, so an edition or skin folder set by one row does not
    // reach the next. Emptying the pointer here also means the old configuration is gone before
    // init() constructs another.
    void cleanup()
    {
        config_.reset();
        SetSkinFolder(QString());
    }

    void swatchColours_data()
    {
        QTest::addColumn<bool>("skin");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("pure red") << false << "btnColor03_" << QColor(255, 0, 0);
        QTest::newRow("dark grey") << false << "btnColor02_" << QColor(128, 128, 128);
        QTest::newRow("last text colour") << false << "btnColor15_" << QColor(128, 128, 64);
        // Red here is (254, 0, 1), so a skin swatch that reused the plain (255, 0, 0) of the other
        // pop-up would fail.
        QTest::newRow("skin red is not pure") << true << "btnColor08_" << QColor(0xFE, 0x00, 0x01);
        QTest::newRow("first recommended") << true << "btnColor16_" << QColor(0x00, 0xA7, 0xB1);
        QTest::newRow("last recommended") << true << "btnColor25_" << QColor(0x96, 0x7E, 0x7D);
    }
    void swatchColours()
    {
        QFETCH(bool, skin);
        QFETCH(QString, swatch);
        QFETCH(QColor, colour);
        // Held through the common base, so the same checks run on both pop-ups.
        std::unique_ptr<SwatchPickWidget> picker;
        if (skin)
            picker.reset(new SkinPickWidget);
        else
            picker.reset(new ColorPickWidget);
        picker->show();
        QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
        QCOMPARE(picker->Swatches().size(), skin ? 25 : 15);
        auto* button = picker->findChild<QSkinButton*>(swatch);
        QVERIFY(button);
        // One signal, sent before the pop-up closes.
        bool visibleAtSignal = false;
        // The direct connection runs the lambda inside the emit, so it records visibility at that
        // very moment. Checks after the click could see only the final, hidden state.
        connect(picker.get(), &SwatchPickWidget::sig_ApplyColor, this,
                [&]() { visibleAtSignal = picker->isVisible(); });
        QSignalSpy spy(picker.get(), &SwatchPickWidget::sig_ApplyColor);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QColor>(), colour);
        QVERIFY(visibleAtSignal);
        QVERIFY(!picker->isVisible());
        // The swatch shows its colour in the middle, white in the corner.
        const QImage image = button->SkinPixmap().toImage();
        // QColor::rgb() reports an opaque alpha, so only red, green and blue are compared here.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).rgb(), colour.rgb());
        QCOMPARE(image.pixelColor(0, 0).rgb(), QColor(Qt::white).rgb());
    }

    void closingWithoutAPick()
    {
        ColorPickWidget picker;
        // Created before the first show, so the final count of zero covers both ways of closing.
        QSignalSpy spy(&picker, &SwatchPickWidget::sig_ApplyColor);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QApplication::setActiveWindow(&picker);
        QTest::keyClick(&picker, Qt::Key_Escape);
        QVERIFY(!picker.isVisible());
        picker.show();
        // Sent straight to the widget, the event is handled before sendEvent() returns, so no
        // second window and no waiting are needed.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&picker, &deactivate);
        QVERIFY(!picker.isVisible());
        QCOMPARE(spy.count(), 0);
        QVERIFY(picker.windowFlags() & Qt::Tool);
        QVERIFY(picker.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void albumsInNameOrder()
    {
        QTemporaryDir root;
        // Created out of order, so creation order cannot pass for sorting. The expected "C", "a",
        // "b" is a case-sensitive order (C is 67, a is 97), and the dot folder gets no tab.
        for (const char* name : { "b", "a", "C", ".hidden" })
            makeAlbum(root.path(), name);
        EmoticonPickWidget picker;
        picker.albumFolder = root.path();
        showAndLoad(&picker);
        QCOMPARE(tabNames(&picker), (QStringList { "C", "a", "b" }));
        QCOMPARE(picker.CheckedTab(), picker.AlbumTabs().first());
        QCOMPARE(picker.Title(), QStringLiteral("C"));
    }

    void atMostFiftyAlbums()
    {
        QTemporaryDir root;
        // Padding to two digits makes name order equal number order: n = 7 gives "album07". The
        // fifty kept are then album00 to album49; unpadded, "album10" would sort before "album2".
        for (int n = 0; n < 60; ++n)
            makeAlbum(root.path(), QStringLiteral("album%1").arg(n, 2, 10, QLatin1Char('0')));
        EmoticonPickWidget picker;
        picker.albumFolder = root.path();
        showAndLoad(&picker);
        QCOMPARE(picker.AlbumTabs().size(), 50);
        QCOMPARE(tabNames(&picker).last(), QStringLiteral("album49"));
    }

    void missingFolderLeavesItEmpty()
    {
        EmoticonPickWidget picker;
        picker.albumFolder = QStringLiteral("/nonexistent/zentro/custom");
        showAndLoad(&picker);
        QVERIFY(picker.AlbumTabs().isEmpty());
        QCOMPARE(picker.Title(), QString());
        // Called by name through the meta-object, with no tab to move to.
        QMetaObject::invokeMethod(&picker, "OnTabKey"); // nothing to do
    }

    void editionAlbumNames_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name"); // the tip and the title
        QTest::addColumn<bool>("picture");
        // The two editions' own folders are named by the catalogue.
        const QString qb = EmoticonPickWidget::tr("qb_3");
        // Looked up in the widget's own translation context, so the rows fix no wording of their
        // own.
        const QString tarvo = EmoticonPickWidget::tr("tarvo_2");
        // The tab shows a picture in place of text, while the tip and title still carry the name.
        QTest::newRow("QB built-in album") << 4 << "qb_3"
                                           << "" << qb << true;
        QTest::newRow("QB other folder") << 4 << "mine"
                                         << "mine"
                                         << "mine" << false;
        QTest::newRow("Tarvo album") << 3 << "tarvo_2" << tarvo << tarvo << false;
        // The same folder name under edition 0 stays as it is: folder and edition have to match
        // together.
        QTest::newRow("QB name elsewhere") << 0 << "qb_3"
                                           << "qb_3"
                                           << "qb_3" << false;
        // The name contains no slash, since it must be a single folder on disk; a closing tag
        // would split it into two levels.
        QTest::newRow("markup in a folder's name") << 0 << "<img src=a.png><b>Trip"
                                                   << "<img src=a.png><b>Trip"
                                                   << "<img src=a.png><b>Trip" << false;
    }
    void editionAlbumNames()
    {
        QFETCH(int, edition);
        QFETCH(QString, folder);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, picture);
        // Edition and skin folder are set before the picker exists, so that it loads under them.
        config_->customType = edition;
        SetSkinFolder(edition == 4 ? QStringLiteral("customer/qbmessenger/") : QString());
        QTemporaryDir root;
        makeAlbum(root.path(), folder);
        EmoticonPickWidget picker;
        picker.albumFolder = root.path();
        showAndLoad(&picker);
        QPushButton* tab = picker.AlbumTabs().first();
        QCOMPARE(tab->text(), text);
        // The tip shows the album's name as it is, markup and all.
        QString tip = tab->toolTip();
        // Follows Qt's own test for showing a tip as rich text. An escaped name comes back from
        // setHtml() with its brackets intact, while a raw one would lose its tags and fail the
        // comparison; "mine" skips this step.
        if (Qt::mightBeRichText(tip)) {
            QTextDocument shown;
            shown.setHtml(tip);
            tip = shown.toPlainText();
        }
        QCOMPARE(tip, name);
        QCOMPARE(picker.Title(), name);
        const QPixmap cell = picker.AlbumThumbnail(folder);
        QCOMPARE(!cell.isNull(), picture);
        if (picture) {
            // The third 40 x 40 cell of the strip.
            const QPixmap strip = ResourcePixmap(QStringLiteral("img_emoticon_thumbnail.png"));
            QCOMPARE(cell.size(), QSize(40, 40));
            // The offset 82 fits a step of 41 pixels per cell: 2 x 41 for the third.
            QCOMPARE(cell.toImage(), strip.copy(82, 0, 40, 40).toImage());
        }
    }

    // The albums every installation ships are shown in the user's language,
    // in every edition.
    void programAlbumsInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("folder");
        // Four languages by two folders give eight rows, tagged like "zh-TW Moods"; the two below
        // repeat one case under other editions.
        for (const char* language : { "ko", "ja", "zh", "zh-TW" }) {
            for (const char* folder : { "Smileys", "Moods" }) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language, folder)))
                    << QString(language) << 0 << QString(folder);
            }
        }
        QTest::newRow("ja Moods, Tarvo") << "ja" << 3 << "Moods";
        QTest::newRow("ja Moods, QB") << "ja" << 4 << "Moods";
    }

    void programAlbumsInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, edition);
        QFETCH(QString, folder);
        config_->customType = edition;
        SetSkinFolder(edition == 4 ? QStringLiteral("customer/qbmessenger/") : QString());
        QTranslator own;
        QVERIFY(own.load(QStringLiteral(":/Zentro/Zentro_%1.qm").arg(language)));
        const QString name = own.translate("EmoticonPickWidget", folder.toUtf8().constData());
        // A missing entry gives an empty string, and one equal to the folder name could not show
        // that translation took place. Either would make the later comparisons meaningless.
        QVERIFY(!name.isEmpty() && name != folder);
        QCoreApplication::installTranslator(&own);
        // A failed check returns early, so removal is tied to scope. Destruction runs in reverse:
        // the picker goes first, then this guard, and the translator last.
        const auto removed = qScopeGuard([&own] { QCoreApplication::removeTranslator(&own); });
        QTemporaryDir root;
        makeAlbum(root.path(), folder);
        EmoticonPickWidget picker;
        picker.albumFolder = root.path();
        showAndLoad(&picker);
        QCOMPARE(picker.AlbumTabs().first()->text(), name);
        QCOMPARE(picker.Title(), name);
    }

    void picturesAndDoubleClick()
    {
        QTemporaryDir root;
        makeAlbum(root.path(), QStringLiteral("first"), { "b.png", "a.png" });
        makeAlbum(root.path(), QStringLiteral("second"), { "c.png" });
        // Has ".png" in the middle of its name only, so it must not be listed.
        QFile text(root.path() + QStringLiteral("/first/notes.png.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        // Has the right suffix but no image data, so a filter on names alone would list it and
        // make the count 3 instead of 2.
        QFile fake(root.path() + QStringLiteral("/first/fake.png"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("plain text");
        fake.close();

        EmoticonPickWidget picker;
        picker.albumFolder = root.path();
        showAndLoad(&picker);
        QListWidget* first = albumList(picker.AlbumTabs().at(0));
        QListWidget* second = albumList(picker.AlbumTabs().at(1));
        QCOMPARE(first->count(), 2);
        // "a.png" comes first although "b.png" was written first; the item carries the full path
        // that the signal later sends.
        QCOMPARE(first->item(0)->data(Qt::UserRole).toString(), root.path() + QStringLiteral("/first/a.png"));
        QCOMPARE(second->count(), 0); // read only when opened

        QSignalSpy spy(&picker, &EmoticonPickWidget::sig_EmoticonPixmap);
        // visualItemRect() is in viewport coordinates, which is why the mouse events go to the
        // viewport. Item 1 is "b.png".
        const QRect cell = first->visualItemRect(first->item(1));
        // An item view takes a double click as a press followed by the double click.
        QTest::mouseClick(first->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(first->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        // The count covers the single click as well, which therefore must not send a picture by
        // itself.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), root.path() + QStringLiteral("/first/b.png"));
        QVERIFY(!picker.isVisible());
    }

    void tabWrapsAndHidingKeepsTheAlbum()
    {
        QTemporaryDir root;
        makeAlbum(root.path(), QStringLiteral("one"), { "1.png" });
        makeAlbum(root.path(), QStringLiteral("two"), { "2.png" });
        EmoticonPickWidget picker;
        picker.albumFolder = root.path();
        showAndLoad(&picker);
        QMetaObject::invokeMethod(&picker, "OnTabKey");
        QCOMPARE(picker.CheckedTab(), picker.AlbumTabs().at(1));
        QVERIFY(albumList(picker.AlbumTabs().at(1))->isVisible());
        QVERIFY(!albumList(picker.AlbumTabs().at(0))->isVisible());
        QMetaObject::invokeMethod(&picker, "OnTabKey"); // from the last to the first
        QCOMPARE(picker.CheckedTab(), picker.AlbumTabs().at(0));
        // Leaves the second album selected, so that a picker falling back to its first album on
        // the next show would be noticed.
        QMetaObject::invokeMethod(&picker, "OnTabKey");

        // Another window becoming active hides it.
        QWidget other;
        other.setGeometry(500, 300, 100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Deactivation arrives through the event loop, hence the retrying check.
        QTRY_VERIFY(!picker.isVisible());
        picker.show();
        // Read straight after show() without waiting: the selection has to have survived hiding,
        // not be made again later.
        QCOMPARE(picker.CheckedTab(), picker.AlbumTabs().at(1));
        QCOMPARE(picker.AlbumTabs().size(), 2); // not loaded twice
        QCOMPARE(albumList(picker.AlbumTabs().at(1))->count(), 1);
    }

private:
    // Owned here for one test run or row; tests change customType through it before creating a
    // picker.
    std::unique_ptr<AppConfig> config_;
};

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included after
// it.
ZENTRO_TEST_MAIN(TestColorPickers)
#include "tst_colorpickers.moc"
