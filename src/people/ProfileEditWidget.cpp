/*
 * Builds and runs the form in which users edit their own profile: state message, phones, birthday,
 * status, a free text and the photo. The constructor lays out the widgets and fills them from the
 * record it is given; the first show then asks for a fresh record, whose reply refills the fields,
 * resets the draft guard's starting point and loads the photo. Save gathers the fields into one
 * request and closes the window once the reply reports success. Replies come to static callbacks
 * that get the widget back as a void pointer. The photo is held as a loaded and a shown image, and
 * a save sends the photo according to how they differ.
 */
#include "people/ProfileEditWidget.h"

#include "api/HttpTransfer.h"
#include "api/records/team_records.h"
#include "api/records/user_presence_records.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "common/DateTexts.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/ServiceText.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "customer/user_extra.h"
#include "image/DpiScale.h"
#include "image/ImageCropDlg.h"
#include "image/ImagePickWidget.h"
#include "org/QBClickPhoneMgr.h"
#include "org/TeamPool.h"
#include "people/ProfileCaptions.h"
#include "people/UserBirthday.h"
#include "widgets/ContentsEdit.h"
#include "widgets/ContextEdit.h"
#include "widgets/DraftGuard.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/EmoticonPickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/ToolTipHelpers.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Bounding side of the picture a save uploads, and also the size asked for when the address of the
// profile photo is built.
constexpr int kPhotoSize = 1024;
// Both ends are in the year list. Row 0 of that list is blank, so a year sits at row year -
// kFirstYear + 1; a stored year outside the range selects no row.
constexpr int kFirstYear = 1920;
constexpr int kLastYear = 2050;
constexpr int kTextLimit = 60;
// The customType value that brings the photo menu with its albums, the duty row, the two
// visibility combos and the Clickphone question on saving.
constexpr int kQbEdition = 4;
// Side of one character cell in the picture strip and the size asked for the directory's photos,
// so both kinds reach the album alike.
constexpr int kAlbumPhotoSize = 300;
// Passed anew for each album photo. The photos are fetched in turn, so a slow first one delays the
// second but does not use up its time.
constexpr int kAlbumTimeoutMs = 3000;
const QColor kFieldFill(242, 242, 242);
const QColor kAccent(0, 168, 255);

// Without a config this is 0, which takes the default branch of the constructor's switch and keeps
// the QB parts hidden.
int edition()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

// 0 asks for year, month and day, 1 for month and day, and 2 hides the whole row. A missing config
// counts as 0, the full date.
int birthdayMode()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->birthdayMode : 0;
}

bool useClickToCall()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->useClickToCall;
}

bool useUserStatus()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->useUserStatus;
}

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

// Makes a multi-line text editor behave as a one-line field: fixed height, no wrapping, no scroll
// bars and plain text. The message and the etc field both go through here, so their limit and look
// stay the same.
void SetupSingleLineEdit(ContentsEdit* edit, QWidget* popupParent)
{
    edit->singleLine = true;
    edit->maxLength = kTextLimit;
    edit->setFixedHeight(30);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QTextEdit::NoWrap);
    edit->setAcceptRichText(false);
    edit->viewport()->setCursor(Qt::IBeamCursor);
    edit->SetTagPopupParent(popupParent);
    SetBaseColorAndMargins(edit, kFieldFill, 10, 5, 10, 5);
    edit->SetTextMargins(10, 5, 10, 5);
}

// The cursor goes back to the start so that a text longer than the field shows its beginning; with
// no wrapping and no scroll bars the user would otherwise see just its tail.
void PutContents(ContentsEdit* edit, const QString& text)
{
    edit->SetContentsText(text, nullptr, true);
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    edit->setTextCursor(cursor);
}

} // namespace

// SetupForm comes first because all that follows uses the widgets it creates. Edition and birthday
// mode then hide what does not apply, and this has to precede RefreshView, which skips hidden
// visibility combos. DPI scaling is last so that it meets the finished widget tree.
ProfileEditWidget::ProfileEditWidget(const user_info& user, QWidget* parent) : QWidget(parent)
{
    SetupForm();
    userInfo_ = user;

    deletePixmap_ = ResourcePixmap(QStringLiteral("btn_close.png"));
    const QString change = QStringLiteral("btn_change_photo.png");
    // A QRect made of two corner points includes both, so each cell is 30 by 30: columns 0 to 29,
    // 31 to 60 and 62 to 91, with one column between them. PhotoAreaEvent uses index 0 for the
    // normal look, 1 for hover and 2 for pressed.
    changePixmaps_[0] = ResourcePixmap(change, QRect(QPoint(0, 0), QPoint(29, 29)));
    changePixmaps_[1] = ResourcePixmap(change, QRect(QPoint(31, 0), QPoint(60, 29)));
    changePixmaps_[2] = ResourcePixmap(change, QRect(QPoint(62, 0), QPoint(91, 29)));
    defaultPhoto_ = ResourcePixmap(QStringLiteral("img_profile.png"));

    SetupSingleLineEdit(messageEdit_, this);
    SetupSingleLineEdit(etcEdit_, this);
    messageEdit_->setPlaceholderText(tr("Input state message."));
    for (ContextEdit* edit : { phoneEdit_, mobileEdit_ }) {
        SetLineEditStyle(edit, kFieldFill, 10, 5, 10, 5, kFieldFill);
        // The right to edit is read once, while the form is built. The message and etc fields do
        // not depend on it.
        edit->setEnabled(CanEditProfile());
    }

    // These four have their look drawn from eventFilter instead of from subclasses of their own,
    // so a widget missing from this list would fall back to its own painting.
    for (QWidget* w : { titleWidget_, imageWidget_, static_cast<QWidget*>(closeButton_),
                        static_cast<QWidget*>(saveButton_) })
        w->installEventFilter(this);
    // Without tracking, move events arrive only while a button is held down, and the hover picture
    // and tool tip of the change button would not follow the cursor.
    imageWidget_->setMouseTracking(true);

    const QPixmap emoticon = ResourcePixmap(QStringLiteral("btn_emoticon.png"));
    if (edition() == kQbEdition) {
        emojiButton_->setFixedSize(34, 34);
        emojiButton_->SetSkinPixmap(emoticon, true);
    } else {
        emojiButton_->SetSkinPixmap(emoticon, false);
    }
    emojiButton_->setToolTip(tr("emoji"));
    connect(emojiButton_, &QAbstractButton::clicked, this, &ProfileEditWidget::OnEmojiPick);
    connect(closeButton_, &QAbstractButton::clicked, this, &QWidget::close);
    connect(saveButton_, &QAbstractButton::clicked, this, &ProfileEditWidget::OnSaveButtonClicked);

    const int mode = birthdayMode();
    if (mode == 2)
        birthdayWidget_->hide();
    else if (mode == 1)
        yearCombo_->hide();
    if (!useUserStatus())
        userStatusWidget_->hide();
    // Hiding a visibility combo here does more than remove it from view: RefreshView and
    // FillSaveArg both test isHidden(), so a hidden one is neither filled nor read. The flag
    // belongs to the combo itself and is already right before the window is shown.
    const bool qb = edition() == kQbEdition;
    mobileVisibleCombo_->setVisible(qb);
    emailVisibleCombo_->setVisible(qb);
    dutyWidget_->setVisible(qb);
    const std::pair<ProfileCaptions::Row, QLabel*> captions[] = {
        { ProfileCaptions::StatusMessage, messageLabel_ }, { ProfileCaptions::UserStatus, userStatusLabel_ },
        { ProfileCaptions::JobTitle, jobTitleLabel_ },     { ProfileCaptions::WorkPhone, phoneLabel_ },
        { ProfileCaptions::Birthday, birthdayLabel_ },     { ProfileCaptions::Etc, etcLabel_ }
    };
    for (const auto& caption : captions)
        ProfileCaptions::Apply(edition(), caption.first, caption.second);
    // Has to follow the general placeholder set above, since editions 1 and 3 replace it.
    switch (edition()) {
    case kQbEdition:
        SetupPhotoAlbum();
        break;
    case 1:
        messageEdit_->setPlaceholderText(tr("Input Main business."));
        break;
    case 3:
        messageEdit_->setPlaceholderText(tr("Input Business history."));
        break;
    default:
        break;
    }

    // Comes after the edition's captions are applied, so that the labels are fitted with the texts
    // they will show.
    FitCaptions();

    // A shortcut works only when its action belongs to a widget, which is why the action is added
    // to the window as well as connected.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    // The guard gets a function that takes a snapshot: the texts of the four edits, then the row
    // numbers of the six combos. Refilling a combo can change its row number, so code that does
    // this has to set a new start, as FillUserStatusCombo does.
    draftGuard_ = new DraftGuard(this, [this] {
        QStringList held { messageEdit_->toPlainText(), phoneEdit_->text(), mobileEdit_->text(),
                           etcEdit_->toPlainText() };
        for (const QSkinComboBox* combo : { mobileVisibleCombo_, emailVisibleCombo_, yearCombo_, monthCombo_,
                                            dayCombo_, userStatusCombo_ })
            held << QString::number(combo->currentIndex());
        return held;
    });
    // Both lambdas capture the widget and read its members when they are called, so the team is
    // the one of the record held at that moment, not the one from construction.
    draftGuard_->SetKeptFields(
        QStringLiteral("profile"),
        [this] {
            return QJsonObject { { QStringLiteral("team"), double(userInfo_.teamIndex) } };
        },
        [this] {
            return QList<QWidget*> { messageEdit_, phoneEdit_, mobileEdit_, etcEdit_ };
        });
    // The title bar is painted by hand in the theme's colour and would keep the old colour until
    // its next repaint.
    Header()->OnThemeChanged(this, [this] { titleWidget_->update(); });

    // Extends the title SetupForm has set, so userInfo_ must be in place by now: for a team called
    // Sales the untranslated title reads "Profile Settings [Sales]".
    setWindowTitle(
        windowTitle()
        + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(userInfo_.teamIndex))));
    // The form shows what the given record holds until the fresh one arrives.
    RefreshView();
    ScaleWidgetTreeForDpi(this);
}

// The emoji picker is a window without a parent and would outlive the editor if it were not closed
// here. The cursor is restored in case the editor goes away while a save is still under way.
ProfileEditWidget::~ProfileEditWidget()
{
    CloseEmojiPicker();
    waitCursor_.Restore();
}

// The label is also noted in captions_, the list FitCaptions works on; a caption made in another
// way would miss the common width. The row must already have a layout, which AddRow sees to.
QLabel* ProfileEditWidget::AddCaption(QWidget* row, const QString& text)
{
    auto* label = new QLabel(text, row);
    label->setFixedSize(80, 30);
    SetWidgetFont(label, 9, false, true);
    SetWidgetColors(label, Qt::darkGray, Qt::white);
    row->layout()->addWidget(label);
    captions_ << label;
    return label;
}

void ProfileEditWidget::FitCaptions()
{
    ProfileCaptions::FitWidth(captions_);
}

// Value labels stay out of captions_ and take the width the layout gives them, which is why
// ElideLabels has to cut long texts to the current width.
QLabel* ProfileEditWidget::AddValue(QWidget* row)
{
    auto* label = new QLabel(row);
    label->setFixedHeight(30);
    SetWidgetFont(label, 9, false, true);
    SetWidgetColors(label, Qt::black, Qt::white);
    row->layout()->addWidget(label);
    return label;
}

// The parent needs a layout before this is called, as the row is appended to it; the order of the
// calls in SetupForm is therefore the order of the rows on screen.
QWidget* ProfileEditWidget::AddRow(QWidget* parent, const QString& name)
{
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    parent->layout()->addWidget(row);
    return row;
}

// Creates widgets and layouts only; data and signal connections come later in the constructor.
// From top to bottom there is a fixed title bar, a scroll area that takes the spare height and a
// fixed button bar. The widgets belong to their Qt parents, so nothing here needs deleting by
// hand.
void ProfileEditWidget::SetupForm()
{
    setObjectName(QStringLiteral("ProfileEditWidget"));
    resize(559, 545);
    // Lower where the screen has less room: the form scrolls between the
    // title and Save.
    setMinimumSize(500, 300);
    setWindowTitle(tr("Profile Settings"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(10);
    outer->setContentsMargins(0, 0, 0, 0);

    titleWidget_ = new QWidget(this);
    titleWidget_->setObjectName(QStringLiteral("titleWidget_"));
    titleWidget_->setFixedHeight(40);
    outer->addWidget(titleWidget_);

    auto* formArea = new QScrollArea(this);
    formArea->setObjectName(QStringLiteral("formArea_"));
    formArea->setFrameShape(QFrame::NoFrame);
    formArea->setWidgetResizable(true);
    formArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    formArea->viewport()->setAutoFillBackground(false);
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("formWidget_"));
    // The layout is in place before the form goes into the scroll area; QScrollArea expects that
    // order.
    auto* layout = new QVBoxLayout(form);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    // The scroll area takes ownership of the form, which was created without a parent, and
    // switches its background fill on. Turning the fill off therefore has to wait until after this
    // call.
    formArea->setWidget(form);
    // On the window's own ground (the area would fill the form).
    form->setAutoFillBackground(false);
    outer->addWidget(formArea, 1);

    auto* widget1 = new QWidget(form);
    widget1->setObjectName(QStringLiteral("widget1_"));
    widget1->setFixedHeight(80);
    auto* top = new QHBoxLayout(widget1);
    top->setSpacing(20);
    top->setContentsMargins(20, 0, 20, 0);
    imageWidget_ = new QWidget(widget1);
    imageWidget_->setObjectName(QStringLiteral("imageWidget_"));
    imageWidget_->setFixedSize(80, 80);
    top->addWidget(imageWidget_);
    auto* nameWidget = new QWidget(widget1);
    nameWidget->setObjectName(QStringLiteral("nameWidget_"));
    auto* names = new QVBoxLayout(nameWidget);
    names->setSpacing(6);
    names->setContentsMargins(0, 0, 0, 0);
    nameLabel_ = new QLabel(nameWidget);
    nameLabel_->setObjectName(QStringLiteral("nameLabel_"));
    nameLabel_->setFixedHeight(30);
    SetWidgetFont(nameLabel_, 12, true, true);
    SetWidgetColors(nameLabel_, Qt::black, Qt::white);
    names->addWidget(nameLabel_);
    dutyWidget_ = AddRow(nameWidget, QStringLiteral("dutyWidget_"));
    dutyLabel_ = AddCaption(dutyWidget_, tr("Responsibility task"));
    dutyValue_ = AddValue(dutyWidget_);
    top->addWidget(nameWidget);
    layout->addWidget(widget1);

    auto* widget2 = new QWidget(form);
    widget2->setObjectName(QStringLiteral("widget2_"));
    widget2->setMaximumHeight(340);
    auto* middle = new QHBoxLayout(widget2);
    middle->setSpacing(20);
    middle->setContentsMargins(20, 0, 20, 0);
    defaultLabel_ = new QLabel(widget2);
    defaultLabel_->setObjectName(QStringLiteral("defaultLabel_"));
    defaultLabel_->setFixedWidth(80);
    SetWidgetFont(defaultLabel_, 9, true, true);
    SetWidgetColors(defaultLabel_, kAccent, Qt::white);
    middle->addWidget(defaultLabel_);
    auto* infoWidget = new QWidget(widget2);
    infoWidget->setObjectName(QStringLiteral("infoWidget_"));
    auto* info = new QVBoxLayout(infoWidget);
    info->setSpacing(5);
    info->setContentsMargins(0, 0, 0, 0);

    QWidget* row = AddRow(infoWidget, QStringLiteral("messageWidget_"));
    messageLabel_ = AddCaption(row, tr("Status message"));
    messageEdit_ = new ContentsEdit(row);
    messageEdit_->setObjectName(QStringLiteral("messageEdit_"));
    messageEdit_->setMinimumSize(205, 30);
    // Tab goes on to the next field in both plain fields.
    messageEdit_->setTabChangesFocus(true);
    row->layout()->addWidget(messageEdit_);
    emojiButton_ = new QSkinButton(row);
    emojiButton_->setObjectName(QStringLiteral("emojiButton_"));
    emojiButton_->setFixedSize(16, 16);
    row->layout()->addWidget(emojiButton_);

    userStatusWidget_ = AddRow(infoWidget, QStringLiteral("userStatusWidget_"));
    userStatusLabel_ = AddCaption(userStatusWidget_, tr("Status"));
    userStatusLabel_->setMinimumWidth(80);
    SetWidgetColors(userStatusLabel_, QColor(165, 165, 165), Qt::white);
    userStatusCombo_ = new QSkinComboBox(userStatusWidget_);
    userStatusCombo_->setObjectName(QStringLiteral("userStatusCombo_"));
    userStatusCombo_->setFixedSize(120, 28);
    userStatusWidget_->layout()->addWidget(userStatusCombo_);
    // The cast holds because AddRow gives every row a QHBoxLayout; addStretch is not part of the
    // QLayout that layout() returns. The stretch keeps the combo at the left.
    static_cast<QHBoxLayout*>(userStatusWidget_->layout())->addStretch();

    row = AddRow(infoWidget, QStringLiteral("jobTitleWidget_"));
    jobTitleLabel_ = AddCaption(row, tr("JobTitle"));
    jobTitleValue_ = AddValue(row);
    row = AddRow(infoWidget, QStringLiteral("jobPositionWidget_"));
    jobPositionLabel_ = AddCaption(row, tr("Position"));
    jobPositionValue_ = AddValue(row);
    row = AddRow(infoWidget, QStringLiteral("departmentWidget_"));
    departmentLabel_ = AddCaption(row, tr("Department"));
    departmentValue_ = AddValue(row);

    row = AddRow(infoWidget, QStringLiteral("phoneWidget_"));
    phoneLabel_ = AddCaption(row, tr("Work phone"));
    phoneEdit_ = new ContextEdit(row);
    phoneEdit_->setObjectName(QStringLiteral("phoneEdit_"));
    phoneEdit_->setMinimumHeight(30);
    SetWidgetFont(phoneEdit_, 9, false, true);
    row->layout()->addWidget(phoneEdit_);

    row = AddRow(infoWidget, QStringLiteral("mobileWidget_"));
    mobileLabel_ = AddCaption(row, tr("Mobile phone"));
    mobileEdit_ = new ContextEdit(row);
    mobileEdit_->setObjectName(QStringLiteral("mobileEdit_"));
    mobileEdit_->setMinimumHeight(30);
    SetWidgetFont(mobileEdit_, 9, false, true);
    row->layout()->addWidget(mobileEdit_);
    mobileVisibleCombo_ = new QSkinComboBox(row);
    mobileVisibleCombo_->setObjectName(QStringLiteral("mobileVisibleCombo_"));
    mobileVisibleCombo_->setFixedSize(70, 30);
    row->layout()->addWidget(mobileVisibleCombo_);

    row = AddRow(infoWidget, QStringLiteral("emailWidget_"));
    emailLabel_ = AddCaption(row, tr("Email"));
    emailValue_ = AddValue(row);
    emailVisibleCombo_ = new QSkinComboBox(row);
    emailVisibleCombo_->setObjectName(QStringLiteral("emailVisibleCombo_"));
    emailVisibleCombo_->setFixedSize(70, 30);
    row->layout()->addWidget(emailVisibleCombo_);

    birthdayWidget_ = AddRow(infoWidget, QStringLiteral("birthdayWidget_"));
    birthdayLabel_ = AddCaption(birthdayWidget_, tr("Birthday"));
    // The three combos are created first and put into the layout afterwards, because their order
    // on screen depends on the date pattern.
    yearCombo_ = new QSkinComboBox(birthdayWidget_);
    yearCombo_->setObjectName(QStringLiteral("yearCombo_"));
    yearCombo_->setMinimumSize(90, 28);
    monthCombo_ = new QSkinComboBox(birthdayWidget_);
    monthCombo_->setObjectName(QStringLiteral("monthCombo_"));
    monthCombo_->setMinimumSize(70, 28);
    dayCombo_ = new QSkinComboBox(birthdayWidget_);
    dayCombo_->setObjectName(QStringLiteral("dayCombo_"));
    dayCombo_->setMinimumSize(70, 28);
    // In the date pattern's order ("24 Dec 1990").
    for (const QChar field : DateFieldOrder())
        birthdayWidget_->layout()->addWidget(field == QLatin1Char('y')       ? yearCombo_
                                                 : field == QLatin1Char('M') ? monthCombo_
                                                                             : dayCombo_);
    static_cast<QHBoxLayout*>(birthdayWidget_->layout())->addStretch();

    row = AddRow(infoWidget, QStringLiteral("etcWidget_"));
    etcLabel_ = AddCaption(row, tr("Etc"));
    etcEdit_ = new ContentsEdit(row);
    etcEdit_->setObjectName(QStringLiteral("etcEdit_"));
    etcEdit_->setTabChangesFocus(true);
    row->layout()->addWidget(etcEdit_);
    info->addStretch();
    middle->addWidget(infoWidget);
    layout->addWidget(widget2);
    // Takes up the spare height of a tall window, so the rows stay together at the top.
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* buttonWidget = new QWidget(this);
    buttonWidget->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget->setFixedHeight(40);
    auto* buttons = new QHBoxLayout(buttonWidget);
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    closeButton_ = new QSkinButton(tr("Close"), buttonWidget);
    closeButton_->setObjectName(QStringLiteral("closeButton_"));
    saveButton_ = new QSkinButton(tr("Save"), buttonWidget);
    saveButton_->setObjectName(QStringLiteral("saveButton_"));
    for (QSkinButton* button : { closeButton_, saveButton_ }) {
        button->setFixedHeight(40);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Clicking or tabbing does not move the focus to Close or Save, so the field being edited
        // keeps it.
        button->setFocusPolicy(Qt::NoFocus);
        SetWidgetFont(button, 10, true, false);
        buttons->addWidget(button);
    }
    outer->addWidget(buttonWidget);
}

// Only the first show sends the request. A window can be shown again, for instance after being
// minimized, and a second reply would overwrite what the user has typed by then.
void ProfileEditWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!firstShow_)
        return;
    firstShow_ = false;
    RequestMyUserInfo();
}

// Needs both a team and a user index; with either at 0 the form stays with the record it was
// given. A request that cannot be sent is logged and leaves the form open.
void ProfileEditWidget::RequestMyUserInfo()
{
    if (userInfo_.teamIndex == 0 || userInfo_.index == 0)
        return;
    get_my_user_team_Arg arg;
    arg.teamIndex = userInfo_.teamIndex;
    if (!api_.get_my_user_team(arg, this, &ProfileEditWidget::OnGetMyUserTeam))
        WriteTraceLog(1, QStringLiteral("ProfileEditWidget::RequestMyUserInfo"), "not sent");
}

// The message box is modal, so the window closes after the user has dismissed it. With closeAfter
// false the form stays open and keeps what was typed, which is how a failed save is handled.
void ProfileEditWidget::Fail(const QString& text, bool closeAfter)
{
    MsgBox::Information(this, applicationName(), text, QMessageBox::Ok);
    // Without the record nothing typed here can be saved.
    if (closeAfter) {
        draftGuard_->Release();
        close();
    }
}

// Accepts a result of 0 with exactly one user; anything else shows a message and closes the form.
// The steps after that build on one another: pool first, then the fields, then the guard's new
// start, then the photo.
void ProfileEditWidget::OnGetMyUserTeam(void* window, get_my_user_team_Ret* reply)
{
    auto* self = static_cast<ProfileEditWidget*>(window);
    WriteTraceLog(1, QStringLiteral("ProfileEditWidget::OnGetMyUserTeam"), "[result:%d, users:%d]",
                  reply->result, int(reply->users.size()));
    if (reply->result != 0) {
        self->Fail(reply->result == 403 ? tr("You do not have permission.") : tr("unknown error."), true);
        return;
    }
    if (reply->users.size() != 1) {
        self->Fail(tr("unknown error."), true);
        return;
    }
    user_info record = reply->users.first();
    // A record that comes without a team takes the one the request was made for. The pool lookups,
    // the status request and the save all rely on this index.
    if (record.teamIndex == 0)
        record.teamIndex = self->userInfo_.teamIndex;
    // The pool is handed a copy of its own, so the record shown in the form and announced at the
    // end does not depend on what AddUser does with its argument.
    user_info stored = record;
    TeamPool::instance()->AddUser(stored);
    self->SetUserInfo(record);
    // The fresh record replaced what the form showed.
    self->draftGuard_->TakeAsStart();
    self->recordLoaded_ = true;
    // Has to come after AddUser, because LoadPhoto prefers the photo name in the pool's entry to
    // the one in the record.
    self->LoadPhoto();
    Header()->EmitProfileChanged(QVector<user_info> { record });
}

// Overwrites the fields through RefreshView, so it is meant for a newly arrived record and not for
// a mere repaint. The statuses to choose from belong to the team and come with a second request;
// the combo is filled when that reply arrives.
void ProfileEditWidget::SetUserInfo(user_info user)
{
    userInfo_ = std::move(user);
    RefreshView();
    if (useUserStatus()) {
        get_team_userstatus_Arg arg;
        arg.teamIndex = userInfo_.teamIndex;
        api_.get_team_userstatus(arg, this, &ProfileEditWidget::OnGetTeamUserStatus);
    }
    update();
}

// A failed reply leaves the combo without rows, and FillSaveArg then sends no status, so the
// user's status is not reset by accident.
void ProfileEditWidget::OnGetTeamUserStatus(void* window, get_team_userstatus_Ret* reply)
{
    if (reply->result != 0)
        return;
    static_cast<ProfileEditWidget*>(window)->FillUserStatusCombo(reply->arg.teamIndex, reply->statuses);
}

// Row 0 is "No status" with index 0, and the row whose name equals the user's status gets
// selected. With the statuses Away and Busy and a user who is Busy, the combo holds three rows
// when the name matches, so row 2 is chosen. Should two statuses share the name, the later one
// wins. A team unknown to the pool changes nothing.
void ProfileEditWidget::FillUserStatusCombo(qint64 team, const QVector<team_userstatus_info>& statuses)
{
    team_info* held = TeamPool::instance()->GetTeam(quint64(team));
    if (!held)
        return;
    held->userStatuses = statuses;
    // Has to be asked before the combo is cleared: its row number is part of the guard's snapshot,
    // so the refill itself could pass for something the user did. If nothing had been typed, the
    // refilled state becomes the new start; otherwise the old start is kept and the user's input
    // still counts.
    const bool untouched = !draftGuard_->HoldsTyped();
    userStatusCombo_->clear();
    userStatusCombo_->addItem(tr("No status"), qint64(0));
    for (const team_userstatus_info& status : statuses) {
        userStatusCombo_->addItem(status.name, status.index);
        if (status.name == userInfo_.user_status)
            userStatusCombo_->setCurrentIndex(userStatusCombo_->count() - 1);
    }
    if (userInfo_.user_status.isEmpty())
        userInfo_.user_status = tr("No status");
    // A team without statuses leaves just the "No status" row. Disabling the combo also tells
    // FillSaveArg to leave the status out.
    userStatusCombo_->setEnabled(!statuses.isEmpty());
    userStatusCombo_->setCursor(Qt::PointingHandCursor);
    if (untouched)
        draftGuard_->TakeAsStart();
}

// Fills every field from the held record. It runs only when a record
// arrives: a resize re-elides the labels and leaves the edits alone.
void ProfileEditWidget::RefreshView()
{
    if (userInfo_.message.isEmpty()) {
        messageEdit_->clear();
    } else {
        PutContents(messageEdit_, userInfo_.message);
        messageEdit_->setFocus();
    }
    SetPlainLabelText(jobTitleValue_, userInfo_.job_title);
    SetPlainLabelText(jobPositionValue_, userInfo_.position);
    // The formatted number goes back into the record as well as into the edit.
    // AgreeClickPhoneNumber compares the two, and an unformatted record would make an untouched
    // number look changed.
    userInfo_.phone = FormatPhoneNumber(userInfo_.phone);
    phoneEdit_->setText(userInfo_.phone);
    userInfo_.mobile = FormatPhoneNumber(userInfo_.mobile);
    mobileEdit_->setText(userInfo_.mobile);
    const QVector<QPair<QSkinComboBox*, bool>> visibility { { mobileVisibleCombo_, userInfo_.visible_mobile },
                                                            { emailVisibleCombo_, userInfo_.visible_email } };
    for (const auto& entry : visibility) {
        if (entry.first->isHidden())
            continue;
        // This runs in the constructor and again for the fresh record; without clearing, the list
        // would hold both entries twice.
        entry.first->clear();
        entry.first->addItems({ tr("Public"), tr("Private") });
        // Row 0 is Public, and FillSaveArg reads row 0 back as visible. The order of the items and
        // that test have to change together.
        entry.first->setCurrentIndex(entry.second ? 0 : 1);
        entry.first->setCursor(Qt::PointingHandCursor);
    }
    SetPlainLabelText(emailValue_, userInfo_.email);
    FillBirthdayCombos();
    if (userInfo_.etc.isEmpty())
        etcEdit_->clear();
    else
        PutContents(etcEdit_, userInfo_.etc);
    // Name, duty and department get their texts there and nowhere else, so a new record would not
    // show in them without this call.
    ElideLabels();
}

// Starts from the full texts in the record, never from what a label shows at the moment, so
// widening the window brings the cut part back. The result holds for the present widths only,
// hence the repeat on each resize.
void ProfileEditWidget::ElideLabels()
{
    QString name = userInfo_.name;
    const user_extra* extra = Header()->MyProfileInfo();
    if (extra && !extra->englishName.isEmpty())
        name += QStringLiteral(" - %0").arg(extra->englishName);
    SetPlainLabelText(nameLabel_, ElidedText(nameLabel_->font(), name, Qt::ElideRight, nameLabel_->width()));

    const QString duty = ElidedText(dutyValue_->font(), userInfo_.duty, Qt::ElideRight, dutyValue_->width());
    SetPlainLabelText(dutyValue_, duty);
    dutyValue_->setToolTip(duty != userInfo_.duty ? PlainToolTip(userInfo_.duty) : QString());

    TeamPool* pool = TeamPool::instance();
    const QStringList path
        = pool->GetDepartmentPath(quint64(userInfo_.teamIndex), quint64(userInfo_.department_index));
    const QFont font = departmentValue_->font();
    const QString shown
        = ElidedDepartmentPathText(font, path, departmentValue_->width());
    SetPlainLabelText(departmentValue_, shown);
    // The shown text counts as uncut only when it equals the path joined this way: departments A,
    // B and C have to read "A > B > C" for the tool tip to stay away. An empty path gets none
    // either.
    const QString full = path.join(QStringLiteral(" > "));
    departmentValue_->setToolTip(!path.isEmpty() && shown != full ? PlainToolTip(full) : QString());
}

// Rebuilds the three lists, then selects rows by arithmetic instead of searching. Row 0 is blank,
// so month and day have their own number as row, while the year is offset: 1990 is at 1990 - 1920
// + 1 = 71. A birthday that cannot be parsed leaves all three blank.
void ProfileEditWidget::FillBirthdayCombos()
{
    int year = -1;
    int month = -1;
    int day = -1;
    const bool withYear = birthdayMode() == 0;
    if (!ParseUserBirthday(userInfo_.birthday, withYear, &year, &month, &day)) {
        // Parsing may have set some of the values before it failed. Resetting them keeps a
        // half-read date from selecting only some of the combos, which a save would then turn down
        // as incomplete.
        year = -1;
        month = -1;
        day = -1;
    }
    // Each row holds its number, which is what is read back; the texts are
    // the date pattern's: numbers, the month by name where it names it.
    const bool monthNames = DateNamesMonth();
    yearCombo_->clear();
    yearCombo_->addItem(QString(), 0);
    for (int y = kFirstYear; y <= kLastYear; ++y)
        yearCombo_->addItem(QString::number(y), y);
    monthCombo_->clear();
    monthCombo_->addItem(QString(), 0);
    for (int m = 1; m <= 12; ++m)
        monthCombo_->addItem(monthNames ? MonthAbbrevName(m) : QString::number(m), m);
    dayCombo_->clear();
    dayCombo_->addItem(QString(), 0);
    for (int d = 1; d <= 31; ++d)
        dayCombo_->addItem(QString::number(d), d);
    // The range checks also cover the -1 of a part that was not read, such as the year when the
    // mode does not ask for one.
    if (year >= kFirstYear && year <= kLastYear)
        yearCombo_->setCurrentIndex(year - kFirstYear + 1);
    if (month >= 1 && month <= 12)
        monthCombo_->setCurrentIndex(month);
    if (day >= 1 && day <= 31)
        dayCombo_->setCurrentIndex(day);
}

// A birthday is either given in full or left out in full; blank everywhere is valid and is the way
// to clear it. Month 5 with a blank day satisfies neither test and gives false. The year counts
// only if the mode asks for it, and -1, no row at all, counts as blank like row 0.
bool ProfileEditWidget::IsBirthdayComplete(bool withYear) const
{
    QVector<int> chosen { monthCombo_->currentIndex(), dayCombo_->currentIndex() };
    if (withYear)
        chosen.append(yearCombo_->currentIndex());
    const bool allEmpty = std::all_of(chosen.begin(), chosen.end(), [](int i) { return i <= 0; });
    const bool allSet = std::all_of(chosen.begin(), chosen.end(), [](int i) { return i >= 1; });
    return allEmpty || allSet;
}

// Month and day rows serve directly as numbers: May 7 gives "05-07", and with the year 1990 it
// gives "1990-05-07". The year is read from the row's data because its row number is offset. If a
// needed part is missing, the text is empty.
QString ProfileEditWidget::BirthdayText(bool withYear) const
{
    const int month = monthCombo_->currentIndex();
    const int day = dayCombo_->currentIndex();
    if (month < 1 || day < 1)
        return QString();
    const QString monthDay
        = QStringLiteral("%0-%1").arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
    if (!withYear)
        return monthDay;
    if (yearCombo_->currentIndex() < 1)
        return QString();
    const int year = yearCombo_->currentData().toInt();
    if (year < 1)
        return QString();
    return QStringLiteral("%0-%1").arg(year, 4, 10, QLatin1Char('0')).arg(monthDay);
}

// Leaves the request untouched if the shown photo equals the loaded one, sends the name
// "delete_image" without data if the photo was removed, and otherwise sends a new name with the
// picture. QImage compares by content, so picking an identical picture counts as no change.
void ProfileEditWidget::FillPhotoFields(put_my_user_team_Arg* arg)
{
    if (shownPhoto_ == loadedPhoto_)
        return;
    if (shownPhoto_.isNull()) {
        arg->profile_image_name = QStringLiteral("delete_image");
        arg->profile_image_base64.clear();
        return;
    }
    // The clock is read once for all six parts, so the name cannot mix two moments. The parts are
    // not padded: seven minutes past nine gives 9/7, not 09/07.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    arg->profile_image_name = QStringLiteral("%0/%1/%2/%3/%4/%5.png")
                                  .arg(d.year())
                                  .arg(d.month())
                                  .arg(d.day())
                                  .arg(t.hour())
                                  .arg(t.minute())
                                  .arg(t.second());
    // The shrunken picture also replaces the shown one, so another try after a failed save starts
    // from the smaller image.
    shownPhoto_ = ShrinkImageToFit(shownPhoto_, QSize(kPhotoSize, kPhotoSize));
    arg->profile_image_base64 = ImageToBase64Jpg(shownPhoto_);
}

// Returns false when the user has to go back to the form, and then nothing is sent. The album step
// must precede FillPhotoFields: it can mark the shown photo as loaded and thereby keep the picture
// out of the request. It applies only where SetupPhotoAlbum has created the menu.
bool ProfileEditWidget::FillSaveArg(put_my_user_team_Arg* arg)
{
    arg->teamIndex = userInfo_.teamIndex;
    arg->organizationIndex = userInfo_.organization_index;
    if (photoMenu_)
        ApplyAlbumPhoto();
    FillPhotoFields(arg);
    arg->message = messageEdit_->ToPostText(nullptr).trimmed();
    arg->phone = phoneEdit_->text().trimmed();
    arg->mobile = mobileEdit_->text().trimmed();
    // A hidden combo has no rows worth reading, so the request keeps its default for that field.
    if (!mobileVisibleCombo_->isHidden())
        arg->visible_mobile = mobileVisibleCombo_->currentIndex() == 0;
    if (!emailVisibleCombo_->isHidden())
        arg->visible_email = emailVisibleCombo_->currentIndex() == 0;
    const bool withYear = birthdayMode() == 0;
    if (!IsBirthdayComplete(withYear)) {
        // The message names the field by its label, whose caption the edition may have changed.
        MsgBox::Information(this, applicationName(),
                            tr("Please complete your %0.").arg(birthdayLabel_->text()), QMessageBox::Ok);
        return false;
    }
    arg->birthday = BirthdayText(withYear).trimmed();
    arg->etc = etcEdit_->ToPostText(nullptr).trimmed();
    // A status goes out only if the row is in use, the team has statuses and their list has
    // arrived.
    if (!userStatusWidget_->isHidden() && userStatusCombo_->isEnabled() && userStatusCombo_->count() > 0)
        arg->user_status_index = userStatusCombo_->currentData().toLongLong();
    // Comes last because it can ask the user a question and change the Clickphone number at once.
    // An incomplete birthday has already stopped the save by then, and nothing after this step
    // can.
    if (edition() == kQbEdition && useClickToCall() && QBClickPhoneMgr::IsInstalled()
        && !AgreeClickPhoneNumber(arg->phone))
        return false;
    return true;
}

// True lets the save go on, also when the user answers No: the new number then goes into the
// profile alone. False comes only after a Yes with a number that is not all digits. "02-555.01" is
// stripped to "0255501" and passes, while a space or a letter is not stripped and is refused.
bool ProfileEditWidget::AgreeClickPhoneNumber(const QString& phone)
{
    if (phone == userInfo_.phone)
        return true;
    QString number = phone;
    for (const QChar c :
         { QLatin1Char('+'), QLatin1Char('-'), QLatin1Char('('), QLatin1Char(')'), QLatin1Char('.') })
        number.remove(c);
    if (MsgBox::Question(this, applicationName(),
                         tr("Do you want to apply the changed phone number to the Clickphone?"))
        != QMessageBox::Yes)
        return true;
    // The check for an empty number is needed because all_of is true for an empty range. Comparing
    // with '0' to '9' accepts plain digits only, whereas QChar::isDigit would also take those of
    // other scripts.
    const bool digits = !number.isEmpty()
        && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        MsgBox::Information(this, applicationName(), tr("Please enter a number."), QMessageBox::Ok);
        return false;
    }
    GlobalConfig* global = GlobalConfig::instance();
    QBClickPhoneMgr::ChangePhoneNumber(global ? global->GetId() : QString(), number, this);
    return true;
}

// busy_ keeps a second click from sending the save twice and blocks the photo buttons meanwhile.
// It is set after FillSaveArg, which may turn the save down, and cleared here if the request is
// not sent, otherwise in OnPutMyUserTeam. The wait cursor follows the same path.
void ProfileEditWidget::OnSaveButtonClicked()
{
    if (busy_)
        return;
    put_my_user_team_Arg arg;
    if (!FillSaveArg(&arg))
        return;
    busy_ = true;
    waitCursor_.Set();
    if (!api_.put_my_user_team(arg, this, &ProfileEditWidget::OnPutMyUserTeam)) {
        waitCursor_.Restore();
        busy_ = false;
    }
}

// Cursor and flag are reset before the result is looked at, so a failed save leaves a form that
// can be used and saved again. On success the signal goes out while the window is still open, then
// the guard is released and the window closes.
void ProfileEditWidget::OnPutMyUserTeam(void* window, put_my_user_team_Ret* reply)
{
    auto* self = static_cast<ProfileEditWidget*>(window);
    WriteTraceLog(1, QStringLiteral("ProfileEditWidget::OnPutMyUserTeam"), "[result:%d]", reply->result);
    self->waitCursor_.Restore();
    self->busy_ = false;
    if (reply->result != 0) {
        self->Fail(tr("unknown error."), false);
        return;
    }
    emit self->sig_myProfileChanged();
    self->draftGuard_->Release();
    self->close();
}

// The button works as a toggle: a second click closes an open picker. The picker deletes itself
// when closed, and its destroyed signal clears the pointer so that the next click creates a new
// one. Chosen emojis go straight to the message field.
void ProfileEditWidget::OnEmojiPick()
{
    if (emojiPicker_) {
        CloseEmojiPicker();
        return;
    }
    auto* picker = new EmojiPickWidget;
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QObject::destroyed, this, &ProfileEditWidget::OnEmojiDlgDestroyed);
    connect(picker, &EmojiPickWidget::sig_InsertEmojiPixmap, messageEdit_,
            &ContentsEdit::OnInsertEmojiPixmap);
    emojiPicker_ = picker;
    // The picker has no parent, so its position is in screen coordinates: right below the button,
    // aligned with its left edge.
    picker->move(emojiButton_->mapToGlobal(emojiButton_->rect().bottomLeft()));
    picker->show();
}

// Lets go of the pointer only for the picker it refers to; the signal of some other picker leaves
// a newer one in place.
void ProfileEditWidget::OnEmojiDlgDestroyed(QObject* object)
{
    if (object == emojiPicker_.data() || !emojiPicker_)
        emojiPicker_ = nullptr;
}

// Disconnects before closing, because WA_DeleteOnClose deletes the picker later, from the event
// loop. Its destroyed signal would then come after the pointer has been reset here, and perhaps
// after a new picker was opened.
void ProfileEditWidget::CloseEmojiPicker()
{
    if (!emojiPicker_)
        return;
    disconnect(emojiPicker_, &QObject::destroyed, this, &ProfileEditWidget::OnEmojiDlgDestroyed);
    emojiPicker_->close();
    emojiPicker_ = nullptr;
}

// ---------------------------------------------------------------- the photo

bool ProfileEditWidget::CanChangePhoto() const
{
    // The photo asks for more than the phone fields do: the record must be the primary one too. If
    // this is false, both button rectangles are empty, which stops their painting and their clicks
    // alike.
    return userInfo_.is_primary && CanEditProfile();
}

// A missing extra record counts as permission; the answer is no only if the record is there and
// says so.
bool ProfileEditWidget::CanEditProfile()
{
    const user_extra* extra = Header()->MyProfileInfo();
    return !extra || extra->canEditProfile;
}

// In the coordinates of imageWidget_. Painting, hit tests and both buttons are derived from it,
// and its 80 matches the fixed size SetupForm gives that widget before scaling.
QRect ProfileEditWidget::PhotoRect() const
{
    const int side = DpiScaled(80);
    return QRect(0, 0, side, side);
}

// Upper right corner of the photo. Unscaled, the photo spans 0 to 79 and cx is 39, so a picture 20
// wide starts at 39 - 40 + 80 - 20 - 1 = 58. The empty rectangle given without the right to change
// the photo contains no point, so callers need no check of their own.
QRect ProfileEditWidget::DeletePhotoButtonRect() const
{
    if (!CanChangePhoto())
        return QRect();
    const QRect photo = PhotoRect();
    const int s80 = photo.width();
    const int cx = (photo.left() + photo.right()) / 2;
    const QSize size = deletePixmap_.size();
    return QRect(QPoint(cx - s80 / 2 + s80 - size.width() - 1, 0), size);
}

// Lower right corner, by the same arithmetic: unscaled it starts at x = 39 - 40 + 80 - 30 - 1 = 48
// and y = 80 - 30 - 1 = 49.
QRect ProfileEditWidget::ChangePhotoButtonRect() const
{
    if (!CanChangePhoto())
        return QRect();
    const QRect photo = PhotoRect();
    const int s80 = photo.width();
    const int s30 = DpiScaled(30);
    const int cx = (photo.left() + photo.right()) / 2;
    return QRect(cx - s80 / 2 + s80 - s30 - 1, s80 - s30 - 1, s30, s30);
}

// loadedPhoto_ is left alone, as the difference between the two images is what makes a save ask
// for deletion. If no photo was ever loaded, both are null and nothing is sent. The album name has
// to go too, or it would still stand for a photo no longer shown.
void ProfileEditWidget::ClearPhoto()
{
    shownPhoto_ = QImage();
    shownAlbumName_.clear();
}

// ---------------------------------------------------------------- the QB albums

void ProfileEditWidget::SetupPhotoAlbum()
{
    // Called for the QB edition alone. Elsewhere code tests photoMenu_ to learn whether the albums
    // are there, so the menu must not be created for other editions.
    privateAction_ = new QAction(tr("Private"), this);
    registeredAction_ = new QAction(tr("Select from registered albums"), this);
    emoticonAction_ = new QAction(tr("Select from emoticon albums"), this);
    fileAction_ = new QAction(tr("Select from my pc"), this);
    photoMenu_ = new QMenu(this);
    SetMenuStyle(photoMenu_);
    photoMenu_->addActions({ privateAction_, registeredAction_, emoticonAction_, fileAction_ });
    // Private is the same as removing the photo: the default picture shows until another one is
    // chosen.
    connect(privateAction_, &QAction::triggered, this, [this] {
        if (busy_)
            return;
        ClearPhoto();
        imageWidget_->update();
    });
    connect(registeredAction_, &QAction::triggered, this, &ProfileEditWidget::OpenRegisteredAlbum);
    connect(emoticonAction_, &QAction::triggered, this, &ProfileEditWidget::OpenEmoticonAlbum);
    connect(fileAction_, &QAction::triggered, this, [this] {
        if (!busy_ && ChoosePhotoFromFile())
            imageWidget_->update();
    });
    registeredAlbum_ = new ImagePickWidget(this);
    connect(registeredAlbum_, &ImagePickWidget::sig_PixmapSelected, this,
            &ProfileEditWidget::OnAlbumPictureSelected);
    emoticonAlbum_ = new EmoticonPickWidget(this);
    connect(emoticonAlbum_, &EmoticonPickWidget::sig_EmoticonPixmap, this,
            &ProfileEditWidget::OnEmoticonPicked);
}

void ProfileEditWidget::OnChangePhotoClicked(const QPoint& globalPos)
{
    // With the menu, popup() returns at once and the chosen action carries on from there. Without
    // it, the file choice and cropping run to their end before the repaint.
    if (busy_)
        return;
    if (photoMenu_) {
        photoMenu_->popup(globalPos);
        return;
    }
    if (ChoosePhotoFromFile())
        imageWidget_->update();
}

void ProfileEditWidget::FillRegisteredAlbum()
{
    // Filled once for each window; the flag is set before the work, so opening the album again
    // while photos are still coming does not start a second round.
    if (albumFilled_)
        return;
    albumFilled_ = true;
    // The cells are 300 wide with one column between them, so the left edges are 301 apart: the
    // third cell starts at 602 and is named char3. ApplyAlbumPhoto relies on these names not
    // looking like web addresses.
    static const int kCharacterLeft[] = { 0, 301, 602, 903, 1204, 1505, 1806, 2107 };
    const QString characters = QStringLiteral("customer/qbmessenger/img_profile_character.png");
    for (int i = 0; i < 8; ++i) {
        const QRect cell(kCharacterLeft[i], 0, kAlbumPhotoSize, kAlbumPhotoSize);
        albumItems_.append(
            { QStringLiteral("char%1").arg(i + 1), ResourcePixmap(characters, cell).toImage() });
    }
    ShowAlbumItems();
    // The two photos the QB directory keeps for the user, before the
    // characters as they come; one that does not load is left out.
    if (const user_extra* extra = Header()->MyProfileInfo()) {
        for (const QString& path : { extra->photoInsa, extra->photoOffice }) {
            const QString address = PixPool::ResizedImageUrl(path, kAlbumPhotoSize);
            if (!address.isEmpty())
                albumPhotos_.append(address);
        }
    }
    // Starts at 0 because no photo stands before the characters yet. The characters are already on
    // show and do not wait for the network.
    FetchAlbumPhoto(0);
}

// Works through the queue one address at a time: the handler of each reply calls this again until
// the queue is empty. photosShown is the place for the next photo and counts just those that
// loaded. If the first fails, the second goes in at 0, otherwise at 1, so the photos keep their
// order ahead of the characters.
void ProfileEditWidget::FetchAlbumPhoto(int photosShown)
{
    if (albumPhotos_.isEmpty())
        return;
    const QString address = albumPhotos_.takeFirst();
    if (!albumTransfer_)
        albumTransfer_ = new HttpTransfer(this);
    albumTransfer_->Get(address, kAlbumTimeoutMs, [this, address, photosShown](bool ok, const QByteArray& bytes) {
        QImage picture;
        int shown = photosShown;
        if (ok && picture.loadFromData(bytes)) {
            // The address doubles as the item's name. It comes back through OnAlbumPictureSelected
            // and is what ApplyAlbumPhoto passes to the directory.
            albumItems_.insert(shown++, { address, picture });
            ShowAlbumItems();
        }
        FetchAlbumPhoto(shown);
    });
}

// The queue alone does not tell, since the address being fetched has already been taken out of it;
// during the last fetch only the transfer is still busy.
bool ProfileEditWidget::AlbumLoading() const
{
    return !albumPhotos_.isEmpty() || (albumTransfer_ && albumTransfer_->Busy());
}

void ProfileEditWidget::ShowAlbumItems()
{
    QVector<ImagePickWidget::Entry> entries;
    for (const ProfileAlbumItem& item : qAsConst(albumItems_))
        entries.append({ item.name, item.image });
    // Shown again whole as a photo comes.
    registeredAlbum_->ImageList()->clear();
    registeredAlbum_->SetImages(tr("Profile image setting"), entries);
}

void ProfileEditWidget::OpenRegisteredAlbum()
{
    if (busy_ || !registeredAlbum_)
        return;
    // The album is filled when it is first opened, so no photo is fetched for a user who never
    // looks at it.
    FillRegisteredAlbum();
    // The editor's centre less the picker's own centre gives the top left corner: (400, 300) less
    // (100, 50) puts the picker at (300, 250).
    registeredAlbum_->move(geometry().center() - registeredAlbum_->rect().center());
    registeredAlbum_->show();
    registeredAlbum_->activateWindow();
}

void ProfileEditWidget::OpenEmoticonAlbum()
{
    if (busy_ || !emoticonAlbum_)
        return;
    emoticonAlbum_->move(geometry().center() - emoticonAlbum_->rect().center());
    // It takes no activation: the editor stays the active window.
    emoticonAlbum_->show();
}

// Takes the first item with that name; an unknown name changes nothing. The name is kept next to
// the image because the image alone does not tell a save whether the directory already holds it.
void ProfileEditWidget::OnAlbumPictureSelected(const QString& name)
{
    for (const ProfileAlbumItem& item : qAsConst(albumItems_)) {
        if (item.name != name)
            continue;
        shownPhoto_ = item.image;
        shownAlbumName_ = name;
        imageWidget_->update();
        return;
    }
}

void ProfileEditWidget::OnEmoticonPicked(const QString& path)
{
    const QPixmap picture = LoadPixmapFromFile(path);
    if (picture.isNull()) {
        MsgBox::Information(this, applicationName(), tr("file open error."), QMessageBox::Ok);
        return;
    }
    shownPhoto_ = picture.toImage();
    // An emoticon is not a directory photo. A name left from an earlier album choice would make
    // the save tell the directory to use that photo instead of uploading this one.
    shownAlbumName_.clear();
    imageWidget_->update();
}

// A registered photo is one the QB directory already holds: the directory
// is told to use it, and the save then carries no picture.
void ProfileEditWidget::ApplyAlbumPhoto()
{
    // The characters are named char1 to char8 and fail this test, so they are uploaded like a
    // picture from a file. Equal images mean there is nothing new to apply.
    if (!shownAlbumName_.startsWith(QLatin1String("http")) || shownPhoto_ == loadedPhoto_)
        return;
    post_qb_user_profile_photo_Arg arg;
    arg.img = shownAlbumName_;
    post_qb_user_profile_photo_Ret reply;
    api_.post_qb_user_profile_photo(arg, &reply);
    // Making the two images equal is what keeps the picture out of the save, as FillPhotoFields
    // returns at once when they match.
    loadedPhoto_ = shownPhoto_;
}

// True means shownPhoto_ holds a new picture and the caller has to repaint. No file chosen, a file
// that does not load or a crop that is not confirmed leaves the photo as it was.
bool ProfileEditWidget::ChoosePhotoFromFile()
{
    QString path;
    if (!Header()->SelectImageFiles(this, &path))
        return false;
    const QPixmap picture = LoadPixmapFromFile(path);
    if (picture.isNull()) {
        MsgBox::Information(this, applicationName(), tr("file open error."), QMessageBox::Ok);
        return false;
    }
    ImageCropDlg crop(this);
    crop.SetImage(picture);
    crop.setWindowModality(Qt::WindowModal);
    if (crop.exec() != ImageCropDlg::CropResult || crop.CroppedPixmap().isNull())
        return false;
    shownPhoto_ = crop.CroppedPixmap().toImage();
    // Same rule as for emoticons: a picture from a file must not carry the name of an earlier
    // album choice.
    shownAlbumName_.clear();
    return true;
}

void ProfileEditWidget::LoadPhoto()
{
    QString image = userInfo_.profile_image;
    // The pool's entry wins over the record when there is one. If the name that results is empty,
    // nothing is loaded and the default picture stays on show.
    if (const user_info* cached
        = TeamPool::instance()->FindUser(quint64(userInfo_.teamIndex), quint64(userInfo_.index), 0))
        image = cached->profile_image;
    if (image.isEmpty())
        return;
    const QString address = PixPool::ResizedImageUrl(image, kPhotoSize);
    PixPool* pool = PixPool::Instance();
    // A pooled picture is set as loaded and shown together, so it does not count as a change.
    // Otherwise OnGetThumbProfile does this when the download arrives.
    if (pool->Contains(address)) {
        loadedPhoto_ = pool->GetPixmap(address).toImage();
        shownPhoto_ = loadedPhoto_;
        imageWidget_->update();
        return;
    }
    get_thumb_profile_Arg arg;
    arg.requestUrl = address;
    arg.widget = imageWidget_;
    if (!api_.get_thumb_profile(arg, this, &ProfileEditWidget::OnGetThumbProfile))
        pool->AddPixmap(address, defaultPhoto_, true, true);
}

// A failed reply, or data that is no picture, puts the default picture into the pool under that
// address and leaves the form's own images alone, so a save does not take the default for a chosen
// photo.
void ProfileEditWidget::OnGetThumbProfile(void* window, get_thumb_profile_Ret* reply)
{
    auto* self = static_cast<ProfileEditWidget*>(window);
    PixPool* pool = PixPool::Instance();
    const QString address = reply->arg.requestUrl;
    QPixmap picture;
    if (reply->result != 0 || !picture.loadFromData(reply->imageData)) {
        pool->AddPixmap(address, self->defaultPhoto_, false, true);
        return;
    }
    pool->AddPixmap(address, picture, true, true);
    // A photo the user already removed or replaced stays so.
    const bool untouched = self->shownPhoto_ == self->loadedPhoto_;
    // The comparison had to be made before this line, since the assignment changes one of its two
    // sides. If the user picked another photo meanwhile, only the loaded image moves on and the
    // pick still counts as a change.
    self->loadedPhoto_ = picture.toImage();
    if (untouched)
        self->shownPhoto_ = self->loadedPhoto_;
    self->imageWidget_->update();
}

// Does the painting and mouse handling for imageWidget_. Paint alone returns true, as the area is
// drawn here in full; mouse events are acted on and then passed along to the widget.
bool ProfileEditWidget::PhotoAreaEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(imageWidget_);
        painter.fillRect(imageWidget_->rect(), Qt::white);
        const QPixmap photo = shownPhoto_.isNull() ? defaultPhoto_ : QPixmap::fromImage(shownPhoto_);
        DrawRoundPixmap(&painter, PhotoRect(), photo);
        const QRect remove = DeletePhotoButtonRect();
        if (!remove.isEmpty())
            painter.drawPixmap(remove, deletePixmap_);
        const QRect change = ChangePhotoButtonRect();
        if (!change.isEmpty()) {
            // A paint event carries no mouse position, so cursor and buttons are asked for
            // directly. The repaints requested on press and move are what keep the hover and
            // pressed pictures up to date.
            const QPoint cursor = imageWidget_->mapFromGlobal(QCursor::pos());
            int state = 0;
            if (change.contains(cursor))
                state = (QApplication::mouseButtons() & Qt::LeftButton) ? 2 : 1;
            painter.drawPixmap(change, changePixmaps_[state]);
        }
        return true;
    }
    case QEvent::MouseButtonPress: {
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        // Only a press on one of the two buttons is remembered, so a release can be matched to it.
        if (DeletePhotoButtonRect().contains(pos) || ChangePhotoButtonRect().contains(pos))
            pressPos_ = pos;
        imageWidget_->update();
        break;
    }
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        imageWidget_->update();
        if (ChangePhotoButtonRect().contains(move->pos()))
            ShowToolTipThrottled(move->globalPos(), tr("set profile image"));
        break;
    }
    case QEvent::MouseButtonRelease: {
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        // A click counts if the release is at the very point of the press; pressing on a button
        // and letting go elsewhere does nothing.
        if (pos != pressPos_)
            break;
        if (DeletePhotoButtonRect().contains(pos)) {
            if (!busy_) {
                ClearPhoto();
                imageWidget_->update();
            }
        } else if (ChangePhotoButtonRect().contains(pos)) {
            OnChangePhotoClicked(static_cast<QMouseEvent*>(event)->globalPos());
        } else {
            imageWidget_->update();
        }
        break;
    }
    default:
        break;
    }
    return false;
}

// ---------------------------------------------------------------- painting

void ProfileEditWidget::PaintTitle()
{
    // Runs from eventFilter during the title widget's own paint event, which is when Qt allows a
    // painter on a widget.
    QPainter painter(titleWidget_);
    const QRect bar = titleWidget_->rect();
    painter.fillRect(bar, CurrentMainThemeColor);
    const int inset = DpiScaled(15);
    DrawTextInRect(&painter, bar.adjusted(inset, 0, -inset, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   tr("Edit my profile"), 10, true, Qt::white, true, false);
}

// Save gets white text on the accent colour, any other button accent-coloured text on the given
// fill. Font and text come from the button, so translation and scaling carry over.
void ProfileEditWidget::PaintFlatButton(QSkinButton* button, const QColor& fill)
{
    QPainter painter(button);
    painter.fillRect(button->rect(), fill);
    painter.setFont(button->font());
    painter.setPen(button == saveButton_ ? QColor(Qt::white) : kAccent);
    painter.drawText(button->rect(), Qt::AlignCenter, button->text());
}

// Returning true for a paint event keeps the widget's own paintEvent from running and drawing over
// the result. All other events of the title bar and the buttons go to the base class, so the
// buttons still react to clicks.
bool ProfileEditWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imageWidget_)
        return PhotoAreaEvent(event);
    if (event->type() == QEvent::Paint) {
        if (watched == titleWidget_) {
            PaintTitle();
            return true;
        }
        if (watched == closeButton_) {
            PaintFlatButton(closeButton_, kFieldFill);
            return true;
        }
        if (watched == saveButton_) {
            PaintFlatButton(saveButton_, kAccent);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ProfileEditWidget::paintEvent(QPaintEvent*)
{
    // The form and the scroll area's viewport do not fill their background, so this white is what
    // shows behind the rows.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void ProfileEditWidget::resizeEvent(QResizeEvent* event)
{
    // The constructor elides before the layout has settled, so the resize that comes with showing
    // the window is what first gives the labels their real widths to work with.
    QWidget::resizeEvent(event);
    ElideLabels();
}
