// Takes the pictures of the chat message list for docs/screenshots: the
// demo room "Every kind" fetched from the demo service in-process, its
// thumbnails and profile pictures loaded, grabbed offscreen whole at the
// widths 400 and 800 (design pixels, so twice as many at 200 %: a chat
// window is never narrower) for one text scale.
//   chat_screenshots OUTPUT_FOLDER [TEXT_SCALE]

#include "ChatListKit.h"
#include "app/GlobalConfig.h"
#include "chat/MsgListItemDelegate.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "widgets/PixPool.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>

#include <cstdio>

using namespace chatkit;

namespace {

int contentHeight(MsgListView& view)
{
    int height = 0;
    for (int row = 0; row < view.Model()->rowCount(); ++row)
        height += rowHint(view, view.Model()->index(row)).height();
    return height;
}

bool shoot(const QVector<msg_info>& rows, int width, const QString& path)
{
    MsgListView view;
    view.SetRoomTitle(QStringLiteral("Every kind"));
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(width, 600);
    QVector<msg_info> copy = rows;
    view.Model()->InsertMessages(0, std::move(copy));
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return false;
    // Everything in view at once: thumbnails and pictures for every row.
    for (int round = 0; round < 3; ++round) {
        view.resize(width, contentHeight(view));
        QTest::qWait(50);
        view.LoadVisibleRows();
        waitFor([&] { return view.PendingThumbnailCount() == 0; }, 15000);
        QTest::qWait(300);
        view.doItemsLayout();
    }
    view.resize(width, contentHeight(view));
    QTest::qWait(100);
    view.doItemsLayout();
    view.verticalScrollBar()->setValue(0);
    // Opaque and at the strongest compression: these pages are long.
    const bool ok = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32).save(path, "PNG", 0);
    std::printf("%s %s (%d rows, %d x %d)\n", ok ? "wrote" : "FAILED", qPrintable(path), view.Model()->rowCount(),
                width, view.viewport()->height());
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    if (argc < 2) {
        std::fprintf(stderr, "usage: chat_screenshots OUTPUT_FOLDER [TEXT_SCALE]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const int scale = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 150;
    QDir().mkpath(out.path());
    // The scale is fixed before the first window, as the start-up does.
    SetDpiScaleFactor(float(scale) / 100.0f);
    AppFont::SetTextScale(scale);
    auto* config = new AppConfig(&app);
    new GlobalConfig(&app);

    DemoSession session;
    if (!session.start())
        return 1;
    config->SetImagesServer(session.service->hostAndPort());
    signIn();
    const QVector<msg_info> rows = fetchRoom();
    if (rows.isEmpty())
        return 1;
    int failures = 0;
    for (int width : { 400, 800 }) {
        const QString name = QStringLiteral("chat-every-kind-%1-%2.png").arg(width).arg(scale);
        failures += !shoot(rows, DpiScaled(width), out.filePath(name));
    }
    session.stop();
    return failures ? 1 : 0;
}
