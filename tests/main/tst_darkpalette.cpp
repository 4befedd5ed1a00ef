// The main windows against the demo service under a dark desktop palette
// (light text on dark grounds), built after the palette is set as on such a
// desktop: every field shows its text clearly on a light ground of the
// skin's, every label stands out from what is behind it, and no list's
// empty area paints a dark patch into the light look; no tool tip and no
// drop-down list shows dark text on a dark ground.

#include "DarkPalette.h"
#include "MainWindowsKit.h"
#include "TestMain.h"
#include "common/StyleSheets.h"
#include "feed/GroupListWidget.h"
#include "main/ChangeViewWidget.h"
#include "main/CoachMarkWidget.h"
#include "note/NoteWidget.h"
#include "schedule/NewScheduleDlg.h"
#include "todo/AddNewTodoDlg.h"
#include "vote/NewVoteDlg.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/TabCountButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Faults = std::function<QStringList()>;

// Below this grey a ground is dark; the skin's fields and lists are white
// or near it.
constexpr int kLightGround = 200;

QColor at(const QImage& image, const QPoint& point)
{
    return QColor(image.pixel(point));
}

// The colour most of the area shows: its ground, whatever text or icons lie on it.
QColor commonest(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor(best);
}

QString where(const QWidget* widget)
{
    const QWidget* named = widget;
    while (named->objectName().isEmpty() && named->parentWidget())
        named = named->parentWidget();
    return QStringLiteral("%1 (%2 in %3)")
        .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()), named->objectName());
}

bool shown(const QWidget* widget, const QWidget* window)
{
    return widget->isVisibleTo(window) && widget->width() > 30 && widget->height() > 12;
}

// A disabled field's text is dimmed on purpose.
bool shownField(const QWidget* widget, const QWidget* window)
{
    return shown(widget, window) && widget->isEnabled();
}

// A probe text typed into each visible field (signals blocked: nothing is
// searched or sent), the window grabbed, the old texts put back.
QImage grabWithProbes(QWidget* window)
{
    const QString probe = QStringLiteral("Wg Wg");
    QList<std::pair<QLineEdit*, QString>> lines;
    QList<std::pair<QTextEdit*, QString>> texts;
    for (auto* edit : window->findChildren<QLineEdit*>()) {
        if (!shownField(edit, window) || edit->echoMode() != QLineEdit::Normal)
            continue;
        const QSignalBlocker quiet(edit);
        lines << std::make_pair(edit, edit->text());
        edit->setText(probe);
        edit->setCursorPosition(0);
        edit->deselect();
    }
    for (auto* edit : window->findChildren<QTextEdit*>()) {
        if (!shownField(edit, window) || edit->isReadOnly() || !edit->toPlainText().isEmpty())
            continue;
        const QSignalBlocker quiet(edit);
        texts << std::make_pair(edit, edit->toHtml());
        edit->setPlainText(probe);
    }
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (auto& [edit, old] : lines) {
        const QSignalBlocker quiet(edit);
        edit->setText(old);
    }
    for (auto& [edit, old] : texts) {
        const QSignalBlocker quiet(edit);
        edit->setHtml(old);
    }
    return picture;
}

QRect inWindow(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// What is wrong with the window's fields, labels and lists under the palette.
QStringList darkFaults(QWidget* window)
{
    QStringList faults;
    const QImage picture = grabWithProbes(window);
    const auto field = [&](QWidget* edit, QWidget* painted) {
        const QRect r = inWindow(painted, window);
        const QColor ground = commonest(picture, r.adjusted(3, 3, -3, -3));
        if (qGray(ground.rgb()) < kLightGround)
            faults << QStringLiteral("dark field %1: %2").arg(where(edit), ground.name());
        else if (testkit::contrastingPixels(picture, r.adjusted(2, 2, -2, -2), ground) < 12)
            faults << QStringLiteral("unreadable field %1 on %2").arg(where(edit), ground.name());
    };
    // Every field was given the probe, or had a text of its own.
    for (auto* edit : window->findChildren<QLineEdit*>()) {
        if (shownField(edit, window) && edit->echoMode() == QLineEdit::Normal)
            field(edit, edit);
    }
    for (auto* edit : window->findChildren<QTextEdit*>()) {
        if (shownField(edit, window) && (!edit->isReadOnly() || !edit->toPlainText().trimmed().isEmpty()))
            field(edit, edit->viewport());
    }
    for (auto* label : window->findChildren<QLabel*>()) {
        if (!shown(label, window) || label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText
            || Qt::mightBeRichText(label->text()) || !label->isEnabled())
            continue;
        const QRect r = inWindow(label, window).intersected(picture.rect());
        if (r.isEmpty())
            continue;
        // The ground behind the text: the label's top-left corner, where text
        // of any alignment seldom reaches.
        const QColor ground = at(picture, r.topLeft() + QPoint(1, 1));
        if (testkit::contrastingPixels(picture, r, ground, 70) < 8)
            faults << QStringLiteral("unreadable label %1 \"%2\" on %3")
                          .arg(where(label), label->text().left(30), ground.name());
    }
    for (auto* list : window->findChildren<QAbstractItemView*>()) {
        if (!shown(list, window) || !shown(list->viewport(), window))
            continue;
        const QRect r = inWindow(list->viewport(), window).intersected(picture.rect());
        // The ground of the rows and the empty area below them: the commonest
        // colour, as a row's grey text or line may reach any one pixel.
        const QColor ground = commonest(picture, r.adjusted(3, 3, -3, -3));
        if (qGray(ground.rgb()) < kLightGround)
            faults << QStringLiteral("dark list %1: %2").arg(where(list), ground.name());
    }
    faults.removeDuplicates();
    return faults;
}

// The tool tips of the window's widgets whose text does not stand out from
// the tip's ground; a window none of whose tips showed is a fault too
// (nothing was looked at).
QStringList tipFaults(QWidget* window)
{
    QStringList faults;
    const int shown = mainwindows::forEachToolTip(window, [&](QWidget* widget, const QImage& picture) {
        const QRect inside = picture.rect().adjusted(2, 2, -2, -2);
        const QColor ground = commonest(picture, inside);
        if (testkit::contrastingPixels(picture, inside, ground, 70) < 10)
            faults << QStringLiteral("unreadable tip of %1 \"%2\" on %3")
                          .arg(where(widget), widget->toolTip().left(30), ground.name());
    });
    if (shown == 0)
        faults << QStringLiteral("no tool tip showed");
    return faults;
}

// The window's drop-down lists, each opened: a dark ground around or below
// the rows, or a row whose text does not stand out.
QStringList popupFaults(QWidget* window)
{
    QStringList faults;
    int opened = 0;
    // Guarded: a turn of the event loop may delete a child of the window.
    QList<QPointer<QSkinComboBox>> combos;
    for (auto* combo : window->findChildren<QSkinComboBox*>())
        combos << combo;
    for (const QPointer<QSkinComboBox>& combo : qAsConst(combos)) {
        if (!combo || !shown(combo, window) || !combo->isEnabled() || combo->count() == 0)
            continue;
        combo->showPopup();
        QPointer<QWidget> popup = combo->view()->window();
        if (!screenshots::waitFor([&] { return !combo || !popup || popup->isVisible(); }, 1000)) {
            faults << QStringLiteral("%1 did not open").arg(where(combo));
            continue;
        }
        ++opened;
        // Its rows laid out (a zero timer of the view).
        testkit::deliverPostedEvents();
        if (!combo || !popup) {
            faults << QStringLiteral("a drop-down list went while it showed");
            continue;
        }
        const QImage picture = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect inside = picture.rect().adjusted(1, 1, -2, -2);
        for (const QPoint& corner : { inside.topLeft(), inside.bottomRight(), inside.bottomLeft() }) {
            if (qGray(at(picture, corner).rgb()) < kLightGround) {
                faults << QStringLiteral("dark list of %1: %2").arg(where(combo), at(picture, corner).name());
                break;
            }
        }
        const QAbstractItemView* view = combo->view();
        const QRect firstRow(
            view->viewport()->mapTo(popup, view->visualRect(view->model()->index(0, 0)).topLeft()),
            view->visualRect(view->model()->index(0, 0)).size());
        const QColor ground = commonest(picture, firstRow);
        if (testkit::contrastingPixels(picture, firstRow, ground, 70) < 8)
            faults << QStringLiteral("unreadable row of %1 \"%2\" on %3")
                          .arg(where(combo), combo->itemText(0).left(30), ground.name());
        combo->hidePopup();
        screenshots::waitFor([&] { return !popup || !popup->isVisible(); }, 1000);
    }
    if (opened == 0)
        faults << QStringLiteral("no drop-down list opened");
    return faults;
}

// An editor window as the header opens it for the demo team.
template<class Editor> QWidget* editor(std::unique_ptr<QWidget>* keep)
{
    if (!mainwindows::signedIn())
        return nullptr;
    auto* window = new Editor(mainwindows::kTeam);
    keep->reset(window);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    // What it asks the service for at its start is in.
    testkit::waitClientQuiet();
    return window;
}

} // namespace

Q_DECLARE_METATYPE(Faults)

class TestDarkPalette : public QObject
{
    Q_OBJECT

    std::unique_ptr<testkit::DarkPalette> dark_;
    QTranslator english_;
    std::unique_ptr<screenshots::DemoSetup> setup_;
    std::unique_ptr<QWidget> editor_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        // Before any window is built, as on a dark desktop.
        dark_ = std::make_unique<testkit::DarkPalette>();
        // As the program's start gives tool tips the skin's tip.
        SetSkinToolTipPalette();
        screenshots::installEnglish(&english_);
        setup_ = std::make_unique<screenshots::DemoSetup>();
        QVERIFY(setup_->start());
    }

    void cleanup()
    {
        if (editor_)
            editor_->hide();
        editor_.reset();
    }

    void cleanupTestCase()
    {
        if (MainWindow* window = MainWindow::existingInstance()) {
            window->StartLogOut(MainWindow::LogoutUser);
            screenshots::waitFor([&] { return window->PendingLogoutReason() == 0; });
        }
    }

    // The list check by itself: a list whose grey rows reach its bottom
    // right corner is still light; a dark ground is found, rows or none.
    void listGround_data()
    {
        QTest::addColumn<QString>("ground");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("dark");
        QTest::newRow("white, full of grey rows") << "white" << 40 << false;
        QTest::newRow("dark, empty") << "#202020" << 0 << true;
        QTest::newRow("dark, full") << "#202020" << 40 << true;
    }

    void listGround()
    {
        QFETCH(QString, ground);
        QFETCH(int, rows);
        QFETCH(bool, dark);
        QWidget window;
        window.resize(220, 140);
        auto* list = new QListWidget(&window);
        list->setGeometry(0, 0, 220, 140);
        list->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: #a1a1a5; }").arg(ground));
        for (int i = 0; i < rows; ++i) {
            list->addItem(QStringLiteral("Note %1 ").arg(i) + QString(4, QChar(0x2588)));
            list->item(i)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = darkFaults(&window);
        QCOMPARE(faults.join(QLatin1Char('\n')).contains(QLatin1String("dark list")), dark);
    }

    void windows_data()
    {
        using namespace mainwindows;
        QTest::addColumn<Faults>("faults");
        const auto one = [](QWidget* window) {
            // The first start's hint would cover the colleagues' search field.
            if (QWidget* mark
                = MainWindow::SignedIn() ? HeadWidget::instance()->GetCoachMarkWidget() : nullptr)
                mark->close();
            return window ? darkFaults(window) : QStringList { QStringLiteral("the window did not show") };
        };
        QTest::newRow("login") << Faults([=] { return one(LoginDlg::instance()); });
        QTest::newRow("main window, group list") << Faults([=] {
            if (!signedIn())
                return one(nullptr);
            MainWindow::instance()->resize(1200, 650);
            HeadWidget::instance()->ShowGroupListPane();
            testkit::waitClientQuiet();
            return one(MainWindow::instance());
        });
        // Few favourites: most of the list is its empty area.
        QTest::newRow("main window, favourite groups") << Faults([=] {
            auto* groups = signedIn() ? MainWindow::instance()->findChild<GroupListWidget*>() : nullptr;
            if (!groups)
                return one(nullptr);
            QTest::mouseClick(groups->FavoritesButton(), Qt::LeftButton);
            testkit::waitClientQuiet();
            return one(MainWindow::instance());
        });
        QTest::newRow("main window, rooms") << Faults([=] {
            if (!signedIn())
                return one(nullptr);
            QTest::mouseClick(HeadWidget::instance()->GetChangeViewWidget()->viewButton2_, Qt::LeftButton);
            testkit::waitClientQuiet();
            return one(MainWindow::instance());
        });
        QTest::newRow("chat window") << Faults([=] { return one(signedIn() ? openChat() : nullptr); });
        QTest::newRow("settings, every page") << Faults([=] {
            QPointer<MainConfigDlg> settings = signedIn() ? openSettings() : nullptr;
            if (!settings)
                return one(nullptr);
            QStringList faults;
            QList<QPointer<QAbstractButton>> tabs;
            for (QAbstractButton* tab : settingsTabs(settings))
                tabs << tab;
            for (const QPointer<QAbstractButton>& tab : qAsConst(tabs)) {
                if (!settings || !tab)
                    return faults << QStringLiteral("the settings went while their pages were looked at");
                tab->click();
                // The page's values from the service are in.
                testkit::waitClientQuiet();
                if (!settings || !tab)
                    return faults << QStringLiteral("the settings went while their pages were looked at");
                for (const QString& fault : darkFaults(settings))
                    faults << tab->text() + QStringLiteral(": ") + fault;
            }
            settings->close();
            return faults;
        });
        QTest::newRow("note box") << Faults([=] { return one(signedIn() ? openNoteBox() : nullptr); });
        QTest::newRow("to-do box") << Faults([=] { return one(signedIn() ? openTodoBox() : nullptr); });
        QTest::newRow("vote box") << Faults([=] { return one(signedIn() ? openVoteBox() : nullptr); });
        QTest::newRow("file box") << Faults([=] { return one(signedIn() ? openFileBox() : nullptr); });
        QTest::newRow("schedule editor") << Faults([=] { return one(editor<NewScheduleDlg>(&editor_)); });
        QTest::newRow("to-do editor") << Faults([=] { return one(editor<AddNewTodoDlg>(&editor_)); });
        QTest::newRow("vote editor") << Faults([=] { return one(editor<NewVoteDlg>(&editor_)); });
    }

    void windows()
    {
        QFETCH(Faults, faults);
        const QStringList found = faults();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
    }

    // Tool tips and drop-down lists are windows of their own, on the
    // desktop's palette unless the program gives them its own.
    void popups_data()
    {
        using namespace mainwindows;
        QTest::addColumn<Faults>("faults");
        QTest::newRow("note viewer, To and Cc tips") << Faults([this] {
            NoteBoxDlg* box = signedIn() ? openNoteBox() : nullptr;
            if (!box)
                return QStringList { QStringLiteral("the note box did not show") };
            HeadWidget::instance()->ShowNote(1);
            NoteWidget* note = shownWindow<NoteWidget>();
            if (!note)
                return QStringList { QStringLiteral("the note did not show") };
            const QStringList faults = tipFaults(note);
            note->close();
            box->close();
            return faults;
        });
        QTest::newRow("chat window, tips") << Faults([] {
            ChattingDlg* chat = signedIn() ? openChat() : nullptr;
            return chat ? tipFaults(chat) : QStringList { QStringLiteral("the chat did not show") };
        });
        QTest::newRow("schedule editor, lists") << Faults([this] {
            QWidget* window = editor<NewScheduleDlg>(&editor_);
            return window ? popupFaults(window) : QStringList { QStringLiteral("the editor did not show") };
        });
        QTest::newRow("to-do editor, lists") << Faults([this] {
            QWidget* window = editor<AddNewTodoDlg>(&editor_);
            return window ? popupFaults(window) : QStringList { QStringLiteral("the editor did not show") };
        });
    }

    void popups()
    {
        QFETCH(Faults, faults);
        const QStringList found = faults();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
    }
};

ZENTRO_TEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
