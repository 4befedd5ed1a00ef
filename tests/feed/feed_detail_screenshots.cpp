// Takes the pictures of the feed detail for docs/screenshots: the demo
// account signed in against the demo service in-process, the walkthrough
// post opened in place over the feed panes, then in a window of its own
// with the thread shown and the composer opened under a reply, and its
// read list.
//   feed_detail_screenshots OUTPUT_FOLDER

#include "../login/ScreenshotHelpers.h"
#include "feed/DetailReplyInput.h"
#include "feed/DetailReplyItemWidget.h"
#include "feed/DetailReplyList.h"
#include "feed/FeedDetailView.h"
#include "main/HeadWidget.h"
#include "pickers/PeopleDetailView.h"
#include "widgets/ContentsEdit.h"
#include "widgets/FeedDetailScrollArea.h"
#include "widgets/QSkinButton.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTranslator>

using namespace screenshots;

namespace {
constexpr qint64 kWalkthrough = 9210;
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    QTranslator english;
    installEnglish(&english);
    QDir out;
    if (!outputFolder(argc, argv, "feed_detail_screenshots OUTPUT_FOLDER", &out))
        return 2;
    DemoSetup setup;
    if (!setup.start())
        return 1;
    MainWindow* window = MainWindow::instance();
    HeadWidget* head = HeadWidget::instance();
    int failures = 0;
    failures += !signInDemo();
    QTest::qWait(1500);

    // In place over the feed panes.
    head->ShowFeedPage(kWalkthrough, 0, false);
    FeedDetailView* view = nullptr;
    failures += !waitFor([&] {
        view = head->GetFeedDetailView();
        return view && view->IsLoaded() && view->GroupRecord().feedgroup != 0;
    });
    QTest::qWait(1500);
    failures += !save(window, out.filePath("feed-post-from-search.png"));

    // A window of its own: the thread, the composer under the second reply.
    head->ShowFeedDetail(kWalkthrough, 0, false);
    FeedDetailView* own = nullptr;
    failures += !waitFor([&] {
        own = head->FindFeedDetailWindow(kWalkthrough);
        return own && own->IsLoaded() && own->GroupRecord().feedgroup != 0;
    });
    if (!own)
        return 1;
    own->resize(720, 900);
    QTest::qWait(800);
    DetailReplyList* replies = own->ReplyList();
    DetailReplyItemWidget* row = replies->count() > 1
        ? qobject_cast<DetailReplyItemWidget*>(replies->itemWidget(replies->item(replies->count() - 3)))
        : nullptr;
    if (row) {
        row->ReplyButton()->click();
        QTest::qWait(400);
        QTest::keyClicks(replies->InlineComposer()->Editor(),
                         QStringLiteral("Agreed, the thread reads well."));
        QTest::qWait(400);
        own->ScrollArea()->ensureWidgetVisible(replies->InlineComposer(), 0, 120);
    }
    QTest::qWait(800);
    failures += !save(own, out.filePath("feed-detail-thread.png"));
    replies->HideInlineComposer();

    // Who read it and who has not yet.
    failures += !waitFor([&] { return own->HeaderAreaRect(FeedDetailView::ReadCountArea).isValid(); });
    QTest::mouseClick(own->Header(), Qt::LeftButton, {},
                      own->HeaderAreaRect(FeedDetailView::ReadCountArea).center());
    failures += !waitFor([&] { return own->ReadList() && own->ReadList()->isVisible(); });
    if (PeopleDetailView* read = own->ReadList()) {
        read->resize(360, 480);
        failures += !save(read, out.filePath("feed-detail-read-list.png"));
    }
    own->close();
    std::printf("%d failures\n", failures);
    return failures == 0 ? 0 : 1;
}
