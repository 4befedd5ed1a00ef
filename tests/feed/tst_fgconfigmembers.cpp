#include "TestMain.h"
#include <QtTest>
class TestFGConfigMembers : public QObject { Q_OBJECT };
ZENTRO_TEST_MAIN(TestFGConfigMembers)
#include "tst_fgconfigmembers.moc"
