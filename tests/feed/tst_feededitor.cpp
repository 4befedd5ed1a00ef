// The post editor window itself: the group chooser and its placeholder,
// the mention pickers' team and group, the format tools on a word and on
// what is typed next, the size row, the modes' titles and hidden controls,
// the attachment area closed when empty and growing to its limit, drops of
// folders, links and remote addresses, Ctrl+S, the Post button's picture,
// and the emoji picker opened and closed by its button, with the keys left
// to the editor.
#include "../widgets/DesktopInput.h"
#include "../widgets/SkinTestHelpers.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "feed/AddNewFeedDlg.h"
#include "image/DpiScale.h"
#include "image/ImageAttachList.h"
#include "org/TeamPool.h"
#include "widgets/ContentsEdit.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/QSkinToggleButton.h"
#include "widgets/TabCountButton.h"
#include "widgets/TeamComboBox.h"

#include <QAbstractItemView>
#include <QFile>
#include <QLayout>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 4;

feedgroups_info group(qint64 id, const QString& name)
{
    feedgroups_info g;
    g.team = kTeam;
    g.feedgroup = id;
    g.groupname = name;
    g.writable = true;
    return g;
}

// Marks every text of the post editor, so that a re-text shows.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "AddNewFeedDlg") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// A long "Forcing Push", as another language may have it.
class LongPushLabel : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "AddNewFeedDlg") == 0 && qstrcmp(source, "Forcing Push") == 0)
            return QStringLiteral("Forcing push notification to every member");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// One text of the editor in another wording.
class OneText : public QTranslator
{
public:
    OneText(const char* source, const QString& text) : source_(source), text_(text) { }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return qstrcmp(context, "AddNewFeedDlg") == 0 && qstrcmp(source, source_) == 0 ? text_ : QString();
    }
    bool isEmpty() const override { return false; }

private:
    const char* source_;
    QString text_;
};

// Pixels of text drawn on white: dark ones.
int darkPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += qMax(c.red(), qMax(c.green(), c.blue())) < 100;
        }
    }
    return n;
}

int pixelsNear(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green())
                + qAbs(c.blue() - colour.blue());
            n += distance < 12;
        }
    }
    return n;
}

QString lastBox()
{
    const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
    return boxes.isEmpty() ? QString() : boxes.last().text;
}

} // namespace

class TestFeedEditor : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QTemporaryDir emoji_;
    std::unique_ptr<AddNewFeedDlg> w_;

    AddNewFeedDlg* open(int mode = AddNewFeedDlg::EditModeAdd)
    {
        w_ = std::make_unique<AddNewFeedDlg>(kTeam);
        w_->SetEditMode(mode);
        return w_.get();
    }

    QString makeFile(const QString& name)
    {
        QFile f(dir_.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
        return f.fileName();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        QVERIFY(dir_.isValid());
        QVERIFY(desktopinput::WriteEmojiFolder(emoji_.path()));
        PixPool::Instance()->LoadEmojiFrom(emoji_.path());
        new AppConfig(this);
        new GlobalConfig(this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        UserConfig::Create(QStringLiteral("editor@zentro.example"), this);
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
        if (w_)
            w_->forceClose();
        w_.reset();
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    void groupChooser_data()
    {
        QTest::addColumn<int>("groups");
        QTest::addColumn<qint64>("select");
        QTest::addColumn<int>("row");
        QTest::newRow("none") << 0 << qint64(0) << 0;
        QTest::newRow("one usable") << 1 << qint64(0) << 1;
        QTest::newRow("two") << 2 << qint64(0) << 0;
        QTest::newRow("two, second named") << 2 << qint64(12) << 2;
        QTest::newRow("named but unknown") << 2 << qint64(99) << 0;
    }
    void groupChooser()
    {
        QFETCH(int, groups);
        QFETCH(qint64, select);
        QFETCH(int, row);
        AddNewFeedDlg* w = open();
        QVector<feedgroups_info> list { group(0, "no id") };
        for (int i = 1; i <= groups; ++i)
            list << group(10 + i, QStringLiteral("Group %1").arg(i));
        w->SetGroupList(list, select);
        QCOMPARE(w->GroupCombo()->count(), groups + 1); // the record without an id left out
        QCOMPARE(w->GroupCombo()->itemText(0), QStringLiteral("Select a group."));
        QCOMPARE(w->GroupCombo()->currentIndex(), row);
        QCOMPARE(w->Editor()->placeholderText(),
                 row == 0 ? QStringLiteral("Select a group and share your post with your colleagues!")
                          : QStringLiteral("Leave a message for colleagues in Group %1!").arg(row));
    }

    // A language change re-texts the title, the post button and its tool
    // tip, the format and attach tool tips, the hint row and the
    // placeholder; back again to English without that translation.
    void languageChangeRetexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("key"); // the title's source text
        QTest::addColumn<QString>("title");
        QTest::newRow("add") << int(AddNewFeedDlg::EditModeAdd) << "Add Feed"
                             << "New post";
        QTest::newRow("modify") << int(AddNewFeedDlg::EditModeModify) << "Modify Feed"
                                << "Edit post";
        QTest::newRow("copy") << int(AddNewFeedDlg::EditModeCopy) << "Copy Feed"
                              << "Copy post";
    }
    void languageChangeRetexts()
    {
        QFETCH(int, mode);
        QFETCH(QString, key);
        QFETCH(QString, title);
        AddNewFeedDlg* w = open(mode);
        w->SetGroupList({ group(11, "A"), group(12, "B") }, 0);
        QCOMPARE(w->windowTitle(), title + QStringLiteral(" [Orbit]"));
        MarkingTranslator marks;
        QVERIFY(QCoreApplication::installTranslator(&marks));
        w->OnLanguageChanged();
        QCoreApplication::removeTranslator(&marks);
        QCOMPARE(w->windowTitle(), QStringLiteral("<%1> [Orbit]").arg(key));
        QCOMPARE(w->PostButton()->text(), QStringLiteral("<Post>"));
        QVERIFY2(w->PostButton()->toolTip().startsWith(QStringLiteral("<")),
                 qPrintable(w->PostButton()->toolTip()));
        QCOMPARE(w->PostButton()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(w->GroupCombo()->itemText(0), QStringLiteral("<Select group.>"));
        QCOMPARE(w->Editor()->placeholderText(),
                 QStringLiteral("<After you select a group to post convey to your colleagues!>"));
        QCOMPARE(w->FileButton()->toolTip(), QStringLiteral("<File attach button>"));
        QCOMPARE(w->DriveButton()->toolTip(), QStringLiteral("<Attach From Drive>"));
        QCOMPARE(w->VoteButton()->toolTip(), QStringLiteral("<Attach Vote>"));
        QCOMPARE(w->PushButton()->toolTip(), QStringLiteral("<Compulsory notification>"));
        QVERIFY2(w->BoldButton()->toolTip().startsWith(QStringLiteral("<bold> (")),
                 qPrintable(w->BoldButton()->toolTip()));
        // The translation gone, the next change brings the English texts back.
        w->OnLanguageChanged();
        QCOMPARE(w->windowTitle(), title + QStringLiteral(" [Orbit]"));
        QCOMPARE(w->PostButton()->text(), QStringLiteral("Post"));
        QCOMPARE(w->GroupCombo()->itemText(0), QStringLiteral("Select a group."));
    }

    // The Tarvo edition's drive button opens its groupware folder and is
    // named so.
    void driveButtonOfTheTarvoEdition()
    {
        AppConfig::instance()->customType = 3;
        AddNewFeedDlg* w = open();
        MarkingTranslator marks;
        QVERIFY(QCoreApplication::installTranslator(&marks));
        w->OnLanguageChanged();
        QCoreApplication::removeTranslator(&marks);
        AppConfig::instance()->customType = 0;
        QCOMPARE(w->DriveButton()->toolTip(), QStringLiteral("<Open DOVRA folder>"));
    }

    // The placeholder row is painted: its text in grey in the closed box,
    // in black in the pop-up, where a group's name would stand.
    void placeholderIsPainted()
    {
        AddNewFeedDlg* w = open();
        w->SetGroupList({ group(11, "A"), group(12, "B") }, 0);
        TeamComboBox* combo = w->GroupCombo();
        QCOMPARE(combo->currentIndex(), 0);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QImage closed = combo->grab().toImage();
        // The text area: 7 pixels in from the left, up to the arrow.
        const QRect text(7, 0, combo->width() / 2, combo->height());
        QVERIFY2(darkPixels(closed, text) > 20, "no text in the closed box");
        QVERIFY(pixelsNear(closed, text, QColor(26, 28, 32)) > 0);

        QImage row(200, 25, QImage::Format_RGB32);
        row.fill(QColor(128, 128, 128));
        QStyleOptionViewItem option;
        option.rect = row.rect();
        option.widget = combo->view();
        QPainter painter(&row);
        combo->itemDelegate()->paint(&painter, option, combo->model()->index(0, 0));
        painter.end();
        QCOMPARE(row.pixelColor(2, 2), QColor(Qt::white));
        QVERIFY2(darkPixels(row, row.rect().adjusted(7, 0, -10, 0)) > 20, "no text in the pop-up row");
    }

    // The "Forcing Push" label has its room before the Post button as soon
    // as its text is set (here a long one), and painting moves nothing.
    // The format row's clear button shows its whole text in the English
    // wording and after a change to a longer one.
    void clearButtonFitsItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << "Clear formatting";
        QTest::newRow("longer") << "Remove every format of the text";
    }
    void clearButtonFitsItsText()
    {
        QFETCH(QString, text);
        AddNewFeedDlg* w = open();
        w->resize(640, 440);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        OneText wording("Clear Style", text);
        QVERIFY(QCoreApplication::installTranslator(&wording));
        w->OnLanguageChanged();
        QCoreApplication::removeTranslator(&wording);
        auto* clear = w->findChild<QSkinButton*>(QStringLiteral("clearButton_"));
        QVERIFY(clear);
        QCoreApplication::sendPostedEvents();
        clear->parentWidget()->layout()->activate();
        QCOMPARE(clear->text(), text);
        QVERIFY2(clear->width() >= clear->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 wide, the text needs %2")
                                .arg(clear->width())
                                .arg(clear->sizeHint().width())));
        QVERIFY(clear->geometry().right() < clear->parentWidget()->width());
    }

    void pushLabelLaidOutBeforePaint()
    {
        LongPushLabel longer;
        AddNewFeedDlg* w = open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(QCoreApplication::installTranslator(&longer));
        w->OnLanguageChanged();
        QWidget* row = w->PushButton()->parentWidget();
        QCoreApplication::sendPostedEvents();
        row->layout()->activate();
        const QRect post = w->PostButton()->geometry();
        const QRect push = w->PushButton()->geometry();
        const QRect label = w->PushLabelRect();
        const QImage painted = row->grab().toImage();
        QCoreApplication::sendPostedEvents();
        row->layout()->activate();
        QCoreApplication::removeTranslator(&longer);
        QCOMPARE(w->PostButton()->geometry(), post);
        QCOMPARE(w->PushButton()->geometry(), push);
        QCOMPARE(w->PushLabelRect(), label);
        QVERIFY(label.left() > w->PushButton()->geometry().right());
        QVERIFY2(!label.intersects(post),
                 qPrintable(QStringLiteral("label %1..%2, Post from %3")
                                .arg(label.left())
                                .arg(label.right())
                                .arg(post.left())));
        // The text as painted ends before the Post button, with room to spare.
        const QRect band(w->PushButton()->geometry().right() + 1, w->PushButton()->geometry().top(),
                         post.left() - w->PushButton()->geometry().right() - 1, w->PushButton()->height());
        int right = -1;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                if (painted.pixelColor(x, y).red() < 235)
                    right = qMax(right, x);
            }
        }
        QVERIFY2(right > band.left() + 100, "the label is not painted");
        QVERIFY2(right < post.left() - 3, qPrintable(QString::number(right)));
    }

    // The hint row again keeps the pickers' last group.
    void hintRowKeepsPickerGroup()
    {
        AddNewFeedDlg* w = open();
        w->SetGroupList({ group(11, "A"), group(12, "B") }, 12);
        QCOMPARE(w->Editor()->groupId, qint64(12));
        QCOMPARE(w->Editor()->teamId, kTeam);
        w->GroupCombo()->setCurrentIndex(0);
        QCOMPARE(w->Editor()->groupId, qint64(12));
        QCOMPARE(w->Editor()->placeholderText(),
                 QStringLiteral("Select a group and share your post with your colleagues!"));
        w->GroupCombo()->setCurrentIndex(1);
        QCOMPARE(w->Editor()->groupId, qint64(11));
    }

    void titles_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::newRow("add") << 0 << "New post [Orbit]";
        QTest::newRow("modify") << 1 << "Edit post [Orbit]";
        QTest::newRow("copy") << 2 << "Copy post [Orbit]";
    }
    void titles()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        AddNewFeedDlg* w = open(mode);
        QCOMPARE(w->windowTitle(), title);
        w->OnLanguageChanged();
        QCOMPARE(w->windowTitle(), title);
        w->show();
        QCOMPARE(w->GroupCombo()->isHidden(), mode == 1);
        QCOMPARE(w->PushButton()->isHidden(), mode == 1);
        QCOMPARE(w->VoteButton()->isHidden(), mode == 1);
        QCOMPARE(w->PostButton()->text(), QStringLiteral("Post"));
        QVERIFY(w->PostButton()->toolTip().startsWith(QStringLiteral("Post (")));
    }

    // Bold on a word under the cursor, and on what is typed next.
    void boldWordAndTyping()
    {
        AddNewFeedDlg* w = open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        ContentsEdit* edit = w->Editor();
        edit->setPlainText(QStringLiteral("make this bold"));
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(6); // inside "this"
        edit->setTextCursor(cursor);
        w->BoldButton()->click();
        QVERIFY(w->BoldButton()->isChecked());
        QTextCursor probe(edit->document());
        probe.setPosition(7);
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
        probe.setPosition(3); // "make" stays
        QVERIFY(probe.charFormat().fontWeight() != int(QFont::Bold));
        cursor.movePosition(QTextCursor::End);
        edit->setTextCursor(cursor);
        w->BoldButton()->setChecked(true);
        w->OnToolBold();
        QTest::keyClicks(edit, QStringLiteral("X"));
        probe.movePosition(QTextCursor::End);
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
    }

    // The size row follows the cursor's size; a size not listed selects none.
    void sizeRow()
    {
        AddNewFeedDlg* w = open();
        QCOMPARE(w->SizeCombo()->currentText(), QStringLiteral("10"));
        QCOMPARE(w->SizeCombo()->itemText(3), QStringLiteral("12"));
        QTextCharFormat format;
        QFont font;
        font.setPointSize(7);
        format.setFont(font);
        w->CurrentCharFormatChanged(format);
        QCOMPARE(w->SizeCombo()->currentIndex(), -1);
        font.setPointSize(12);
        format.setFont(font);
        w->CurrentCharFormatChanged(format);
        QCOMPARE(w->SizeCombo()->currentText(), QStringLiteral("12"));
        // A size that is not a number changes nothing; 16 applies.
        w->Editor()->setPlainText(QStringLiteral("abc"));
        QTextCursor probe(w->Editor()->document());
        probe.setPosition(1);
        const qreal before = probe.charFormat().fontPointSize();
        w->OnToolSize(QStringLiteral("big"));
        probe.setPosition(1);
        QCOMPARE(probe.charFormat().fontPointSize(), before);
        w->OnToolSize(QStringLiteral("16"));
        probe.setPosition(1);
        QCOMPARE(probe.charFormat().fontPointSize(), 16.0);
    }

    // Empty at the first show: the area starts closed; adding opens it, and it
    // grows up to 210 pixels.
    void attachmentArea()
    {
        AddNewFeedDlg* w = open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->AttachArea()->isHidden());
        QVERIFY(w->AttachList()->AddFiles({ makeFile("a.txt") }));
        emit w->AttachList()->sig_Show();
        QVERIFY(!w->AttachArea()->isHidden());
        QStringList more;
        for (int i = 0; i < 9; ++i)
            more << makeFile(QStringLiteral("m%1.txt").arg(i));
        QVERIFY(w->AttachList()->AddFiles(more));
        emit w->AttachList()->sig_NeedToAdjust();
        QVERIFY(w->AttachArea()->height() <= 210);
    }

    // Dropped folders are named, links and remote addresses skipped, the
    // files beside them still added, in natural order.
    void drops()
    {
        AddNewFeedDlg* w = open();
        w->show();
        const QString file10 = makeFile("file10.txt");
        const QString file2 = makeFile("file2.txt");
        QVERIFY(QFile::link(file2, dir_.filePath("link.txt")));
        QDir(dir_.path()).mkdir(QStringLiteral("folder"));
        QList<QUrl> urls { QUrl::fromLocalFile(file10), QUrl::fromLocalFile(dir_.filePath("folder")),
                           QUrl(QStringLiteral("https://elsewhere.example/x.txt")),
                           QUrl::fromLocalFile(dir_.filePath("link.txt")), QUrl::fromLocalFile(file2) };
        MsgBox::AnswerNext(QMessageBox::Ok);
        w->OnEditDropFile(urls);
        QCOMPARE(lastBox(), QStringLiteral("Folders cannot be attached."));
        QCOMPARE(w->AttachList()->CountItems(), 2);
    }

    // Ctrl+S posts from the editor; without a group it says so.
    void ctrlS()
    {
        AddNewFeedDlg* w = open();
        w->SetGroupList({ group(11, "A"), group(12, "B") }, 0);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Editor()->setPlainText(QStringLiteral("hello"));
        w->Editor()->setFocus();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::keyClick(w->Editor(), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(lastBox(), QStringLiteral("Please select a group feed."));
    }

    // The Post button shows the normal cell of its four-state strip,
    // stretched: not one pixel of the disabled cell's grey, which the
    // normal cell has none of.
    void postButtonShowsOneCell()
    {
        AddNewFeedDlg* w = open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QSkinButton* post = w->PostButton();
        QVERIFY(post->isEnabled());
        const QImage strip = ResourcePixmap(QStringLiteral("btn_round_blue_s.png")).toImage();
        const QRect normal(0, 0, 50, 30);
        const QRect disabled(153, 0, 50, 30);
        QCOMPARE(skintest::CellFillPixels(strip.copy(normal), strip, disabled), 0);
        const QImage shown = skintest::Render(post);
        QCOMPARE(skintest::CellFillPixels(shown, strip, disabled), 0);
        QVERIFY(skintest::CellFillPixels(shown, strip, normal) > post->width() * post->height() / 2);
    }

    // Clicked as on a desktop, the emoji button opens the picker and closes
    // it again: one picker window at most. A picked emoji leaves the picker
    // open and the keyboard in the editor; Esc closes the picker, not the
    // editor.
    void emojiButtonTogglesThePicker()
    {
        using desktopinput::ShownPopups;
        AddNewFeedDlg* w = open();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Editor()->setFocus();
        // Guarded: the button and the picker are kept across turns of the event loop.
        QPointer<QSkinButton> button = w->findChild<QSkinButton*>(QStringLiteral("emojiButton_"));
        QVERIFY(button);

        desktopinput::Click(button);
        QCOMPARE(ShownPopups<EmojiPickWidget>().size(), 1);
        QVERIFY(button);
        desktopinput::Click(button);
        QTRY_COMPARE(ShownPopups<EmojiPickWidget>().size(), 0);
        QVERIFY(button);
        desktopinput::Click(button);
        QCOMPARE(ShownPopups<EmojiPickWidget>().size(), 1);
        QPointer<EmojiPickWidget> picker = ShownPopups<EmojiPickWidget>().first();

        QListWidget* list = picker->CategoryList(1);
        QCOMPARE(list->count(), 1);
        desktopinput::Click(list->viewport(), list->visualItemRect(list->item(0)).center());
        QVERIFY(desktopinput::Type(QStringLiteral("ok")));
        QCOMPARE(w->Editor()->ToPostText(nullptr), QString::fromUcs4(U"\U0001F600") + QStringLiteral("ok"));
        QVERIFY(picker);
        QCOMPARE(ShownPopups<EmojiPickWidget>(), QList<EmojiPickWidget*> { picker.data() });

        QVERIFY(desktopinput::Key(Qt::Key_Escape));
        QTRY_COMPARE(ShownPopups<EmojiPickWidget>().size(), 0);
        QVERIFY(w->isVisible());
        QCOMPARE(w->Editor()->ToPostText(nullptr), QString::fromUcs4(U"\U0001F600") + QStringLiteral("ok"));
    }
};

ZENTRO_TEST_MAIN(TestFeedEditor)
#include "tst_feededitor.moc"
