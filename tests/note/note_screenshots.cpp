// Takes the pictures of the note composer for docs/screenshots, against the
// demo service in-process: a composer with recipients and cc, formatted
// contents, files and a pasted picture in the strip and a reservation
// (note-composer.png), and the same note during its upload run, the first
// file part way and Send reading "Cancel" (note-upload.png).
//   note_screenshots OUTPUT_FOLDER

#include "Settle.h"
#include "TreeTestKit.h"
#include "image/ImageAttachList.h"
#include "image/ImageAttachListItem.h"
#include "note/NewNoteWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DateTimePickWidget.h"
#include "widgets/QSkinToggleButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

using namespace treekit;

namespace {

// Stands in for the wall clock once SetClock installs it, so the date picker starts from the same
// moment on each run. The reservation chosen below, 21 December 2026 at 9:30, lies two days after
// it and so is still ahead.
QDateTime fixedNow()
{
    return QDateTime(QDate(2026, 12, 19), QTime(9, 0), Qt::LocalTime);
}

// The 200 ms wait runs the event loop, so pending layout and painting are done before the grab.
// RGB32 drops the alpha channel from the picture. Returns false when the file could not be
// written, which main turns into its exit code.
bool save(QWidget* w, const QString& path)
{
    QTest::qWait(200);
    const bool ok = w->grab().toImage().convertToFormat(QImage::Format_RGB32).save(path, "PNG");
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: note_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    Q_INIT_RESOURCE(zentro);
    QObject owner;
    startDemoUserTreeTests(&owner);
    DemoOrganisation org;
    if (!org.Start(0) || !org.FillPool())
        return 1;
    QTemporaryDir dir;
    // Makes a file of the given size in the temporary folder and returns its full path. The QFile
    // closes as the lambda returns, so the contents are on disk before the composer reads them.
    const auto file = [&](const QString& name, int size) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(size, 'x'));
        return f.fileName();
    };
    // The upload stops part way, as a slow line would hold it.
    org.service->routeEarlyAnswer("POST", "/v3/files/{tm}", 3 * 1024 * 1024, TestReply::never());

    NewNoteWidget w(1);
    w.SetRecipients({ 1002, 1003 });
    w.SetCcBcc({ 1011 }, {});
    w.TitleEdit()->setPlainText(QStringLiteral("Quarter planning"));
    w.InputEdit()->SetContentsText(QStringLiteral("Hi all, the plan for the next quarter is attached. "
                                                  "Please read it before Friday."),
                                   nullptr, true);
    QTextCursor cursor = w.InputEdit()->textCursor();
    // Position 7 is just after "Hi all,". KeepAnchor stretches a selection from there over the
    // next words. textCursor() gave a copy, so the edit has the selection only after
    // setTextCursor, which must come before Bold is clicked.
    cursor.setPosition(7);
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor, 5);
    w.InputEdit()->setTextCursor(cursor);
    w.BoldButton()->click();
    // The first file has 8 MiB, more than the 3 MiB after which the upload route above takes over,
    // so its upload cannot finish before the second picture.
    w.AddLocalFiles({ file(QStringLiteral("Quarter plan.pdf"), 8 * 1024 * 1024),
                      file(QStringLiteral("Budget 2027.xlsx"), 40 * 1024) });
    QPixmap picture(64, 48);
    picture.fill(QColor(0, 168, 255));
    w.OnSendImageFile(picture);
    DateTimePickWidget::SetClock(&fixedNow);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    w.ReserveButton()->click();
    if (DateTimePickWidget* picker = w.ReservePicker()) {
        picker->findChild<QLineEdit*>("yearLineEdit_")->setText("2026");
        for (const auto& [name, value] : { std::pair<const char*, int> { "monthCombo_", 12 },
                                           { "dayCombo_", 21 },
                                           { "hourCombo_", 9 },
                                           { "minCombo_", 30 } }) {
            auto* list = picker->findChild<QComboBox*>(QLatin1String(name));
            for (int i = 0; i < list->count(); ++i) {
                // Matches by number rather than by index or exact text, so an entry "09" is found
                // for 9 just as "9" is.
                if (list->itemText(i).toInt() == value)
                    list->setCurrentIndex(i);
            }
        }
        picker->findChild<QAbstractButton*>("acceptButton_")->click();
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = save(&w, folder + QStringLiteral("/note-composer.png"));
    QTest::mouseClick(w.SendButton(), Qt::LeftButton);
    ImageAttachListItem* first = w.FileList()->GetAttachments().value(0);
    // 2 MiB is below the 3 MiB the route lets in, so the mark can be reached while the upload
    // still hangs. A timeout shows only in the printed line; the picture is taken all the same.
    const bool partWay = waitUntil([&] { return first && first->sent > 2 * 1024 * 1024; }, 20000);
    std::printf("upload part way: %s (%lld of %lld bytes) %s\n", partWay ? "yes" : "no",
                first ? first->sent : 0LL, first ? first->total : 0LL,
                first ? qPrintable(first->text()) : "");
    // save stands before && so that the second picture is written even when the first one failed.
    ok = save(&w, folder + QStringLiteral("/note-upload.png")) && ok;
    w.forceClose();
    DateTimePickWidget::SetClock(nullptr);
    return ok ? 0 : 1;
}
