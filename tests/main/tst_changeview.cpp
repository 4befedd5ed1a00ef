// The main view switcher and its banner, offscreen: the first show and the
// one after a logout, the view toggle, the picture throttle with its clock,
// the buttons' painting and badge, the edition-4 banner choice, and the
// banner's placement, clicks and failed download.

#include "../common/EnglishAtScale.h"
#include "../widgets/SkinTestHelpers.h"
#include "TestMain.h"
#include "api/EdgeConfig.h"
#include "api/records/server_records.h"
#include "app/AppConfig.h"
#include "chat/RoomListDlg.h"
#include "common/PaintHelpers.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "customer/user_extra.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "main/BannerWidget.h"
#include "main/ChangeViewWidget.h"
#include "main/HeadWidget.h"
#include "widgets/TabCountButton.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using skintest::CountColour;

namespace {

// Gives the whole trace log, or an empty array if the file cannot be opened. init() removes the
// file before each test, so a match comes from the running test.
QByteArray readLog()
{
    QFile f(TraceLogFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Encodes a plain red picture as PNG in memory, standing in for the bytes of a download. The blur
// test relies on the single colour: blurred red is still red.
QByteArray pngBytes(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds a banner record from the fields that decide whether it is chosen and how large it is. The
// click address is left at its default; the click test sets it itself.
config_banner_info banner(const QString& company, int type, bool use, const QString& image, int w, int h)
{
    config_banner_info b;
    b.company_code = company;
    b.type = type;
    b.is_use = use;
    b.image_url = image;
    b.width = w;
    b.height = h;
    return b;
}

// Addresses the banner asked to open, in order. At file scope because the opener is a plain
// function and has no object to write to; init() empties it before each test.
QStringList opened;
void recordOpen(const QString& address)
{
    opened << address;
}

} // namespace

class TestChangeView : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    // The switcher's clock in milliseconds, read through the lambda given to SetClock(). It moves
    // only when a test changes it, so the one-second limit on loading pictures can be tested to
    // the millisecond without waiting.
    qint64 now_ = 5000000;

    // Returns a switcher that is really on screen, or null if it was not exposed in time. QVERIFY
    // cannot be used in a function that returns a value, so each caller checks the pointer itself.
    std::unique_ptr<ChangeViewWidget> shownSwitcher()
    {
        auto views = std::make_unique<ChangeViewWidget>();
        views->resize(300, 570);
        views->show();
        if (!QTest::qWaitForWindowExposed(views.get()))
            return nullptr;
        return views;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        SetTraceLevel(2);
        // The clock is set for the class, not for one switcher, so a single call serves all the
        // tests. The lambda captures this and must not be called after the test object is gone.
        ChangeViewWidget::SetClock([this] { return now_; });
        // Clicks on a banner are recorded instead of being sent to a browser.
        BannerWidget::SetOpener(&recordOpen);
    }

    // Runs before each test and each data row, and puts back the shared state that they change:
    // scale, edition, recorded addresses and log.
    void init()
    {
        SetDpiScaleFactor(1.0f);
        config_->customType = 0;
        // Five seconds is longer than the one-second limit, so a load late in one test does not
        // hold back the first load of the next.
        now_ += 5000;
        opened.clear();
        QFile::remove(TraceLogFilePath());
    }

    void firstShowPicksTheOrganisationView()
    {
        auto views = shownSwitcher();
        QVERIFY(views);
        QVERIFY(views->viewButton1_->isChecked());
        QVERIFY(!views->viewButton2_->isChecked());
        QVERIFY(views->GetDepartmentView()->isVisible());
        QVERIFY(!views->GetRoomListDlg()->isVisible());
        QCOMPARE(views->PlacedView(), views->GetDepartmentView());
        // The first show starts no picture timer.
        QVERIFY(!views->PictureTimerRunning());
        QTest::mouseClick(views->viewButton2_, Qt::LeftButton);
        QVERIFY(views->viewButton2_->isChecked());
        QVERIFY(!views->viewButton1_->isChecked());
        QVERIFY(views->GetRoomListDlg()->isVisible());
        QVERIFY(!views->GetDepartmentView()->isVisible());
        // After a logout the next show starts over with the organisation view.
        views->ResetForLogout();
        // The reset shows its effect on the next show, and show() does nothing on a widget that is
        // already visible, so it has to be hidden first.
        views->hide();
        views->show();
        QVERIFY(views->viewButton1_->isChecked());
        QVERIFY(views->GetDepartmentView()->isVisible());
        QVERIFY(!views->GetRoomListDlg()->isVisible());
    }

    void toggleAndSearchField()
    {
        auto views = shownSwitcher();
        QVERIFY(views);
        views->ToggleView();
        QVERIFY(views->GetRoomListDlg()->isVisible());
        views->ToggleView();
        QVERIFY(views->GetDepartmentView()->isVisible());
        // A view with a search field lends it to the header's search key.
        auto* edit = new QLineEdit(views->GetDepartmentView());
        edit->setText(QStringLiteral("kim"));
        // The view may have a layout of its own; a second one would be refused.
        if (!views->GetDepartmentView()->layout())
            views->GetDepartmentView()->setLayout(new QVBoxLayout);
        // The field joins the view's layout, whichever of the two cases above supplied it, so it
        // is a regular part of the visible view when the switcher looks for it.
        views->GetDepartmentView()->layout()->addWidget(edit);
        QCOMPARE(views->CurrentSearchEdit(), edit);
        // The result tells whether there was anything to clear: true while the field holds "kim",
        // false on the second call because it is empty by then.
        QVERIFY(views->ClearVisibleSearch());
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!views->ClearVisibleSearch());
        // With the switcher hidden no view is visible, so no search field is offered even though
        // the edit still exists.
        views->hide();
        QVERIFY(!views->CurrentSearchEdit());
    }

    void switchesWithinASecondLoadPicturesOnce()
    {
        auto views = shownSwitcher();
        QVERIFY(views);
        // The counter is shared by all switchers and keeps growing from test to test, so the
        // checks compare with its value at this point.
        const int before = ChangeViewWidget::PictureLoads();
        QTest::mouseClick(views->viewButton2_, Qt::LeftButton);
        QVERIFY(views->PictureTimerRunning());
        // The second switch comes while the timer of the first is still running. When it has run
        // out, the two switches together have caused one load.
        QTest::mouseClick(views->viewButton1_, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!views->PictureTimerRunning(), 10000);
        QCOMPARE(ChangeViewWidget::PictureLoads(), before + 1);
        // Within a second of the last load nothing more is loaded.
        now_ += 999;
        // With the last load at time T, this call comes at T + 999 and loads nothing. The next
        // one, at T + 1000, is exactly a second later and loads.
        views->LoadVisiblePictures();
        QCOMPARE(ChangeViewWidget::PictureLoads(), before + 1);
        now_ += 1;
        views->LoadVisiblePictures();
        QCOMPARE(ChangeViewWidget::PictureLoads(), before + 2);
        // A clock set backwards does not block loading.
        now_ -= 60000;
        // The clock now stands 60000 ms before the last load. A plain "less than a second has
        // passed" test would be true for this negative difference and block loading for a minute.
        views->LoadVisiblePictures();
        QCOMPARE(ChangeViewWidget::PictureLoads(), before + 3);
    }

    void buttonsPaintTheirStateAndTheBadgeOnTheChatButtonOnly()
    {
        auto views = shownSwitcher();
        QVERIFY(views);
        // The first show leaves button 1 checked and button 2 unchecked, so both states can be
        // grabbed without a click.
        const QImage checked = views->viewButton1_->grab().toImage();
        const QImage unchecked = views->viewButton2_->grab().toImage();
        // The gap between 200 and 10 leaves room for differences in font drawing while still
        // telling a filled button from a plain one.
        QVERIFY(CountColour(checked, AccentColor) > 200);
        QVERIFY(CountColour(unchecked, AccentColor) < 10);
        // The count is written straight to the field. No update() is needed, since grab() paints
        // the button anew each time.
        views->viewButton2_->count = 0;
        const QImage none = views->viewButton2_->grab().toImage();
        views->viewButton2_->count = 5;
        const QImage five = views->viewButton2_->grab().toImage();
        QVERIFY(none != five);
        // Painting again with the same count gives the same pixels, so the difference found above
        // comes from the badge and not from chance.
        QCOMPARE(views->viewButton2_->grab().toImage(), five);
    }

    // "99+" in English ("Conversations") at both text scales: the whole
    // badge is inside the button, not cut at its right edge.
    void countBadgeIsDrawnWhole_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("count");
        QTest::newRow("100 %, 99+") << 100 << 150;
        QTest::newRow("150 %, 99+") << 150 << 150;
        QTest::newRow("100 %, 7") << 100 << 7;
        QTest::newRow("150 %, 42") << 150 << 42;
    }

    void countBadgeIsDrawnWhole()
    {
        QFETCH(int, scale);
        QFETCH(int, count);
        // Set up before the switcher is built, so that the buttons are created with the English
        // texts and the scale of this row. It stays in scope until the test ends.
        const EnglishAtScale english(scale);
        QVERIFY(english.Loaded());
        auto views = shownSwitcher();
        QVERIFY(views);
        // The width grows with the scale: at a factor of 1.5, 300 becomes 450. Otherwise the
        // larger text would be tested in a button of the unscaled width.
        views->resize(DpiScaled(300), views->height());
        // One turn of the event loop lets the new width reach the buttons before one is grabbed.
        QTest::qWait(0);
        TabCountButton* button = views->viewButton2_;
        button->count = count;
        const QImage image = button->grab().toImage();
        // A scratch image that is never looked at. CountBadgeSize() needs a painter with the
        // button's font to measure the text.
        QImage probe(10, 10, QImage::Format_ARGB32);
        QPainter painter(&probe);
        painter.setFont(button->font());
        const QSize badge = CountBadgeSize(&painter, 7, count);
        painter.end();
        // Start values outside the image, so the first red pixel replaces both. If there is none,
        // right stays at -1, which the check after the loop catches.
        int left = image.width();
        int right = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (skintest::IsBadgeRed(image.pixelColor(x, y))) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        // Comes before the width check, whose arithmetic means nothing without a badge: in an
        // image 150 wide it would give -1 - 150 + 1 = -150 columns.
        QVERIFY2(right >= 0, "no badge drawn");
        // Two columns may be missing, because the smoothed edges blend with the ground and need
        // not count as badge red. A badge 30 wide passes with 28 columns; one cut at the button's
        // edge falls short.
        QVERIFY2(right - left + 1 >= badge.width() - 2,
                 qPrintable(QStringLiteral("%1 of the badge's %2 columns drawn")
                                .arg(right - left + 1)
                                .arg(badge.width())));
    }

    void editionFourBannerChoice_data()
    {
        QTest::addColumn<bool>("member");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("not a member: first without a code") << false << ""
                                                            << "http://img/open.png";
        // The company code decides even without the member flag.
        QTest::newRow("not a member, with a code") << false << "ACME"
                                                   << "http://img/acme.png";
        QTest::newRow("member: the company's own") << true << "ACME"
                                                   << "http://img/acme.png";
        // An empty address stands for no banner: a member is not given the open one as a
        // substitute when the company has none.
        QTest::newRow("member of another company: none") << true << "OTHER"
                                                         << "";
    }

    void editionFourBannerChoice()
    {
        QFETCH(bool, member);
        QFETCH(QString, company);
        QFETCH(QString, chosen);
        config_->customType = 4;
        edge_config_info edge;
        // Each of the first four entries has one fault that rules it out: type 2, not in use, no
        // picture address, a height of 0. They stand before the usable ones, so a missing check
        // would choose one of them. ACME's comes before the open one, which shows that a user
        // without a code skips it instead of taking the first usable entry.
        edge.banner_footer = {
            banner("", 2, true, "http://img/type2.png", 300, 100),
            banner("", 0, false, "http://img/unused.png", 300, 100),
            banner("", 1, true, "", 300, 100),
            banner("", 0, true, "http://img/flat.png", 300, 0),
            banner("ACME", 1, true, "http://img/acme.png", 300, 100),
            banner("", 0, true, "http://img/open.png", 300, 100),
        };
        SetEdgeConfig(edge);
        HeadWidget head;
        // The header hands out its profile as const, so the cast lets the test fill it in without
        // a sign-in. This has to be done before ShowBanner(), which makes the choice.
        auto* extra = const_cast<user_extra*>(head.MyProfileInfo());
        extra->loaded = true;
        extra->regularUser = member;
        extra->companyCode = company;
        ChangeViewWidget* views = head.GetChangeViewWidget();
        views->ShowBanner();
        QCOMPARE(views->bannerWidget_->BannerInfo().image_url, chosen);
        // Expected in all four rows, also where ACME's banner is not the one chosen: the log line
        // does not depend on the choice.
        QVERIFY(readLog().contains("banner_footer [company_code:ACME] [image_url:http://img/acme.png]"));
        // The standard edition never shows one.
        config_->customType = 0;
        // A fresh header, because the first one still holds the banner chosen above and could not
        // show that none is set.
        HeadWidget standard;
        standard.GetChangeViewWidget()->ShowBanner();
        QVERIFY(standard.GetChangeViewWidget()->bannerWidget_->BannerInfo().image_url.isEmpty());
        // The edge configuration is global and init() does not touch it, so it is emptied here for
        // the tests that follow.
        SetEdgeConfig(edge_config_info());
    }

    void bannerPlacementAndClicks_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("click");
        QTest::addColumn<QRect>("label");
        // Centring in the 300 x 100 strip gives (300 - 200) / 2 = 50 and (100 - 80) / 2 = 10. The
        // label sits one pixel further left and up, at 49, 9, just as the label that fills the
        // strip starts at -1, -1.
        QTest::newRow("centred at its size") << 200 << 80 << "https://ads.example/a" << QRect(49, 9, 200, 80);
        QTest::newRow("too large: the whole strip") << 400 << 80 << "" << QRect(-1, -1, 300, 100);
    }

    void bannerPlacementAndClicks()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QString, click);
        QFETCH(QRect, label);
        BannerWidget strip;
        strip.resize(300, 100);
        config_banner_info info = banner("", 0, true, "http://127.0.0.1:1/none.png", w, h);
        info.url = click;
        strip.SetBannerInfo(info);
        // Hands over the bytes directly instead of waiting for the download that SetBannerInfo()
        // is given an address for.
        strip.ApplyPicture(pngBytes(w, h));
        QVERIFY(strip.isVisible());
        QVERIFY(!strip.Picture().isNull());
        QCOMPARE(strip.ImageLabel()->geometry(), label);
        // A release without a press first opens nothing; a click opens once.
        QTest::mouseRelease(strip.ImageLabel(), Qt::LeftButton);
        QVERIFY(opened.isEmpty());
        QTest::mouseClick(strip.ImageLabel(), Qt::LeftButton);
        // Exactly one entry for the press and release together. With an empty address the click
        // leaves the list empty.
        QCOMPARE(opened, click.isEmpty() ? QStringList() : QStringList { click });
        // Sent by hand because no real pointer moves over the label offscreen. The cursor is then
        // read from the strip, not from the label that got the event.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(strip.ImageLabel(), &enter);
        QCOMPARE(strip.cursor().shape(), click.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }

    // The picture at its own size at a factor of 1.0, scaled up above it;
    // the strip behind it is the picture blurred, no longer the grey fill.
    void bannerPictureScaleAndBlur_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1.0") << 1.0f << QSize(100, 40);
        // The size follows from the 100 x 40 picture used below: 100 * 1.5 = 150 and 40 * 1.5 =
        // 60.
        QTest::newRow("1.5") << 1.5f << QSize(150, 60);
    }

    void bannerPictureScaleAndBlur()
    {
        QFETCH(float, factor);
        QFETCH(QSize, size);
        SetDpiScaleFactor(factor);
        BannerWidget strip;
        strip.resize(300, 100);
        // Rendered before any banner is set, to show that the light grey fill is there at first.
        // Without this the zero count further down would prove nothing.
        QImage grey(strip.size(), QImage::Format_RGB32);
        strip.render(&grey);
        QVERIFY(CountColour(grey, QColor(Qt::lightGray)) > 1000);
        strip.SetBannerInfo(banner("", 0, true, "http://127.0.0.1:1/none.png", 100, 40));
        strip.ApplyPicture(pngBytes(100, 40));
        QCOMPARE(strip.Picture().size(), size);
        // The label would cover part of the strip, so it is hidden to leave just the painted
        // background.
        strip.ImageLabel()->hide();
        QImage background(strip.size(), QImage::Format_RGB32);
        strip.render(&background);
        QCOMPARE(CountColour(background, QColor(Qt::lightGray)), 0);
        // The centre of the 300 x 100 strip. A high red value shows that the background comes from
        // the red picture and is not merely some other plain fill.
        QVERIFY(QColor(background.pixel(150, 50)).red() > 200);
        SetDpiScaleFactor(1.0f);
    }

    void bannerDownloadFailureChangesNothing()
    {
        auto views = shownSwitcher();
        QVERIFY(views);
        BannerWidget* strip = views->bannerWidget_;
        QVERIFY(!strip->isVisible());
        strip->SetBannerInfo(banner("", 0, true, "http://127.0.0.1:1/none.png", 300, 100));
        // Matches just the start of the message and leaves the rest open. The long limit allows
        // for a system that is slow to report the failed connection.
        QTRY_VERIFY_WITH_TIMEOUT(readLog().contains("SetBannerInfo Error [0, "), 20000);
        // Checked after the error is in the log, so the strip is known to have stayed hidden
        // through the failure and not merely until it.
        QVERIFY(!strip->isVisible());
        QVERIFY(strip->Picture().isNull());
    }
};

ZENTRO_TEST_MAIN(TestChangeView)
#include "tst_changeview.moc"
