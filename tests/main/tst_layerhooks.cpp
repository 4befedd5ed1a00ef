#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/MessageBoxes.h"
#include "main/ChangeViewWidget.h"
#include "main/HeadWidget.h"
#include "widgets/MsgBox.h"

#include <QWidget>
#include "TestMain.h"
#include <QtTest>

#include <memory>
#include <new>

// The hooks through which the layers below main/ reach it: main/ sets them as
// a program loads, so nothing here sets them, and the header link finds the
// header that holds a widget.
class TestLayerHooks : public QObject
{
    Q_OBJECT
private:
    AppConfig* config_ = nullptr;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
    }

    void messageBoxIsTheProgramsOwn()
    {
        MsgBox::ClearPendingAnswers();
        MsgBox::AnswerNext(QMessageBox::No);
        QCOMPARE(ShowMessageBox(nullptr, QStringLiteral("Zentro"), QStringLiteral("Go on?"),
                                QMessageBox::Yes | QMessageBox::No),
                 int(QMessageBox::No));
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    void headerIsTheProgramsHeader()
    {
        HeadWidget* head = HeadWidget::instance();
        QVERIFY(head->GetChangeViewWidget());
        QCOMPARE(Header()->GetChangeViewWidget(), static_cast<QWidget*>(head->GetChangeViewWidget()));
        QVERIFY(HeaderLink::Of(head));
    }

    void ofFindsTheHeaderThatHoldsAWidget()
    {
        auto head = std::make_unique<HeadWidget>();
        auto* inner = new QWidget(head.get());
        auto* deeper = new QWidget(inner);
        HeaderLink* link = HeaderLink::Of(deeper);
        QVERIFY(link);
        QVERIFY(link != Header());
        QCOMPARE(HeaderLink::Of(inner), link);
        QCOMPARE(HeaderLink::Of(head.get()), link);
        // Bound to this header, not the program's.
        QCOMPARE(link->GetChangeViewWidget(), static_cast<QWidget*>(head->GetChangeViewWidget()));
        QVERIFY(link->GetChangeViewWidget() != Header()->GetChangeViewWidget());

        QWidget orphan;
        QVERIFY(!HeaderLink::Of(&orphan));
        QVERIFY(!HeaderLink::Of(nullptr));
    }

    // A header made where a gone one was must not get the gone one's link.
    void aNewHeaderAtAnOldAddressGetsItsOwnLink()
    {
        alignas(HeadWidget) static unsigned char place[sizeof(HeadWidget)];
        auto* first = new (place) HeadWidget;
        QVERIFY(HeaderLink::Of(first));
        first->~HeadWidget();
        auto* second = new (place) HeadWidget;
        HeaderLink* link = HeaderLink::Of(second);
        QVERIFY(link);
        QVERIFY(second->GetChangeViewWidget());
        QCOMPARE(link->GetChangeViewWidget(), static_cast<QWidget*>(second->GetChangeViewWidget()));
        second->~HeadWidget();
    }
};

ZENTRO_TEST_MAIN(TestLayerHooks)
#include "tst_layerhooks.moc"
