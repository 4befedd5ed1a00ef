// The checks the composer core runs for every window that writes with it:
// the post editor, the reply composer and the note composer each refuse a
// file type the QB edition does not take, from the file dialog and from a
// drop, with one message and nothing added, files beside it included.
#include "TestMain.h"
#include "api/EdgeConfig.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "feed/AddNewFeedDlg.h"
#include "feed/DetailReplyInput.h"
#include "files/FeedFileList.h"
#include "image/AttachFiles.h"
#include "image/DpiScale.h"
#include "image/ImageAttachList.h"
#include "note/NewNoteWidget.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/TabCountButton.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr qint64 kTeam = 7;

// One composer window as the test drives it.
struct Composer
{
    std::unique_ptr<QWidget> window;
    QAbstractButton* fileButton = nullptr;
    std::function<void(QList<QUrl>&)> drop;
    std::function<int()> count;
};

Composer makeComposer(const QString& kind)
{
    Composer c;
    if (kind == QLatin1String("post")) {
        auto* w = new AddNewFeedDlg(kTeam);
        c.window.reset(w);
        c.fileButton = w->FileButton();
        c.drop = [w](QList<QUrl>& urls) { w->OnEditDropFile(urls); };
        c.count = [w] { return w->AttachList()->count(); };
    } else if (kind == QLatin1String("reply")) {
        auto* w = new DetailReplyInput;
        c.window.reset(w);
        c.fileButton = w->FileButton();
        c.drop = [w](QList<QUrl>& urls) { w->OnDropFile(urls); };
        c.count = [w] { return w->FileList()->count(); };
    } else {
        auto* w = new NewNoteWidget(kTeam);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        c.window.reset(w);
        c.fileButton = w->FileButton();
        c.drop = [w](QList<QUrl>& urls) { w->AddDroppedUrls(urls); };
        c.count = [w] { return w->FileList()->count(); };
    }
    c.window->show();
    return c;
}

} // namespace

class TestComposerChecks : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

    QString makeFile(const QString& name)
    {
        QFile f(dir_.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write("data");
        return f.fileName();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        QVERIFY(dir_.isValid());
        new AppConfig(this);
        new GlobalConfig(this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        UserConfig::Create(QStringLiteral("composer@zentro.example"), this);
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Orbit");
        TeamPool::instance()->AddTeam(team);
    }

    void init()
    {
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    void cleanup()
    {
        AppConfig::instance()->customType = 0;
        SetAttachFilePicker(nullptr);
        SetEdgeConfig(edge_config_info());
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    void qbFileTypesOnEveryComposer_data()
    {
        QTest::addColumn<QString>("composer");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("added");
        for (const char* composer : { "post", "reply", "note" }) {
            for (bool dropped : { false, true }) {
                const char* way = dropped ? "dropped" : "picked";
                QTest::addRow("%s, %s, allowed", composer, way)
                    << QString::fromLatin1(composer) << dropped << QStringList { "plan.pdf" } << 1;
                QTest::addRow("%s, %s, one refused among allowed", composer, way)
                    << QString::fromLatin1(composer) << dropped << QStringList { "a.pdf", "b.exe", "c.pdf" }
                    << 0;
            }
        }
    }
    void qbFileTypesOnEveryComposer()
    {
        QFETCH(QString, composer);
        QFETCH(bool, dropped);
        QFETCH(QStringList, names);
        QFETCH(int, added);
        edge_config_info edge;
        edge.file_extension_whitelist = QStringList { ".pdf" };
        SetEdgeConfig(edge);
        QStringList paths;
        QList<QUrl> urls;
        for (const QString& name : names) {
            paths << makeFile(name);
            urls << QUrl::fromLocalFile(paths.last());
        }
        SetAttachFilePicker([paths](QWidget*, bool) { return paths; });
        AppConfig::instance()->customType = 4;
        Composer c = makeComposer(composer);
        if (added == 0)
            MsgBox::AnswerNext(QMessageBox::Ok);
        if (dropped)
            c.drop(urls);
        else
            QTest::mouseClick(c.fileButton, Qt::LeftButton);
        QCOMPARE(c.count(), added);
        const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
        QCOMPARE(boxes.size(), added == 0 ? 1 : 0);
        if (added == 0)
            QVERIFY2(boxes.first().text.contains(QLatin1String("b.exe")), qPrintable(boxes.first().text));
    }
};

ZENTRO_TEST_MAIN(TestComposerChecks)
#include "tst_composerchecks.moc"
