#include <QtTest>
class TestRoomList : public QObject { Q_OBJECT };
QTEST_MAIN(TestRoomList)
#include "tst_roomlist.moc"
