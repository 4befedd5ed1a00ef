/*
 * Shows one note with its sender, recipients, text, vote, pictures and files, and carries out the
 * actions on it. LoadNote blanks the view and asks for the note; the reply loads the users it
 * names, and then SetLoadedNote stores it in note_ and UpdateView fills the widgets from there.
 * Replies come to static methods that get the widget back from userData, and code that can outlive
 * the widget checks a QPointer before going on. mode_ is 0 for a note in its own window and 1 for
 * a pane inside another window, which changes the buttons, the Escape key and how a deletion is
 * reported.
 */
#include "note/NoteWidget.h"

#include "api/records/feed_response_records.h"
#include "api/records/schedule_records.h"
#include "api/records/storage_records.h"
#include "api/records/todo_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/DocumentHighlights.h"
#include "common/Highlighter.h"
#include "common/ListTexts.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/ServiceText.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "files/DownloadFolder.h"
#include "files/FeedFileList.h"
#include "image/DpiScale.h"
#include "image/FeedImageViewer.h"
#include "note/ContentImageListItem.h"
#include "note/ContentImageListWidget.h"
#include "note/NoteBoxDlg.h"
#include "org/TeamPool.h"
#include "pickers/PeopleDetailView.h"
#include "widgets/BoxInfoWidget.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/DialogPositioner.h"
#include "widgets/DocumentHeightLimit.h"
#include "widgets/FeedDetailScrollArea.h"
#include "widgets/HtmlCleanup.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/ToolTipHelpers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

// Shared by all note windows: the geometry of the one last moved or resized while visible. The
// positioner gets its address, and closing a window resets it to an empty rectangle.
QRect NoteWidget::lastRect_;
// Geometry saved by the note window closed last, given to the positioner when the next one is
// first shown. It lives in memory for the run of the program.
QByteArray NoteWidget::lastGeometry_;

namespace {

NoteWidget::SourceRunner sourceRunner;
// When set, StartBackup asks this function for the target folder in place of
// SelectTargetDirectory.
NoteWidget::FolderChooser folderChooser;

QString appName()
{
    return AppConfig::instance()->ApplicationName();
}

// Keeps the order of the entries and any duplicates; the callers that need distinct people use a
// set.
QVector<qint64> idsOf(const QVector<note_user_info>& entries)
{
    QVector<qint64> ids;
    ids.reserve(entries.size());
    for (const note_user_info& e : entries)
        ids.append(e.user);
    return ids;
}

// Note records hold signed ids while the team pool and the tag conversion take unsigned ones, so
// the lists are converted on the way.
QVector<quint64> unsignedIds(const QVector<qint64>& ids)
{
    QVector<quint64> out;
    out.reserve(ids.size());
    for (qint64 id : ids)
        out.append(quint64(id));
    return out;
}

// The one format for search hits in both the title and the text, so that the two are marked alike.
QTextCharFormat keywordFormat()
{
    QTextCharFormat format;
    format.setFontWeight(75);
    format.setBackground(QColor(255, 222, 127));
    return format;
}

QPushButton* flatButton(QWidget* parent, const char* name, const QString& style)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setStyleSheet(style);
    return button;
}

// Plain text format keeps a department name or message that contains markup from being read as
// rich text.
QLabel* styledLabel(QWidget* parent, const char* name, const QString& text, const QString& style)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    label->setTextFormat(Qt::PlainText);
    return label;
}

const QString kTopButtonStyle
    = QStringLiteral("QPushButton { color: rgba(255, 255, 255, 0.5); border: none; padding: 2px 4px; }"
                     "QPushButton:hover { color: white; background: rgba(0, 0, 0, 0.5); }");

} // namespace

void NoteWidget::SetSourceRunner(const SourceRunner& runner)
{
    sourceRunner = runner;
}

void NoteWidget::SetFolderChooser(const FolderChooser& chooser)
{
    folderChooser = chooser;
}

NoteWidget::NoteWidget(QWidget* parent) : QDialog(parent), thumbPlaceholder_(500, 500)
{
    // A failed thumbnail shows as a neutral grey square.
    thumbPlaceholder_.fill(QColor(224, 224, 224));
    // The positioner keeps a pointer to the shared rectangle, which event() and closeEvent update.
    positioner_ = new DialogPositioner(this, &lastRect_);
    BuildForm();
    titleHighlighter_ = new Highlighter(title_->document());
    defaultAvatar_ = ResourcePixmap(QStringLiteral("img_profile.png"));

    // Both buttons are painted by eventFilter, so without these two filters they would show their
    // ordinary look.
    profile_->installEventFilter(this);
    showVoteButton_->installEventFilter(this);
    connect(profile_, &QPushButton::clicked, this, &NoteWidget::OnUserProfileClicked);
    connect(nameWidget_, &QPushButton::clicked, this, &NoteWidget::OnUserProfileClicked);
    connect(goButton_, &QPushButton::clicked, this, [this] { Header()->ShowNote(note_.note); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { AskAndDelete(); });
    connect(backupButton_, &QPushButton::clicked, this, [this] { StartBackup(); });
    for (ContextBrowser* browser : { title_, static_cast<ContextBrowser*>(contentsBrowser_) }) {
        connect(browser, &ContextBrowser::sig_schedule, this, &NoteWidget::RegisterScheduleFromText);
        connect(browser, &ContextBrowser::sig_todo, this, &NoteWidget::RegisterTodoFromText);
    }
    connect(scrollArea_, &FeedDetailScrollArea::sig_ScrollVisibleRect, this,
            &NoteWidget::OnScrollVisibleRect);
    connect(readWidget_, &QPushButton::clicked, this, &NoteWidget::OnShowReadUsersWidget);
    connect(toWidget_, &QPushButton::clicked, this, &NoteWidget::OnShowToWidget);
    connect(ccWidget_, &QPushButton::clicked, this, [this] { OnShowCCWidget(false); });
    connect(bccWidget_, &QPushButton::clicked, this, [this] { OnShowCCWidget(true); });
    connect(showVoteButton_, &QSkinButton::clicked, this, &NoteWidget::OnShowVote);
    connect(contentsBrowser_, &QTextBrowser::anchorClicked, this, &NoteWidget::OnContentsAnchorClicked);
    connect(contentsBrowser_, &ContentsBrowser::sig_TagClicked, this, &NoteWidget::OnTagClicked);
    connect(contentsBrowser_, &ContentsBrowser::sig_TagOver, this, &NoteWidget::OnTagOver);
    connect(imageListWidget_, &QListWidget::itemClicked, this, &NoteWidget::OnImageClicked);
    connect(fileListWidget_, &FeedFileList::sig_saveCloudFils, this, &NoteWidget::OnSaveCloudFiles);
    connect(retrieveButton_, &QSkinButton::clicked, this, &NoteWidget::OnRetrieveButtonClicked);
    connect(resendButton_, &QSkinButton::clicked, this, &NoteWidget::OnResendButtonClicked);
    connect(reserveCancelButton_, &QSkinButton::clicked, this, &NoteWidget::OnReserveCancelButtonClicked);
    connect(replyAllButton_, &QSkinButton::clicked, this, &NoteWidget::OnReplyAllButtonClicked);
    connect(replyButton_, &QSkinButton::clicked, this, &NoteWidget::OnReplyButtonClicked);
    connect(forwardButton_, &QSkinButton::clicked, this, &NoteWidget::OnForwardButtonClicked);

    title_->setContentsMargins(0, 0, 0, 0);
    title_->document()->setDocumentMargin(0);
    title_->document()->setIndentWidth(0);
    const AppConfig* config = AppConfig::instance();
    for (ContextBrowser* browser : { title_, static_cast<ContextBrowser*>(contentsBrowser_) }) {
        browser->scheduleEntryOn = config->useSchedule;
        browser->todoEntryOn = config->useTodo;
    }
    contentsBrowser_->setMouseTracking(true);
    // With links left to itself QTextBrowser would try to load the target in place of the note.
    // Switched off, it still emits anchorClicked, and OnContentsAnchorClicked opens the address.
    contentsBrowser_->setOpenLinks(false);
    contentsBrowser_->setOpenExternalLinks(false);
    QPalette palette = contentsBrowser_->palette();
    palette.setColor(QPalette::Text, QColor(26, 28, 32));
    contentsBrowser_->setPalette(palette);
    QTextDocument* doc = contentsBrowser_->document();
    doc->setDocumentMargin(0);
    doc->setDefaultFont(AppFont().SetPointSize(10, true).ToFont());
    QTextOption option = doc->defaultTextOption();
    // Inside a word only when the word is wider than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);

    // A window without a note has none of these parts. UpdateView and the Fit methods show them
    // again as the note requires.
    boxInfoWidget_->hide();
    imageListWidget_->hide();
    fileListWidget_->hide();
    retrieveButton_->hide();
    reserveCancelButton_->hide();
    const QPixmap strip = ResourcePixmap(QStringLiteral("btn_round_white_s.png"));
    for (QSkinButton* b : { reserveCancelButton_, retrieveButton_, resendButton_, replyAllButton_,
                            replyButton_, forwardButton_ }) {
        QFont font = b->font();
        font.setPixelSize(DpiScaled(10));
        b->setFont(font);
        b->sliceWidths[0] = 15;
        b->sliceWidths[1] = 1;
        b->sliceWidths[2] = 15;
        b->SetSkinPixmap(strip, false);
    }

    closeAction_ = new QAction(this);
    closeAction_->setShortcut(Qt::Key_Escape);
    addAction(closeAction_);
    connect(closeAction_, &QAction::triggered, this, &QWidget::close);

    topWidget_->setAutoFillBackground(true);
    ApplyTheme();
    // The bar colour is set through a palette and not a style sheet, so a theme change has to be
    // applied by hand.
    Header()->OnThemeChanged(this, [this] { ApplyTheme(); });

    goButton_->hide();
    deleteButton_->show();
    SetMode(0);
    // Returns at once while note_.note is 0, so nothing is filled in until a note has been set.
    UpdateView();

    // A viewer built into another window is scaled with that window's widget tree, as
    // NoteSearchWidget does, and keeps the window flags its owner gives it. One without a parent
    // has to do both here.
    if (!parent) {
        setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowSystemMenuHint
                       | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        ScaleWidgetTreeForDpi(this);
    }
}

NoteWidget::~NoteWidget()
{
    // The base's destructor hides the children, and the scroll area reports
    // its bar going: that must not reach this half-destroyed window.
    if (scrollArea_)
        scrollArea_->disconnect(this);
}

// Builds the widget tree and nothing more: signals are connected in the constructor afterwards,
// once the members point at real widgets. From top to bottom there are the coloured sender bar,
// the scroll area with the note and the button row, all inside baseWidget_, with the message label
// beside it.
void NoteWidget::BuildForm()
{
    setObjectName(QStringLiteral("NoteWidget"));
    resize(550, 550);
    setMinimumSize(500, 460);
    setWindowTitle(tr("Note"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    baseWidget_ = new QWidget(this);
    baseWidget_->setObjectName(QStringLiteral("baseWidget_"));
    baseWidget_->setStyleSheet(QStringLiteral("QWidget#baseWidget_ { background: white };"));
    auto* base = new QVBoxLayout(baseWidget_);
    base->setObjectName(QStringLiteral("verticalLayout_4"));
    base->setSpacing(0);
    base->setContentsMargins(0, 0, 0, 0);

    topWidget_ = new QWidget(baseWidget_);
    topWidget_->setObjectName(QStringLiteral("topWidget_"));
    topWidget_->setFixedHeight(60);
    auto* top = new QHBoxLayout(topWidget_);
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setSpacing(10);
    top->setContentsMargins(15, 10, 15, 10);
    profile_ = flatButton(topWidget_, "profile_", QStringLiteral("border: none;"));
    profile_->setFixedSize(40, 40);
    top->addWidget(profile_);
    auto* userInfo = new QWidget(topWidget_);
    userInfo->setObjectName(QStringLiteral("userInfoWidget_"));
    auto* rows = new QVBoxLayout(userInfo);
    rows->setObjectName(QStringLiteral("verticalLayout"));
    rows->setSpacing(3);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* row1 = new QHBoxLayout();
    row1->setObjectName(QStringLiteral("horizontalLayout_3"));
    row1->setSpacing(6);
    nameWidget_
        = flatButton(userInfo, "nameWidget_",
                     QStringLiteral("QPushButton { color: white; font-weight: bold; text-align: left; "
                                    "border: none; } QPushButton:hover { background: rgba(0, 0, 0, "
                                    "0.75); }"));
    nameWidget_->setMinimumWidth(5);
    row1->addWidget(nameWidget_);
    departmentLabel_ = styledLabel(userInfo, "departmentLabel_", QString(),
                                   QStringLiteral("QLabel { color : rgba(255, 255, 255, 0.5); }"));
    departmentLabel_->setMinimumWidth(10);
    row1->addWidget(departmentLabel_);
    row1->addStretch(1);
    rows->addLayout(row1);
    auto* row2 = new QHBoxLayout();
    row2->setObjectName(QStringLiteral("horizontalLayout_4"));
    row2->setSpacing(6);
    dateWidget_ = styledLabel(userInfo, "dateWidget_", QString(),
                              QStringLiteral("color: rgba(255, 255, 255, 0.5); text-align: left;"));
    dateWidget_->setMinimumWidth(30);
    statusWidget_ = styledLabel(userInfo, "statusWidget_", QString(),
                                QStringLiteral("color: rgba(255, 255, 255, 0.5); text-align: right;"));
    readWidgetBar_ = styledLabel(userInfo, "readWidgetBar_", QStringLiteral("-"),
                                 QStringLiteral("color : rgba(255, 255, 255, 0.5);"));
    readWidgetBar_->setAlignment(Qt::AlignCenter);
    readWidget_
        = flatButton(userInfo, "readWidget_",
                     QStringLiteral("QPushButton { color: rgba(255, 255, 255, 0.5); text-align: left; "
                                    "border: none; } QPushButton:hover { color: white; background: "
                                    "rgba(0, 0, 0, 0.75); }"));
    for (QWidget* w : { static_cast<QWidget*>(dateWidget_), static_cast<QWidget*>(statusWidget_),
                        static_cast<QWidget*>(readWidgetBar_), static_cast<QWidget*>(readWidget_) })
        row2->addWidget(w);
    row2->addStretch(1);
    rows->addLayout(row2);
    top->addWidget(userInfo, 1);
    goButton_ = flatButton(topWidget_, "goButton_",
                           QStringLiteral("QPushButton { color: white; border: none; } QPushButton:hover { "
                                          "background: rgba(0, 0, 0, 0.75); }"));
    goButton_->setFixedWidth(85);
    goButton_->setText(tr("→ Go"));
    backupButton_ = flatButton(topWidget_, "backupButton_", kTopButtonStyle);
    backupButton_->setText(tr("Backup"));
    deleteButton_ = flatButton(topWidget_, "deleteButton_", kTopButtonStyle);
    deleteButton_->setText(tr("Delete note"));
    top->addWidget(goButton_);
    top->addWidget(backupButton_);
    top->addWidget(deleteButton_);
    base->addWidget(topWidget_);

    scrollArea_ = new FeedDetailScrollArea(baseWidget_);
    scrollArea_->setObjectName(QStringLiteral("scrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setWidgetResizable(true);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    auto* contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents { background: white };"));
    auto* column = new QVBoxLayout(contents);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(6);
    column->setContentsMargins(15, 10, 15, 10);

    title_ = new ContextBrowser(contents);
    title_->setObjectName(QStringLiteral("title_"));
    title_->setFixedHeight(30);
    title_->setFont(AppFont().SetPointSize(16, true).SetBold(true).ToFont());
    title_->viewport()->setCursor(Qt::IBeamCursor);
    title_->setStyleSheet(QStringLiteral("border: none; text-align: left;"));
    title_->setFrameShape(QFrame::NoFrame);
    title_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    title_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(title_);

    // One table row describes one recipient line. The double pointers name the members to fill, so
    // the loop can build the three lines alike and still leave each widget in its own field.
    struct RowSpec
    {
        QWidget** row;
        QLabel** label;
        QPushButton** button;
        const char *rowName, *layoutName, *labelName, *buttonName;
        QString text;
    };
    const RowSpec specs[] = {
        { &toBaseWidget_, &toLabel_, &toWidget_, "toBaseWidget_", "horizontalLayout_5", "toLabel_",
          "toWidget_", tr("Recipients") },
        { &ccBaseWidget_, &ccLabel_, &ccWidget_, "ccBaseWidget_", "horizontalLayout_7", "ccLabel_",
          "ccWidget_", tr("Cc") },
        { &bccBaseWidget_, &bccLabel_, &bccWidget_, "bccBaseWidget_", "horizontalLayout_9", "bccLabel_",
          "bccWidget_", tr("Bcc") },
    };
    for (const RowSpec& s : specs) {
        auto* row = new QWidget(contents);
        row->setObjectName(QLatin1String(s.rowName));
        auto* layout = new QHBoxLayout(row);
        layout->setObjectName(QLatin1String(s.layoutName));
        layout->setSpacing(6);
        layout->setContentsMargins(0, 0, 0, 0);
        QLabel* label = styledLabel(row, s.labelName, s.text, QStringLiteral("color: gray;"));
        label->setMaximumWidth(70);
        // The label ends on its own colon ("To:"), as the other rows of a note write theirs.
        layout->addWidget(label);
        QPushButton* button = flatButton(
            row, s.buttonName, QStringLiteral("text-align: left; color: rgba(0, 0, 0, 0.5); border: none;"));
        button->setText(QStringLiteral("---"));
        layout->addWidget(button);
        layout->addStretch(1);
        column->addWidget(row);
        *s.row = row;
        *s.label = label;
        *s.button = button;
    }

    contentsBrowser_ = new ContentsBrowser(contents);
    contentsBrowser_->setObjectName(QStringLiteral("contentsBrowser_"));
    // The browser never scrolls by itself: FitContentsHeight makes it as tall as its text and the
    // outer scroll area moves the whole note. The image and file lists follow the same scheme.
    contentsBrowser_->setFrameShape(QFrame::NoFrame);
    contentsBrowser_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentsBrowser_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(contentsBrowser_);

    boxInfoWidget_ = new QWidget(contents);
    boxInfoWidget_->setObjectName(QStringLiteral("boxInfoWidget_"));
    auto* voteColumn = new QVBoxLayout(boxInfoWidget_);
    voteColumn->setObjectName(QStringLiteral("verticalLayout_5"));
    voteBoxInfoWidget_ = new BoxInfoWidget(boxInfoWidget_);
    voteBoxInfoWidget_->setObjectName(QStringLiteral("voteBoxInfoWidget_"));
    voteColumn->addWidget(voteBoxInfoWidget_);
    auto* voteRowWidget = new QWidget(boxInfoWidget_);
    voteRowWidget->setObjectName(QStringLiteral("widget_3"));
    auto* voteRow = new QHBoxLayout(voteRowWidget);
    voteRow->setObjectName(QStringLiteral("horizontalLayout_8"));
    voteRow->setContentsMargins(0, 8, 0, 0);
    voteRow->addStretch(1);
    showVoteButton_ = new QSkinButton(voteRowWidget);
    showVoteButton_->setObjectName(QStringLiteral("showVoteButton_"));
    showVoteButton_->setFixedSize(130, 30);
    showVoteButton_->setCursor(Qt::PointingHandCursor);
    voteRow->addWidget(showVoteButton_);
    voteColumn->addWidget(voteRowWidget);
    column->addWidget(boxInfoWidget_);

    imageListWidget_ = new ContentImageListWidget(contents);
    imageListWidget_->setObjectName(QStringLiteral("imageListWidget_"));
    imageListWidget_->setFocusPolicy(Qt::NoFocus);
    imageListWidget_->setFrameShape(QFrame::NoFrame);
    imageListWidget_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imageListWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imageListWidget_->setSelectionMode(QAbstractItemView::NoSelection);
    imageListWidget_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    imageListWidget_->setSpacing(3);
    column->addWidget(imageListWidget_);

    fileListWidget_ = new FeedFileList(contents);
    fileListWidget_->setObjectName(QStringLiteral("fileListWidget_"));
    fileListWidget_->setFrameShape(QFrame::NoFrame);
    fileListWidget_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fileListWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(fileListWidget_);
    // Takes up the spare height, so that a short note stays at the top and its rows are not spread
    // over the window.
    column->addStretch(1);
    scrollArea_->setWidget(contents);
    base->addWidget(scrollArea_, 1);

    bottomButtonWidget_ = new QWidget(baseWidget_);
    bottomButtonWidget_->setObjectName(QStringLiteral("bottomButtonWidget_"));
    bottomButtonWidget_->setStyleSheet(
        QStringLiteral("QWidget#bottomButtonWidget_ { border-top: 1px solid lightgray; }"));
    // Lets the plain QWidget draw the top border given in its style sheet.
    bottomButtonWidget_->setAttribute(Qt::WA_StyledBackground, true);
    auto* buttons = new QHBoxLayout(bottomButtonWidget_);
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 10, 10, 10);
    buttons->addStretch(1);
    struct ButtonSpec
    {
        QSkinButton** button;
        const char* name;
        QString text;
    };
    const ButtonSpec buttonSpecs[] = {
        { &reserveCancelButton_, "reserveCancelButton_", tr("Cancel ") },
        { &retrieveButton_, "retrieveButton_", tr("Retrieve") },
        { &resendButton_, "resendButton_", tr("Re-send") },
        { &replyAllButton_, "replyAllButton_", tr("Reply all") },
        { &replyButton_, "replyButton_", tr("Reply") },
        { &forwardButton_, "forwardButton_", tr("Forwarding") },
    };
    for (const ButtonSpec& s : buttonSpecs) {
        auto* button = new QSkinButton(s.text, bottomButtonWidget_);
        button->setObjectName(QLatin1String(s.name));
        // This button may grow, because UpdateView gives it the longer text "Cancel reservation"
        // for a note that is still waiting to be sent; the others keep a fixed width of 74.
        if (s.button == &reserveCancelButton_)
            button->setMinimumSize(74, 30);
        else
            button->setFixedSize(74, 30);
        buttons->addWidget(button);
        *s.button = button;
    }
    base->addWidget(bottomButtonWidget_);
    outer->addWidget(baseWidget_);

    // Enter in the contents selects nothing to send: no button is a default one.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // Lies outside baseWidget_, so that SetEmptyText can hide the whole note and show a message in
    // its place.
    errorMsgLabel_ = styledLabel(this, "errorMsgLabel_", QString(), QStringLiteral("color: gray;"));
    errorMsgLabel_->setAlignment(Qt::AlignCenter);
    errorMsgLabel_->hide();
    outer->addWidget(errorMsgLabel_);
}

// Paints the sender bar in the current theme colour. The colour is set for the active, inactive
// and disabled groups alike, or the bar would change when the window loses the focus.
void NoteWidget::ApplyTheme()
{
    QPalette palette = topWidget_->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::Window, CurrentMainThemeColor);
    topWidget_->setPalette(palette);
    topWidget_->setAutoFillBackground(true);
}

// ---------------------------------------------------------------- state

void NoteWidget::SetMode(int mode)
{
    // Mode 0 is a window of its own, which closes on Escape and offers deletion. Mode 1 is a pane:
    // it gives Escape up to the window around it and offers a button that opens the note
    // separately instead. UpdateView reads the mode as well, so it should be set before a note is
    // filled in.
    mode_ = mode;
    if (mode == 0) {
        // The constructor has already added this action. QWidget takes an action out before adding
        // it again, so it is never listed twice.
        addAction(closeAction_);
        goButton_->hide();
        deleteButton_->show();
    } else if (mode == 1) {
        removeAction(closeAction_);
        goButton_->show();
        deleteButton_->hide();
    }
    const AppConfig* config = AppConfig::instance();
    if (!config->useBackup)
        backupButton_->hide();
    else if (config->customType != 1)
        backupButton_->show();
}

// Switches between note and message: a text hides the note and shows the text, and an empty text
// brings the note back. UpdateView also drops the message, so a note that arrives later replaces
// it.
void NoteWidget::SetEmptyText(const QString& text)
{
    errorMsgLabel_->setText(text);
    baseWidget_->setVisible(text.isEmpty());
    errorMsgLabel_->setVisible(!text.isEmpty());
}

// Takes over what a list already knows of a note, without asking the server. The view stays blank;
// since note_.note is now set, the next activation of the window makes event() load the full note.
void NoteWidget::SetNoteSummary(const notes_info& summary)
{
    if (summary.note == 0)
        return;
    ResetView();
    // Assigns just the summary part of note_. The fields that note_info adds keep the empty values
    // ResetView gave them.
    static_cast<notes_info&>(note_) = summary;
    const user_info* sender = TeamPool::instance()->FindUser(quint64(summary.team), quint64(summary.user), 0);
    if (sender)
        setWindowTitle(
            QStringLiteral("%0: %1 [%2]")
                .arg(tr("Note"), sender->name, TeamPool::instance()->GetTeamName(quint64(summary.team))));
}

// Blanks the view and asks for the note; id 0 is ignored, so a list without a selection can call
// this freely. keyword_ survives the reset and is used when the reply is filled in.
void NoteWidget::LoadNote(qint64 noteId)
{
    if (noteId == 0)
        return;
    ResetView();
    // Set ahead of the reply, so that the header button and a backup started early already refer
    // to this note.
    note_.note = noteId;
    get_note_Arg arg;
    arg.note = noteId;
    // Once a request has started, activating the window no longer loads the note by itself; see
    // event().
    if (api_.get_note(arg, this, &NoteWidget::OnNoteFinished))
        noteRequested_ = true;
}

void NoteWidget::OnNoteFinished(void* userData, get_note_Ret* ret)
{
    auto* self = static_cast<NoteWidget*>(userData);
    WriteTraceLog(2, QStringLiteral("NoteWidget::OnNoteFinished"), "[note:%lld, result:%d]", ret->arg.note,
                  ret->result);
    // The users are loaded before anything is shown, because UpdateView takes names, departments
    // and pictures from the team pool. The callback may run after the widget is gone, hence the
    // guard and the copy of the record.
    if (ret->result == 0) {
        const QVector<quint64> ids = ret->note.CollectUserIds();
        const QPointer<NoteWidget> guard(self);
        const get_note_Ret copy = *ret;
        TeamPool::LoadContext context;
        context.receiver = self;
        TeamPool::instance()->LoadUsers(quint64(ret->note.team), ids, context,
                                        [guard, copy](TeamPool::LoadContext&) {
                                            if (guard)
                                                guard->OnNoteUsersLoaded(copy);
                                        });
        return;
    }
    // 403 and 404 are both treated as a note that is no longer there.
    if (ret->result != 403 && ret->result != 404)
        return;
    const qint64 noteId = ret->arg.note;
    // The message box runs its own event loop, in which this widget can be destroyed. The guard is
    // tested after the box and again after close().
    QPointer<NoteWidget> guard(self);
    MsgBox::Information(self, appName(), tr("This note has been deleted."));
    if (!guard)
        return;
    const int mode = guard->mode_;
    if (mode == 0)
        guard->close();
    if (!guard)
        return;
    // The event lives on this stack frame and carries nothing but the note id, so receivers must
    // use it during the emit and read no other field.
    get_events_Ret::Event_Note event;
    event.note = noteId;
    emit guard->sig_NoteDeleted(&event);
}

void NoteWidget::SetLoadedNote(const note_info& note)
{
    note_ = note;
    UpdateView();
}

// Runs once the note and its users are both at hand. After filling the view it asks for fresh note
// news and tells an open note box that the current user has read this note.
void NoteWidget::OnNoteUsersLoaded(const get_note_Ret& ret)
{
    SetLoadedNote(ret.note);
    Header()->RequestNoteNews(note_.team);
    if (NoteBoxDlg* box = Header()->GetNoteBoxDlg()) {
        get_events_Ret::Event_Note event;
        event.note = ret.arg.note;
        event.team = note_.team;
        event.user = Header()->MyUserId();
        box->OnEventReadNote(&event);
    }
}

// Empties note_ and hides baseWidget_ and the message label, so the widget is blank until
// UpdateView or SetEmptyText shows one of them. keyword_ and the fetched thumbnails are kept.
void NoteWidget::ResetView()
{
    note_ = note_info();
    nameWidget_->setText(QString());
    departmentLabel_->setText(QString());
    dateWidget_->setText(QString());
    readWidget_->setText(QString());
    title_->setToolTip(QString());
    contentsBrowser_->clear();
    // The ranges refer to the text that has just been cleared and must go with it.
    contentsBrowser_->SetTagRanges({});
    FitContentsHeight();
    imageListWidget_->clear();
    imageListWidget_->hide();
    fileListWidget_->clear();
    fileListWidget_->hide();
    for (QWidget* w : { baseWidget_, static_cast<QWidget*>(errorMsgLabel_), boxInfoWidget_,
                        static_cast<QWidget*>(replyAllButton_), static_cast<QWidget*>(replyButton_),
                        static_cast<QWidget*>(forwardButton_), static_cast<QWidget*>(retrieveButton_),
                        static_cast<QWidget*>(resendButton_) })
        w->hide();
}

// A vote counts as present when it has both a title and an end time. The answer decides which
// buttons are offered and how the questions about deletion are worded.
bool NoteWidget::HasVote() const
{
    return !note_.vote.title.isEmpty() && note_.vote.endTime != 0;
}

bool NoteWidget::IsSender() const
{
    return Header()->MyUserId() == note_.user;
}

// Fills the view from note_, and does nothing while there is no note. The order matters:
// visibility is set from sender and settings first, then narrowed by vote, send status and mode,
// and the text that depends on visible rows and final widths comes last.
void NoteWidget::UpdateView()
{
    if (note_.note == 0)
        return;
    errorMsgLabel_->hide();
    // Must come before the Cc and Bcc rows are updated: they test isVisibleTo(this), which is
    // false while baseWidget_ is hidden.
    baseWidget_->show();
    const bool sender = IsSender();
    const AppConfig* config = AppConfig::instance();
    bottomButtonWidget_->show();
    readWidgetBar_->setVisible(sender);
    readWidget_->setVisible(sender);
    retrieveButton_->setVisible(sender && config->allowNoteRetrieve);
    resendButton_->setVisible(sender);
    // Reply all is offered from two different recipients up. A note to user 5 with a copy to user
    // 5 counts as one and gets the plain reply; a note to 5 and 7 gets both buttons.
    replyAllButton_->setVisible(!sender && UniqueRecipientCount(note_) >= 2);
    replyButton_->setVisible(!sender);
    forwardButton_->setVisible(!sender);
    // The sender of a vote loses the whole bottom row, retrieve and re-send included. Recipients
    // can still reply, but cannot forward a vote.
    if (HasVote()) {
        if (sender) {
            bottomButtonWidget_->hide();
        } else {
            forwardButton_->hide();
            retrieveButton_->hide();
            resendButton_->hide();
        }
        ShowVoteBox();
    }

    TeamPool* pool = TeamPool::instance();
    const user_info& who = pool->GetUser(quint64(note_.team), quint64(note_.user), 0, this);
    nameWidget_->setText(who.name);
    departmentLabel_->setText(pool->GetDepartmentName(quint64(note_.team), quint64(who.department_index)));
    // Asks for the picture at size 80, the size PaintProfile looks up. Until it has arrived the
    // default avatar is drawn.
    if (!who.profile_image.isEmpty())
        PixPool::Instance()->RequestProfileThumb(&api_, who.profile_image, 80, profile_);
    profile_->update();
    setWindowTitle(QStringLiteral("%0: %1 [%2]")
                       .arg(tr("Note"), nameWidget_->text(), pool->GetTeamName(quint64(note_.team))));

    // A note with a send time shows that time and not the time it was written: created at 1000
    // with sendtime 5000, it is dated 5000.
    qint64 shown = note_.created;
    if (note_.sendtime != 0) {
        shown = note_.sendtime;
        if (sender) {
            // Status 1 is still waiting to be sent: it can be cancelled, but not deleted,
            // retrieved or re-sent. The other three cases take the cancel button away, and a
            // cancelled or failed note has nothing to retrieve either.
            switch (note_.status) {
            case 1:
                statusWidget_->setText(tr("Reservation"));
                deleteButton_->hide();
                retrieveButton_->hide();
                resendButton_->hide();
                reserveCancelButton_->setText(tr("Cancel reservation"));
                reserveCancelButton_->show();
                break;
            case 2:
                statusWidget_->setText(tr("Complete"));
                reserveCancelButton_->hide();
                break;
            case 3:
                statusWidget_->setText(tr("Cancel"));
                retrieveButton_->hide();
                reserveCancelButton_->hide();
                break;
            case 4:
                statusWidget_->setText(tr("Failure"));
                retrieveButton_->hide();
                reserveCancelButton_->hide();
                break;
            default:
                break;
            }
            // A status outside 1 to 4 sets no text above, so the label is hidden to keep it from
            // showing the text of an earlier note.
            statusWidget_->setVisible(note_.status >= 1 && note_.status <= 4);
        } else {
            statusWidget_->hide();
        }
    } else {
        statusWidget_->hide();
        reserveCancelButton_->hide();
    }
    dateWidget_->setText(DateTimeText(shown));

    // A pane offers no actions at the bottom. This has to follow the branches above, which may
    // have just shown some of these buttons.
    if (mode_ == 1) {
        for (QWidget* w : { reserveCancelButton_, retrieveButton_, resendButton_, replyAllButton_,
                            replyButton_, forwardButton_ })
            w->hide();
    }
    readWidget_->setText(tr("%0 read").arg(ReadCount(note_)));

    UpdateTitle();
    SetPlainToolTip(title_, note_.title);
    // The rows are shown or hidden before their text is set, because UpdateCcRow and UpdateBccRow
    // skip a hidden row.
    toBaseWidget_->setVisible(!note_.to.isEmpty());
    ccBaseWidget_->setVisible(!note_.cc.isEmpty());
    bccBaseWidget_->setVisible(!note_.bcc.isEmpty());
    UpdateToRow();
    UpdateCcRow();
    UpdateBccRow();
    FillContents();
    FillFiles();
}

// Puts the text into the document and then works on it in place. The order counts: emoji pictures
// replace characters before ConvertTagMarkup records where the tags are, as a later replacement
// would shift those ranges, and the height is fitted last, when the pictures and tags have their
// final size.
void NoteWidget::FillContents()
{
    QTextDocument* doc = contentsBrowser_->document();
    // HTML from the service reaches the document only through the cleaner:
    // no scripts, handlers, frames or loaded images. Either kind only as far
    // as the layout can take it, with a line saying the rest is not shown.
    const QString rest = tr("The rest of this note is too large to show.");
    if (note_.type == 2)
        contentsBrowser_->setHtml(
            HtmlWithinLayoutHeight(WrapRichTextHtml(CleanOutsideHtml(note_.content)), rest, doc));
    else
        contentsBrowser_->setPlainText(PlainTextWithinLayoutHeight(note_.content, rest, doc));
    InsertEmojiImages(doc, 18, 18);
    QVector<TagRange> tags;
    ConvertTagMarkup(doc, unsignedIds(note_.tagusers), &tags);
    // Plain text has no anchors, so addresses in it are turned into links here. HTML notes keep
    // the links they came with.
    if (note_.type != 2)
        LinkifyDocumentUrls(doc);
    contentsBrowser_->SetTagRanges(tags);
    MarkTagRanges(doc, tags);
    if (!keyword_.isEmpty())
        SetDocumentHighlights(contentsBrowser_->GetHighlighter(), { keyword_ }, keywordFormat());
    FitContentsHeight();
}

// Lists each attachment in the file list, and those of type 2 or 3 in the image strip as well. The
// strip keeps the order of note_.files; OnImageClicked relies on that to get from a row back to
// its file.
void NoteWidget::FillFiles()
{
    fileListWidget_->clear();
    fileListWidget_->teamIndex = note_.team;
    fileListWidget_->SetHighlightKeyword(keyword_);
    imageListWidget_->clear();
    for (const file_info& file : qAsConst(note_.files)) {
        fileListWidget_->AddFile(file);
        if (file.type == 2 || file.type == 3)
            imageListWidget_->AddImage(file);
    }
    FitImageStrip();
    FitFileList();
}

// Wraps the text at the browser's present width and makes the browser as tall as the result. The 2
// extra pixels also make up for the fraction cut off by int(): a text 340.6 high gives 342. It
// must be called after each change of text or width, as there is no scroll bar to reach a cut-off
// end.
void NoteWidget::FitContentsHeight()
{
    QTextDocument* doc = contentsBrowser_->document();
    doc->setTextWidth(contentsBrowser_->width());
    contentsBrowser_->setFixedHeight(int(doc->size().height()) + 2);
}

// Hides an empty strip, so that it leaves no gap, and otherwise makes it tall enough for all its
// rows.
void NoteWidget::FitImageStrip()
{
    if (imageListWidget_->count() == 0) {
        imageListWidget_->hide();
        return;
    }
    imageListWidget_->setFixedHeight(imageListWidget_->ContentHeight() + 2);
    imageListWidget_->show();
    // Lays the items out at once under the new size instead of waiting for the next event loop
    // pass.
    imageListWidget_->doItemsLayout();
}

void NoteWidget::FitFileList()
{
    if (fileListWidget_->count() == 0) {
        fileListWidget_->hide();
        return;
    }
    fileListWidget_->setFixedHeight(fileListWidget_->ContentHeight() + 2);
    fileListWidget_->show();
    fileListWidget_->doItemsLayout();
}

// The full title, where title_ may show a shortened one.
QString NoteWidget::Title() const
{
    return note_.title;
}

// Cuts the title to one line of the visible width. It starts from note_.title each time, so
// widening the window brings cut-off words back; the whole title is in the tool tip.
void NoteWidget::UpdateTitle()
{
    if (note_.note == 0) {
        title_->clear();
        return;
    }
    const int width = scrollArea_->viewport()->width() - DpiScaled(20);
    title_->setPlainText(ElidedText(title_->font(), note_.title, Qt::ElideRight, width));
    // setPlainText has replaced the text, so the marks are set anew. They cover the shortened
    // title as displayed.
    if (!keyword_.isEmpty())
        SetDocumentHighlights(titleHighlighter_, { keyword_ }, keywordFormat());
}

// ---------------------------------------------------------------- recipients

void NoteWidget::UpdateRow(QPushButton* button, QWidget* label, const QVector<note_user_info>& entries)
{
    // Shortens the names to the window width less the label and a scaled margin of 50. Both the
    // button and its tool tip are given at most 50 names, which keeps a note to a large group from
    // building a huge text.
    const QVector<qint64> ids = idsOf(entries);
    const QString names = TeamPool::instance()->GetUserNames(quint64(note_.team), unsignedIds(ids), 50);
    const int width = this->width() - label->width() - DpiScaled(50);
    button->setText(ElidedText(button->font(), names, Qt::ElideRight, width));
    SetPlainToolTip(button, UserNamesText(note_.team, ids, 50));
}

void NoteWidget::UpdateToRow()
{
    UpdateRow(toWidget_, toLabel_, note_.to);
}

void NoteWidget::UpdateCcRow()
{
    // isVisibleTo looks at the hidden state of the widgets up to this one, so it also works before
    // the window itself is shown, when isVisible() would still be false.
    if (ccBaseWidget_->isVisibleTo(this))
        UpdateRow(ccWidget_, ccLabel_, note_.cc);
}

void NoteWidget::UpdateBccRow()
{
    if (bccBaseWidget_->isVisibleTo(this))
        UpdateRow(bccWidget_, bccLabel_, note_.bcc);
}

// Counts people, not entries: To 1 and 2, Cc 2 and Bcc 3 give 3.
int NoteWidget::UniqueRecipientCount(const notes_info& note)
{
    QSet<qint64> ids;
    for (const QVector<note_user_info>* list : { &note.to, &note.cc, &note.bcc })
        for (const note_user_info& e : *list)
            ids.insert(e.user);
    return ids.size();
}

int NoteWidget::ReadCount(const notes_info& note)
{
    // A person listed in several rows has read one note: count each once.
    QSet<qint64> readers;
    for (const QVector<note_user_info>* list : { &note.to, &note.cc, &note.bcc })
        for (const note_user_info& e : *list)
            if (e.readtime != 0)
                readers.insert(e.user);
    return readers.size();
}

// Merges the three lists for the read popup and the retrieve check. To is taken as it stands; Cc
// and Bcc add the people not yet listed, so the first entry found for a person is the one kept. To
// 1, 2 with Cc 2, 3 and Bcc 3, 4 gives 1, 2, 3, 4.
QVector<note_user_info> NoteWidget::AllRecipients() const
{
    QVector<note_user_info> all = note_.to;
    QSet<qint64> listed;
    for (const note_user_info& e : note_.to)
        listed.insert(e.user);
    // A person in both copy lists is still one reader: listed once, as the
    // read count counts them.
    for (const QVector<note_user_info>* list : { &note_.cc, &note_.bcc })
        for (const note_user_info& e : *list)
            if (!listed.contains(e.user)) {
                listed.insert(e.user);
                all.append(e);
            }
    return all;
}

// A read time of 0 means not read. Together with UnreadRecipients this splits a list in two, with
// no entry lost or doubled and the order kept.
QVector<note_user_info> NoteWidget::ReadRecipients(const QVector<note_user_info>& entries)
{
    QVector<note_user_info> out;
    for (const note_user_info& e : entries)
        if (e.readtime != 0)
            out.append(e);
    return out;
}

QVector<note_user_info> NoteWidget::UnreadRecipients(const QVector<note_user_info>& entries)
{
    QVector<note_user_info> out;
    for (const note_user_info& e : entries)
        if (e.readtime == 0)
            out.append(e);
    return out;
}

QString NoteWidget::UserNamesText(qint64 team, const QVector<qint64>& ids, int maximum)
{
    // Ten names to a line.
    const QString separator = ListSeparatorText();
    // The separator is trimmed before a line break, so that no line ends in a blank.
    const QString lineEnd = separator.trimmed() + QLatin1Char('\n');
    QString text;
    int count = 0;
    for (qint64 id : ids) {
        const user_info* user = TeamPool::instance()->FindUser(quint64(team), quint64(id), 0);
        // People the pool does not know are left out and not counted, so they use up neither a
        // place in the line nor one of the maximum.
        if (!user || user->name.isEmpty())
            continue;
        // The count is the number of names already written. For the eleventh name it is 10, which
        // gives a line break in place of the usual separator; the twelfth, at 11, follows on the
        // same line.
        if (count > 0)
            text += count % 10 == 0 ? lineEnd : separator;
        text += user->name;
        ++count;
        if (count == maximum) {
            text += QStringLiteral("...");
            break;
        }
    }
    return text;
}

// Shows readers and non-readers in two tabs. An open popup of this kind is closed first, so a
// second click shows the present state and does not pile up windows.
void NoteWidget::OnShowReadUsersWidget()
{
    const QVector<note_user_info> entries = AllRecipients();
    const QVector<note_user_info> readers = ReadRecipients(entries);
    const QVector<note_user_info> others = UnreadRecipients(entries);
    if (readersPopup_)
        readersPopup_->close();
    auto* view = new PeopleDetailView(note_.team, this);
    readersPopup_ = view;
    view->SetNoteReadLists(readers, others);
    view->SetFirstTabText(QStringLiteral("%0 (%1)").arg(tr("Read")).arg(readers.size()));
    view->SetSecondTabText(QStringLiteral("%0 (%1)").arg(tr("Unread")).arg(others.size()));
    view->SetCurrentTab(0);
    view->setWindowTitle(tr("People who read"));
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
}

void NoteWidget::OnShowToWidget()
{
    if (recipientsPopup_)
        recipientsPopup_->close();
    auto* view = new PeopleDetailView(note_.team, this);
    recipientsPopup_ = view;
    view->SetNoteUsers(note_.to, {});
    // Used where there is one list to show and so no second tab is needed.
    view->SetViewMode(false);
    view->setWindowTitle(QStringLiteral("%0 (%1)").arg(tr("Note Recipients")).arg(note_.to.size()));
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
}

// One popup serves both copy rows; bccSelect says which row was clicked and so which tab opens
// first. With no Bcc people it becomes a single list, and the count moves from the tab text to the
// window title.
void NoteWidget::OnShowCCWidget(bool bccSelect)
{
    if (ccPopup_)
        ccPopup_->close();
    auto* view = new PeopleDetailView(note_.team, this);
    view->setAttribute(Qt::WA_DeleteOnClose);
    ccPopup_ = view;
    view->SetNoteUsers(note_.cc, note_.bcc);
    view->SetFirstTabText(QStringLiteral("%0 (%1)").arg(tr("CcPeople")).arg(note_.cc.size()));
    view->SetSecondTabText(QStringLiteral("%0 (%1)").arg(tr("BccPeople")).arg(note_.bcc.size()));
    view->setWindowTitle(tr("CcPeople"));
    if (bccSelect) {
        view->SetCurrentTab(1);
    } else if (note_.bcc.isEmpty()) {
        view->setWindowTitle(QStringLiteral("%0 (%1)").arg(tr("CcPeople")).arg(note_.cc.size()));
        view->SetViewMode(false);
    }
    view->show();
}

// ---------------------------------------------------------------- actions

NoteWidget::HandOver NoteWidget::ReplyHandOver(const note_info& note)
{
    // The mode number travels to the composer with the recipients: 1 for a re-send, 2 for either
    // kind of reply and 3 for a forward.
    HandOver h;
    h.to = { note.user };
    h.mode = 2;
    return h;
}

// Addresses the sender first, then the other To people without the current user; the Cc list is
// taken over whole and Bcc stays empty. For a note from 5 to 7 and 9 with a copy to 11, user 7
// answers to 5 and 9 with a copy to 11.
NoteWidget::HandOver NoteWidget::ReplyAllHandOver(const note_info& note, qint64 myUser)
{
    HandOver h;
    h.to = { note.user };
    for (const note_user_info& e : note.to)
        if (e.user != myUser)
            h.to.append(e.user);
    h.cc = idsOf(note.cc);
    h.mode = 2;
    return h;
}

// Names no recipients, as the user picks them in the composer. The note itself reaches the
// composer through HandOverToComposer.
NoteWidget::HandOver NoteWidget::ForwardHandOver(const note_info&)
{
    HandOver h;
    h.mode = 3;
    return h;
}

// Keeps To, Cc and Bcc apart, so that the new note goes out under the same headings as the first.
NoteWidget::HandOver NoteWidget::ResendHandOver(const note_info& note)
{
    HandOver h;
    h.to = idsOf(note.to);
    h.cc = idsOf(note.cc);
    h.bcc = idsOf(note.bcc);
    h.mode = 1;
    return h;
}

// Passes the address of note_, a member of this window, so the composer is opened before the
// window is closed.
void NoteWidget::HandOverToComposer(const HandOver& h)
{
    Header()->ShowNewNote(note_.team, h.to, h.cc, h.bcc, h.mode, &note_);
    close();
}

void NoteWidget::OnReplyButtonClicked()
{
    HandOverToComposer(ReplyHandOver(note_));
}

void NoteWidget::OnReplyAllButtonClicked()
{
    HandOverToComposer(ReplyAllHandOver(note_, Header()->MyUserId()));
}

void NoteWidget::OnForwardButtonClicked()
{
    HandOverToComposer(ForwardHandOver(note_));
}

void NoteWidget::OnResendButtonClicked()
{
    HandOverToComposer(ResendHandOver(note_));
}

namespace {
// Asked in place of the ordinary question when the note carries a vote, since removing the note
// ends the vote as well. The texts go through NoteWidget::tr because a free function has no
// translation context of its own.
int askVoteQuestion(QWidget* parent)
{
    return MsgBox::QuestionWithButtonTexts(
        parent, appName(),
        NoteWidget::tr(
            "Are you sure you want to delete your vote?\nIf you delete a vote, it will be deleted from "
            "the vote box and you will not be able to participate in voting."),
        NoteWidget::tr("Confirm"), NoteWidget::tr("cancel"));
}
} // namespace

void NoteWidget::AskAndDelete()
{
    const int answer = HasVote() ? askVoteQuestion(this)
                                 : MsgBox::Question(this, appName(), tr("Do you delete the message?"));
    if (answer == QMessageBox::Yes)
        DeleteNote();
}

// Cancelling a reservation is done by deleting the note that waits to be sent, so the reply
// arrives in OnDeleteNoteFinished like that of any deletion.
void NoteWidget::OnReserveCancelButtonClicked()
{
    const int answer = HasVote()
        ? askVoteQuestion(this)
        : MsgBox::Question(this, appName(), tr("Are you sure you want to cancel your reservation?"));
    if (answer == QMessageBox::No || answer == QMessageBox::Cancel)
        return;
    DeleteNote();
}

// Sends the request without asking; the two callers have put the question before. Nothing changes
// in the view until the reply has come.
void NoteWidget::DeleteNote()
{
    delete_note_Arg arg;
    arg.note = note_.note;
    arg.team = note_.team;
    if (!api_.delete_note(arg, this, &NoteWidget::OnDeleteNoteFinished))
        MsgBox::Information(this, appName(), tr("unknown error."));
}

// Tells the note box, if there is one, and in mode 1 the surrounding window. Team and sender come
// from note_, so this must run while the removed note is still the one shown. The event lives on
// the stack and is valid just during these calls.
void NoteWidget::NotifyRemoved(qint64 noteId)
{
    get_events_Ret::Event_Note event;
    event.note = noteId;
    event.team = note_.team;
    event.user = note_.user;
    if (NoteBoxDlg* box = Header()->GetNoteBoxDlg())
        box->OnEventRemoveNote(&event);
    if (mode_ == 1)
        emit sig_NoteDeleted(&event);
}

void NoteWidget::OnDeleteNoteFinished(void* userData, delete_note_Ret* ret)
{
    auto* self = static_cast<NoteWidget*>(userData);
    QPointer<NoteWidget> guard(self);
    WriteTraceLog(2, QStringLiteral("NoteWidget::OnDeleteNoteFinished"), "[note:%lld, result:%d]",
                  ret->arg.note, ret->result);
    // 404: already gone, which is what was asked. 403 is a refusal: the
    // note stays, and the user is told.
    if (ret->result == 403) {
        MsgBox::Information(self, appName(), tr("You do not have permission."));
        return;
    }
    if (ret->result != 0 && ret->result != 404) {
        MsgBox::Information(self, appName(), tr("unknown error."));
        return;
    }
    if (self->HasVote()) {
        // Copied before the message box, whose event loop may load another note or destroy this
        // widget.
        const vote_info vote = self->note_.vote;
        const qint64 team = self->note_.team;
        MsgBox::Information(self, appName(), tr("Vote has been removed."));
        Header()->RefreshVoteBox(team, vote.voteSeq);
        if (!guard)
            return;
    }
    // The listeners run inside this call and may bring the widget down, so the guard is tested
    // once more before closing. A pane stays open, and its owner takes the row away.
    guard->NotifyRemoved(ret->arg.note);
    if (guard && guard->mode_ == 0)
        guard->close();
}

void NoteWidget::OnRetrieveButtonClicked()
{
    bool possible = false;
    // At least one recipient must have neither read the note nor had it retrieved. Otherwise the
    // user is told so at once, without a question or a request.
    for (const note_user_info& e : AllRecipients())
        possible = possible || (e.readtime == 0 && e.retrievetime == 0);
    if (!possible) {
        MsgBox::InformationWithIcon(this, appName(), tr("There is no note to retrieve."), QMessageBox::Ok,
                                    QMessageBox::NoButton, QPixmap());
        return;
    }
    const int answer
        = MsgBox::Question(this, appName(),
                           tr("Only notes from people who have not yet read will be retrieved.\nWould "
                              "you like to retrieve the note?"));
    if (answer != QMessageBox::Yes)
        return;
    post_note_retrieve_Arg arg;
    arg.note = note_.note;
    api_.post_note_retrieve(arg, this, &NoteWidget::OnRetrieveFinished);
}

// Tells the outcome and reloads the note, so that its recipients carry their new retrieve times.
void NoteWidget::OnRetrieveFinished(void* userData, post_note_retrieve_Ret* ret)
{
    auto* self = static_cast<NoteWidget*>(userData);
    if (ret->result != 0)
        return;
    // The count can be 0 although the check before the request passed, because the last unread
    // recipient may have opened the note in the meantime.
    if (ret->cnt == 0) {
        MsgBox::InformationWithIcon(self, appName(), tr("There is no note to retrieve."), QMessageBox::Ok,
                                    QMessageBox::NoButton, QPixmap());
        return;
    }
    // Taken out of the reply before the message box runs its event loop, so that the reload does
    // not depend on the record afterwards.
    const qint64 noteId = ret->arg.note;
    QPointer<NoteWidget> guard(self);
    MsgBox::InformationWithIcon(self, appName(), tr("The note has been retrieved."), QMessageBox::Ok,
                                QMessageBox::NoButton, QPixmap());
    if (guard)
        guard->LoadNote(noteId);
}

void NoteWidget::StartBackup()
{
    // One backup dialog at a time: a second click restores or raises the open one and draws
    // attention to it, without asking for a folder again.
    if (backupDialog_) {
        if (backupDialog_->isMinimized())
            backupDialog_->showNormal();
        else
            backupDialog_->raise();
        backupDialog_->activateWindow();
        QApplication::alert(backupDialog_);
        return;
    }
    QString folder;
    const bool chosen = folderChooser ? folderChooser(this, &folder) : SelectTargetDirectory(this, &folder);
    // False means that no folder was picked, and the backup is dropped without a message.
    if (!chosen)
        return;
    backupDialog_ = Header()->ShowBackupNoteDlg(this, note_.note, folder, tr("Backup Note"));
}

// ---------------------------------------------------------------- attachments

void NoteWidget::OnScrollVisibleRect(const QRect&)
{
    // Fetches thumbnails for just the pictures now in view, so a note with many of them does not
    // load them all at once. Rows whose thumbnail is already stored are skipped.
    QWidget* viewport = scrollArea_->viewport();
    const QRect view = viewport->rect();
    for (int row = 0; row < imageListWidget_->count(); ++row) {
        const auto* item = ContentImageListItem::From(imageListWidget_->item(row));
        if (!item || thumbnails_.contains(item->file.id) || !imageListWidget_->isVisible())
            continue;
        QRect rect = imageListWidget_->visualItemRect(imageListWidget_->item(row));
        // The strip does not scroll itself, so a row's place has to be translated into the scroll
        // area's viewport. With a viewport 400 high, a row at 450 is out of view; after scrolling
        // down by 100 it lies at 350 and is loaded.
        rect.moveTopLeft(imageListWidget_->viewport()->mapTo(viewport, rect.topLeft()));
        if (rect.intersects(view))
            LoadThumbnail(item->file);
    }
}

// Gets one thumbnail from the shared pool or the server. Files with owner -1, files that are not
// of type 2 or 3 and files without an address are passed over.
void NoteWidget::LoadThumbnail(const file_info& file)
{
    if (file.owner == -1 || (file.type != 2 && file.type != 3))
        return;
    const QString address = PixPool::ImageUrl(file.thumbnail.host, file.thumbnail.path, 500);
    if (address.isEmpty())
        return;
    PixPool* pool = PixPool::Instance();
    if (pool->Contains(address)) {
        thumbnails_.insert(file.id, pool->GetPixmap(address));
        return;
    }
    // Scrolling asks for the same row again and again while its request is under way; the pending
    // mark keeps that to one request.
    if (IsThumbPending(file.id))
        return;
    AddPendingThumb(file.id);
    get_thumb_file_Arg arg;
    arg.requestUrl = address;
    arg.file = file;
    // No reply will come for a request that did not start, so its mark is taken back to let a
    // later scroll try again.
    if (!api_.get_thumb_file(arg, this, &NoteWidget::OnThumbnailFinished))
        RemovePendingThumb(file.id);
}

void NoteWidget::AddPendingThumb(const QString& id)
{
    pendingThumbs_.append(id);
}

bool NoteWidget::IsThumbPending(const QString& id) const
{
    return pendingThumbs_.lastIndexOf(id) >= 0;
}

void NoteWidget::RemovePendingThumb(const QString& id)
{
    // One removal is enough: LoadThumbnail adds an id just when it is not in the list.
    pendingThumbs_.removeOne(id);
}

void NoteWidget::OnThumbnailFinished(void* userData, get_thumb_file_Ret* ret)
{
    auto* self = static_cast<NoteWidget*>(userData);
    const QString id = ret->arg.file.id;
    const QString address = ret->arg.requestUrl;
    // A cancelled fetch is no answer: its mark goes, so the row may ask again.
    self->RemovePendingThumb(id);
    if (ret->result == 6)
        return;
    if (ret->result == 0) {
        QPixmap pixmap;
        // Data that cannot be decoded leaves nothing stored, so the row asks again the next time
        // it is scrolled into view.
        if (!pixmap.loadFromData(ret->imageData))
            return;
        PixPool::Instance()->AddPixmap(address, pixmap, true, true);
        self->thumbnails_.insert(id, pixmap);
    } else {
        // Other failures store the grey square under the address and the id, which ends further
        // requests for this row.
        PixPool::Instance()->AddPixmap(address, self->thumbPlaceholder_, false, true);
        self->thumbnails_.insert(id, self->thumbPlaceholder_);
    }
    self->imageListWidget_->viewport()->update();
}

// Opens the viewer on the clicked picture with the note's other pictures at hand. The row counts
// pictures, not files, so the list is filtered again just as in FillFiles: with files of type 1, 2
// and 3, row 1 is the third file.
void NoteWidget::OnImageClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const int row = imageListWidget_->row(item);
    QVector<file_info> media;
    for (const file_info& f : qAsConst(note_.files))
        if (f.type == 2 || f.type == 3)
            media.append(f);
    if (row < 0 || row >= media.size())
        return;
    if (imageViewer_)
        imageViewer_->close();
    // Has no parent, so it is an independent window; closeEvent closes it together with the note.
    auto* viewer = new FeedImageViewer();
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    imageViewer_ = viewer;
    viewer->SetFiles(note_.team, media, media.at(row));
    viewer->show();
}

// Sends the note and file ids and no file data. The outcome is reported in OnSaveToDriveFinished.
void NoteWidget::OnSaveCloudFiles(QVector<file_info>& files)
{
    post_storage_files_Arg arg;
    arg.team = note_.team;
    storage_note_ref_info ref;
    ref.note = note_.note;
    for (const file_info& f : files)
        ref.ids.append(f.id);
    arg.notes.append(ref);
    if (!api_.post_storage_files(arg, this, &NoteWidget::OnSaveToDriveFinished))
        MsgBox::Information(this, appName(), tr("An error occurred while communicating with the server."));
}

void NoteWidget::OnSaveToDriveFinished(void* userData, post_storage_files_Ret* ret)
{
    auto* self = static_cast<NoteWidget*>(userData);
    const QString drive = tr("My Drive");
    switch (ret->result) {
    case 0:
        MsgBox::InformationWithIcon(self, appName(), tr("It was saved to %0.").arg(drive), QMessageBox::Ok,
                                    QMessageBox::NoButton, QPixmap());
        break;
    case 9:
        MsgBox::Information(self, appName(), tr("You can not save due to insufficient %0 space.").arg(drive));
        break;
    // A cancelled request, as in OnThumbnailFinished, so there is nothing to tell the user.
    case 6:
        break;
    default:
        MsgBox::Information(self, appName(), tr("It failed to save it to %0.").arg(drive));
        break;
    }
}

// ---------------------------------------------------------------- links, tags, vote

void NoteWidget::OnUserProfileClicked()
{
    Header()->ShowProfile(this, note_.team, note_.user, 0);
}

void NoteWidget::OnContentsAnchorClicked(const QUrl& link)
{
    OpenUrl(link.toString());
}

void NoteWidget::OnTagClicked(const TagRange& tag)
{
    // Both kinds of mention carry a user id and open a profile, whereas a feed tag carries a post
    // number and opens the post.
    if (tag.kind == TagRange::MemberMention || tag.kind == TagRange::OtherMention)
        Header()->ShowProfile(this, note_.team, qint64(tag.id), 0);
    else if (tag.kind == TagRange::FeedTag)
        Header()->ShowFeedPage(qint64(tag.id), 0, false);
}

void NoteWidget::ShowFeedToolTip(const QPoint& pos, const QString& text)
{
    lastToolTip_ = text;
    // Shown as text by the throttled tip itself.
    ShowToolTipThrottled(pos, text);
}

// Shows a summary of the post under the pointer. The last summary is cached with its number, so
// moving about on one tag does not ask the server each time; moving onto another kind of tag hides
// the tip.
void NoteWidget::OnTagOver(const QPoint& pos, const TagRange& tag)
{
    if (tag.kind != TagRange::FeedTag) {
        QToolTip::hideText();
        return;
    }
    // One request at a time: tags passed over while it runs ask for nothing.
    if (feedSummaryPending_)
        return;
    if (qint64(tag.id) == cachedFeedNumber_ && !cachedFeedSummary_.isEmpty()) {
        ShowFeedToolTip(pos, cachedFeedSummary_);
        return;
    }
    get_feed_summary_Arg arg;
    arg.feed = qint64(tag.id);
    // The position travels with the request and comes back in the reply, so the tip appears at the
    // tag it was asked for.
    arg.viewPos = pos;
    // Stays false when the request cannot start, so the next move over a tag may try again.
    feedSummaryPending_ = api_.get_feed_summary(arg, this, &NoteWidget::OnFeedSummaryFinished);
}

void NoteWidget::OnFeedSummaryFinished(void* userData, get_feed_summary_Ret* ret)
{
    auto* self = static_cast<NoteWidget*>(userData);
    // Whatever the answer, it is one: a failure or a time-out must not
    // keep every later tag without its tool tip.
    self->feedSummaryPending_ = false;
    const QPoint pos = ret->arg.viewPos;
    const qint64 feed = ret->arg.feed;
    switch (ret->result) {
    case 0: {
        const QPointer<NoteWidget> guard(self);
        const get_feed_summary_Ret copy = *ret;
        TeamPool::LoadContext context;
        context.receiver = self;
        TeamPool::instance()->LoadUsers(quint64(ret->team), { quint64(ret->user) }, context,
                                        [guard, copy, pos, feed](TeamPool::LoadContext&) {
                                            if (!guard)
                                                return;
                                            // The text is made after the users have loaded, since
                                            // it names the author of the post. Text and number are
                                            // set together, because OnTagOver trusts the cache by
                                            // comparing the number.
                                            guard->cachedFeedSummary_ = Header()->UserDisplayText(copy);
                                            guard->cachedFeedNumber_ = feed;
                                            guard->ShowFeedToolTip(pos, guard->cachedFeedSummary_);
                                        });
        break;
    }
    case 403:
        self->ShowFeedToolTip(pos, tr("You do not have permission."));
        break;
    case 404:
        // A deleted post is cached like a summary and not asked for again while it is the last tag
        // looked at. A refusal is not cached, so it is asked for afresh on the next move.
        self->cachedFeedSummary_ = tr("the post was deleted.");
        self->cachedFeedNumber_ = feed;
        self->ShowFeedToolTip(pos, self->cachedFeedSummary_);
        break;
    default:
        break;
    }
}

// Shows the vote part of the note. Status NO has no button, END leads to the result, and any other
// status leads to the ballot.
void NoteWidget::ShowVoteBox()
{
    boxInfoWidget_->show();
    const QString& status = note_.vote.status;
    if (status == QLatin1String("NO")) {
        showVoteButton_->hide();
    } else {
        showVoteButton_->setText(status == QLatin1String("END") ? tr("Check vote result") : tr("Go to vote"));
        showVoteButton_->show();
    }
    voteBoxInfoWidget_->SetVoteInfo(note_.vote);
}

void NoteWidget::OnShowVote()
{
    Header()->ShowVote(note_.vote);
}

QString NoteWidget::SourceLine() const
{
    TeamPool* pool = TeamPool::instance();
    const user_info& who = pool->GetUser(quint64(note_.team), quint64(note_.user));
    const QString org = pool->GetTeamOrDepartmentName(quint64(note_.team), quint64(who.department_index));
    // Gives a line such as "Source: [Note] name_department". Passing the four texts in one arg()
    // call fills them in together, so a percent sign and digit inside a name is not taken for a
    // placeholder.
    return QStringLiteral("%0: [%1] %2_%3").arg(tr("Source"), tr("Note"), who.name, org);
}

// Opens a new schedule entry with the selected text as its title and the note named as its source.
// The last argument is false when a sourceRunner is set; the returned dialog then goes to that
// runner. RegisterTodoFromText works the same way.
void NoteWidget::RegisterScheduleFromText(const QString& text)
{
    schedule_info entry;
    entry.title = text;
    entry.description = SourceLine();
    QDialog* dialog = Header()->ShowNewScheduleDlg(this, note_.team, entry, !sourceRunner);
    if (dialog && sourceRunner)
        sourceRunner(dialog, entry.title, entry.description);
}

void NoteWidget::RegisterTodoFromText(const QString& text)
{
    todo_info entry;
    entry.title = text;
    entry.describe = SourceLine();
    QDialog* dialog = Header()->ShowNewTodoDlg(this, note_.team, entry, !sourceRunner);
    if (dialog && sourceRunner)
        sourceRunner(dialog, entry.title, entry.describe);
}

// ---------------------------------------------------------------- painting and events

void NoteWidget::PaintProfile()
{
    // Painting on the button is allowed here because eventFilter calls this during the button's
    // own paint event.
    QPainter painter(profile_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const user_info* who = TeamPool::instance()->FindUser(quint64(note_.team), quint64(note_.user), 0);
    QPixmap picture;
    // Looks the picture up under its address at size 80, matching the request made in UpdateView.
    // A null pixmap means it has not been fetched, and the default avatar is drawn instead.
    if (who && !who->profile_image.isEmpty())
        picture = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(who->profile_image, 80));
    DrawRoundPixmap(&painter, profile_->rect(), picture.isNull() ? defaultAvatar_ : picture);
}

void NoteWidget::PaintVoteButton()
{
    // Static, so the two pictures are read from the resources once for all note windows.
    static const QPixmap background
        = ResourcePixmap(QStringLiteral("btn_line_h30.png"), QRect(31, 0, 30, 30));
    static const QPixmap arrowSource
        = ResourcePixmap(QStringLiteral("img_long_arrow.png"), QRect(0, 30, 30, 30));
    const QPixmap arrow = ShrinkPixmapToFit(arrowSource, QSize(DpiScaled(15), DpiScaled(15)));
    QPainter painter(showVoteButton_);
    const QRect r = showVoteButton_->rect();
    DrawThreeSlicePixmap(&painter, r, background, DpiScaled(10), 1, DpiScaled(5));
    const QFont font = showVoteButton_->font();
    const int textWidth
        = TextBoundingRect(font, r, Qt::AlignLeft | Qt::AlignVCenter, showVoteButton_->text()).width();
    // Centres arrow, gap and text as one group. At scale 1 the button is 130 wide with its centre
    // at 64; with an arrow of 15 and a text of 80 the group is 101 wide, half of it 50, so the
    // arrow starts at 14 and the text at 34.
    const int left = r.center().x() - (DpiScaled(5) + textWidth + arrow.width() + 1) / 2;
    const int top = r.center().y() + DpiScaled(2) - arrow.height() / 2;
    painter.drawPixmap(left, top, arrow);
    const QRect text(QPoint(left + arrow.width() + DpiScaled(5), r.top()), r.bottomRight());
    DrawTextInRectWithFont(&painter, text, Qt::AlignLeft | Qt::AlignVCenter, showVoteButton_->text(), font,
                           Qt::black, false, false);
}

// Takes over the painting of the two buttons. Returning true keeps their own paint code from
// running, which would draw over the result.
bool NoteWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (watched == profile_) {
            PaintProfile();
            return true;
        }
        if (watched == showVoteButton_) {
            PaintVoteButton();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool NoteWidget::event(QEvent* event)
{
    // Loads a note that was set without a request, as SetNoteSummary does, once its window becomes
    // active. After LoadNote has started a request this no longer happens, so switching between
    // windows does not reload the note.
    if (event->type() == QEvent::WindowActivate && !noteRequested_ && note_.note != 0)
        LoadNote(note_.note);
    // Tracks the place of visible note windows only. A pane is no window, and the sizes set while
    // building a hidden one must not replace a place the user chose.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isWindow() && isVisible())
        lastRect_ = geometry();
    return QDialog::event(event);
}

void NoteWidget::timerEvent(QTimerEvent* event)
{
    QDialog::timerEvent(event);
}

// Title, recipient rows, text height and both lists depend on the width, so each is worked out
// anew, after the base class has handled the event.
void NoteWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    UpdateTitle();
    UpdateToRow();
    UpdateCcRow();
    UpdateBccRow();
    FitContentsHeight();
    FitImageStrip();
    FitFileList();
}

void NoteWidget::closeEvent(QCloseEvent* event)
{
    // The backup dialog and the picture viewer belong to this note and are closed along with it.
    if (backupDialog_)
        backupDialog_->close();
    if (imageViewer_)
        imageViewer_->close();
    backupDialog_ = nullptr;
    imageViewer_ = nullptr;
    // A real window leaves its geometry for the next one to open. A pane does not, as its size is
    // decided by the window around it.
    if (isWindow()) {
        lastGeometry_ = saveGeometry();
        lastRect_ = QRect();
    }
    QDialog::closeEvent(event);
}

void NoteWidget::showEvent(QShowEvent* event)
{
    // firstShown_ turns true after the first show, so the menu style and the position are set
    // once; hiding and showing the window again leaves it where the user put it.
    if (!firstShown_) {
        SetMenuStyle(this);
        if (isMinimized())
            QApplication::alert(this);
        if (isWindow())
            positioner_->Position(lastGeometry_);
        firstShown_ = true;
    }
    QDialog::showEvent(event);
}
