// A post's file list: its rows and header, heights, check boxes and deleted
// files, the one-click-a-second gate shared by all lists, the row buttons
// before the name, removal during an upload, the saves to the PC (over real
// HTTP, a name from the service kept inside the folder) and the drive, the
// context menu, the rows still to be uploaded, the icons by name and the
// names in tool tips shown as text.
#include "CallTestKit.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "files/FeedFileList.h"
#include "files/FeedFileListItem.h"
#include "files/FeedFileListItemDelegate.h"
#include "files/FileDownloadDlg.h"
#include "image/DpiScale.h"
#include "widgets/FileTypeIcon.h"
#include "widgets/MsgBox.h"

#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 9;

file_info serviceFile(const QString& id, const QString& name, qint64 size, qint64 owner = 5)
{
    file_info file;
    file.id = id;
    file.name = name;
    file.size = size;
    file.owner = owner;
    file.type = 1;
    file.feed = 300;
    return file;
}

QString lastBoxText()
{
    const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
    return boxes.isEmpty() ? QString() : boxes.last().text;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The skin's file-type icon of a suffix (or "folder", "etc") at the rows' size.
QPixmap resourceIcon(const QString& key)
{
    return QIcon(ResourcePixmap(QStringLiteral("file_icon/icon_file_%1.png").arg(key))).pixmap(30, 30);
}

// The least number of pixels that differ between the picture and the part
// of the area it is laid over, at the best of its places there.
int bestMatch(const QImage& area, const QImage& picture)
{
    const QImage a = area.convertToFormat(QImage::Format_RGB32);
    const QImage p = picture.convertToFormat(QImage::Format_RGB32);
    int best = p.width() * p.height();
    for (int top = 0; top + p.height() <= a.height(); ++top) {
        for (int left = 0; left + p.width() <= a.width(); ++left) {
            int differ = 0;
            for (int y = 0; y < p.height() && differ < best; ++y) {
                const auto* shown = reinterpret_cast<const QRgb*>(a.constScanLine(top + y)) + left;
                const auto* wanted = reinterpret_cast<const QRgb*>(p.constScanLine(y));
                for (int x = 0; x < p.width(); ++x)
                    differ += (shown[x] & 0xffffff) != (wanted[x] & 0xffffff);
            }
            best = qMin(best, differ);
        }
    }
    return best;
}

// The picture as a white row shows it.
QImage onWhite(const QPixmap& picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(0, 0, picture);
    p.end();
    return image;
}

} // namespace

class TestFeedFileList : public QObject
{
    Q_OBJECT

    std::unique_ptr<FeedFileList> list_;
    qint64 now_ = 1000000;

    FeedFileList* make(bool header = true)
    {
        list_ = std::make_unique<FeedFileList>();
        list_->teamIndex = kTeam;
        list_->showHeader = header;
        list_->showCheckBoxes = header;
        list_->resize(500, 300);
        return list_.get();
    }

    void showList()
    {
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
        list_->doItemsLayout();
    }

    void click(const QPoint& at) { QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::NoModifier, at); }
    QModelIndex index(int row) const { return list_->model()->index(row, 0); }
    FeedFileListItemDelegate* painter() const { return list_->Delegate(); }
    // Moves the shared clock on past the click gate.
    void later(qint64 ms = 1500) { now_ += ms; }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        UserConfig::Create(QStringLiteral("filelist@zentro.example"), this);
        FeedFileList::SetClock([this] { return now_; });
    }

    void init()
    {
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
        later();
    }

    void cleanup()
    {
        list_.reset();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<FileDownloadDlg*>(w))
                delete w;
        }
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    void headerRowAndToolTips()
    {
        make();
        list_->AddFile(serviceFile("f1", "a.pdf", 10));
        QCOMPARE(list_->count(), 2);
        QVERIFY(list_->Row(0)->isHeader);
        QVERIFY(list_->Row(0)->fileInfo.id.isEmpty());
        list_->AddFile(serviceFile("f2", "b.txt", 20, -1));
        QCOMPARE(list_->count(), 3);
        QVERIFY(!list_->Row(2)->isHeader);
        QCOMPARE(list_->Row(1)->toolTip(), QStringLiteral("a.pdf"));
        QCOMPARE(list_->Row(2)->toolTip(), QStringLiteral("b.txt (Deleted file)"));
        QCOMPARE(list_->FileIds(), QVector<QString>({ "f1", "f2" }));
        QCOMPARE(list_->Files().size(), 2);
        // A deleted file cannot be checked; the others can.
        QVERIFY(list_->Row(1)->IsCheckable());
        QVERIFY(!list_->Row(2)->IsCheckable());
        list_->Row(2)->SetChecked(Qt::Checked);
        QCOMPARE(list_->Row(2)->checkState(), Qt::Unchecked);
    }

    // A file's name in its row's tool tip is the characters it holds: a
    // name that looks like HTML neither loads a picture nor links.
    void hostileNameToolTips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("owner");
        QTest::addColumn<QString>("shown");
        const QString image = QStringLiteral("<img src=\"/some/local.png\">report.pdf");
        QTest::newRow("picture") << image << qint64(5) << image;
        QTest::newRow("picture, deleted") << image << qint64(-1) << image + " (Deleted file)";
        QTest::newRow("link") << "<a href=\"https://elsewhere.example/\">x</a>.txt" << qint64(5)
                              << "<a href=\"https://elsewhere.example/\">x</a>.txt";
        QTest::newRow("bold, entities")
            << "<b>plan</b> &amp; notes.doc" << qint64(5) << "<b>plan</b> &amp; notes.doc";
    }
    void hostileNameToolTips()
    {
        QFETCH(QString, name);
        QFETCH(qint64, owner);
        QFETCH(QString, shown);
        make();
        list_->AddFile(serviceFile("f1", name, 10, owner));
        const QString tip = list_->Row(1)->toolTip();
        // What a tool tip shows: HTML when Qt takes the text for it.
        QString seen = tip;
        if (Qt::mightBeRichText(tip)) {
            QTextDocument document;
            document.setHtml(tip);
            seen = document.toPlainText();
            QVERIFY2(!tip.contains(QLatin1String("<img")), qPrintable(tip));
        }
        QCOMPARE(seen, shown);
    }

    void contentHeight_data()
    {
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("height");
        QTest::newRow("empty") << true << 0 << 0;
        QTest::newRow("header, one") << true << 1 << 85;
        QTest::newRow("header, three") << true << 3 << 185;
        QTest::newRow("one") << false << 1 << 45;
        QTest::newRow("two") << false << 2 << 100;
    }
    void contentHeight()
    {
        QFETCH(bool, header);
        QFETCH(int, files);
        QFETCH(int, height);
        make(header);
        for (int i = 0; i < files; ++i)
            list_->AddFile(serviceFile(QString::number(i), "x.doc", 1));
        QCOMPARE(list_->ContentHeight(), height);
        showList();
        // The rows laid out take that height.
        if (files > 0) {
            const QRect last = list_->visualRect(index(list_->count() - 1));
            QCOMPARE(last.bottom() + 1, height + (files == 1 && !header ? 0 : 0));
        }
    }

    // The header checks every checkable row; a deleted file keeps the header
    // unchecked when all others are checked.
    void checkBoxes()
    {
        make();
        list_->AddFile(serviceFile("f1", "a.pdf", 10));
        list_->AddFile(serviceFile("f2", "gone.png", 10, -1));
        list_->AddFile(serviceFile("f3", "c.zip", 10));
        showList();
        click(painter()->CheckBoxRect(index(0)).center());
        QCOMPARE(list_->Row(0)->checkState(), Qt::Checked);
        QCOMPARE(list_->Row(1)->checkState(), Qt::Checked);
        QCOMPARE(list_->Row(2)->checkState(), Qt::Unchecked);
        QCOMPARE(list_->Row(3)->checkState(), Qt::Checked);
        QVERIFY(list_->HasCheckedItems());
        click(painter()->CheckBoxRect(index(1)).center());
        QCOMPARE(list_->Row(1)->checkState(), Qt::Unchecked);
        QCOMPARE(list_->Row(0)->checkState(), Qt::Unchecked);
        click(painter()->CheckBoxRect(index(1)).center());
        QCOMPARE(list_->Row(1)->checkState(), Qt::Checked);
        QCOMPARE(list_->Row(0)->checkState(), Qt::Unchecked); // the deleted row counts as unchecked
        // The check-box clicks opened nothing.
        QCOMPARE(MsgBox::ShownBoxes().size(), 0);
        list_->DisableHeaderCheck();
        QVERIFY(!list_->Row(0)->IsCheckable());
    }

    // Without check boxes (the reply composer) the box is empty, so the
    // name area starts at 15.
    void withoutCheckBoxes()
    {
        make(false);
        list_->AddFile(serviceFile("f1", "a.pdf", 10));
        showList();
        const QRect box = painter()->CheckBoxRect(index(0));
        QCOMPARE(box.right(), -1);
        QCOMPARE(painter()->NameRect(index(0)).left(), 15);
        QCOMPARE(painter()->CheckBoxRect(QModelIndex()), QRect());
    }

    // Opening a deleted file explains; a second click within a second, in
    // any list, does nothing.
    void deletedFileAndClickGate()
    {
        make();
        list_->AddFile(serviceFile("f1", "gone.pdf", 10, -1));
        showList();
        FeedFileList other;
        other.AddFile(serviceFile("f9", "gone.txt", 10, -1));
        other.resize(400, 200);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        const QPoint name = painter()->NameRect(index(1)).center() + QPoint(-150, 0);
        MsgBox::AnswerNext(QMessageBox::Ok);
        click(name);
        QCOMPARE(lastBoxText(), FeedFileList::tr("The original file is deleted or unavailable."));
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        later(999);
        QTest::mouseClick(other.viewport(), Qt::LeftButton, Qt::NoModifier,
                          other.Delegate()->NameRect(other.model()->index(1, 0)).center() + QPoint(-150, 0));
        click(name);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        later(1);
        MsgBox::AnswerNext(QMessageBox::Ok);
        click(name);
        QCOMPARE(MsgBox::ShownBoxes().size(), 2);

        // With opening off, the name and the menu's open do nothing.
        later();
        list_->openEnabled = false;
        click(name);
        QCOMPARE(MsgBox::ShownBoxes().size(), 2);
    }

    // The remove button lies inside the name area and wins; during an
    // upload it only stops the upload.
    void removeButton()
    {
        make(false);
        list_->showRemoveButton = true;
        list_->openEnabled = false;
        list_->AddFile(serviceFile("", "up.bin", 2048));
        list_->AddFile(serviceFile("f2", "done.pdf", 10));
        showList();
        QSignalSpy cancelled(list_.get(), &FeedFileList::sig_ItemUploadCancel);
        QSignalSpy removed(list_.get(), &FeedFileList::sig_ItemRemoved);
        list_->Row(0)->SetProgress(42);
        const QRect button = painter()->RemoveButtonRect(index(0));
        QVERIFY(button.isValid());
        QVERIFY(painter()->NameRect(index(0)).contains(button.center()));
        click(button.center());
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(cancelled.at(0).at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(list_->count(), 2);
        QCOMPARE(list_->Row(0)->uploadProgress, 0);
        later();
        click(painter()->RemoveButtonRect(index(0)).center());
        QCOMPARE(cancelled.size(), 2);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(list_->count(), 1);
        QCOMPARE(list_->Row(0)->fileInfo.id, QStringLiteral("f2"));
    }

    // The header's save with nothing checked explains; with three checked
    // files the download gets exactly those, in row order, and a service
    // name that climbs out of the folder is saved inside it.
    void saveCheckedToPc()
    {
        std::unique_ptr<TestService> service;
        QVERIFY(StartLocalService(service));
        Zentroapi::SetTokens("Bearer", "tok-files", "ref", 3600);
        service->route("GET", "/v3/file/{team}/{id}", [](const TestRequest& r) {
            return TestReply::raw("body of " + r.params.value(QStringLiteral("id")).toUtf8(), 200,
                                  "application/octet-stream");
        });
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("down"));
        QVERIFY(QDir().mkpath(folder));
        UserConfig::instance()->SetDownPathRouting(false);
        UserConfig::instance()->SetDownPathTarget(folder);
        UserConfig::instance()->SetCloseDownWnd(false);
        UserConfig::instance()->SetDownFolderOpen(false);

        make();
        // Listed at the size of "body of fN", as the download checks.
        list_->AddFile(serviceFile("f1", "../x", 10));
        list_->AddFile(serviceFile("f2", "skip.txt", 10));
        list_->AddFile(serviceFile("f3", "b.txt", 10));
        list_->AddFile(serviceFile("f4", "..\\..\\c.txt", 10));
        showList();
        const QPoint save = painter()->HeaderSaveRect(index(0)).center();
        MsgBox::AnswerNext(QMessageBox::Ok);
        click(save);
        QCOMPARE(lastBoxText(), FeedFileList::tr("There is no selected item."));
        for (int row : { 1, 3, 4 })
            list_->Row(row)->SetChecked(Qt::Checked);
        later();
        click(save);
        // Guarded: it is kept across the download's turns of the event loop.
        QPointer<FileDownloadDlg> dialog;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<FileDownloadDlg*>(w))
                dialog = d;
        }
        QVERIFY(dialog);
        QCOMPARE(dialog->Request().team, kTeam);
        QVERIFY(!dialog->Request().openAfterDownload);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog || dialog->IsCompleted(), 20000);
        QVERIFY(dialog);
        QCOMPARE(dialog->SavedPaths().size(), 3);
        QCOMPARE(service->requests("GET", QStringLiteral("/v3/file/{team}/{id}")).size(), 3);
        QStringList ids;
        for (const TestRequest& r : service->requests("GET", QStringLiteral("/v3/file/{team}/{id}")))
            ids << r.path.section(QLatin1Char('/'), -1);
        QCOMPARE(ids, QStringList({ "f1", "f3", "f4" }));
        for (const QString& path : dialog->SavedPaths())
            QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
        QCOMPARE(entries(root.path()), QStringList { "down" });
        QCOMPARE(entries(folder).size(), 3);
        delete dialog.data();
        UserConfig::instance()->SetDownPathRouting(true);
        Zentroapi::ClearSession();
    }

    // The drive saves are emitted for the owner, checked files in row order.
    void saveToDrive()
    {
        make();
        list_->AddFile(serviceFile("f1", "a.pdf", 10));
        list_->AddFile(serviceFile("f2", "b.pdf", 10));
        list_->AddFile(serviceFile("f3", "c.pdf", 10));
        showList();
        QVector<QVector<file_info>> saved;
        connect(list_.get(), &FeedFileList::sig_saveCloudFils, this,
                [&saved](QVector<file_info>& files) { saved.append(files); });
        const QRect drive = painter()->HeaderDriveRect(index(0));
        QVERIFY(drive.isValid());
        QVERIFY(!drive.intersects(painter()->HeaderSaveRect(index(0))));
        MsgBox::AnswerNext(QMessageBox::Ok);
        click(drive.center());
        QCOMPARE(saved.size(), 0);
        QCOMPARE(lastBoxText(), FeedFileList::tr("There is no selected item."));
        list_->Row(3)->SetChecked(Qt::Checked);
        list_->Row(1)->SetChecked(Qt::Checked);
        later();
        click(drive.center());
        QCOMPARE(saved.size(), 1);
        const QVector<file_info> files = saved.at(0);
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.at(0).id, QStringLiteral("f1"));
        QCOMPARE(files.at(1).id, QStringLiteral("f3"));
        // A row's own drive button saves that file alone.
        list_->showDriveButton = true;
        later();
        click(painter()->DriveButtonRect(index(2)).center());
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved.at(1).size(), 1);
        QCOMPARE(saved.at(1).at(0).id, QStringLiteral("f2"));
    }

    // The standard menu: open, save to PC and to the drive, never forward;
    // none on the header.
    void contextMenu()
    {
        make();
        list_->AddFile(serviceFile("f1", "a.pdf", 10));
        showList();
        QStringList shown;
        QTimer::singleShot(0, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                QCOMPARE(menu->objectName(), QStringLiteral("FeedFileListContextMenu"));
                for (QAction* a : menu->actions())
                    shown << a->text();
                menu->close();
            }
        });
        emit list_->customContextMenuRequested(list_->visualRect(index(1)).center());
        QCOMPARE(shown, QStringList({ "Open", "Save to computer", "Save to Drive" }));
        // The header row opens no menu, so the check runs after the request
        // has returned: it is waited for, as it writes to this frame.
        bool header = false;
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            header = QApplication::activePopupWidget() != nullptr;
            if (header)
                QApplication::activePopupWidget()->close();
            checked = true;
        });
        emit list_->customContextMenuRequested(list_->visualRect(index(0)).center());
        QTRY_VERIFY(checked);
        QVERIFY(!header);
    }

    // Rows still to be uploaded: an existing regular file without an id;
    // not a folder, a link, a missing file or an uploaded one.
    void pendingUploads()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("a.bin");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(1234, 'x'));
        }
        QFile empty(dir.filePath("empty.txt"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(QFile::link(file, dir.filePath("link.bin")));
        make(false);
        auto local = [](const QString& path) {
            file_info f;
            f.name = QFileInfo(path).fileName();
            f.localPath = path;
            f.owner = 1;
            return f;
        };
        list_->AddFile(local(dir.path()));
        list_->AddFile(local(dir.filePath("link.bin")));
        list_->AddFile(local(dir.filePath("missing.bin")));
        file_info uploaded = local(file);
        uploaded.id = QStringLiteral("f-up");
        list_->AddFile(uploaded);
        list_->AddFile(local(file));
        list_->AddFile(local(empty.fileName()));
        QCOMPARE(list_->NextPendingUpload(), list_->Row(4));
        QVector<qint64> sizes { 99 };
        QCOMPARE(list_->PendingUploadSizes(sizes), qint64(1234));
        QCOMPARE(sizes, QVector<qint64>({ 1234, 0 }));
        list_->Row(4)->SetProgress(100);
        QVERIFY(list_->Row(4)->fileInfo.localPath.isEmpty());
        QCOMPARE(list_->NextPendingUpload(), list_->Row(5));
    }

    // Painting every kind of row: the deleted one grey, the uploading one
    // with its percentage.
    void painting()
    {
        make();
        list_->showDownloadButton = true;
        list_->showDriveButton = true;
        list_->showRemoveButton = true;
        list_->AddFile(serviceFile("f1", "a.pdf", 1024));
        list_->AddFile(serviceFile("f2", "gone.png", 10, -1));
        list_->AddFile(serviceFile("", "up.zip", 4096));
        list_->Row(3)->SetProgress(42);
        list_->SetHighlightKeyword(QStringLiteral("a"));
        showList();
        const QImage image = list_->viewport()->grab().toImage();
        QVERIFY(!image.isNull());
        // Buttons, right to left, do not overlap.
        const QRect remove = painter()->RemoveButtonRect(index(1));
        const QRect drive = painter()->DriveButtonRect(index(1));
        const QRect down = painter()->DownloadButtonRect(index(1));
        QVERIFY(remove.isValid() && drive.isValid() && down.isValid());
        QCOMPARE(remove.right(), list_->visualRect(index(1)).right() - 10);
        QCOMPARE(drive.right(), remove.left() - 10);
        QCOMPARE(down.right(), drive.left() - 10);
    }

    // A row's icon is its name's type, whatever kind the service gives the
    // file (1, a normal file, once drew every attachment as a folder).
    void rowIconByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("icon");
        QTest::newRow("normal text file") << "RC3 checklist.txt" << 1 << "txt";
        QTest::newRow("normal, capital suffix") << "Budget.XLSX" << 1 << "xlsx";
        QTest::newRow("normal, two suffixes") << "logs.tar.gz" << 1 << "gz";
        QTest::newRow("normal, no suffix") << "Makefile" << 1 << "etc";
        QTest::newRow("image") << "photo.jpg" << 2 << "jpg";
        QTest::newRow("video") << "clip.mp4" << 3 << "mp4";
    }
    void rowIconByName()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, icon);
        InitFileTypeIcons();
        make();
        file_info file = serviceFile("f1", name, 100);
        file.type = kind;
        list_->AddFile(file);
        QCursor::setPos(QPoint(-1000, -1000)); // no hover fill over the row
        showList();
        const QPixmap want = resourceIcon(icon);
        QVERIFY(!want.isNull());
        // The row's start, where the check box and the icon stand.
        const QRect row = list_->visualRect(index(1));
        const QImage start
            = list_->viewport()->grab().toImage().copy(QRect(row.topLeft(), QSize(100, row.height())));
        QCOMPARE(bestMatch(start, onWhite(want)), 0);
        QVERIFY(bestMatch(start, onWhite(resourceIcon("folder"))) > 0);
    }
};

ZENTRO_TEST_MAIN(TestFeedFileList)
#include "tst_feedfilelist.moc"
