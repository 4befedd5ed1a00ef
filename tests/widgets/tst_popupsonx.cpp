#include "../support/XvfbDisplay.h"
#include "TestMain.h"

#include "app/AppConfig.h"
#include "image/DpiScale.h"
#include "widgets/ColorPickWidget.h"
#include "widgets/DatePickWidget.h"
#include "widgets/DateTimePickWidget.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/EmoticonPickWidget.h"
#include "widgets/SkinPickWidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Makes the other window the active one, as a click on it would.
bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 3000);
}

} // namespace

// The pop-ups that close or hide when their window loses activation, on a
// real X display without a window manager: another window of the program
// taking the focus must deactivate them as the desktop does.
class TestPopupsOnX : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        SetDpiScaleFactor(1.0f);
        other_.setWindowTitle(QStringLiteral("other"));
        other_.setGeometry(600, 400, 200, 150);
        other_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other_));
    }

    void closesOnDeactivation_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("colour picker closes") << "colour";
        QTest::newRow("skin colour picker closes") << "skin";
        QTest::newRow("reservation picker hides") << "reservation";
    }
    void closesOnDeactivation()
    {
        QFETCH(QString, kind);
        AppConfig config;
        QWidget* popup = nullptr;
        if (kind == QLatin1String("colour"))
            popup = new ColorPickWidget;
        else if (kind == QLatin1String("skin"))
            popup = new SkinPickWidget;
        else
            popup = new DateTimePickWidget;
        popup->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> guard(popup);
        popup->move(50, 50);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QVERIFY(activate(popup));
        QVERIFY(activate(&other_));
        QTRY_VERIFY(!guard || !guard->isVisible());
        delete guard.data();
    }

    void colourPickedNothingWhenDeactivated()
    {
        auto* popup = new ColorPickWidget;
        popup->setAttribute(Qt::WA_DeleteOnClose);
        QSignalSpy spy(popup, &SwatchPickWidget::sig_ApplyColor);
        QPointer<QWidget> guard(popup);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTRY_COMPARE(QApplication::activeWindow(), popup); // it activates itself on its first show
        QVERIFY(activate(&other_));
        QTRY_VERIFY(!guard);
        QCOMPARE(spy.count(), 0);
    }

    // The emoji and the sticker picker take no activation: their window
    // stays the active one while they are shown and used, and they close
    // (the sticker picker hides) when another window of the program becomes
    // active.
    void pickerLeavesTheKeyboardToItsWindow_data()
    {
        QTest::addColumn<bool>("sticker");
        QTest::newRow("emoji") << false;
        QTest::newRow("sticker") << true;
    }
    void pickerLeavesTheKeyboardToItsWindow()
    {
        QFETCH(bool, sticker);
        QWidget owner;
        owner.setGeometry(50, 400, 300, 150);
        auto* edit = new QLineEdit(&owner);
        auto* button = new QPushButton(QStringLiteral("emoji"), &owner);
        button->move(0, 40);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QVERIFY(activate(&owner));
        edit->setFocus();
        QWidget* picker = nullptr;
        if (sticker) {
            auto* stickers = new EmoticonPickWidget;
            stickers->SetOpener(button);
            picker = stickers;
        } else {
            auto* emoji = new EmojiPickWidget;
            emoji->SetOpener(button);
            picker = emoji;
        }
        picker->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> guard(picker);
        picker->move(50, 50);
        picker->show();
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        // A window shown after it is exposed after any focus the picker's
        // show gave: the server answers in order.
        QWidget marker(nullptr, Qt::ToolTip);
        marker.setGeometry(700, 10, 20, 20);
        marker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&marker));
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::focusWindow(), owner.windowHandle());
        QVERIFY(picker->isVisible());
        QCOMPARE(QApplication::focusWidget(), edit);
        QVERIFY(activate(&other_));
        QTRY_VERIFY(!guard || !guard->isVisible());
        delete guard.data();
    }

    void datePickerReportsDeactivationToItsOwner()
    {
        auto* picker = new DatePickWidget;
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->SetPeriodMode(false);
        QPointer<DatePickWidget> guard(picker);
        // The owners close it on the signal; it never closes itself.
        connect(picker, &DatePickWidget::sig_Deativate, picker, &QWidget::close);
        picker->show();
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        QVERIFY(activate(picker));
        QVERIFY(activate(&other_));
        QTRY_VERIFY(!guard);
    }

private:
    QWidget other_;
};

// Runs the tests on a private Xvfb display of their own: the first run
// starts the server and runs this program again as the client on it.
int main(int argc, char** argv)
{
    return XvfbDisplay::RunOnPrivateDisplay(
        argc, argv, {},
        [](int childArgc, char** childArgv) {
            QApplication app(childArgc, childArgv);
            testkit::installEnglish();
            TestPopupsOnX test;
            return testkit::exec(&test, childArgc, childArgv);
        },
        240000);
}

#include "tst_popupsonx.moc"
