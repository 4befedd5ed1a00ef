// Takes the pictures of the post editor for docs/screenshots: the demo
// account signed in against the demo service in-process, the editor opened
// by the write button, grabbed offscreen. The editor uploading (a file named
// "slow..." takes its time at the demo), the picture preview with an arrow,
// a rectangle and a pen line drawn, and the capacity message of a drive
// that is full.
//   feed_editor_screenshots OUTPUT_FOLDER

#include "../login/ScreenshotHelpers.h"
#include "api/records/server_records.h"
#include "feed/AddNewFeedDlg.h"
#include "image/ImageAttachList.h"
#include "image/PaintView.h"
#include "image/PreViewDlg.h"
#include "main/HeadWidget.h"
#include "org/TeamPool.h"
#include "widgets/ContentsEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinToggleButton.h"
#include "widgets/TeamComboBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

using namespace screenshots;

namespace {

// Presses the head's write button as a user would, then polls the top-level windows until a
// visible editor turns up. Returns null when none appears before waitFor() gives up, so the result
// has to be checked before use.
AddNewFeedDlg* openEditor()
{
    QWidget* write = HeadWidget::instance()->findChild<QWidget*>(QStringLiteral("writeButton_"));
    if (write)
        QTest::mouseClick(write, Qt::LeftButton);
    // A QPointer turns null if the editor is destroyed between two polls, where a plain pointer
    // would dangle.
    QPointer<AddNewFeedDlg> editor;
    waitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* e = qobject_cast<AddNewFeedDlg*>(w); e && e->isVisible())
                editor = e;
        }
        return editor != nullptr;
    });
    return editor.data();
}

// Matches on the shown text. A name that is not in the box leaves the current group selected.
void chooseGroup(AddNewFeedDlg* editor, const QString& name)
{
    TeamComboBox* combo = editor->GroupCombo();
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == name)
            combo->setCurrentIndex(i);
    }
}

// Writes a file of the given size in bytes. The QFile is closed when the function returns, so the
// content is on disk before the path is used, and the file lasts as long as the temporary folder.
QString makeFile(const QTemporaryDir& dir, const QString& name, int size)
{
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(size, 'z'));
    return file.fileName();
}

// Draws one stroke. The ends are scene points, so a stroke lands on the same spot of the scene
// whatever the size or scroll position of the view. The events go to the viewport, which is what
// receives the mouse in a scroll area.
void drag(PaintView* canvas, const QPointF& from, const QPointF& to)
{
    QWidget* port = canvas->viewport();
    const QPoint a = canvas->mapFromScene(from);
    const QPoint b = canvas->mapFromScene(to);
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, a);
    for (int i = 1; i <= 8; ++i) {
        // Built by hand so that the left button counts as held during the move. Multiplying before
        // dividing keeps the steps even: from (100, 100) to (180, 60) the first is (110, 95) and
        // the eighth is the end point itself.
        QMouseEvent move(QEvent::MouseMove, a + (b - a) * i / 8, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(port, &move);
    }
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, b);
}

} // namespace

int main(int argc, char* argv[])
{
    // The platform plugin is chosen while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    QTranslator english;
    installEnglish(&english);
    QDir out;
    if (!outputFolder(argc, argv, "feed_editor_screenshots OUTPUT_FOLDER", &out))
        return 2;
    // Declared before the setup and so destroyed after it: the files stay on disk for as long as
    // the demo setup exists.
    QTemporaryDir files;
    DemoSetup setup;
    if (!setup.start())
        return 1;
    MainWindow* window = MainWindow::instance();
    // A step that fails adds one and the run goes on, so the remaining pictures are still taken.
    // Only a missing window that later steps would dereference ends the run early.
    int failures = 0;
    failures += !signInDemo();
    QTest::qWait(1500);

    // Writing: a group, bold text, a picture and a slow file going up.
    AddNewFeedDlg* editor = openEditor();
    if (!editor)
        return 1;
    chooseGroup(editor, QStringLiteral("Desktop client"));
    ContentsEdit* edit = editor->Editor();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Release notes for the desktop client: "));
    // Pressed between the two runs of typing, so only the second one is bold.
    editor->BoldButton()->click();
    QTest::keyClicks(edit, QStringLiteral("ready for review"));
    QPixmap picture(320, 200);
    picture.fill(QColor(230, 240, 250));
    picture.save(files.filePath("screen.png"));
    editor->AttachList()->AddFiles(
        { files.filePath("screen.png"), makeFile(files, "slow-build-log.txt", 400000) });
    emit editor->AttachList()->sig_Show();
    editor->resize(640, 470);
    QTest::qWait(300);
    QTest::mouseClick(editor->PostButton(), Qt::LeftButton);
    // The grab has to fall into the upload: first the editor must report that it is busy, then 600
    // ms let the transfer get under way.
    failures += !waitFor([&] { return editor->IsBusy(); });
    QTest::qWait(600);
    failures += !save(editor, out.filePath("feed-editor-uploading.png"));
    // Turns null when the editor is deleted, which is how the end of the posting is noticed. The
    // longer limit leaves room for the slow file. The plain editor pointer must not be used again
    // until openEditor() has replaced it.
    const QPointer<AddNewFeedDlg> posting(editor);
    failures += !waitFor([&] { return !posting; }, 20000);

    // The preview of a captured picture, drawn on.
    editor = openEditor();
    if (!editor)
        return 1;
    chooseGroup(editor, QStringLiteral("Desktop client"));
    // 560 by 360 is a box to fit into, not the final size: a grab of 1200 by 800 would become 540
    // by 360.
    QPixmap capture = window->grab().scaled(560, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    editor->OnCaptureImage(capture);
    QPointer<PreViewDlg> preview;
    failures += !waitFor([&] {
        preview = editor->Preview();
        return preview && preview->isVisible();
    });
    if (!preview)
        return 1;
    preview->resize(640, 520);
    QTest::qWait(300);
    PaintView* canvas = preview->Canvas();
    preview->ToolButton(PaintView::Arrow)->click();
    drag(canvas, QPointF(420, 300), QPointF(250, 150));
    preview->ToolButton(PaintView::Rectangle)->click();
    drag(canvas, QPointF(120, 60), QPointF(260, 140));
    preview->OnApplyColor(QColor(0, 168, 255));
    preview->ToolButton(PaintView::Pen)->click();
    drag(canvas, QPointF(60, 300), QPointF(200, 320));
    failures += !save(preview, out.filePath("feed-preview-annotated.png"));
    QTest::mouseClick(preview->SendButton(), Qt::LeftButton);
    QTest::qWait(300);

    // A drive that is full: the plan's disk size below what is used.
    license_info plan = TeamPool::instance()->GetTeamPlan(quint64(MainWindow::CurrentTeamId()));
    plan.team_index = MainWindow::CurrentTeamId();
    // One is less than what is used, while the upload limit of 104857600 bytes stays generous, so
    // that the capacity and not the size of an upload is what gets refused.
    plan.user_disk_size = 1;
    plan.upload_limit = 100 * 1024 * 1024;
    TeamPool::instance()->SetTeamPlan(plan);
    QTest::keyClicks(editor->Editor(), QStringLiteral("The arrow shows where the button went."));
    bool shot = false;
    // Armed before the click because a modal box can keep the click from returning until it is
    // closed. The timer then fires inside the box's own event loop, takes the picture and closes
    // the box, which lets the click come back.
    QTimer::singleShot(1500, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<MsgBox*>(w) && w->isVisible())
                    box = w;
        if (box) {
            shot = saveTogether({ editor, box }, out.filePath("feed-editor-capacity.png"));
            box->close();
        }
    });
    QTest::mouseClick(editor->PostButton(), Qt::LeftButton);
    // Stays false if no box was found or its picture could not be saved. Either way the wait runs
    // out and counts as one failure.
    failures += !waitFor([&] { return shot; });
    editor->forceClose();
    QTest::qWait(300);
    std::printf("%d failures\n", failures);
    // Exit codes: 2 for a wrong command line, 1 for a failed step, 0 when the pictures were taken.
    return failures == 0 ? 0 : 1;
}
