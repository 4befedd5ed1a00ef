/*
 * Shows one colleague's profile, with photo and action buttons on the left and rows of fields on
 * the right, varied by the customer edition. The constructor fills record_ from the team pool; the
 * first show draws it and asks the server, and a reply with a user is stored in the pool, shown
 * and broadcast. UpdateView writes record_ and custom_ into the labels and runs again on each
 * resize, because texts are cut to the label widths. FitInfoHeight and FitActionButtons size the
 * dialog to the rows and buttons shown. Button clicks are mostly passed on to the program's
 * header.
 */
#include "people/ProfileDlg.h"

#include "api/records/team_records.h"
#include "app/AppConfig.h"
#include "app/CustomData.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "chat/chat_start_param.h"
#include "common/DateTexts.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/ServiceText.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "image/ProfileImageViewer.h"
#include "org/DepartmentDlg.h"
#include "org/TeamPool.h"
#include "people/ProfileCaptions.h"
#include "people/UserBirthday.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The picture size asked of the pool, used by both RequestPhoto and Photo so that the key looked
// up names what was asked for. kPhotoSide is the side it is drawn at, before scaling.
constexpr int kPhotoSize = 1024;
constexpr int kPhotoSide = 120;
const QColor kFieldFill(242, 242, 242);
const QColor kCaptionColor(80, 80, 80);
constexpr int kKessatalkEdition = 2;
constexpr int kTarvoEdition = 3;
constexpr int kQbEdition = 4;
constexpr int kMorvEdition = 6;
// A click that moves this far (in x and y together) is a selection, no copy.
constexpr int kCopyClickSlack = 20;

// Without a configuration the answer is 0, which none of the edition constants above equals, so
// the rows and captions tied to them stay off.
int edition()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

// The customer's own directory, in the edition that keeps one.
CustomData* directory()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->customType == kKessatalkEdition ? config->CustomData() : nullptr;
}

// Window fills a label's ground and Base that of a text view, so one call serves both kinds of
// value. A label paints its Window colour only with autoFillBackground on.
void SetColours(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, kFieldFill);
    palette.setColor(QPalette::Base, kFieldFill);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Sets the text only when it changed, so a resize that elides nothing new
// leaves the label alone.
void SetElided(QLabel* label, const QString& text)
{
    // The cut depends on the label's width at this moment, so the text has to be set again after
    // each change of width; resizeEvent does that through UpdateView.
    const QString shown = ElidedText(label->font(), text, Qt::ElideRight, label->width());
    if (label->text() != shown)
        SetPlainLabelText(label, shown);
}

void SetBrowserText(ContentsBrowser* view, const QString& text, int margin)
{
    const int width = view->width() - DpiScaled(3);
    const QString shown = ElidedText(view->font(), text, Qt::ElideRight, qMax(0, width));
    if (view->toPlainText() != shown) {
        // The text goes in as plain text, so markup in a colleague's message is shown and not
        // interpreted. Emoji pictures and links follow, because setPlainText would throw them
        // away.
        view->document()->setDocumentMargin(DpiScaled(margin));
        view->setPlainText(shown);
        InsertEmojiImages(view->document(), 13, 13);
        LinkifyDocumentUrls(view->document());
    }
    view->setToolTip(shown != text ? PlainToolTip(text) : QString());
}

} // namespace

// The order matters: SetupForm makes the widgets that the rest hides or shows,
// ScaleWidgetTreeForDpi then enlarges the finished form, and the two Fit methods measure it in
// scaled pixels last. No request for the user is sent here; that waits for the first show.
ProfileDlg::ProfileDlg(qint64 team, qint64 user, qint64 department, QWidget* parent)
    : QDialog(parent), team_(team), user_(user), department_(department)
{
    SetupForm();
    const user_info* cached
        = TeamPool::instance()->FindUser(quint64(team), quint64(user), quint64(department));
    if (cached) {
        record_ = *cached;
    } else {
        record_.teamIndex = team;
        record_.index = user;
        record_.organization_index = department;
    }

    // These stay hidden until a record has been taken: SetUserRecord shows the buttons that apply,
    // and UpdateCallButtons the call row.
    for (QWidget* w :
         std::initializer_list<QWidget*> { chattingButton_, editButton_, noteButton_, personalButton_,
                                           videoMeetingButton_, callButtonWidget_ })
        w->hide();
    const QVector<QLabel*> directoryLabels = DirectoryLabels();
    const QVector<QLabel*> directoryValues = DirectoryValues();
    for (int i = 0; i < directoryLabels.size(); ++i) {
        // The customer's directory rows; the client managers' only for a
        // client's employee, once the directory says so.
        const bool shown = edition() == kKessatalkEdition && i < 5;
        directoryLabels.at(i)->setVisible(shown);
        directoryValues.at(i)->setVisible(shown);
    }
    // The status row shows once a record holds a status (never in the
    // Kessatalk edition, whose directory rows stand in its place).
    statusLabel_->hide();
    statusValue_->hide();
    const AppConfig* config = AppConfig::instance();
    if (config && config->birthdayMode == 2) {
        birthdayLabel_->hide();
        birthdayValue_->hide();
    }
    // The responsibilities row belongs to the QB edition; the Tarvo edition
    // shows no job title or position.
    dutyLabel_->setVisible(edition() == kQbEdition);
    dutyValue_->setVisible(edition() == kQbEdition);
    if (edition() == kTarvoEdition) {
        for (QWidget* w : std::initializer_list<QWidget*> { jobTitleLabel_, jobTitleValue_, jobPositionLabel_,
                                                            jobPositionValue_ })
            w->hide();
    }

    // Escape goes through close() and so through closeEvent, which cancels the pending requests.
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QDialog::close);
    addAction(close);

    defaultPhoto_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::Window
                   | Qt::WindowCloseButtonHint);
    title_ = tr("Profile") + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(team)));
    setWindowTitle(title_);
    ScaleWidgetTreeForDpi(this);
    FitInfoHeight();
    FitActionButtons();
}

void ProfileDlg::FitActionButtons()
{
    // Each button as wide as its words need, at least its own 80 pixels; the
    // left pane, and the dialog with it, widen by what a row of the buttons
    // shown takes beyond the pane's room (the Morv edition's fourth button,
    // a caption longer in one language than in another).
    const int pane = DpiScaled(260);
    // The left and right margins of 10 each that SetupForm gives the pane's layout.
    const int margins = DpiScaled(20);
    int widest = 0;
    for (QWidget* row : { buttonWidget_, callButtonWidget_ }) {
        int taken = 0;
        for (QSkinButton* button : row->findChildren<QSkinButton*>()) {
            // At scale 1 a caption 90 wide needs 98 pixels, 18 more than the button has; the
            // picture moves right by half of that, from 25 to 34, and stays centred. A second run
            // with the same caption finds the width right and moves nothing.
            const int needed = qMax(
                DpiScaled(80), QFontMetrics(button->font()).horizontalAdvance(button->text()) + DpiScaled(8));
            if (needed != button->width()) {
                button->imagePos.rx() += (needed - button->width()) / 2;
                button->setFixedWidth(needed);
                // A call button sits in a cell of its own size.
                if (button->parentWidget() != row)
                    button->parentWidget()->setFixedWidth(needed);
            }
            // isHidden reads the button's own flag and so works before the dialog is on the
            // screen, when isVisible would be false for each of them.
            if (!button->isHidden())
                taken += needed;
        }
        if (!row->isHidden())
            widest = qMax(widest, taken);
    }
    // At scale 1 four buttons of 80 take 320, which makes the pane 340 and the dialog's minimum
    // 650 + 80 = 730. Three take 240 and just fill the pane's 260.
    const int width = qMax(pane, widest + margins);
    leftWidget_->setFixedWidth(width);
    setMinimumWidth(DpiScaled(650) + width - pane);
    // Widened once shown (the record came in after): still whole on the
    // screen, which wins over the minimum.
    if (isVisible())
        FitWindowToScreen(this);
}

// The order is shared with DirectoryLabels and with the texts in UpdateView, which are paired by
// index. The constructor also counts on the two manager rows standing last, at 5 and 6. A new row
// has to go into all three lists.
QVector<QLabel*> ProfileDlg::DirectoryValues() const
{
    return { absenceValue_,  supporterValue_,    supporterRankValue_, supporterHotlineValue_,
             workTypeValue_, personChargeValue_, opChargeValue_ };
}

QVector<QLabel*> ProfileDlg::DirectoryLabels() const
{
    return { absenceLabel_,  supporterLabel_,    supporterRankLabel_, supporterHotlineLabel_,
             workTypeLabel_, personChargeLabel_, opChargeLabel_ };
}

// In unscaled pixels, and a floor only: FitInfoHeight goes above it when the rows need more.
int ProfileDlg::InfoHeight()
{
    return edition() == kTarvoEdition ? 180 : 210;
}

void ProfileDlg::FitInfoHeight()
{
    // Every row shown fits: the grid's own height, and the dialog grows by
    // what the rows take beyond the edition's layout.
    const int rows = infoWidget_->layout()->sizeHint().height();
    // Outside the Tarvo edition and at scale 1, rows needing 262 give a dialog of 150 + 262 = 412;
    // rows needing 190 are raised to 210 and give 360.
    const int grown = qMax(rows, DpiScaled(InfoHeight()));
    infoWidget_->setFixedHeight(grown);
    const int height = DpiScaled(150) + grown;
    // Equal limits pin the height while the width stays free. They are set before resize, which is
    // bound by them.
    setMinimumHeight(height);
    setMaximumHeight(height);
    resize(width(), height);
    if (isVisible())
        FitWindowToScreen(this);
}

// Takes the directory's current entry for the user and redraws with it; without a directory
// nothing happens. It can run more than once, before and after the entry has come in.
void ProfileDlg::KessatalkRefresh()
{
    CustomData* data = directory();
    if (!data)
        return;
    custom_ = data->FindUser(team_, user_);
    const bool managers = !custom_.id.isEmpty() && custom_.hasManager;
    // Hidden while the entry names a manager, or shown while it does not: either way the rows are
    // about to switch and the height must follow. This is read before setVisible, which would hide
    // the difference.
    const bool changed = personChargeLabel_->isHidden() == managers;
    for (QWidget* w : std::initializer_list<QWidget*> { personChargeLabel_, personChargeValue_,
                                                        opChargeLabel_, opChargeValue_ })
        w->setVisible(managers);
    if (changed)
        FitInfoHeight();
    UpdateView();
    UpdateCallButtons();
}

// Calls are offered only with click-to-call switched on, for a known user other than oneself, and
// only in the Kessatalk and QB editions; elsewhere both flags stay false and the row is hidden.
void ProfileDlg::UpdateCallButtons()
{
    const AppConfig* config = AppConfig::instance();
    CustomData* data = directory();
    bool hotline = false;
    bool mobile = false;
    if (config && config->useClickToCall && record_.index != 0 && !Header()->IsMyUserId(user_)) {
        if (data) {
            // A call rings from the own extension: without one there is none.
            if (!data->FindUser(team_, Header()->MyUserId()).hotline.isEmpty()) {
                hotline = !custom_.hotline.isEmpty() || !record_.phone.isEmpty();
                mobile = !custom_.mobile.isEmpty() || !record_.mobile.isEmpty();
            }
        } else if (edition() == kQbEdition) {
            // The click-to-call program dials the numbers of the record.
            hotline = !record_.phone.isEmpty();
            mobile = !record_.mobile.isEmpty();
        }
    }
    callHotLineButton_->setVisible(hotline);
    callMobileButton_->setVisible(mobile);
    callButtonWidget_->setVisible(hotline || mobile);
    // The gap above the call row goes with it.
    callGap_->changeSize(20, hotline || mobile ? DpiScaled(20) : 0, QSizePolicy::Minimum,
                         QSizePolicy::Preferred);
    // A spacer's changeSize takes effect only once its layout is invalidated.
    leftWidget_->layout()->invalidate();
    FitActionButtons();
}

void ProfileDlg::OnCallHotline()
{
    Call(false);
}

void ProfileDlg::OnCallMobile()
{
    Call(true);
}

void ProfileDlg::Call(bool mobile)
{
    const AppConfig* config = AppConfig::instance();
    // The question runs its own event loop, in which this dialog can be destroyed. The guard is
    // therefore tested before any member is read.
    QPointer<ProfileDlg> guard(this);
    const int answer = MsgBox::Question(this, config ? config->ApplicationName() : QString(),
                                        tr("Are you sure you want to call %0?").arg(record_.name),
                                        QMessageBox::Yes | QMessageBox::No);
    if (!guard || answer != QMessageBox::Yes)
        return;
    // The organisation's calls: the edition's own service rings both ends.
    if (mobile)
        DepartmentDlg::CallMobile(team_, user_, department_);
    else
        DepartmentDlg::CallHotline(team_, user_, department_);
}

ProfileDlg::~ProfileDlg() = default;

QSkinButton* ProfileDlg::ActionButton(QWidget* row, int stripTop, const QString& text)
{
    auto* button = new QSkinButton(text, row);
    button->setFixedSize(80, 70);
    // Push buttons in a dialog are auto-default otherwise, and Return could press one.
    button->setAutoDefault(false);
    button->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_profile.png"),
                                         QRect(QPoint(0, stripTop), QPoint(122, stripTop + 29))),
                          false);
    button->imageSize = QSize(30, 30);
    button->imagePos = QPoint(25, 2);
    button->textPos = QPoint(0, 13);
    button->textColor = Qt::black;
    button->disabledTextColor = Qt::gray;
    button->SetFontBold(false);
    row->layout()->addWidget(button);
    return button;
}

// Adds a caption and a selectable value as one grid row, returning the value and passing the
// caption out through captionOut, which must not be null. The caption also joins captions_, whose
// widths SetupForm evens out once the rows are made.
QLabel* ProfileDlg::AddRow(int row, const QString& caption, QLabel** captionOut)
{
    auto* grid = static_cast<QGridLayout*>(infoWidget_->layout());
    auto* label = new QLabel(caption, infoWidget_);
    label->setFixedSize(80, 20);
    SetWidgetFont(label, 8, false, false);
    SetColours(label, kCaptionColor);
    captions_ << label;
    auto* value = new QLabel(infoWidget_);
    value->setFixedHeight(20);
    value->setIndent(3);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without tracking, moves arrive only while a button is down, and eventFilter could not change
    // the cursor on hover.
    value->setMouseTracking(true);
    SetWidgetFont(value, 9, false, false);
    SetColours(value, Qt::black);
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    *captionOut = label;
    return value;
}

// Like AddRow, but the value is a text view, so that it can hold emoji pictures and clickable
// links.
ContentsBrowser* ProfileDlg::AddBrowserRow(int row, const QString& caption, QLabel** captionOut)
{
    auto* grid = static_cast<QGridLayout*>(infoWidget_->layout());
    auto* label = new QLabel(caption, infoWidget_);
    label->setFixedSize(80, 20);
    SetWidgetFont(label, 8, false, false);
    SetColours(label, kCaptionColor);
    captions_ << label;
    auto* value = new ContentsBrowser(infoWidget_);
    value->setFixedHeight(20);
    value->setFrameShape(QFrame::NoFrame);
    value->setMouseTracking(true);
    SetWidgetFont(value, 9, false, false);
    SetColours(value, Qt::black);
    // The view's font carries the text scale already: scaling the document
    // again would set these two rows larger than the others and cut them.
    value->document()->setDefaultFont(value->font());
    // Links open only through the program's gate, which refuses local schemes.
    connect(value, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { OpenUrl(url.toString()); });
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    *captionOut = label;
    return value;
}

// Widget sizes here are unscaled; the constructor scales the finished tree. The method may use
// user_ and the edition but not the record, since it runs before record_ is filled.
void ProfileDlg::SetupForm()
{
    setObjectName(QStringLiteral("ProfileDlg"));
    resize(650, 450);
    setMinimumSize(650, 450);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    leftWidget_ = new QWidget(this);
    leftWidget_->setFixedWidth(260);
    auto* left = new QVBoxLayout(leftWidget_);
    // The gaps between the photo and the button rows narrow where the screen
    // is short, before the rows run into each other.
    left->setSpacing(0);
    left->setContentsMargins(10, 20, 10, 20);
    const auto gap
        = [] { return new QSpacerItem(20, DpiScaled(20), QSizePolicy::Minimum, QSizePolicy::Preferred); };
    // This spacer and its twin at the bottom share the spare height, which keeps the photo and
    // buttons in the middle.
    left->addItem(new QSpacerItem(20, 70 + DpiScaled(20), QSizePolicy::Minimum, QSizePolicy::Expanding));
    imageWidget_ = new QWidget(leftWidget_);
    imageWidget_->setFixedHeight(120);
    imageWidget_->setMouseTracking(true);
    // A plain widget: eventFilter paints the photo on it and handles its mouse.
    imageWidget_->installEventFilter(this);
    left->addWidget(imageWidget_);
    left->addItem(gap());
    buttonWidget_ = new QWidget(leftWidget_);
    buttonWidget_->setFixedHeight(70);
    auto* buttons = new QHBoxLayout(buttonWidget_);
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    chattingButton_ = ActionButton(buttonWidget_, 31, ChatButtonText(Header()->IsMyUserId(user_)));
    editButton_ = ActionButton(buttonWidget_, 0, tr("Profile Settings"));
    noteButton_ = ActionButton(buttonWidget_, 62, tr("Note"));
    personalButton_ = ActionButton(buttonWidget_, 155, tr("PersonalPage"));
    videoMeetingButton_ = ActionButton(buttonWidget_, 186, tr("Video conference"));
    connect(chattingButton_, &QPushButton::clicked, this, &ProfileDlg::OnChattingButtonClicked);
    connect(editButton_, &QPushButton::clicked, this, &ProfileDlg::OnEditButtonClicked);
    connect(noteButton_, &QPushButton::clicked, this, &ProfileDlg::OnNoteButtonClicked);
    connect(personalButton_, &QPushButton::clicked, this, &ProfileDlg::OnPersonalButtonClicked);
    connect(videoMeetingButton_, &QPushButton::clicked, this, &ProfileDlg::OnVideoMeetingButtonClicked);
    left->addWidget(buttonWidget_);
    // Kept because UpdateCallButtons shrinks this gap to nothing when the row below it is hidden.
    // The layout owns the spacer.
    callGap_ = gap();
    left->addItem(callGap_);
    callButtonWidget_ = new QWidget(leftWidget_);
    callButtonWidget_->setFixedHeight(70);
    auto* calls = new QHBoxLayout(callButtonWidget_);
    calls->setSpacing(0);
    calls->setContentsMargins(0, 0, 0, 0);
    // Each call button gets a cell of its own that stays when the button is hidden, so a lone Call
    // Mobile button keeps its place on the right.
    const auto callCell = [this, calls](int stripTop, const QString& text) {
        auto* cell = new QWidget(callButtonWidget_);
        cell->setFixedSize(80, 70);
        auto* inside = new QHBoxLayout(cell);
        inside->setContentsMargins(0, 0, 0, 0);
        calls->addWidget(cell);
        return ActionButton(cell, stripTop, text);
    };
    callHotLineButton_ = callCell(93, tr("Call Hotline"));
    callMobileButton_ = callCell(124, tr("Call Mobile"));
    connect(callHotLineButton_, &QPushButton::clicked, this, &ProfileDlg::OnCallHotline);
    connect(callMobileButton_, &QPushButton::clicked, this, &ProfileDlg::OnCallMobile);
    left->addWidget(callButtonWidget_);
    left->addItem(new QSpacerItem(20, 70 + DpiScaled(20), QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(leftWidget_);

    rightWidget_ = new QWidget(this);
    rightWidget_->installEventFilter(this);
    auto* right = new QVBoxLayout(rightWidget_);
    right->setSpacing(0);
    right->setContentsMargins(20, 20, 10, 20);
    nameLabel_ = new QLabel(rightWidget_);
    SetTextColor(nameLabel_, DefaultTextColor);
    nameLabel_->setFixedHeight(30);
    // As wide as the pane gives it, the name elided to that (on each of its
    // resizes): its whole words do not widen the dialog past a small
    // screen beside an edition's wide row of buttons.
    nameLabel_->setMinimumWidth(1);
    nameLabel_->installEventFilter(this);
    nameLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetWidgetFont(nameLabel_, 12, true, false);
    right->addWidget(nameLabel_);
    right->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    infoWidget_ = new QWidget(rightWidget_);
    auto* grid = new QGridLayout(infoWidget_);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    // Row numbers set the order only: 2 and 4 are unused, and a grid row that is empty or wholly
    // hidden takes no height. FitInfoHeight relies on that when it asks the grid for its size.
    dutyValue_ = AddRow(0, tr("Responsibility task"), &dutyLabel_);
    messageValue_ = AddBrowserRow(1, tr("Status message"), &messageLabel_);
    statusValue_ = AddRow(3, tr("Status"), &statusLabel_);
    jobTitleValue_ = AddRow(5, tr("JobTitle"), &jobTitleLabel_);
    jobPositionValue_ = AddRow(6, tr("Position"), &jobPositionLabel_);
    departmentValue_ = AddRow(7, tr("Department"), &departmentLabel_);
    phoneValue_ = AddRow(8, tr("DirectPhone"), &phoneLabel_);
    mobileValue_ = AddRow(9, tr("Mobile phone"), &mobileLabel_);
    emailValue_ = AddRow(10, tr("Email"), &emailLabel_);
    birthdayValue_ = AddRow(11, tr("Birthdate"), &birthdayLabel_);
    etcValue_ = AddBrowserRow(12, tr("Etc"), &etcLabel_);
    absenceValue_ = AddRow(13, tr("Absence"), &absenceLabel_);
    supporterValue_ = AddRow(14, tr("Supporter"), &supporterLabel_);
    supporterRankValue_ = AddRow(15, tr("Supporter rank"), &supporterRankLabel_);
    supporterHotlineValue_ = AddRow(16, tr("Supporter Hotline"), &supporterHotlineLabel_);
    workTypeValue_ = AddRow(17, tr("Work Type"), &workTypeLabel_);
    personChargeValue_ = AddRow(18, tr("Person in charge"), &personChargeLabel_);
    opChargeValue_ = AddRow(19, tr("OP in charge"), &opChargeLabel_);
    // This stands until UpdateView has a directory entry to write over it.
    for (QLabel* value : DirectoryValues())
        SetPlainLabelText(value, tr("Loading..."));
    const std::pair<ProfileCaptions::Row, QLabel*> captions[]
        = { { ProfileCaptions::StatusMessage, messageLabel_ }, { ProfileCaptions::UserStatus, statusLabel_ },
            { ProfileCaptions::JobTitle, jobTitleLabel_ },     { ProfileCaptions::WorkPhone, phoneLabel_ },
            { ProfileCaptions::Birthday, birthdayLabel_ },     { ProfileCaptions::Etc, etcLabel_ } };
    for (const auto& caption : captions)
        ProfileCaptions::Apply(edition(), caption.first, caption.second);
    // After Apply, so that the edition's own names are measured, and while the form is still
    // unscaled, as the width it sets is an unscaled one.
    ProfileCaptions::FitWidth(captions_);
    for (QLabel* value : { statusValue_, jobTitleValue_, jobPositionValue_, departmentValue_, phoneValue_,
                           mobileValue_, emailValue_, birthdayValue_ })
        value->installEventFilter(this);
    // The message row is a text view and not among the filtered labels, so its click comes as a
    // signal.
    if (edition() == kTarvoEdition)
        connect(messageValue_, &ContentsBrowser::sig_TextClicked, this, &ProfileDlg::OnMessageTextClicked);
    infoWidget_->setFixedHeight(210);
    // The rows scroll where the screen is shorter or narrower than they are
    // (a small screen with the text enlarged twice over, an edition's wide
    // row of buttons beside them); on the pane's own ground.
    auto* infoScroll = new QScrollArea(rightWidget_);
    infoScroll->setObjectName(QStringLiteral("infoScrollArea_"));
    infoScroll->setFrameShape(QFrame::NoFrame);
    infoScroll->setWidgetResizable(true);
    infoScroll->setAutoFillBackground(false);
    infoScroll->viewport()->setAutoFillBackground(false);
    infoScroll->setWidget(infoWidget_);
    right->addWidget(infoScroll);
    right->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(rightWidget_);
    // 150 for what surrounds the rows plus the 210 above; FitInfoHeight sets the final height
    // later.
    setMinimumHeight(360);
    setMaximumHeight(360);
    resize(width(), 360);
}

QString ProfileDlg::ChatButtonText(bool self)
{
    if (edition() == kTarvoEdition)
        return tr("Chatting");
    return self ? tr("Chat with me") : tr("OneByOne Talk");
}

// An unknown presence gives an empty string, for which NameText leaves out the brackets.
QString ProfileDlg::PresenceText(int presence)
{
    switch (presence) {
    case 1:
        return tr("Online");
    case 2:
        return tr("Away");
    case 3:
        return tr("Offline");
    case 4:
        return tr("On mobile");
    default:
        return QString();
    }
}

// Built as name, then presence (Tarvo) or account (Morv) in brackets, then the English name:
// "A(Online) - B" in full, plain "A" when the others are empty.
QString ProfileDlg::NameText() const
{
    QString name = record_.name;
    QString beside;
    if (edition() == kTarvoEdition)
        beside = PresenceText(TeamPool::instance()->GetUserStatus(quint64(team_), quint64(user_)));
    else if (edition() == kMorvEdition)
        beside = record_.account;
    // Both values go in with one arg call, so a %1 inside the name is not taken for a place to
    // fill.
    if (!beside.isEmpty())
        name = QStringLiteral("%0(%1)").arg(name, beside);
    if (!extra_.englishName.isEmpty())
        name += QStringLiteral(" - %0").arg(extra_.englishName);
    return name;
}

// Reads record_ rather than the label, whose text may be cut short; the department is the
// exception and gives the text shown. An empty answer means there is nothing to copy, also for
// labels not listed here, such as the name.
QString ProfileDlg::CopyText(const QObject* value) const
{
    if (value == statusValue_)
        return record_.user_status;
    if (value == jobTitleValue_)
        return record_.job_title;
    if (value == jobPositionValue_)
        return record_.position;
    if (value == departmentValue_)
        return departmentValue_->text();
    if (value == phoneValue_)
        return record_.phone;
    if (value == mobileValue_)
        return record_.mobile;
    if (value == emailValue_)
        return record_.email;
    if (value == birthdayValue_)
        return record_.birthday;
    return QString();
}

void ProfileDlg::CopyToClipboard(const QString& text)
{
    QApplication::clipboard()->setText(text);
    Header()->ShowTrayMessage(tr("Notice"), tr("Copied to clipboard."));
}

void ProfileDlg::Refresh()
{
    update();
    // The photo widget is repainted for its presence icon, which eventFilter reads from the pool
    // at each paint.
    imageWidget_->update();
    // The Tarvo edition's name carries the presence.
    UpdateView();
    KessatalkRefresh();
}

// An inactive account outranks its status. The colleague's own message shows only with status
// "approval"; for the other states listed it gives way to the state's name, and an unknown state
// shows nothing.
QString ProfileDlg::StatusMessageText(const user_info& user)
{
    if (!user.is_active)
        return tr("Dormant user");
    if (user.status == QLatin1String("approval"))
        return user.message;
    if (user.status == QLatin1String("waiting"))
        return tr("waiting");
    if (user.status == QLatin1String("block"))
        return tr("block");
    if (user.status == QLatin1String("exit"))
        return tr("exit");
    if (user.status == QLatin1String("deny"))
        return tr("deny");
    return QString();
}

// Mode 0 shows the full date; other modes take month and day alone. In those the year 2000 stands
// in, a leap year, so 29 February is valid while 30 February gives an empty text.
QString ProfileDlg::BirthdayText(const QString& birthday, int birthdayMode)
{
    int year = 0;
    int month = 0;
    int day = 0;
    const bool withYear = birthdayMode == 0;
    if (!ParseUserBirthday(birthday, withYear, &year, &month, &day))
        return QString();
    // A birthday without its year is a month and day of any year, 29
    // February too; a day no calendar has shows nothing.
    const QDate date(withYear ? year : 2000, month, day);
    if (!date.isValid())
        return QString();
    return withYear ? DateText(date) : MonthDayText(date);
}

void ProfileDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!firstShow_)
        return;
    firstShow_ = false;
    // What the constructor found is drawn first, so the rows are filled as far as possible while
    // the request runs.
    UpdateView();
    RequestUser();
    if (CustomData* data = directory()) {
        data->RequestUserInfo(team_, user_);
        KessatalkRefresh();
    }
    Header()->GAnalyticsSendScreen(QStringLiteral("Profile"));
}

void ProfileDlg::RequestUser()
{
    if (team_ == 0 || user_ == 0)
        return;
    get_user_team_Arg arg;
    arg.teamIndex = team_;
    arg.userIndex = user_;
    arg.departmentIndex = department_;
    api_.get_user_team(arg, this, &ProfileDlg::_get_user_team_finished_callback);
}

void ProfileDlg::Fail(const QString& text)
{
    const AppConfig* config = AppConfig::instance();
    MsgBox::Information(this, config ? config->ApplicationName() : QString(), text);
    close();
}

// Three outcomes: an error tells the user and closes; a reply with a user is stored, shown and
// broadcast; a good reply without one (index 0) falls back on the pool's record, and closes the
// dialog if there is none. The dialog arrives as a bare pointer and has to be alive when the reply
// comes; closeEvent cancels requests still open.
void ProfileDlg::_get_user_team_finished_callback(void* dialog, get_user_team_Ret* reply)
{
    auto* self = static_cast<ProfileDlg*>(dialog);
    WriteTraceLog(1, QStringLiteral("ProfileDlg::_get_user_team_finished_callback"),
                  "[result:%d, team:%lld, user:%lld]", reply->result, self->team_, self->user_);
    if (reply->result != 0) {
        self->Fail(reply->result == 403 ? tr("You do not have permission.") : tr("unknown error."));
        return;
    }
    // Parsed before UpdateView, since NameText appends the English name held in extra_.
    ParseUserExtraJson(self->extra_, reply->userInfo.extra);
    TeamPool* pool = TeamPool::instance();
    if (reply->userInfo.index != 0) {
        user_info record = reply->userInfo;
        // The dialog's team is set before the record goes anywhere, so that the pool, this view
        // and the receivers of the broadcast see the same one.
        record.teamIndex = self->team_;
        user_info stored = record;
        pool->AddUser(stored);
        // The presence goes to the pool before UpdateView, because NameText and the photo's icon
        // read it from there.
        pool->SetUserStatus(quint64(self->team_), quint64(record.index), record.pc_status,
                            record.mobile_status);
        self->SetUserRecord(record);
        self->UpdateView();
        self->RequestPhoto();
        self->KessatalkRefresh();
        self->UpdateCallButtons();
        // record still has the birthday as the server sent it; SetUserRecord turned it into
        // display text in record_ alone.
        Header()->EmitProfileChanged(QVector<user_info> { record });
        self->update();
        return;
    }
    const user_info* cached = pool->FindUser(quint64(self->team_), quint64(self->user_), 0);
    if (!cached) {
        self->Fail(tr("You do not have permission."));
        return;
    }
    self->SetUserRecord(*cached);
    self->UpdateView();
    self->RequestPhoto();
    self->KessatalkRefresh();
    self->UpdateCallButtons();
}

// Takes a record over and sets the buttons by it: oneself gets the edit button, others the note
// button if notes are in use, and in the Morv edition the video button too. The birthday is turned
// into display text here, so the record passed in must still have it in stored form. UpdateView
// must follow to show the result.
void ProfileDlg::SetUserRecord(const user_info& record)
{
    record_ = record;
    const AppConfig* config = AppConfig::instance();
    editButton_->show();
    chattingButton_->show();
    noteButton_->setVisible(!config || config->useNote);
    personalButton_->show();
    const bool self = Header()->IsMyUserId(record_.index);
    if (edition() == kMorvEdition && !self)
        videoMeetingButton_->show();
    if (self)
        noteButton_->hide();
    else
        editButton_->hide();
    chattingButton_->setText(ChatButtonText(self));
    // After the captions and visibility are settled, because the widths follow from both.
    FitActionButtons();

    departmentPath_
        = TeamPool::instance()->GetDepartmentPath(quint64(team_), quint64(record_.department_index));
    record_.birthday = BirthdayText(record_.birthday, config ? config->birthdayMode : 0);

    if (record_.status == QLatin1String("approval"))
        return;
    noteButton_->setEnabled(false);
    videoMeetingButton_->setEnabled(false);
    // A blocked user can still be reached through a private room that exists, since the click then
    // opens it and starts nothing new. FindPrivateRoom is asked only when there is a room list.
    // Other statuses, such as "waiting", switch the button off.
    const bool chatOpen = record_.status == QLatin1String("block")
        && (!Header()->GetRoomListDlg() || Header()->FindPrivateRoom(team_, record_.index) != 0);
    chattingButton_->setEnabled(chatOpen);
}

// Writes record_ and custom_ into the labels, cutting texts to the present widths. Resizes call it
// as well as new data, so it must give the same result when repeated.
void ProfileDlg::UpdateView()
{
    if (record_.index == 0)
        return;
    SetElided(nameLabel_, NameText());
    SetBrowserText(messageValue_, StatusMessageText(record_), 3);
    SetElided(jobPositionValue_, record_.position);
    SetElided(jobTitleValue_, record_.job_title);

    const QFont font = departmentValue_->font();
    const QString path = ElidedDepartmentPathText(font, departmentPath_, departmentValue_->width());
    SetPlainLabelText(departmentValue_, path);
    const QString full
        = TeamPool::instance()->GetDepartmentPathText(quint64(team_), quint64(record_.department_index));
    departmentValue_->setToolTip(!path.isEmpty() && path != full ? PlainToolTip(full) : QString());

    // The formatted number is written back, so the number copied is the formatted one, and a
    // repeated run formats its own result again.
    record_.phone = FormatPhoneNumber(record_.phone);
    // The customer's directory adds the extension to the work phone.
    const bool directoryKnows = edition() == kKessatalkEdition && !custom_.id.isEmpty();
    // With extension 201 and no work phone the pattern gives " (Hotline 201)", and trimmed drops
    // the leading space.
    if (directoryKnows && !custom_.hotline.isEmpty())
        SetElided(phoneValue_,
                  QStringLiteral("%0 (%1 %2)").arg(record_.phone, tr("Hotline"), custom_.hotline).trimmed());
    else
        SetElided(phoneValue_, record_.phone);
    record_.mobile = FormatPhoneNumber(record_.mobile);
    SetElided(mobileValue_, record_.mobile);
    SetElided(emailValue_, record_.email);
    SetElided(birthdayValue_, record_.birthday);
    SetBrowserText(etcValue_, record_.etc, 1);
    SetElided(dutyValue_, record_.duty);
    dutyValue_->setToolTip(dutyValue_->text() != record_.duty ? PlainToolTip(record_.duty) : QString());

    if (directoryKnows) {
        const QString texts[]
            = { custom_.absence,      custom_.supporter, custom_.supporterRank, custom_.supporterHotline,
                custom_.workingStyle, custom_.manager,   custom_.managerOp };
        const QVector<QLabel*> values = DirectoryValues();
        // texts has one entry for each label of DirectoryValues, in the same order; a label added
        // there without a text here would read past the array.
        for (int i = 0; i < values.size(); ++i)
            SetElided(values.at(i), texts[i]);
    }

    const AppConfig* config = AppConfig::instance();
    // The Kessatalk edition has its directory's rows in place of the status row.
    const bool status = edition() != kKessatalkEdition
        && ((config && config->useUserStatus) || !record_.user_status.isEmpty());
    // True only when the row has to change. The flags are set before FitInfoHeight, whose resize
    // can lead through resizeEvent back into this method; on that second pass the test is false
    // and the recursion ends.
    if (statusLabel_->isHidden() == status) {
        statusLabel_->setVisible(status);
        statusValue_->setVisible(status);
        FitInfoHeight();
    }
    if (status)
        SetElided(statusValue_, record_.user_status);

    GlobalConfig* global = GlobalConfig::instance();
    // In debug mode the title also carries the ids; it is built from title_, so repeated runs do
    // not pile them up.
    if (global && global->GetDebug())
        setWindowTitle(
            QStringLiteral("%0 - [%1 - %2 - %3]").arg(title_).arg(team_).arg(user_).arg(record_.account));
}

void ProfileDlg::RequestPhoto()
{
    if (!record_.profile_image.isEmpty())
        PixPool::Instance()->RequestProfileThumb(&api_, record_.profile_image, kPhotoSize, imageWidget_);
}

// The one place that says where the photo is, for painting, cursor and click alike. In a widget
// 240 wide at scale 1 it starts at 120 - 60 = 60.
QRect ProfileDlg::PhotoRect() const
{
    const int side = DpiScaled(kPhotoSide);
    return QRect(imageWidget_->width() / 2 - side / 2, 0, side, side);
}

QPixmap ProfileDlg::Photo() const
{
    QPixmap photo;
    if (!record_.profile_image.isEmpty())
        photo = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(record_.profile_image, kPhotoSize),
                                               true);
    return photo.isNull() ? defaultPhoto_ : photo;
}

void ProfileDlg::ShowImageViewer(const QPixmap& photo)
{
    if (imageViewer_)
        return;
    // Without a parent the viewer is a window of its own that this dialog does not delete; it
    // deletes itself on closing.
    auto* viewer = new ProfileImageViewer(nullptr);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    file_info file;
    file.owner = 0;
    file.type = 2;
    file.name = TeamPool::instance()->GetUserName(quint64(team_), quint64(user_));
    viewer->ShowProfileImage(file, photo);
    imageViewer_ = viewer;
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

// Serves widgets that have no class of their own here: the photo and the right pane are painted,
// the name is cut on resize, and the value labels get their cursor and copying. Returning false
// lets the widget still see the event, which text selection in the labels needs.
bool ProfileDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The name elided to the width the pane gives it, each time that changes.
    if (watched == nameLabel_ && event->type() == QEvent::Resize && record_.index != 0) {
        SetElided(nameLabel_, NameText());
        return false;
    }
    if (watched == imageWidget_) {
        switch (event->type()) {
        case QEvent::Paint: {
            QPainter painter(imageWidget_);
            painter.fillRect(imageWidget_->rect(), Qt::white);
            const QRect photo = PhotoRect();
            DrawRoundPixmap(&painter, photo, Photo());
            const int presence = TeamPool::instance()->GetUserStatus(quint64(team_), quint64(user_));
            const int inset = DpiScaled(5);
            DrawPixmapBottomRight(&painter, PixPool::Instance()->StateIcon(presence),
                                  photo.adjusted(inset, inset, -inset, -inset));
            // Returning true ends the paint here; the widget itself draws nothing after it.
            return true;
        }
        case QEvent::MouseMove:
            if (edition() != kTarvoEdition) {
                const auto* move = static_cast<QMouseEvent*>(event);
                imageWidget_->setCursor(PhotoRect().contains(move->pos()) ? Qt::PointingHandCursor
                                                                          : Qt::ArrowCursor);
            }
            break;
        case QEvent::Leave:
            imageWidget_->setCursor(Qt::ArrowCursor);
            break;
        case QEvent::MouseButtonPress:
            // The Tarvo edition's photo is no button.
            if (edition() != kTarvoEdition && PhotoRect().contains(static_cast<QMouseEvent*>(event)->pos()))
                ShowImageViewer(Photo());
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == rightWidget_ && event->type() == QEvent::Paint) {
        QPainter painter(rightWidget_);
        const QRect r = rightWidget_->rect();
        painter.fillRect(r, kFieldFill);
        painter.setPen(LineColor);
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topLeft(), r.topRight());
        return false;
    }
    if (auto* label = qobject_cast<QLabel*>(watched)) {
        switch (event->type()) {
        case QEvent::MouseMove:
            if (label->cursor().shape() == Qt::ArrowCursor)
                label->setCursor(Qt::IBeamCursor);
            break;
        case QEvent::MouseButtonPress:
            // An empty value is not remembered, so releasing the button on it does not count as a
            // click.
            pressedValue_ = CopyText(label).isEmpty() ? nullptr : label;
            // The distance is taken in x and y together: 12 across and 7 down is 19 and still a
            // click, 12 and 8 is 20 and a selection.
            pressPos_ = static_cast<QMouseEvent*>(event)->globalPos();
            break;
        case QEvent::MouseButtonRelease: {
            // A click copies the value; a drag selects part of it.
            const bool click = pressedValue_ == label
                && (static_cast<QMouseEvent*>(event)->globalPos() - pressPos_).manhattanLength()
                    < kCopyClickSlack;
            pressedValue_ = nullptr;
            // Only the Tarvo edition copies on a click; in the others the text can still be
            // selected.
            if (click && edition() == kTarvoEdition)
                CopyToClipboard(CopyText(label));
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ProfileDlg::OnMessageTextClicked()
{
    if (edition() != kTarvoEdition)
        return;
    // The full message is copied, not the text the row shows, which may be cut.
    CopyToClipboard(StatusMessageText(record_));
}

void ProfileDlg::closeEvent(QCloseEvent* event)
{
    // Replies come back to this object through a bare pointer, so open requests are dropped before
    // it can go.
    api_.CancelAllRequests();
    QDialog::closeEvent(event);
}

void ProfileDlg::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter press no default button here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProfileDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(LineColor);
    // One pixel less each way, since drawRect with a thin pen reaches one pixel beyond the
    // rectangle's width and height.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ProfileDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    UpdateView();
}

void ProfileDlg::OnChattingButtonClicked()
{
    // Fetched once at the start, so the event sent after close() needs nothing of the dialog.
    HeaderLink* header = Header();
    if (!header->GetRoomListDlg())
        return;
    if (record_.status == QLatin1String("block")) {
        // A blocked user gets no new talk: the private room is opened if there is one, and
        // otherwise nothing is. The dialog closes in both cases.
        const qint64 room = header->FindPrivateRoom(team_, user_);
        if (room != 0)
            header->OpenRoomById(team_, room, chat_start_param());
    } else {
        header->StartChattingWithUsers(team_, QVector<qint64> { user_ }, chat_start_param());
    }
    close();
    header->GAnalyticsSendEvent(QStringLiteral("04_Profile"), QStringLiteral("0401_Private_Chat_Start"),
                                QStringLiteral("040101_Private_Chat"));
}

void ProfileDlg::OnNoteButtonClicked()
{
    Header()->ShowNewNote(team_, QVector<qint64> { user_ }, {}, {}, 0, nullptr);
    close();
}

void ProfileDlg::OnPersonalButtonClicked()
{
    Header()->ShowPersonalFeed(team_, user_);
    close();
    Header()->GAnalyticsSendEvent(QStringLiteral("04_Profile"), QStringLiteral("0402_View_Posts_Start"),
                                  QStringLiteral("040201_View_Posts"));
}

void ProfileDlg::OnEditButtonClicked()
{
    Header()->ShowProfileEdit(team_);
    close();
}

void ProfileDlg::OnVideoMeetingButtonClicked()
{
    // Without a room list no meeting is started and the dialog stays open.
    if (!Header()->GetRoomListDlg())
        return;
    chat_start_param param;
    param.video_meeting = true;
    Header()->StartChattingWithUsers(team_, QVector<qint64> { user_ }, param);
    close();
}
