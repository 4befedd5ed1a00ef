// Texts that must fit the widgets they are drawn in, in English and in each
// language beside it, at 96 and 192 dpi: each row builds the real window,
// takes the text as the program shows it in the font it is drawn in, and
// compares its size with the room its widget leaves it. The widths of a
// form hold one language's words at one resolution; these widgets are sized
// to their texts instead. A line of Korean, Japanese or Chinese is drawn in
// a fallback font whose line is taller than the Latin one's.

#include "../common/EnglishAtScale.h"
#include "TestMain.h"
#include "api/records/file_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "chat/QuickChatSearchField.h"
#include "chat/QuickChatWidget.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/WindowHelpers.h"
#include "feed/DetailReplyItemWidget.h"
#include "feed/FeedDetailView.h"
#include "feed/FeedGroupNameDlg.h"
#include "files/FeedFileList.h"
#include "files/FeedFileListItemDelegate.h"
#include "image/DpiScale.h"
#include "image/FeedImageViewer.h"
#include "login/PasswordChangeWidget.h"
#include "main/ChangeViewWidget.h"
#include "main/CoachMarkWidget.h"
#include "note/NewNoteWidget.h"
#include "note/NoteBoxDlg.h"
#include "note/NoteListWidget.h"
#include "notify/ArimiWidget.h"
#include "org/DepartmentDlg.h"
#include "people/ProfileDlg.h"
#include "pickers/FeedGroupUserDlg.h"
#include "pickers/UserPickerDlg.h"
#include "prefs/MCPage.h"
#include "prefs/MainConfigDlg.h"
#include "schedule/NewScheduleDlg.h"
#include "todo/AddNewTodoDlg.h"
#include "vote/NewVoteDlg.h"
#include "vote/VoteWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/QSkinRadioButton.h"
#include "widgets/SearchEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <optional>

#include <climits>
#include <memory>

namespace {

constexpr qint64 kTeam = 1;
const char* const kLanguages[] = { "en", "ko", "ja", "zh", "zh_TW" };

// The program in a language at a resolution: the English catalogue and the
// language's on top of it ("en": English alone), the DPI factor and the
// text scale, and the application's font as the program sets it (its
// family and fallbacks; the text scale grows it), as a screen of that
// resolution gives it.
class AtResolution
{
public:
    AtResolution(int percent, const QString& language = QStringLiteral("en"))
        : english_(percent), font_(QApplication::font())
    {
        if (language != QLatin1String("en")) {
            own_ = std::make_unique<QTranslator>();
            ownLoaded_ = own_->load(
                QStringLiteral(":/Zentro/Zentro_%1.qm").arg(QString(language).replace('_', '-')));
            if (ownLoaded_)
                QCoreApplication::installTranslator(own_.get());
        }
        QApplication::setFont(Application::ProgramFont(font_));
    }
    ~AtResolution()
    {
        QApplication::setFont(font_);
        if (own_ && ownLoaded_)
            QCoreApplication::removeTranslator(own_.get());
    }
    bool Loaded() const { return english_.Loaded() && (!own_ || ownLoaded_); }

private:
    EnglishAtScale english_;
    std::unique_ptr<QTranslator> own_;
    bool ownLoaded_ = false;
    QFont font_;
};

// A line's height as it is drawn: the tallest of the fonts its letters come
// from, the fallback fonts of Korean, Japanese and Chinese included.
int lineHeight(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return qMax(QFontMetrics(font).height(), line.isValid() ? qRound(line.height()) : 0);
}

// What one row measures: a text in a font, and the room for it.
struct Fit
{
    QString text;
    QFont font;
    int room = 0;
    bool vertical = false; // a line's height against the room's height
};

int widthOf(const Fit& fit)
{
    return QFontMetrics(fit.font).horizontalAdvance(fit.text);
}

template<class T> T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// Of a form's column of labels, the one its width leaves least room.
Fit tightestLabel(QObject* window, std::initializer_list<const char*> names)
{
    Fit tightest;
    int slack = INT_MAX;
    for (const char* name : names) {
        auto* label = child<QLabel>(window, name);
        if (!label)
            return { QString::fromLatin1(name) + QStringLiteral(" is missing"), {}, -1 };
        const int left = label->width() - label->fontMetrics().horizontalAdvance(label->text());
        if (left < slack) {
            slack = left;
            tightest = { label->text(), label->font(), label->width() };
        }
    }
    return tightest;
}

// The closed box's widest choice and the room between its margin and arrow.
Fit widestChoice(QSkinComboBox* box)
{
    QString widest;
    for (int i = 0; i < box->count(); ++i) {
        if (QFontMetrics(box->font()).horizontalAdvance(box->itemText(i))
            > QFontMetrics(box->font()).horizontalAdvance(widest))
            widest = box->itemText(i);
    }
    return { widest, box->font(), box->TextRect().width() };
}

} // namespace

class TestTextFits : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window_;

    template<class W> W* keep(W* window)
    {
        window_.reset(window);
        return window;
    }

    // The row's widget built at the current resolution, and what it holds.
    Fit measure(const QString& what)
    {
        if (what == "post files: Save to computer") {
            auto* list = keep(new FeedFileList);
            list->teamIndex = kTeam;
            list->resize(DpiScaled(500), DpiScaled(300));
            file_info file;
            file.id = QStringLiteral("f1");
            file.name = QStringLiteral("plan.pdf");
            file.size = 10;
            file.owner = 2;
            list->AddFile(file);
            list->show();
            list->doItemsLayout();
            FeedFileListItemDelegate* delegate = list->Delegate();
            const QModelIndex header = list->model()->index(0, 0);
            const QRect button = delegate->HeaderSaveRect(header);
            const QFont font = AppFont(list->viewport()).SetPointSize(9, true);
            // The icon and its gap before the text (PaintHeaderButton).
            const int icon = QPixmap(QStringLiteral(":/Zentro/image/icon_all_down.png")).width();
            return { FeedFileList::tr("Save to pc"), font, button.width() - icon - DpiScaled(5) };
        }
        if (what == "image viewer: the tightest of its named buttons") {
            auto* viewer = keep(new FeedImageViewer);
            // The name starts after the icon (textPos) and ends clear of the
            // skin's rounded right edge.
            Fit tightest;
            int slack = INT_MAX;
            for (const char* name : { "originalButton_", "fitButton_", "downButton_", "cloudButton_" }) {
                auto* button = child<QSkinButton>(viewer, name);
                if (!button)
                    return { QString::fromLatin1(name) + QStringLiteral(" is missing"), {}, -1 };
                const Fit fit { button->text(), button->font(),
                                button->width() - button->textPos.x() - DpiScaled(8) };
                if (fit.room - widthOf(fit) < slack) {
                    slack = fit.room - widthOf(fit);
                    tightest = fit;
                }
            }
            return tightest;
        }
        if (what == "group feed editor: the introduction's hint") {
            // The room QLineEdit leaves its hint: the contents rectangle
            // less the text margins and its own margin of 2 on each side.
            const auto hintRoom = [](QLineEdit* edit) {
                QStyleOptionFrame frame;
                frame.initFrom(edit);
                frame.rect = edit->rect();
                frame.lineWidth
                    = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
                const QRect contents
                    = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
                const QMargins margins = edit->textMargins();
                return Fit { edit->placeholderText(), edit->font(),
                             contents.width() - margins.left() - margins.right() - 4 };
            };
            auto* created = keep(new FeedGroupNameDlg);
            created->show();
            if (!QTest::qWaitForWindowExposed(created))
                return {};
            return hintRoom(child<QLineEdit>(created, "descriptionEdit_"));
        }
        if (what == "post: the file list's header, Select All") {
            // The list as the post lays it out, at the width it gives it.
            auto* post = keep(new FeedDetailView(9001));
            // The post's own list, not its comment composer's.
            auto* list
                = child<QWidget>(post, "contentsBaseWidget_")
                      ->findChild<FeedFileList*>(QStringLiteral("fileList_"), Qt::FindDirectChildrenOnly);
            list->teamIndex = kTeam;
            file_info file;
            file.id = QStringLiteral("f1");
            file.name = QStringLiteral("plan.pdf");
            file.size = 10;
            file.owner = 2;
            list->AddFile(file);
            list->show();
            post->show();
            if (!QTest::qWaitForWindowExposed(post))
                return {};
            // At the size it opens at: the shown window took the place an
            // earlier row's window left.
            post->resize(DpiScaled(650), DpiScaled(650));
            QApplication::processEvents();
            list->doItemsLayout();
            FeedFileListItemDelegate* delegate = list->Delegate();
            const QModelIndex header = list->model()->index(0, 0);
            // From the check box's gap to the save button's outline (9 wide).
            const int left = delegate->CheckBoxRect(header).right() + 10;
            return { FeedFileList::tr("Select All"), AppFont(list->viewport()).SetPointSize(9, true),
                     delegate->HeaderSaveRect(header).left() - 9 - left };
        }
        if (what == "post: Like 0, its height") {
            auto* post = keep(new FeedDetailView(9001));
            post->show();
            if (!QTest::qWaitForWindowExposed(post))
                return {};
            auto* like = child<QSkinButton>(post, "likeButton_");
            return { like->text(), like->font(), child<QWidget>(post, "likeButtonWidget_")->height(), true };
        }
        if (what == "post comment: Reply, its height") {
            auto* comment = keep(new DetailReplyItemWidget);
            comment->resize(DpiScaled(500), comment->sizeHint().height());
            comment->show();
            if (!QTest::qWaitForWindowExposed(comment))
                return {};
            auto* reply = child<QSkinButton>(comment, "replyButton_");
            return { reply->text(), reply->font(), reply->height(), true };
        }
        if (what == "note: Clear formatting") {
            auto* note = keep(new NewNoteWidget(kTeam));
            auto* clear = child<QPushButton>(note, "clearButton_");
            return { clear->text(), clear->font(), clear->width() - 4 };
        }
        if (what == "note: the subject's hint, its height") {
            auto* note = keep(new NewNoteWidget(kTeam));
            note->show();
            if (!QTest::qWaitForWindowExposed(note))
                return {};
            auto* subject = child<ContentsEdit>(note, "titleEdit_");
            const int margins = 2 * qCeil(subject->document()->documentMargin());
            return { subject->placeholderText(), subject->font(), subject->viewport()->height() - margins,
                     true };
        }
        if (what == "vote: Save the vote on this computer") {
            auto* vote = keep(new VoteWidget(7));
            auto* save = child<QPushButton>(vote, "downloadButton_");
            // Its icon of 20 and the gap after it (PaintDownloadButton).
            return { save->text(), save->font(), save->width() - 20 - DpiScaled(5) - DpiScaled(10) };
        }
        if (what == "vote: Text, the kind of the options") {
            auto* vote = keep(new NewVoteDlg(kTeam));
            auto* kind = child<QSkinRadioButton>(vote, "textRadioButton_");
            // The name after the indicator and its gap of 6 (PaintIndicatorButton).
            return { kind->text(), kind->font(), kind->width() - kind->IndicatorRect().right() - 7 };
        }
        if (what == "vote: the labels, Description") {
            auto* vote = keep(new NewVoteDlg(kTeam));
            return tightestLabel(vote,
                                 { "itemLabel_", "deadlineLabel_", "optionLabel_", "descriptionLabel_" });
        }
        if (what == "vote: Voters can add options") {
            auto* vote = keep(new NewVoteDlg(kTeam));
            // At the narrowest the window's design lets it be made: a screen
            // smaller than that (this one at 192 dpi) lowers its minimum
            // when it shows.
            const QSize least = vote->minimumSize();
            vote->show();
            if (!QTest::qWaitForWindowExposed(vote))
                return {};
            // Once the window has been fitted with its frame: that fitting
            // shrinks it to the screen again when it comes after the resize.
            if (!QTest::qWaitFor([vote] { return FittedToItsFrame(vote); }, 5000))
                return {};
            vote->setMinimumSize(least);
            vote->resize(least);
            QApplication::processEvents();
            auto* add = child<QSkinCheckButton>(vote, "optionalItemsCheck_");
            const QWidget* view = child<QScrollArea>(vote, "scrollArea_")->viewport();
            // The name after the indicator and its gap of 6, up to the
            // button's or the visible area's right edge, whichever is nearer.
            const int right = qMin(add->width(), view->width() - add->mapTo(view, QPoint(0, 0)).x());
            return { add->text(), add->font(), right - add->IndicatorRect().right() - 7 };
        }
        if (what == "to-do: the labels, Description") {
            auto* editor = keep(new AddNewTodoDlg(kTeam));
            return tightestLabel(editor, { "label_2", "label_6", "label_7" });
        }
        if (what == "to-do: Planned, the state") {
            auto* editor = keep(new AddNewTodoDlg(kTeam));
            return widestChoice(child<QSkinComboBox>(editor, "statusComboBox_"));
        }
        if (what == "note box: the widest date and time") {
            auto* box = keep(new NoteBoxDlg(kTeam));
            auto* list = box->findChild<NoteListWidget*>();
            // Drawn after the column's margin of 10 (NoteListItemDelegate).
            const QFont font = AppFont(list->viewport()).SetPointSize(10, true);
            QString widest;
            for (int month = 1; month <= 12; ++month) {
                for (const QTime& time : { QTime(11, 59), QTime(23, 59) }) {
                    const QString text = DateTimeText(QDate(2026, month, 28), time);
                    if (QFontMetrics(font).horizontalAdvance(text)
                        > QFontMetrics(font).horizontalAdvance(widest))
                        widest = text;
                }
            }
            return { widest, font, list->header()->sectionSize(3) - 10 };
        }
        if (what == "settings: the general page's labels, a gap before their controls") {
            auto* settings = keep(new MainConfigDlg);
            settings->show();
            if (!QTest::qWaitForWindowExposed(settings))
                return {};
            QTest::mouseClick(settings->GeneralButton(), Qt::LeftButton);
            QWidget* page = settings->CurrentPage();
            // Each label's words, a clear gap of 6, then its control's indicator.
            Fit tightest;
            int slack = INT_MAX;
            const std::pair<const char*, const char*> rows[]
                = { { "layoutLabel_", "viewBasicButton_" }, { "quickMainLabel_", "quickMainCheck_" } };
            for (const auto& row : rows) {
                auto* label = child<QLabel>(page, row.first);
                auto* control = child<QAbstractButton>(page, row.second);
                int indicator = 0;
                if (auto* radio = qobject_cast<QSkinRadioButton*>(control))
                    indicator = radio->IndicatorRect().left();
                if (auto* check = qobject_cast<QSkinCheckButton*>(control))
                    indicator = check->IndicatorRect().left();
                const int room = control->mapTo(page, QPoint(indicator, 0)).x()
                    - label->mapTo(page, QPoint(0, 0)).x() - DpiScaled(6);
                const int left = room - label->fontMetrics().horizontalAdvance(label->text());
                if (left < slack) {
                    slack = left;
                    tightest = { label->text(), label->font(), room };
                }
            }
            return tightest;
        }
        if (what == "schedule: the labels, Description") {
            auto* editor = keep(new NewScheduleDlg(kTeam));
            return tightestLabel(editor, { "dateLabel_", "label_2", "label_4", "label_5", "label_8" });
        }
        if (what == "schedule: Does not repeat") {
            auto* editor = keep(new NewScheduleDlg(kTeam));
            return widestChoice(child<QSkinComboBox>(editor, "repeatComboBox_"));
        }
        if (what == "schedule: 30 Sep 2026") {
            auto* editor = keep(new NewScheduleDlg(kTeam));
            auto* start = child<QPushButton>(editor, "startDateButton_");
            // The month of the widest name.
            const QString text = DateText(QDate(2026, 9, 30));
            const int calendar = QPixmap(QStringLiteral(":/Zentro/image/btn_calendar.png")).width();
            // Its margin of 5 and the calendar at its margin of 8 (PaintDateButton).
            return { text, AppFont(start).SetPointSize(9, true),
                     start->width() - DpiScaled(5) - calendar - DpiScaled(8) };
        }
        if (what == "view tabs: Conversations") {
            auto* views = keep(new ChangeViewWidget);
            views->resize(views->minimumWidth(), DpiScaled(570));
            views->show();
            if (!QTest::qWaitForWindowExposed(views))
                return {};
            auto* tab = child<QPushButton>(views, "viewButton2_");
            QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&probe);
            painter.setFont(tab->font());
            const int badge = CountBadgeSize(&painter, 7, 100).width();
            painter.end();
            // Its icon, the gap after it and the widest badge (PaintViewButton).
            return { ChangeViewWidget::tr("Conversation"), AppFont(views).SetPointSize(9, true).SetBold(true),
                     tab->width() - 22 - 3 - badge };
        }
        if (what == "profile: the tightest of its action buttons") {
            auto* profile = keep(new ProfileDlg(kTeam, 2, 0));
            Fit tightest;
            int slack = INT_MAX;
            for (QSkinButton* button : profile->findChildren<QSkinButton*>()) {
                const int left
                    = button->width() - QFontMetrics(button->font()).horizontalAdvance(button->text());
                if (left < slack) {
                    slack = left;
                    tightest = { button->text(), button->font(), button->width() };
                }
            }
            return tightest;
        }
        if (what == "password change: the rules, their height") {
            // The forced change after sign-in, its rules wrapped at its width.
            auto* form = keep(new PasswordChangeWidget(0));
            form->show();
            if (!QTest::qWaitForWindowExposed(form))
                return {};
            auto* rules = child<QLabel>(form, "pwPolicyLabel_");
            const int needed = rules->heightForWidth(rules->width());
            const QRect shown = QRect(rules->mapTo(form, QPoint(0, 0)), rules->size()) & form->rect();
            Fit fit { QString::number(needed), rules->font(), shown.height(), true };
            return fit;
        }
        if (what == "settings: the notices page's animation choices") {
            auto* settings = keep(new MainConfigDlg);
            settings->show();
            if (!QTest::qWaitForWindowExposed(settings))
                return {};
            QTest::mouseClick(settings->NoticeButton(), Qt::LeftButton);
            QWidget* page = settings->CurrentPage();
            // Each choice's words after its indicator and gap of 6, in the
            // button's width.
            Fit tightest;
            int slack = INT_MAX;
            for (const char* name : { "animation1Button_", "animation2Button_" }) {
                auto* radio = child<QSkinRadioButton>(page, name);
                if (!radio)
                    return { QString::fromLatin1(name) + QStringLiteral(" is missing"), {}, -1 };
                const Fit fit { radio->text(), radio->font(),
                                radio->width() - radio->IndicatorRect().right() - 1 - 6 };
                if (fit.room - widthOf(fit) < slack) {
                    slack = fit.room - widthOf(fit);
                    tightest = fit;
                }
            }
            return tightest;
        }
        if (what == "coach mark: the title, its height") {
            auto* mark = keep(new CoachMarkWidget);
            auto* title = child<QLabel>(mark, "titleLabel_");
            return { title->text(), title->font(), title->height(), true };
        }
        if (what == "coach mark: its words, their height") {
            auto* mark = keep(new CoachMarkWidget);
            mark->show();
            if (!QTest::qWaitForWindowExposed(mark))
                return {};
            auto* words = child<QLabel>(mark, "textLabel_");
            // Wrapped to the label's width; the room is the label's height.
            const int needed = words->heightForWidth(words->width());
            Fit fit { words->text(), words->font(), words->height(), true };
            fit.text = QString::number(needed);
            return fit;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
    }

    void cleanup() { window_.reset(); }

    void textFitsItsWidget_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("language");
        const char* const rows[] = { "post files: Save to computer",
                                     "image viewer: the tightest of its named buttons",
                                     "group feed editor: the introduction's hint",
                                     "post: the file list's header, Select All",
                                     "post: Like 0, its height",
                                     "post comment: Reply, its height",
                                     "note: Clear formatting",
                                     "note: the subject's hint, its height",
                                     "vote: Save the vote on this computer",
                                     "vote: Text, the kind of the options",
                                     "vote: the labels, Description",
                                     "vote: Voters can add options",
                                     "to-do: the labels, Description",
                                     "to-do: Planned, the state",
                                     "schedule: the labels, Description",
                                     "note box: the widest date and time",
                                     "settings: the general page's labels, a gap before their controls",
                                     "schedule: Does not repeat",
                                     "schedule: 30 Sep 2026",
                                     "view tabs: Conversations",
                                     "profile: the tightest of its action buttons",
                                     "coach mark: the title, its height",
                                     "coach mark: its words, their height",
                                     "password change: the rules, their height",
                                     "settings: the notices page's animation choices" };
        for (const char* language : kLanguages) {
            for (const char* row : rows) {
                for (int percent : { 100, 150, 200 })
                    QTest::newRow(qPrintable(QStringLiteral("%1: %2 at %3 dpi")
                                                 .arg(QLatin1String(language), QLatin1String(row))
                                                 .arg(96 * percent / 100)))
                        << QString::fromLatin1(row) << percent << QString::fromLatin1(language);
            }
        }
    }

    void textFitsItsWidget()
    {
        QFETCH(QString, what);
        QFETCH(int, percent);
        QFETCH(QString, language);
        AtResolution resolution(percent, language);
        QVERIFY(resolution.Loaded());
        const Fit fit = measure(what);
        QVERIFY2(!fit.text.isEmpty(), "nothing measured");
        int needed = fit.vertical ? lineHeight(fit.text, fit.font) : widthOf(fit);
        if (what.startsWith(QLatin1String("coach mark: its words"))
            || what.startsWith(QLatin1String("password change: the rules")))
            needed = fit.text.toInt();
        QVERIFY2(
            needed <= fit.room,
            qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3").arg(fit.text).arg(needed).arg(fit.room)));
    }

    // The settings' reminder rows: each control beside the one before it,
    // none drawn over another (the choice over its help icon), all inside
    // the page, and the labels holding their words.
    void reminderRowsKeepApart_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("language");
        for (const char* language : kLanguages) {
            for (int percent : { 100, 200 })
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 at %2 dpi").arg(QLatin1String(language)).arg(96 * percent / 100)))
                    << percent << QString::fromLatin1(language);
        }
    }

    void reminderRowsKeepApart()
    {
        QFETCH(int, percent);
        QFETCH(QString, language);
        AtResolution resolution(percent, language);
        QVERIFY(resolution.Loaded());
        auto* settings = keep(new MainConfigDlg);
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QTest::mouseClick(settings->NoticeButton(), Qt::LeftButton);
        QWidget* page = settings->CurrentPage();
        QVERIFY(page);
        for (const char* row : { "todo", "vote", "schedule" }) {
            const QString p = QLatin1String(row);
            QList<QWidget*> controls;
            for (const QString& name : { p + "RemindLabel_", p + "DeadlineLabel_", p + "RemindAlarmCombo_",
                                         p + "HelpButton_", p + "ContentsViewCheck_" }) {
                auto* control = page->findChild<QWidget*>(name);
                QVERIFY2(control, qPrintable(name));
                controls << control;
            }
            for (int i = 1; i < controls.size(); ++i) {
                QVERIFY2(controls[i - 1]->geometry().right() < controls[i]->geometry().left(),
                         qPrintable(QStringLiteral("%1 reaches over %2")
                                        .arg(controls[i - 1]->objectName(), controls[i]->objectName())));
            }
            QVERIFY2(controls.last()->geometry().right() < page->width(),
                     qPrintable(controls.last()->objectName()));
            for (QLabel* label : { static_cast<QLabel*>(controls[0]), static_cast<QLabel*>(controls[1]) }) {
                const int words
                    = label->fontMetrics().horizontalAdvance(label->text()) + qMax(0, label->indent());
                QVERIFY2(words <= label->width(), qPrintable(label->text()));
            }
            auto* combo = static_cast<QComboBox*>(controls[2]);
            QVERIFY2(combo->sizeHint().width() <= combo->width(), qPrintable(combo->currentText()));
        }
    }

    // Every search field's hint reads whole in the font the program draws it
    // in: in a smaller type, on two lines or in its shorter wording, never
    // cut at its end.
    void searchHintsWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("language");
        for (const char* language : kLanguages) {
            for (const char* field :
                 { "notification centre", "organisation panel", "organisation panel, rosbi", "quick chat",
                   "colleague picker", "group feed members" }) {
                for (int percent : { 100, 150, 200 })
                    QTest::newRow(qPrintable(QStringLiteral("%1: %2 at %3 dpi")
                                                 .arg(QLatin1String(language), QLatin1String(field))
                                                 .arg(96 * percent / 100)))
                        << QString::fromLatin1(field) << percent << QString::fromLatin1(language);
            }
        }
    }

    void searchHintsWhole()
    {
        QFETCH(QString, field);
        QFETCH(int, percent);
        QFETCH(QString, language);
        AtResolution resolution(percent, language);
        QVERIFY(resolution.Loaded());
        const int edition = AppConfig::instance()->customType;
        const auto restore = qScopeGuard([edition] { AppConfig::instance()->customType = edition; });
        AppConfig::instance()->customType = field.endsWith(QLatin1String("rosbi")) ? 1 : 0;
        SearchGuide guide;
        QRect room;
        QStringList wordings;
        std::optional<QFont> wordingFont; // the type a search field's fit starts from
        const auto fromEdit = [&](SearchEdit* edit) {
            QVERIFY(edit);
            edit->clear();
            wordingFont = edit->font();
            room = edit->GuideRect();
            guide = edit->Guide();
            wordings = QStringList { edit->guideText, edit->shortGuideText };
        };
        if (field == QLatin1String("notification centre")) {
            ArimiWidget* centre = ArimiWidget::instance();
            const auto drop = qScopeGuard([] { ArimiWidget::DestroyInstance(); });
            centre->show();
            QVERIFY(QTest::qWaitForWindowExposed(centre));
            room = centre->SearchHintRect();
            guide = centre->SearchHint();
            wordings = QStringList {
                ArimiWidget::tr("Search by sender, subject (notification retention period: 30 days)"),
                ArimiWidget::tr("Search by sender or subject")
            };
        } else if (field.startsWith(QLatin1String("organisation panel"))) {
            auto* panel = keep(new DepartmentDlg);
            panel->resize(DpiScaled(300), DpiScaled(600));
            panel->show();
            QVERIFY(QTest::qWaitForWindowExposed(panel));
            fromEdit(panel->GetSearchEdit());
        } else if (field == QLatin1String("quick chat")) {
            QuickChatWidget* quick = QuickChatWidget::instance();
            quick->show();
            QVERIFY(QTest::qWaitForWindowExposed(quick));
            const auto hide = qScopeGuard([quick] { quick->hide(); });
            wordings = quick->SearchHints();
            room = quick->SearchField()->HintRect();
            guide = quick->SearchField()->Hint(wordings);
        } else if (field == QLatin1String("colleague picker")) {
            auto* picker = keep(new UserPickerDlg);
            picker->show();
            QVERIFY(QTest::qWaitForWindowExposed(picker));
            fromEdit(picker->SearchField());
        } else {
            auto* members = keep(new FeedGroupUserDlg);
            members->show();
            QVERIFY(QTest::qWaitForWindowExposed(members));
            fromEdit(members->SearchField());
        }
        QVERIFY2(!guide.lines.isEmpty(), "no hint");
        // One of the wordings, whole, each line within the room's width and
        // all of them within its height.
        const QString shown = guide.lines.join(QLatin1Char(' '));
        const auto words = [](QString text) { return text.remove(QLatin1Char(' ')); };
        bool oneOfThem = false;
        for (const QString& wording : wordings)
            oneOfThem |= !wording.isEmpty() && words(wording) == words(shown);
        QVERIFY2(oneOfThem, qPrintable(shown));
        int height = 0;
        for (const QString& line : guide.lines) {
            const int width = QFontMetrics(guide.font).horizontalAdvance(line);
            QVERIFY2(
                width <= room.width(),
                qPrintable(
                    QStringLiteral("\"%1\" needs %2 px, has %3").arg(line).arg(width).arg(room.width())));
            // As the line is drawn: not cut at its end.
            QCOMPARE(ElidedText(guide.font, line, Qt::ElideRight, room.width()), line);
            height += DrawnLineHeight(guide.font, line);
        }
        QVERIFY2(height <= room.height(),
                 qPrintable(QStringLiteral("%1 lines need %2 px, have %3")
                                .arg(guide.lines.size())
                                .arg(height)
                                .arg(room.height())));
        // A pane made narrower (a small screen) gives the field less room:
        // a hint taken as whole there reads whole as drawn, at every width.
        for (int width = room.width(); wordingFont && width >= room.width() / 2; --width) {
            const QRect narrower(room.topLeft(), QSize(width, room.height()));
            const SearchGuide fitted = SearchGuide::Fit(*wordingFont, narrower, wordings);
            for (const QString& line : fitted.lines) {
                if (fitted.whole)
                    QCOMPARE(ElidedText(fitted.font, line, Qt::ElideRight, width), line);
            }
        }
    }

    // A control of a fixed size given a longer text or a larger font after
    // its form was scaled (a count, a name, a language changed) grows to
    // hold it as at the scaling; one that elides its own text keeps its
    // size.
    void lateTextsFitTheirFixedSize_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("newFont");
        for (const char* kind : { "label", "push button", "check box", "radio button", "wrapped label" }) {
            for (bool newFont : { false, true })
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kind),
                                                                        newFont ? "a larger font" : "a longer text")))
                    << QString::fromLatin1(kind) << newFont;
        }
    }

    void lateTextsFitTheirFixedSize()
    {
        QFETCH(QString, kind);
        QFETCH(bool, newFont);
        EnglishAtScale english(150);
        auto* form = keep(new QWidget);
        auto* layout = new QVBoxLayout(form);
        const QString shortText = QStringLiteral("Mina");
        QWidget* control = nullptr;
        if (kind == QLatin1String("push button"))
            control = new QPushButton(shortText);
        else if (kind == QLatin1String("check box"))
            control = new QCheckBox(shortText);
        else if (kind == QLatin1String("radio button"))
            control = new QRadioButton(shortText);
        else
            control = new QLabel(shortText);
        auto* label = qobject_cast<QLabel*>(control);
        const bool wraps = kind == QLatin1String("wrapped label");
        if (wraps)
            label->setWordWrap(true);
        // Sized for the short text, as a form of the design is.
        control->setFixedSize(control->sizeHint().width() + 8, control->fontMetrics().height() + 4);
        layout->addWidget(control);
        // Elides what it paints: its size is its own.
        auto* elides = new QLabel(shortText);
        elides->setProperty(kElidesOwnText, true);
        elides->setFixedSize(control->size());
        layout->addWidget(elides);
        // Sized by the program to the longest text it will get, tighter than
        // the scaling's fit: kept while its text is whole.
        auto* tight = new QPushButton(shortText);
        tight->setFixedSize(control->size());
        layout->addWidget(tight);
        layout->addStretch();
        form->resize(900, 400);
        ScaleWidgetTreeForDpi(form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QSize before = control->size();
        const QSize eliderBefore = elides->size();
        const QString longText = QStringLiteral("Mateo Garcia and Daniel Kim are writing");
        const QString tightText = QStringLiteral("Mateo Garcia");
        tight->setFixedSize(tight->fontMetrics().horizontalAdvance(tightText) + 2,
                            tight->fontMetrics().height() + 2);
        const QSize tightBefore = tight->size();
        const auto setText = [](QWidget* w, const QString& text) {
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(text);
            else
                static_cast<QAbstractButton*>(w)->setText(text);
        };
        if (newFont) {
            QFont larger = control->font();
            larger.setPointSizeF(larger.pointSizeF() * 2.5);
            control->setFont(larger);
            elides->setFont(larger);
        } else {
            setText(control, longText);
            setText(elides, longText);
        }
        tight->setText(tightText);
        const QString text = newFont ? shortText : longText;
        const QFontMetrics metrics = control->fontMetrics();
        if (wraps) {
            QTRY_VERIFY2(control->height() >= label->heightForWidth(control->width()),
                         qPrintable(QStringLiteral("%1 px high, its lines need %2")
                                        .arg(control->height())
                                        .arg(label->heightForWidth(control->width()))));
            QCOMPARE(control->width(), before.width());
        } else {
            QTRY_VERIFY2(control->width() >= metrics.horizontalAdvance(text)
                             && control->height() >= metrics.height(),
                         qPrintable(QStringLiteral("%1x%2 for a text of %3x%4")
                                        .arg(control->width())
                                        .arg(control->height())
                                        .arg(metrics.horizontalAdvance(text))
                                        .arg(metrics.height())));
            QVERIFY(control->width() > before.width() || control->height() > before.height());
        }
        // Painted in the same pass as the control that grew.
        QCOMPARE(elides->size(), eliderBefore);
        QCOMPARE(tight->size(), tightBefore);
    }

    // A search field's hint begins after its magnifier, not under it: the
    // first inked column of the empty field's hint lies right of the icon.
    void searchHintsStartAfterTheMagnifier()
    {
        EnglishAtScale english(100);
        auto* members = keep(new FeedGroupUserDlg);
        members->show();
        QVERIFY(QTest::qWaitForWindowExposed(members));
        auto* search = members->findChild<SearchEdit*>();
        QVERIFY(search);
        search->clearFocus();
        QVERIFY(search->placeholderText().isEmpty());
        QVERIFY(!search->guideText.isEmpty());
        const QImage shown = search->grab().toImage();
        const QRect icon = search->SearchIconRect();
        // Light grey ink (the hint's colour) from the icon's right edge on.
        int first = -1;
        for (int x = 0; x < shown.width() && first < 0; ++x) {
            for (int y = 0; y < shown.height(); ++y) {
                const QColor c = shown.pixelColor(x, y);
                if (!icon.contains(x, y) && qAbs(c.red() - 211) < 20 && c.red() == c.green()
                    && c.green() == c.blue()) {
                    first = x;
                    break;
                }
            }
        }
        QVERIFY2(first > icon.right(),
                 qPrintable(QStringLiteral("hint at %1, icon ends at %2").arg(first).arg(icon.right())));
    }
};

ZENTRO_TEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
