/*
 * Runs the dialog that creates a feed group: it gathers a name, a description, a cover picture,
 * the access choice and the members, and posts them as one request. OnMakeButtonClicked checks the
 * form and turns it into a post_feedgroup_Arg, Send passes that to the api, and OnCreateReplied
 * closes the dialog, reports a refusal or sends again without the refused users. SetBusy locks the
 * form before the first request goes out, and the reply unlocks it. SetTeam belongs before the
 * first show, because showEvent adds the creator under the team set by then.
 */
#include "feed/FeedGroupNameDlg.h"

#include "api/EdgeBaseLimits.h"
#include "app/Application.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "common/ConfigValues.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/WaitCursor.h"
#include "constants/Palette.h"
#include "customer/user_extra.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/JoinList.h"
#include "pickers/JoinListItem.h"
#include "pickers/JoinOtherDlg.h"
#include "widgets/ContextEdit.h"
#include "widgets/DialogButtonStyles.h"
#include "widgets/DraftGuard.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinRadioButton.h"
#include "widgets/ToolTipHelpers.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr ushort kObjectReplacement = 0xFFFC;
const QColor kLineColour(0xDB, 0xDB, 0xDB);
const QColor kEditBorder(217, 217, 217);

// The fixed thickness keeps the line thin even where the caller adds it to a layout with a stretch
// factor.
QFrame* separator(QWidget* parent, const char* name, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setStyleSheet(QStringLiteral("color: #DBDBDB;"));
    if (shape == QFrame::HLine)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

QLabel* counter(QWidget* parent, const char* name)
{
    // The start text is a literal, while the textChanged slots rebuild it from the text length and
    // NameLimit, so the two have to agree.
    auto* label = new QLabel(QStringLiteral("0/60"), parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedWidth(35);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetWidgetFont(label, 9, false, true);
    SetWidgetColors(label, Qt::gray, Qt::white);
    return label;
}

// A missing profile counts as permission. The server then has the last word: its 403 without
// refused users brings up the same message in OnCreateReplied.
bool mayMakeGroups()
{
    const user_extra* extra = Header()->MyProfileInfo();
    return !extra || extra->makeGroup;
}

} // namespace

FeedGroupNameDlg::FeedGroupNameDlg(QWidget* parent) : QDialog(parent)
{
    defaultCover_ = ResourcePixmap(QStringLiteral("cover_01.png"));
    deletePixmap_ = ResourcePixmap(QStringLiteral("btn_close.png"));
    const QString strip = QStringLiteral("btn_change_photo.png");
    // The frames are 30 pixels wide and start 31 apart, at x = 0, 31 and 62. FilterCoverArea draws
    // frame 0 at rest, 1 under the pointer and 2 while the left button is held there.
    for (int i = 0; i < 3; ++i)
        changePixmaps_[i] = ResourcePixmap(strip, QRect(i * 31, 0, 30, 30));

    // Has to come first: ApplyTexts, the connections and the event filters below use the widgets
    // it creates.
    BuildForm();
    ApplyTexts();

    connect(nameEdit_, &QLineEdit::textChanged, this, &FeedGroupNameDlg::OnNameEditTextChanged);
    connect(descriptionEdit_, &QLineEdit::textChanged, this, &FeedGroupNameDlg::OnDescriptionEditTextChanged);
    connect(publicRadioButton_, &QAbstractButton::clicked, this, &FeedGroupNameDlg::OnPublicClicked);
    connect(joinButton_, &QAbstractButton::clicked, this, &FeedGroupNameDlg::OnJoinButtonClicked);
    connect(makeButton_, &QAbstractButton::clicked, this, &FeedGroupNameDlg::OnMakeButtonClicked);
    connect(cancelButton_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(joinList_, &JoinList::sig_XRectClicked, this, &FeedGroupNameDlg::OnJoinItemRemoveClicked);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &FeedGroupNameDlg::OnLanguageChanged);
    // The dialog draws these two widgets itself and reads the mouse on the cover area, all by way
    // of eventFilter.
    imageWidget_->installEventFilter(this);
    joinLabel_->installEventFilter(this);
    // Escape and the close box ask once something was entered; Cancel is the
    // user's own choice and does not.
    new DraftGuard(this, [this] {
        // Sums up the form as strings. Private access gives an empty entry and public a filled
        // one, and each member adds its id, so a change to any of them changes the list. A new
        // input has to be added here to count as something entered.
        QStringList held { nameEdit_->text(), descriptionEdit_->text(), coverPath_,
                           publicRadioButton_->isChecked() ? QStringLiteral("public") : QString() };
        QVector<quint64> users;
        joinList_->GetJoinUsers(users);
        for (quint64 user : qAsConst(users))
            held << QString::number(user);
        return held;
    });

    // Runs after BuildForm, whose sizes are plain unscaled pixels such as 673 x 392. The cover
    // rects are not widgets and call DpiScaled on their own.
    ScaleWidgetTreeForDpi(this);
    // The timer is bound to the dialog and dies with it; the QPointer covers the case that only
    // the edit is gone after the 100 ms.
    const QPointer<ContextEdit> edit(nameEdit_);
    QTimer::singleShot(100, this, [edit] {
        if (edit)
            edit->setFocus();
    });
}

FeedGroupNameDlg::~FeedGroupNameDlg() = default;

// Creates the widgets once, from the constructor: the inputs on the left, the members on the right
// and the buttons below. It leaves the wording to ApplyTexts, so that a language change need not
// rebuild anything.
void FeedGroupNameDlg::BuildForm()
{
    setObjectName(QStringLiteral("FeedGroupNameDlg"));
    resize(673, 392);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(separator(this, "line_4", QFrame::HLine));

    topWidget_ = new QWidget(this);
    topWidget_->setObjectName(QStringLiteral("topWidget"));
    auto* top = new QHBoxLayout(topWidget_);
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);

    inputWidget_ = new QWidget(topWidget_);
    inputWidget_->setObjectName(QStringLiteral("inputWidget_"));
    inputWidget_->setMinimumSize(350, 340);
    auto* input = new QVBoxLayout(inputWidget_);
    // Only the top and right margins are replaced; left and bottom keep the values the style gave
    // the layout.
    const QMargins m = input->contentsMargins();
    input->setSpacing(6);
    input->setContentsMargins(m.left(), 20, 7, m.bottom());

    imageWidget_ = new QWidget(inputWidget_);
    imageWidget_->setObjectName(QStringLiteral("imageWidget_"));
    imageWidget_->setMinimumSize(90, 90);
    imageWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Without tracking, moves arrive only while a button is held, and neither the hover frame of
    // the change button nor its tool tip would follow the pointer.
    imageWidget_->setMouseTracking(true);
    input->addWidget(imageWidget_);

    // Takes the addresses of the member pointers, because the same lambda builds both rows and has
    // to fill a different pair each time.
    auto editRow
        = [this, input](ContextEdit** edit, QLabel** label, const char* editName, const char* labelName) {
              auto* row = new QHBoxLayout;
              *edit = new ContextEdit(inputWidget_);
              (*edit)->setObjectName(QLatin1String(editName));
              (*edit)->setFixedHeight(30);
              (*edit)->setMaxLength(NameLimit);
              SetLineEditStyle(*edit, Qt::white, 5, 0, 5, 0, kEditBorder);
              // Not bold, at the size it has: its size is already the
              // screen's, and scaling it again doubled it at 200 %.
              SetWidgetFont(*edit, 0, false, false);
              *label = counter(inputWidget_, labelName);
              row->addWidget(*edit);
              row->addWidget(*label);
              input->addLayout(row);
          };
    editRow(&nameEdit_, &nameLabel_, "nameEdit_", "nameLabel_");
    editRow(&descriptionEdit_, &descriptionLabel_, "descriptionEdit_", "descriptionLabel_");

    accessWidget_ = new QWidget(inputWidget_);
    accessWidget_->setObjectName(QStringLiteral("accessWidget_"));
    auto* grid = new QGridLayout(accessWidget_);
    accessLabel_ = new QLabel(accessWidget_);
    accessLabel_->setObjectName(QStringLiteral("accessLabel_"));
    accessLabel_->setFixedWidth(90);
    SetWidgetFont(accessLabel_, 0, true, false);
    privateRadioButton_ = new QSkinRadioButton(accessWidget_);
    privateRadioButton_->setObjectName(QStringLiteral("privateRadioButton_"));
    publicRadioButton_ = new QSkinRadioButton(accessWidget_);
    publicRadioButton_->setObjectName(QStringLiteral("publicRadioButton_"));
    accessButtonGroup_ = new QButtonGroup(this);
    accessButtonGroup_->setObjectName(QStringLiteral("accessButtonGroup"));
    for (QSkinRadioButton* button : { privateRadioButton_, publicRadioButton_ }) {
        button->setFixedHeight(20);
        accessButtonGroup_->addButton(button);
    }
    // The button group is exclusive, so with one button checked from the start exactly one stays
    // checked. That is why the later code reads publicRadioButton_ alone.
    privateRadioButton_->setChecked(true);
    auto helpButton = [this](const char* name) {
        auto* button = new QSkinButton(accessWidget_);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(12, 12);
        button->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_help.png")), true);
        button->hoverCursor = Qt::ArrowCursor;
        // The button only carries a hover text, so Tab should not stop at it.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    privateHelpButton_ = helpButton("privateHelpButton_");
    publicHelpButton_ = helpButton("publicHelpButton_");
    grid->addWidget(accessLabel_, 0, 0);
    grid->addWidget(privateRadioButton_, 0, 1);
    grid->addWidget(privateHelpButton_, 0, 2);
    grid->addWidget(publicRadioButton_, 1, 1);
    grid->addWidget(publicHelpButton_, 1, 2);
    // Column 3 holds no widget and takes the spare width, which keeps the help buttons next to the
    // radio buttons.
    grid->setColumnStretch(3, 1);
    input->addWidget(accessWidget_);
    input->addStretch(1);
    top->addWidget(inputWidget_, 280);

    top->addWidget(separator(topWidget_, "line", QFrame::VLine), 1);

    memberWidget_ = new QWidget(topWidget_);
    memberWidget_->setObjectName(QStringLiteral("memberWidget_"));
    memberWidget_->setMinimumHeight(200);
    auto* members = new QVBoxLayout(memberWidget_);
    members->setSpacing(0);
    members->setContentsMargins(0, 0, 0, 0);
    joinWidget_ = new QWidget(memberWidget_);
    joinWidget_->setObjectName(QStringLiteral("joinWidget_"));
    joinWidget_->setMinimumHeight(50);
    auto* join = new QHBoxLayout(joinWidget_);
    join->setContentsMargins(20, 0, 20, 0);
    joinLabel_ = new QLabel(joinWidget_);
    joinLabel_->setObjectName(QStringLiteral("joinLabel_"));
    joinButton_ = new QSkinButton(joinWidget_);
    joinButton_->setObjectName(QStringLiteral("joinButton_"));
    joinButton_->setFixedSize(90, 30);
    joinButton_->setAutoDefault(false);
    joinButton_->SetFontPointSize(10);
    joinButton_->textColor = Qt::black;
    joinButton_->sliceWidths[0] = 15;
    joinButton_->sliceWidths[1] = 1;
    joinButton_->sliceWidths[2] = 15;
    joinButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_white_s.png")), false);
    join->addWidget(joinLabel_, 1);
    join->addWidget(joinButton_);
    members->addWidget(joinWidget_);
    members->addWidget(separator(memberWidget_, "line_3", QFrame::HLine));
    guideLabel_ = new QLabel(memberWidget_);
    guideLabel_->setObjectName(QStringLiteral("guideLabel_"));
    guideLabel_->setMargin(5);
    guideLabel_->setIndent(5);
    guideLabel_->setWordWrap(true);
    guideLabel_->setStyleSheet(QStringLiteral("color: gray; background-color: transparent;"));
    members->addWidget(guideLabel_);
    joinList_ = new JoinList(memberWidget_);
    joinList_->setObjectName(QStringLiteral("joinList_"));
    joinList_->setMouseTracking(true);
    joinList_->setDragEnabled(false);
    joinList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    joinList_->setFrameShape(QFrame::NoFrame);
    members->addWidget(joinList_, 1);
    // The same stretch of 280 as the input half, so both sides grow alike when the dialog is
    // widened.
    top->addWidget(memberWidget_, 280);
    layout->addWidget(topWidget_, 400);

    layout->addWidget(separator(this, "line_2", QFrame::HLine), 1);

    auto* bottomWidget = new QWidget(this);
    bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    auto* bottom = new QHBoxLayout(bottomWidget);
    const QMargins b = bottom->contentsMargins();
    bottom->setSpacing(7);
    bottom->setContentsMargins(10, b.top(), 10, b.bottom());
    bottom->addStretch(1);
    makeButton_ = new QPushButton(bottomWidget);
    makeButton_->setObjectName(QStringLiteral("makeButton_"));
    cancelButton_ = new QPushButton(bottomWidget);
    cancelButton_->setObjectName(QStringLiteral("cancelButton_"));
    for (QPushButton* button : { makeButton_, cancelButton_ }) {
        button->setMinimumSize(100, 30);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in one of
        // the edits could then press Complete or Cancel.
        button->setAutoDefault(false);
        SetWidgetFont(button, 0, true, false);
        bottom->addWidget(button);
    }
    SetAccentButtonStyle(makeButton_);
    SetWhiteButtonStyle(cancelButton_);
    layout->addWidget(bottomWidget, 30);
}

// Runs from the constructor and again on each language change, so it may set labels, placeholders
// and hover texts but must not touch what the user has entered.
void FeedGroupNameDlg::ApplyTexts()
{
    nameEdit_->setPlaceholderText(tr("Input GroupFeed Name."));
    descriptionEdit_->setPlaceholderText(tr("Enter the introduction to the group feed. (options)"));
    accessLabel_->setText(tr("Access Setting"));
    privateRadioButton_->setText(tr("Private Groupfeed"));
    publicRadioButton_->setText(tr("Public Groupfeed"));
    privateHelpButton_->hoverText
        = tr("This is a groupfeed that only invited members can see.\nPrivate group "
             "feeds cannot be changed to public later.");
    publicHelpButton_->hoverText
        = tr("This is a group feed that anyone other than groupfeed members can see.");
    joinLabel_->setText(tr("Invited Members"));
    joinButton_->setText(tr("Invite"));
    guideLabel_->setText(tr("Select the members to invite to the groupfeed."));
    makeButton_->setText(tr("Complete"));
    cancelButton_->setText(tr("Cancel"));
    // Without a team there is no name to show, so the title is left alone until SetTeam writes it.
    // After a language change this branch translates it again.
    if (teamId_ != 0)
        setWindowTitle(tr("Create a group")
                       + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(teamId_))));
}

// The id kept here also goes into the member entries, the invite picker and the request, not just
// into the title.
void FeedGroupNameDlg::SetTeam(qint64 teamId)
{
    teamId_ = teamId;
    setWindowTitle(tr("Create a group")
                   + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(teamId))));
}

void FeedGroupNameDlg::OnLanguageChanged()
{
    ApplyTexts();
}

void FeedGroupNameDlg::OnNameEditTextChanged(const QString& text)
{
    // arg fills the lowest numbered marker first, so 12 characters with a limit of 60 read 12/60.
    // size() counts UTF-16 units, so an emoji outside the basic plane counts as two.
    nameLabel_->setText(QStringLiteral("%0/%1").arg(text.size()).arg(NameLimit));
}

void FeedGroupNameDlg::OnDescriptionEditTextChanged(const QString& text)
{
    descriptionLabel_->setText(QStringLiteral("%0/%1").arg(text.size()).arg(NameLimit));
}

void FeedGroupNameDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once. Without the flag, a later show would add the creator
    // again.
    if (!firstShow_)
        return;
    firstShow_ = false;
    const user_extra* extra = Header()->MyProfileInfo();
    // Where the profile does not allow public groups the whole choice is hidden. The private
    // button was checked in BuildForm, so the request then asks for a private group.
    accessWidget_->setVisible(!extra || extra->publicGroupFeed);
    // The creator is always a member and cannot be removed.
    joinList_->AddUser(teamId_, Header()->MyUserId(), 0, 0, nullptr, true);
    joinLabel_->update();
}

void FeedGroupNameDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void FeedGroupNameDlg::Inform(const QString& text)
{
    MsgBox::Information(this, ConfiguredApplicationName(), text);
}

// Connected to clicked, which setChecked does not emit, so the warning follows clicks alone. A
// click on the button that is already checked brings it up again.
void FeedGroupNameDlg::OnPublicClicked(bool checked)
{
    // Only the QB edition warns that every employee will see the posts.
    if (checked && ConfiguredEdition() == 4)
        MsgBox::InformationWithIcon(this, ConfiguredApplicationName(),
                                    tr("If it is created as a public group feed, all employees of Quobarra "
                                       "can see the post.\nIf you don't want it, please create a private "
                                       "group feed."),
                                    QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
}

// Places the button in the top right corner of an 80 pixel square centred across the cover area,
// one pixel in from its right edge. With a width of 350 and a scale of 1 the square spans x = 135
// to 214, and a 20 pixel button starts at 214 - 1 - 20 + 1 = 194. Without a pixmap a quarter of
// the side serves as the size, so the rect is never empty.
QRect FeedGroupNameDlg::DeleteButtonRect() const
{
    const int side = DpiScaled(80);
    const QRect square((imageWidget_->width() - side) / 2, 0, side, side);
    const QSize size = deletePixmap_.isNull() ? QSize(side / 4, side / 4) : deletePixmap_.size();
    return QRect(QPoint(square.right() - 1 - size.width() + 1, 0), size);
}

// Uses the same square as DeleteButtonRect, but its bottom right corner. With a width of 350 and a
// scale of 1, the button covers x = 184 to 213 and y = 49 to 78. Painting and hit testing both use
// this rect, so what is drawn is also what can be clicked.
QRect FeedGroupNameDlg::ChangeButtonRect() const
{
    const int side = DpiScaled(80);
    const int button = DpiScaled(30);
    const QRect square((imageWidget_->width() - side) / 2, 0, side, side);
    return QRect(square.right() - 1 - button + 1, square.bottom() - 1 - button + 1, button, button);
}

bool FeedGroupNameDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imageWidget_)
        return FilterCoverArea(event);
    // Returning true keeps QLabel from painting, so the text set in ApplyTexts is not drawn;
    // PaintMemberCount draws its own words instead.
    if (watched == joinLabel_ && event->type() == QEvent::Paint) {
        PaintMemberCount();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Paints the cover area and handles its mouse input. The button rects are worked out anew for each
// event because they depend on the current width. A true result ends the event here, false lets
// the widget handle it as usual.
bool FeedGroupNameDlg::FilterCoverArea(QEvent* event)
{
    const QRect del = DeleteButtonRect();
    const QRect change = ChangeButtonRect();
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(imageWidget_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const int side = DpiScaled(80);
        const QRect circle((imageWidget_->width() - side) / 2, (imageWidget_->height() - side) / 2, side,
                           side);
        DrawRoundPixmap(&painter, circle, coverPixmap_.isNull() ? defaultCover_ : coverPixmap_);
        painter.drawPixmap(del.topLeft(), deletePixmap_);
        // A paint event carries no mouse position, so the pointer is asked for directly and mapped
        // into the widget.
        const QPoint pointer = imageWidget_->mapFromGlobal(QCursor::pos());
        int frame = 0;
        if (change.contains(pointer))
            frame = QApplication::mouseButtons() & Qt::LeftButton ? 2 : 1;
        painter.drawPixmap(change, changePixmaps_[frame]);
        return true;
    }
    case QEvent::MouseButtonPress: {
        const QPoint at = static_cast<QMouseEvent*>(event)->pos();
        // Remembered only for a press on one of the two buttons; the release is compared with this
        // point.
        if (del.contains(at) || change.contains(at))
            pressPoint_ = at;
        imageWidget_->update(del);
        imageWidget_->update(change);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const QPoint at = static_cast<QMouseEvent*>(event)->pos();
        // The release has to hit the very pixel stored by the press: pressed at (190, 60) and
        // released at (191, 60), nothing happens.
        if (at == pressPoint_) {
            if (del.contains(at) && !busy_) {
                // Path and picture are cleared together, since OnMakeButtonClicked sends a cover
                // only when both are there. The null pixmap makes the next paint fall back to
                // defaultCover_.
                coverPath_.clear();
                coverPixmap_ = QPixmap();
                imageWidget_->update();
            } else if (change.contains(at) && !busy_) {
                const QPointer<FeedGroupNameDlg> guard(this);
                QString path;
                const bool chosen = Header()->SelectImageFiles(this, &path);
                // The file dialog runs the event loop: the window may be gone.
                if (!guard)
                    return true;
                if (chosen && !path.isEmpty()) {
                    const QPixmap pixmap = LoadPixmapFromFile(path);
                    // A file that cannot be read as a picture leaves the earlier cover and its
                    // path in place.
                    if (!pixmap.isNull()) {
                        coverPixmap_ = pixmap;
                        coverPath_ = path;
                    }
                    imageWidget_->update();
                }
            }
        }
        imageWidget_->update(del);
        imageWidget_->update(change);
        return true;
    }
    case QEvent::MouseMove: {
        // Both button areas are repainted on each move, because the paint code picks the frame
        // from where the pointer is at that time.
        imageWidget_->update(del);
        imageWidget_->update(change);
        const auto* move = static_cast<QMouseEvent*>(event);
        if (change.contains(move->pos()))
            ShowToolTipThrottled(move->globalPos(), tr("Set groupfeed cover image"));
        return false;
    }
    default:
        return false;
    }
}

// Draws the word first and then the count in the space left over. The count is read from joinList_
// while painting, so code that adds or removes members has to call joinLabel_->update()
// afterwards.
void FeedGroupNameDlg::PaintMemberCount()
{
    QPainter painter(joinLabel_);
    const QRect r = joinLabel_->rect();
    const QRect used = DrawTextInRect(&painter, r, Qt::AlignLeft | Qt::AlignVCenter, tr("Member"), 10, true,
                                      Qt::black, false, true);
    // In a label 200 wide where the word ends at x = 49, the rest starts at 50 and is 199 - 49 =
    // 150 wide. qMax stops the width from going negative when the word fills the label.
    const QRect rest(used.right() + 1, r.top(), qMax(0, r.right() - used.right()), r.height());
    DrawTextInRect(&painter, rest, Qt::AlignLeft | Qt::AlignVCenter,
                   QLatin1Char(' ') + PeopleCountText(joinList_->count()), 9, false, SecondaryTextColor,
                   false, false);
}

void FeedGroupNameDlg::OnJoinButtonClicked()
{
    JoinOtherDlg picker(teamId_, this);
    picker.setWindowTitle(tr("Group Member Invite"));
    picker.setWindowModality(Qt::WindowModal);
    const QPointer<FeedGroupNameDlg> guard(this);
    const int result = picker.exec();
    // Any result other than ApplyResult, such as a cancelled picker, leaves the member list as it
    // was.
    if (!guard || result != JoinOtherDlg::ApplyResult)
        return;
    QVector<quint64> chosen;
    picker.GetJoinUsers(chosen);
    QVector<qint64> ids;
    for (quint64 id : qAsConst(chosen))
        ids.append(qint64(id));
    AddMembers(teamId_, ids);
}

// Skips ids that joinList_ already holds, so inviting someone a second time gives no second row,
// and the creator keeps the fixed entry made in showEvent. An empty list changes nothing.
void FeedGroupNameDlg::AddMembers(qint64 teamId, const QVector<qint64>& userIds)
{
    if (userIds.isEmpty())
        return;
    {
        WaitCursor wait(false);
        for (qint64 id : userIds) {
            if (!joinList_->FindById(id))
                joinList_->AddUser(teamId, id, 0, 0, nullptr, false);
        }
    }
    // Laid out and repainted once after the loop, not for each user.
    joinList_->doItemsLayout();
    joinList_->viewport()->update();
    joinLabel_->update();
}

void FeedGroupNameDlg::OnJoinItemRemoveClicked(JoinListItem* item)
{
    // The creator's entry was added as fixed, and this test keeps it in the list.
    if (!item || item->info.fixed)
        return;
    joinList_->RemoveItem(item);
    joinLabel_->update();
}

// Locks or unlocks the inputs. cancelButton_ is not among them, so the dialog can still be closed
// while a request is under way. busy_ is kept as well, because the cover clicks and
// OnMakeButtonClicked test it themselves.
void FeedGroupNameDlg::SetBusy(bool busy)
{
    busy_ = busy;
    // The casts give the braced list a single element type; a range-for cannot deduce one from a
    // mix of pointer types.
    for (QWidget* w :
         { imageWidget_, static_cast<QWidget*>(nameEdit_), static_cast<QWidget*>(descriptionEdit_),
           accessWidget_, static_cast<QWidget*>(joinButton_), static_cast<QWidget*>(joinList_),
           static_cast<QWidget*>(makeButton_) })
        w->setEnabled(!busy);
}

void FeedGroupNameDlg::OnMakeButtonClicked()
{
    if (busy_)
        return;
    QString name = nameEdit_->text();
    // U+FFFC stands for an embedded object in text and is not white space, so trimmed() would
    // leave it. Turned into a space first, a name made of nothing else ends up empty and is
    // refused below.
    name.replace(QChar(kObjectReplacement), QLatin1Char(' '));
    name = name.trimmed();
    if (name.isEmpty()) {
        Inform(tr("Please enter a groupfeed name."));
        return;
    }
    if (!mayMakeGroups()) {
        Inform(tr("You do not have permission."));
        return;
    }
    // The form is locked from here on, so each way out that sends nothing has to unlock it again,
    // as the limit check below does.
    SetBusy(true);
    post_feedgroup_Arg arg;
    arg.team = teamId_;
    arg.name = name;
    arg.description = descriptionEdit_->text().trimmed();
    QVector<quint64> users;
    joinList_->GetJoinUsers(users);
    for (quint64 id : qAsConst(users))
        arg.users.append(qint64(id));
    // The picture is shrunk to fit a square of CoverLimit and travels inside the request as Base64
    // JPEG text. Without a chosen cover the field keeps its default.
    if (!coverPath_.isEmpty() && !coverPixmap_.isNull())
        arg.coverimage
            = ImageToBase64Jpg(ShrinkPixmapToFit(coverPixmap_, QSize(CoverLimit, CoverLimit)).toImage());
    arg.invite = ConfiguredEdition() == 3 ? 2 : 0;
    arg.ispublic = publicRadioButton_->isChecked();
    const int limit = GetEdgeBaseLimits().feed_group_max_usercount;
    // A limit of -1 turns the check off. With a limit of 100, 100 users pass and 101 are refused
    // before anything is sent.
    if (limit != -1 && arg.users.size() > limit) {
        Inform(tr("You can not invite more than %0 people.").arg(limit));
        SetBusy(false);
        return;
    }
    Send(arg);
}

// Passes this as the user data that OnCreateReplied casts back to the dialog. When the call
// returns false the form is unlocked at once, without waiting for a reply. The first request and
// the repeat after a 403 both go through here.
void FeedGroupNameDlg::Send(post_feedgroup_Arg& arg)
{
    if (!api_.post_feedgroup(arg, this, &FeedGroupNameDlg::OnCreateReplied))
        SetBusy(false);
}

void FeedGroupNameDlg::OnCreateReplied(void* userData, post_feedgroup_Ret* record)
{
    // userData is the dialog that Send passed and must still exist at this point. From here on the
    // QPointer turns null if the dialog is deleted while a message box is open, which is why it is
    // tested after the boxes.
    QPointer<FeedGroupNameDlg> dlg(static_cast<FeedGroupNameDlg*>(userData));
    switch (record->result) {
    case 0: {
        MsgBox::InformationWithIcon(dlg, ConfiguredApplicationName(), tr("Create succeed a feed group."),
                                    QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
        // The box runs the event loop: the header may have closed the window.
        if (!dlg)
            return;
        dlg->SetBusy(false);
        // The user may have switched teams while the request was under way; the list is reloaded
        // only if the new group belongs to the team now shown.
        if (record->arg.team == SessionState::CurrentTeamId())
            emit dlg->sig_ReloadFeedGroupList(qulonglong(record->arg.team), qulonglong(record->feedgroup));
        // Tested once more, since a slot connected to the signal may have deleted the dialog.
        if (dlg)
            dlg->done(JoinOtherDlg::ApplyResult);
        Header()->GAnalyticsSendEvent(QStringLiteral("02_Groupfeed"), QStringLiteral("0205_Groupfeed_Create"),
                                      QStringLiteral("020501_Groupfeed"));
        return;
    }
    case 6:
        // This result unlocks the form without a message and leaves the entries as they are.
        dlg->SetBusy(false);
        return;
    case 403: {
        // 403 covers two cases: without a list of refused users the creator lacks the permission,
        // with one only those users are the obstacle.
        if (record->invalid_users.isEmpty()) {
            dlg->Inform(tr("You do not have permission."));
            break;
        }
        // Starts from the request as it was sent, not from the form, so name, cover and access
        // stay the same. With users 1, 5 and 8 and 5 refused, the repeat carries 1 and 8. The
        // member list on screen is not changed.
        post_feedgroup_Arg again = record->arg;
        for (qint64 id : qAsConst(record->invalid_users))
            again.users.removeAll(id);
        if (again.users.isEmpty()) {
            dlg->Inform(tr("This user can not be invited."));
            break;
        }
        const int answer = MsgBox::QuestionWithButtonTexts(
            dlg, ConfiguredApplicationName(),
            tr("Someone can not be invited. Are you sure you want to proceed except this user?"), tr("yes"),
            tr("no"));
        // The question box runs the event loop too, so the dialog has to be tested before it is
        // used to send again.
        if (dlg && answer == QMessageBox::Yes) {
            dlg->Send(again);
            // Cleared also right after the repeated request went out.
            dlg->SetBusy(false);
            return;
        }
        break;
    }
    case 9:
        dlg->Inform(tr("You can not upload capacity is insufficient."));
        break;
    case 400:
        dlg->Inform(tr("groupFeed name can be entered only text."));
        break;
    case 409:
        dlg->Inform(tr("aleady exist groupname.\nretry input groupname."));
        break;
    case 413:
        // With -1 the reply gives no figure, so the message does without a number; otherwise it
        // names the server's limit, not the one checked before sending.
        dlg->Inform(record->max_usercount == -1
                        ? tr("Too many users in group.")
                        : tr("You can not invite more than %0 people.").arg(record->max_usercount));
        break;
    default:
        dlg->Inform(tr("Unknown error has occurred."));
        break;
    }
    // Reached by the cases that break out after a message or a declined question; those that
    // return have dealt with the form themselves. The entries are kept, so the user can correct
    // them and try again.
    if (dlg)
        dlg->SetBusy(false);
}
