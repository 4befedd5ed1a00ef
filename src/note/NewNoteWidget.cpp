/*
 * Composes a note and sends it, now or at a reserved time. Send checks the inputs, asks for the
 * storage in use, then uploads or copies the attached files one after the other; when the queue is
 * empty the recipients are loaded, the record is built and posted, and the result closes the
 * window or gives the inputs back. busy_ marks that run and uploadQueue_ holds what is left of it.
 * Many steps open a modal box during which the window may be deleted, so they hold a QPointer to
 * it and look at it before touching a member.
 */
#include "note/NewNoteWidget.h"

#include "api/EdgeBaseLimits.h"
#include "api/EdgeConfig.h"
#include "api/records/server_records.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/ListTexts.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/ServiceText.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "composer/ComposerAttachments.h"
#include "composer/ComposerFiles.h"
#include "composer/ComposerTextTools.h"
#include "composer/ComposerVote.h"
#include "image/DpiScale.h"
#include "image/ImageAttachList.h"
#include "image/ImageAttachListItem.h"
#include "note/NoteBoxDlg.h"
#include "org/TeamPool.h"
#include "pickers/AddUserDlg.h"
#include "pickers/JoinOtherDlg.h"
#include "widgets/BoxInfoWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DateTimePickWidget.h"
#include "widgets/DraftGuard.h"
#include "widgets/MsgBox.h"
#include "widgets/PaintUserListButton.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinColorButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/QSkinToggleButton.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

namespace {

constexpr int kBaseTextSize = 10;

// Adds to the list and leaves out the signed-in user: with own id 3, the users 7, 3, 9 add 7 and 9
// behind what is already there.
void appendOthers(QVector<qint64>& list, const QVector<qint64>& users)
{
    const qint64 me = Header()->MyUserId();
    for (qint64 user : users) {
        if (user != me)
            list.append(user);
    }
}

// Uploads keep their DRM type, and a DRM-free one is reported, only where
// the build says so.
bool drmNoticeOn()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->useDrmNotice;
}

QString appTitle()
{
    // The title is empty while there is no configuration; callers pass it to message boxes as it
    // is.
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

// "%0 (%1)": the control's name and its shortcut; the name alone without one.
QString shortcutToolTip(const QString& text, const QKeySequence& shortcut)
{
    // Both values go into one arg() call, so a "%1" inside the control's name is not taken for the
    // place of the shortcut.
    const QString keys = shortcut.toString(QKeySequence::NativeText);
    return keys.isEmpty() ? text : QStringLiteral("%0 (%1)").arg(text, keys);
}

// The entries of the signed-in user's note as the service takes them.
QVector<note_user_info> recipientEntries(qint64 team, const QVector<qint64>& users)
{
    // The pickers write their choice straight into the row lists, past appendOthers(), so the own
    // id is filtered once more here, on the way out.
    const qint64 me = Header()->MyUserId();
    TeamPool* pool = TeamPool::instance();
    QVector<note_user_info> entries;
    for (qint64 user : users) {
        if (user == me)
            continue;
        note_user_info entry;
        entry.user = user;
        // A colleague the service no longer names goes with an empty name: the
        // service decides whether the id may have the note.
        if (const user_info* known = pool->FindUser(quint64(team), quint64(user), 0))
            entry.name = known->name;
        entries.append(entry);
    }
    return entries;
}

// The subject line: its top margin (5, the style sheet's), the document's
// margins and one line of the taller of its hint (the field's font) and its
// text (10 points), never less than the form's 30.
int SubjectHeight(ContentsEdit* edit)
{
    // The hint's line as it is drawn: Korean, Japanese and Chinese letters
    // come from a fallback font whose line is taller; a subject typed in the
    // language of the hint takes the same.
    const auto line = [edit](const QFont& font) {
        return qMax(QFontMetrics(font).height(), DrawnLineHeight(font, edit->placeholderText()));
    };
    const int hint = line(edit->font());
    const int text = line(AppFont(edit).SetPointSize(10, true));
    const int margins = 2 * qCeil(edit->document()->documentMargin());
    // With document margins of 4 and a tallest line of 15 the height is 5 + 8 + 15 + 4 = 32; with
    // a line of 12 the sum is 29 and the minimum of 30 holds.
    return qMax(30, 5 + margins + qMax(hint, text) + 2 * 2);
}

void removeUsers(QVector<note_user_info>& list, const QVector<qint64>& refused)
{
    // The users left keep their order; an id that is not in the list changes nothing.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const note_user_info& u) { return refused.contains(u.user); }),
               list.end());
}

} // namespace

// The order of building matters. The people rows and the tool strip create the buttons that the
// text tools take over, the send box creates the vote button that ComposerVote is given, and the
// tab order at the end needs all of them to exist.
NewNoteWidget::NewNoteWidget(qint64 team, QWidget* parent) : QDialog(parent), teamId_(team)
{
    setObjectName(QStringLiteral("NewNoteWidget"));
    // The window's ground is the skin's, whatever the desktop's palette.
    SetSkinPalette(this);
    ComposerAttachments::Options attach;
    attach.copyWhenPossible = true;
    attach.driveRowsWaitForIdle = true;
    attach.placeDrivePicker = true;
    attach.reshowCapture = false;
    attach.fileBoxWithoutDrive = true;
    attach.planOrder = UploadPlanOrder::RunningTotal;
    attachments_ = std::make_unique<ComposerAttachments>(this, this, attach);
    // Closing deletes the object. That is why code that runs a message box or a picker checks
    // afterwards whether the window is still there.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
    resize(DpiScaled(623), DpiScaled(481));
    FitWindowToScreenWhenShown(this);
    // This way of closing asks nothing: forceClose() releases the draft guard first.
    Header()->OnClose(this, [this] { forceClose(); });
    // The functions given here read the editors, the vote and the file strip, which are built
    // further down. They must not be called before the constructor has ended.
    draftGuard_ = new DraftGuard(
        this,
        [this] {
            QStringList held { titleEdit_->toPlainText(), inputEdit_->toPlainText(),
                               vote_->Attached().title };
            held << AttachListEntries(*fileListWidget_);
            // Copies alone make no note worth a question.
            for (qint64 user : qAsConst(toUsers_))
                held << QString::number(user);
            return held;
        },
        [this] { return tr("Are you sure you want to cancel making note?"); }, DraftGuard::Watch::Manual);
    draftGuard_->SetKeptFields(
        QStringLiteral("note"),
        [this] {
            // The recipients go with the text, as lists of ids.
            auto ids = [](const QVector<qint64>& users) {
                // A list of ids is kept as one text, such as "12,40"; a row without users gives an
                // empty text.
                QStringList list;
                for (qint64 user : users)
                    list << QString::number(user);
                return list.join(QLatin1Char(','));
            };
            return QJsonObject { { QStringLiteral("team"), double(teamId_) },
                                 { QStringLiteral("to"), ids(toUsers_) },
                                 { QStringLiteral("cc"), ids(ccUsers_) },
                                 { QStringLiteral("bcc"), ids(bccUsers_) } };
        },
        [this] {
            return QList<QWidget*> { titleEdit_, inputEdit_ };
        });
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(11, 11, 11, 11);
    BuildRows(layout);

    auto* editBase = new QWidget(this);
    editBaseWidget_ = editBase;
    editBase->setObjectName(QStringLiteral("editBaseWidget"));
    editBase->setAttribute(Qt::WA_StyledBackground);
    editBase->setStyleSheet(
        QStringLiteral("QWidget#editBaseWidget { background: white; border: 1px solid lightgray; };"));
    auto* editLayout = new QVBoxLayout(editBase);
    editLayout->setSpacing(0);
    editLayout->setContentsMargins(1, 1, 1, 1);
    titleEdit_ = new ContentsEdit(editBase);
    titleEdit_->setObjectName(QStringLiteral("titleEdit_"));
    titleEdit_->singleLine = true;
    titleEdit_->setCursor(Qt::IBeamCursor);
    titleEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titleEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titleEdit_->setLineWrapMode(QTextEdit::NoWrap);
    titleEdit_->setTabChangesFocus(true);
    titleEdit_->setAcceptRichText(false);
    titleEdit_->setStyleSheet(
        QStringLiteral("ContentsEdit#titleEdit_ { margin-top: 5px; margin-left: 5px; background: white; }"));
    titleEdit_->setPlaceholderText(tr("Please enter a subject. (options)"));
    // Measured after the style sheet and the hint are set, as SubjectHeight() reads both the
    // field's font and the hint's letters.
    titleEdit_->setFixedHeight(SubjectHeight(titleEdit_));
    editLayout->addWidget(titleEdit_);
    auto* strip = new QWidget(editBase);
    strip->setObjectName(QStringLiteral("toolboxWidget_"));
    BuildToolStrip(strip);
    editLayout->addWidget(strip);

    inputEdit_ = new ContentsEdit(editBase);
    inputEdit_->setObjectName(QStringLiteral("inputEdit_"));
    inputEdit_->setFrameShape(QFrame::NoFrame);
    inputEdit_->setStyleSheet(
        QStringLiteral("ContentsEdit#inputEdit_ { margin-left: 5px; background: white; }"));
    inputEdit_->setPlaceholderText(tr("Leave a note for your colleagues."));
    QFont font = inputEdit_->font();
    font.setPointSize(kBaseTextSize);
    inputEdit_->setFont(font);
    inputEdit_->document()->setDocumentMargin(6);
    inputEdit_->setAcceptRichText(false);
    inputEdit_->setAutoFormatting(QTextEdit::AutoNone);
    inputEdit_->SetStyledMode(true);
    inputEdit_->SetAcceptImages(true);
    const AppConfig* config = AppConfig::instance();
    // A missing configuration counts as a build with the drive; BuildSendBox() hides the drive
    // button by the same rule.
    inputEdit_->driveAttach = !config || config->useCloudDrive;
    // Mentions and feed numbers of the whole team.
    inputEdit_->tagSwitches = 0xFFFF;
    inputEdit_->teamId = teamId_;
    inputEdit_->SetTagPopupDisplayMode(0);
    inputEdit_->SetTagPopupParent(this);
    inputEdit_->ClearUndoRedo();
    connect(inputEdit_, &ContentsEdit::sig_EscapeKey, inputEdit_, &ContentsEdit::HideTagPopups);
    // The tools object gets bare pointers to the editor and the strip's controls, so it can only
    // be made once BuildToolStrip() has filled them in and the editor exists.
    ComposerTextTools::Tools tools;
    tools.editor = inputEdit_;
    tools.size = cbSize_;
    tools.color = btnColor_;
    tools.bold = btnBold_;
    tools.underline = btnUnderLine_;
    tools.strikeOut = btnStrikeOut_;
    tools.emoji = emojiButton_;
    tools_ = std::make_unique<ComposerTextTools>(tools);
    // The tool tips follow the creation of the text tools because they quote the shortcut a button
    // has at this moment; BuildToolStrip() gives these three buttons none.
    btnBold_->setToolTip(shortcutToolTip(tr("bold"), btnBold_->shortcut()));
    btnUnderLine_->setToolTip(shortcutToolTip(tr("underline"), btnUnderLine_->shortcut()));
    btnStrikeOut_->setToolTip(shortcutToolTip(tr("strike through"), btnStrikeOut_->shortcut()));
    connect(inputEdit_, &ContentsEdit::sig_AttachCloud, this, &NewNoteWidget::ShowCloudDlg);
    connect(inputEdit_, &ContentsEdit::sig_AttachImage, this, &NewNoteWidget::OnAttatchImage);
    editLayout->addWidget(inputEdit_, 1);

    boxInfosWidget_ = new QWidget(editBase);
    boxInfosWidget_->setObjectName(QStringLiteral("boxInfosWidget_"));
    auto* boxLayout = new QVBoxLayout(boxInfosWidget_);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    voteBoxInfoWidget_ = new BoxInfoWidget(boxInfosWidget_);
    boxLayout->addWidget(voteBoxInfoWidget_);
    boxInfosWidget_->hide();
    editLayout->addWidget(boxInfosWidget_);

    fileListWidgetToggleBtn_ = new QPushButton(editBase);
    fileListWidgetToggleBtn_->setObjectName(QStringLiteral("fileListWidgetToggleBtn_"));
    fileListWidgetToggleBtn_->setFixedHeight(10);
    fileListWidgetToggleBtn_->setCheckable(true);
    QIcon divider;
    divider.addPixmap(QPixmap(QStringLiteral(":/Zentro/image/divider_on.png")), QIcon::Normal, QIcon::On);
    divider.addPixmap(QPixmap(QStringLiteral(":/Zentro/image/divider_off.png")), QIcon::Normal, QIcon::Off);
    fileListWidgetToggleBtn_->setIcon(divider);
    fileListWidgetToggleBtn_->setIconSize(QSize(31, 7));
    fileListWidgetToggleBtn_->setStyleSheet(
        QStringLiteral("background: white;\nborder-top: 1px solid lightgray;\n"));
    editLayout->addWidget(fileListWidgetToggleBtn_);
    fileListWidget_ = new ImageAttachList(editBase);
    editLayout->addWidget(fileListWidget_);
    // The strip's visibility hangs on this toggle alone after construction. Code that wants the
    // strip open clicks the button instead of showing the strip, so that the divider icon and the
    // height follow.
    connect(fileListWidgetToggleBtn_, &QPushButton::toggled, this, [this](bool shown) {
        fileListWidget_->setVisible(shown);
        emit fileListWidget_->sig_NeedToAdjust();
    });
    connect(fileListWidget_, &ImageAttachList::sig_NeedToAdjust, this, &NewNoteWidget::AdjustSizeFilelist);
    connect(fileListWidget_, &ImageAttachList::sig_Show, this, &NewNoteWidget::OnShowFileListWidget);
    // Clicked once: the strip starts hidden.
    fileListWidget_->hide();
    layout->addWidget(editBase, 1);

    auto* sendBox = new QWidget(this);
    sendBox->setObjectName(QStringLiteral("sendBoxWidget_"));
    BuildSendBox(sendBox);
    layout->addWidget(sendBox);
    // The strip reads its vote as it is, with the vote's own title and options.
    vote_ = std::make_unique<ComposerVote>(teamId_, this, boxInfosWidget_, voteBoxInfoWidget_, voteButton_,
                                           true);
    // The send button got its shortcut in BuildSendBox(), so its tool tip can name it now.
    UpdateSendToolTip();
    setAcceptDrops(!config || config->allowFileDrop);

    // Each call puts the second widget right behind the first, so the chain has to be written from
    // front to back; a new control belongs between its neighbours in both lines.
    setTabOrder(titleEdit_, inputEdit_);
    setTabOrder(inputEdit_, fileListWidgetToggleBtn_);
    setTabOrder(fileListWidgetToggleBtn_, fileListWidget_);
    setTabOrder(fileListWidget_, fileButton_);
    setTabOrder(fileButton_, cloudButton_);
    setTabOrder(cloudButton_, captureButton_);
    setTabOrder(captureButton_, sendButton_);
    setTabOrder(sendButton_, cbSize_);
    setTabOrder(cbSize_, btnColor_);
    setTabOrder(btnColor_, btnBold_);
    setTabOrder(btnBold_, btnUnderLine_);
    setTabOrder(btnUnderLine_, btnStrikeOut_);
    setTabOrder(btnStrikeOut_, emojiButton_);
    setTabOrder(emojiButton_, clearButton_);
}

// Builds the recipient rows in a fixed order: 0 for recipients, 1 for cc, 2 for bcc. The same
// numbers index rowButtons_ and rowWidgets_ and are what RowUsers(), PickRecipients() and the
// paint filter expect, so the local tables must keep that order.
void NewNoteWidget::BuildRows(QVBoxLayout* layout)
{
    peopleAddPixmap_ = ResourcePixmap(QStringLiteral("btn_people_add.png"));
    const char* rowNames[3] = { "toBaseWidet_", "ccBaseWidget_", "bccBaseWidget_" };
    const char* buttonNames[3] = { "addUserButton_", "addCcButton_", "addBccButton_" };
    const QString labels[3] = { tr("Recipients"), tr("Cc"), tr("Bcc") };
    void (NewNoteWidget::*handlers[3])()
        = { &NewNoteWidget::OnAddUserButtonClicked, &NewNoteWidget::OnAddCcButtonClicked,
            &NewNoteWidget::OnAddBccButtonClicked };
    QList<QLabel*> column;
    QWidget* ccHolder = nullptr;
    QLabel* ccLabel = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto* row = new QWidget(this);
        row->setObjectName(QLatin1String(rowNames[i]));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        auto* label = new QLabel(labels[i], row);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        // The cc label is kept out of the column list, because it shares a holder with another
        // button and the holder, not the label, has to get the column's width.
        if (i == 1) {
            // "Cc" shares its 70 pixels with the opener of the bcc row.
            auto* holder = new QWidget(row);
            holder->setFixedWidth(70);
            ccHolder = holder;
            ccLabel = label;
            auto* inner = new QHBoxLayout(holder);
            inner->setContentsMargins(0, 0, 0, 0);
            inner->setSpacing(0);
            inner->addWidget(label);
            bccOpenButton_ = new QPushButton(QStringLiteral("\u25BC"), holder);
            bccOpenButton_->setObjectName(QStringLiteral("bccOpenButton_"));
            bccOpenButton_->setFlat(true);
            bccOpenButton_->setFixedWidth(20);
            QFont small = bccOpenButton_->font();
            small.setPointSizeF(AppFont::PointSize(6, true));
            small.setBold(true);
            bccOpenButton_->setFont(small);
            bccOpenButton_->setToolTip(tr("bcc"));
            inner->addWidget(bccOpenButton_);
            inner->addStretch(1);
            line->addWidget(holder);
        } else {
            label->setFixedWidth(70);
            line->addWidget(label);
            column << label;
        }
        auto* button = new QSkinButton(row);
        button->setObjectName(QLatin1String(buttonNames[i]));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(30);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The window paints the row: names, count and the add picture.
        button->installEventFilter(this);
        // The three slots have no parameter for the row; each passes its own number on to
        // PickRecipients().
        connect(button, &QPushButton::clicked, this, handlers[i]);
        line->addWidget(button, 1);
        rowButtons_[i] = button;
        rowWidgets_[i] = row;
        layout->addWidget(row);
    }
    // The column holds its words in the fonts of this screen ("Cc" with
    // the opener of the bcc row beside it), never narrower than its design.
    const int ccNeeds
        = ccLabel->fontMetrics().horizontalAdvance(ccLabel->text()) + bccOpenButton_->width() + 4;
    // The holder takes the width of the other two labels, so the three name fields start at the
    // same x. At scale 1, a "Cc" 16 pixels wide needs 16 + 20 + 4 = 40, and the 70 of the design
    // wins.
    ccHolder->setFixedWidth(FitLabelColumn(column, 4, qMax(DpiScaled(70), ccNeeds)));
    // Opening is one way: the opener goes and the bcc row stays for the life of the window.
    connect(bccOpenButton_, &QPushButton::clicked, this, [this] {
        bccOpenButton_->hide();
        rowWidgets_[2]->show();
    });
    // Both extra rows start hidden, and the edition then opens what it has.
    rowWidgets_[1]->hide();
    rowWidgets_[2]->hide();
    // The standard composer has recipients and cc; the blind copy is for the
    // editions that open it, and some editions have neither.
    const AppConfig* config = AppConfig::instance();
    const int edition = config ? config->customType : 0;
    // Types 6 and 8 show cc with the opener, so bcc can be unfolded. Types 2, 3 and 7 keep
    // recipients only; the opener sits inside the hidden cc row and needs no hiding of its own.
    // The rest, and a missing configuration with its 0, show cc without the opener.
    if (edition == 6 || edition == 8) {
        rowWidgets_[1]->show();
    } else if (edition != 2 && edition != 3 && edition != 7) {
        rowWidgets_[1]->show();
        bccOpenButton_->hide();
    }
}

NewNoteWidget::~NewNoteWidget()
{
    // The pop-ups have no parent: they go with the window (the pickers, the
    // capture, the vote editor and the clip pictures with the cores).
    delete reservePicker_.data();
}

// The controls are added from left to right in the order of the calls below, with the stretch
// pushing the reservation and send buttons to the right.
void NewNoteWidget::BuildSendBox(QWidget* box)
{
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("QWidget#sendBoxWidget_ { border-top: 1px solid lightgray; }"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(10, 10, 10, 10);
    // One sprite holds the file, drive and capture buttons, a row of four
    // states each.
    const QString sprite = QStringLiteral("btn_file_capture.png");
    // Makes a square picture button and appends it to the row at once, so the order of the calls
    // is the order on the screen. The text is switched off, which leaves the tool tip as the
    // button's only words.
    const auto skinned = [box, row](const char* name, const QPixmap& strip, int size, const QString& tip) {
        auto* button = new QSkinButton(box);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(size, size);
        button->SetSkinPixmap(strip, false);
        button->textVisible = false;
        button->setToolTip(tip);
        row->addWidget(button);
        return button;
    };
    // The sprite's rows are 34 pixels high with one pixel between them, hence the tops 0, 35 and
    // 70.
    fileButton_
        = skinned("fileButton_", ResourcePixmap(sprite, QRect(0, 0, 139, 34)), 34, tr("File attach button"));
    connect(fileButton_, &QPushButton::clicked, this, &NewNoteWidget::OnFileButtonClicked);
    cloudButton_
        = skinned("cloudButton_", ResourcePixmap(sprite, QRect(0, 35, 139, 34)), 34, tr("Attach From Drive"));
    connect(cloudButton_, &QPushButton::clicked, this, &NewNoteWidget::ShowCloudDlg);
    captureButton_ = skinned("captureButton_", ResourcePixmap(sprite, QRect(0, 70, 139, 34)), 34,
                             tr("Screen Capture button"));
    connect(captureButton_, &QPushButton::clicked, this, &NewNoteWidget::ShowCaptureWidget);
    auto* line = new QFrame(box);
    line->setObjectName(QStringLiteral("line"));
    line->setFixedSize(5, 8);
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet(QStringLiteral("color: #777777;"));
    row->addWidget(line);
    // Schedules and to-dos cannot go with a note yet: the buttons stay hidden
    // and only mark themselves.
    scheduleButton_ = skinned("scheduleButton_", QPixmap(), 30, tr("Attach Schedule"));
    taskButton_ = skinned("taskButton_", QPixmap(), 30, tr("Attach Task"));
    for (QSkinButton* button : { scheduleButton_, taskButton_ }) {
        button->hide();
        connect(button, &QPushButton::clicked, button, [button] {
            // Each click flips the mark: an empty badge becomes "N", a set one is cleared.
            button->badgeText = button->badgeText.isEmpty() ? QStringLiteral("N") : QString();
            button->update();
        });
    }
    voteButton_
        = skinned("voteButton_", ResourcePixmap(QStringLiteral("btn_attach_vote.png"), QRect(0, 0, 139, 34)),
                  34, tr("Attach Vote"));
    connect(voteButton_, &QPushButton::clicked, this, &NewNoteWidget::OnVoteButtonClicked);
    // The buttons are built in every edition and hidden afterwards, so the tab order and the later
    // updates of their counts need no null checks.
    const AppConfig* config = AppConfig::instance();
    if (config && config->customType == 6)
        captureButton_->hide();
    if (config && !config->useCloudDrive)
        cloudButton_->hide();
    if (config && config->customType == 3)
        cloudButton_->setToolTip(tr("Open DOVRA folder"));
    row->addStretch(1);
    reserveDateButton_ = new QPushButton(box);
    reserveDateButton_->setObjectName(QStringLiteral("reserveDateButton_"));
    reserveDateButton_->setStyleSheet(
        QStringLiteral("color: %0; border:none;").arg(QColor(0, 168, 255).name()));
    // The date button starts hidden, and this is also a state: IsReserved() takes a visible date
    // button for a reservation.
    reserveDateButton_->hide();
    connect(reserveDateButton_, &QPushButton::clicked, this, &NewNoteWidget::OnClickedReserveDateButton);
    row->addWidget(reserveDateButton_);
    reserveButton_ = new QPushButton(tr("Reserve Send"), box);
    reserveButton_->setObjectName(QStringLiteral("reserveButton_"));
    reserveButton_->setFixedHeight(30);
    // The icon follows the text.
    reserveButton_->setLayoutDirection(Qt::RightToLeft);
    reserveButton_->setIcon(QIcon(QStringLiteral(":/Zentro/image/ico_note_reservation_off.png")));
    reserveButton_->setStyleSheet(QStringLiteral("color : gray; border:none"));
    connect(reserveButton_, &QPushButton::clicked, this, &NewNoteWidget::OnClickedReserveButton);
    row->addWidget(reserveButton_);
    cancelReserveButton_ = new QPushButton(box);
    cancelReserveButton_->setObjectName(QStringLiteral("cancelReserveButton_"));
    cancelReserveButton_->setFixedSize(16, 16);
    cancelReserveButton_->setIcon(QIcon(ResourcePixmap(QStringLiteral("ico_note_cancle.png"))));
    cancelReserveButton_->setFlat(true);
    cancelReserveButton_->hide();
    connect(cancelReserveButton_, &QPushButton::clicked, this, &NewNoteWidget::OnClickedCancelReserveButton);
    row->addWidget(cancelReserveButton_);
    sendButton_ = new QSkinButton(tr("Send"), box);
    sendButton_->setObjectName(QStringLiteral("sendButton_"));
    sendButton_->setFixedSize(70, 30);
    // Left, middle and right slice of the button picture: two ends of 15 pixels and a middle of
    // one.
    sendButton_->sliceWidths[0] = 15;
    sendButton_->sliceWidths[1] = 1;
    sendButton_->sliceWidths[2] = 15;
    sendButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_blue_s.png")), false);
    sendButton_->textColor = Qt::white;
    // SetBusy() has to set this shortcut again after each run, with the same keys.
    sendButton_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(sendButton_, &QPushButton::clicked, this, &NewNoteWidget::OnSendButtonClicked);
    row->addWidget(sendButton_);
}

void NewNoteWidget::BuildToolStrip(QWidget* strip)
{
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("QWidget#toolboxWidget_ { border-top: 1px solid lightgray; "
                                        "border-bottom: 1px solid lightgray; background: white; }"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(5, 5, 10, 5);
    cbSize_ = new QSkinComboBox(strip);
    cbSize_->setObjectName(QStringLiteral("cbSize_"));
    cbSize_->setFixedSize(55, 24);
    const QFont sizeFont = AppFont(cbSize_).SetPointSize(9, true).SetBold(true).ToFont();
    cbSize_->setFont(sizeFont);
    QStringList sizes { QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10") };
    // Of Qt's standard sizes only those from 14 up are added, so the list reads 6, 8, 10, 14, 16
    // and on; 7, 9, 11 and 12 are left out.
    for (int size : QFontDatabase::standardSizes()) {
        if (size >= 14)
            sizes << QString::number(size);
    }
    cbSize_->addItems(sizes);
    // The base size has to be one of the entries above: a combo box that cannot be edited ignores
    // a text it does not hold.
    cbSize_->setCurrentText(QString::number(kBaseTextSize));
    // The widest size whole beside the arrow, in this screen's font.
    int widestSize = 0;
    for (const QString& size : qAsConst(sizes))
        widestSize = qMax(widestSize, QFontMetrics(sizeFont).horizontalAdvance(size));
    // Replaces the fixed size set before the font and the entries were known; 55 x 24 remains the
    // smallest it can become.
    cbSize_->setFixedSize(qMax(55, cbSize_->WidthForText(widestSize)), qMax(24, DpiScaled(24)));
    row->addWidget(cbSize_);

    // Skinned and connected by the text tools once the editor is there.
    btnColor_ = new QSkinColorButton(strip);
    btnColor_->setObjectName(QStringLiteral("btnColor_"));
    btnColor_->setFixedSize(40, 24);
    row->addWidget(btnColor_);
    // The table holds the addresses of the member pointers, so that one loop can both create the
    // three toggles and store them.
    const struct
    {
        QSkinToggleButton** button;
        const char* name;
    } toggles[] = { { &btnBold_, "btnBold_" },
                    { &btnUnderLine_, "btnUnderLine_" },
                    { &btnStrikeOut_, "btnStrikeOut_" } };
    for (const auto& t : toggles) {
        auto* button = new QSkinToggleButton(strip);
        button->setObjectName(QLatin1String(t.name));
        button->setFixedSize(24, 24);
        button->setCheckable(true);
        row->addWidget(button);
        *t.button = button;
    }
    emojiButton_ = new QSkinButton(strip);
    emojiButton_->setObjectName(QStringLiteral("emojiButton_"));
    emojiButton_->setFixedSize(40, 24);
    row->addWidget(emojiButton_);
    row->addStretch(1);

    clearButton_ = new QPushButton(tr("Clear style"), strip);
    clearButton_->setObjectName(QStringLiteral("clearButton_"));
    // The form's 60 pixels, or its words in the button's font.
    clearButton_->setFixedSize(
        qMax(60, clearButton_->fontMetrics().horizontalAdvance(clearButton_->text()) + 12), 24);
    clearButton_->setStyleSheet(
        QStringLiteral("QPushButton{ border: none; background-color: white; color: black; }"
                       "QPushButton:hover{ border: none; background-color: white; color: %0; }")
            .arg(QColor(0, 168, 255).name()));
    // The editor does not exist yet when the strip is built. The lambda reads inputEdit_ at the
    // click, whereas a direct connection here would need the object already.
    connect(clearButton_, &QPushButton::clicked, this, [this] { inputEdit_->OnClearStyle(); });
    row->addWidget(clearButton_);
}

// Adds to the recipients instead of replacing them, so a second call extends the row.
void NewNoteWidget::SetRecipients(const QVector<qint64>& users)
{
    appendOthers(toUsers_, users);
    ShowRows();
}

void NewNoteWidget::SetCcBcc(const QVector<qint64>& cc, const QVector<qint64>& bcc)
{
    appendOthers(ccUsers_, cc);
    appendOthers(bccUsers_, bcc);
    ShowRows();
}

// Fills the window from an existing note: mode 1 sends it again, 2 replies and 3 forwards. A null
// note, the id 0 or mode 0 leaves a new note as it is. It needs the fully built window, as it
// writes to the editors, the vote and the file strip.
void NewNoteWidget::SetSourceNote(const note_info* note, int mode)
{
    if (!note || note->note == 0 || mode == 0)
        return;
    // A copy is kept, so the caller's note may go. Its id and tags are used again when the record
    // is built, and its id when a colleague's file has to be copied.
    sourceNote_ = *note;
    mode_ = mode;
    // The editor and the vote hold the team for themselves, so a change has to reach both as well
    // as teamId_.
    if (note->team != 0) {
        teamId_ = note->team;
        inputEdit_->teamId = teamId_;
        vote_->SetTeam(teamId_);
    }
    const AppConfig* config = AppConfig::instance();
    const bool qb = config && config->customType == 4;
    QString title = note->title;
    const QString prefix = mode == 2 ? QStringLiteral("Re: ")
        : mode == 3                  ? QStringLiteral("Fwd: ")
                                     : QString();
    // A reply to "Plan" becomes "Re: Plan", and a reply to that stays so, except with customType
    // 4, which adds the prefix each time. Forwarding "Re: Plan" gives "Fwd: Re: Plan", as only the
    // mode's own prefix is looked for.
    if (!prefix.isEmpty() && (qb || !title.startsWith(prefix)))
        title.prepend(prefix);
    titleEdit_->setPlainText(title);
    // The quote header goes in ahead of the note's own text; a note sent again gets no header.
    if (mode == 2 || mode == 3)
        inputEdit_->SetContentsText(BuildQuoteHeader(), nullptr, false);
    // The quoted note is outside text: its HTML passes the gate on the way in.
    if (note->type == 2)
        inputEdit_->SetContentsHtml(note->content, &note->tagusers, false);
    else
        inputEdit_->SetContentsText(note->content, nullptr, false);
    // The format is reset with the cursor behind the quoted text. showEvent() moves the cursor to
    // the start later, where the empty lines of the quote header leave room for the answer.
    QTextCursor cursor = inputEdit_->textCursor();
    cursor.movePosition(QTextCursor::End);
    inputEdit_->setTextCursor(cursor);
    inputEdit_->ResetCurrentFormat();
    // A re-send or forward carries the note's files; the owner's copies are
    // copied again at send.
    if ((mode == 1 || mode == 3) && fileListWidget_->AddServerFiles(note->files))
        emit fileListWidget_->sig_Show();
}

// Writes the block above a quoted note: the divider, the sender, for customType 3 also the date
// and the recipients, then the title and the word that leads to the contents. It reads
// sourceNote_, which must be set before.
QString NewNoteWidget::BuildQuoteHeader() const
{
    QString header = QStringLiteral("\n\n--------------------\n\n");
    TeamPool* pool = TeamPool::instance();
    const quint64 team = quint64(sourceNote_.team);
    const user_info* sender = pool->FindUser(team, quint64(sourceNote_.user), 0);
    // Without the sender in the team cache the header ends after the divider, with no title line
    // either.
    if (!sender)
        return header;
    // The name as the note viewer writes it, its department after it in brackets.
    const auto displayText = [pool, team](const user_info& user) {
        // The last entry of the path stands for the department, as in "Ann (Sales)"; with an empty
        // path or an empty last name the brackets are left out.
        const QStringList path = pool->GetDepartmentPath(team, quint64(user.department_index));
        return path.isEmpty() || path.last().isEmpty()
            ? user.name
            : QStringLiteral("%0 (%1)").arg(user.name, path.last());
    };
    header += QStringLiteral("%0 %1").arg(tr("Sender:"), displayText(*sender));
    const AppConfig* config = AppConfig::instance();
    if (config && config->customType == 3) {
        // At most 100 names a list; the rest are counted.
        const auto names = [&](const QVector<note_user_info>& list) {
            QStringList shown;
            for (const note_user_info& entry : list) {
                if (shown.size() == 100)
                    break;
                const user_info* user = pool->FindUser(team, quint64(entry.user), 0);
                // A user the cache does not know is shown by the name stored in the note itself.
                shown << (user ? displayText(*user) : entry.name);
            }
            QString text = ListText(shown);
            if (list.size() > shown.size())
                text += QLatin1Char(' ')
                    + tr("%0 others", nullptr, int(list.size() - shown.size()))
                          .arg(list.size() - shown.size());
            return text;
        };
        header += QStringLiteral("\n%0 %1").arg(tr("Sent date:"), DateTimeText(sourceNote_.created));
        header += QStringLiteral("\n%0 ").arg(tr("Recipients:")) + names(sourceNote_.to);
        // Empty cc and bcc lists leave no line behind, while the recipients line is written even
        // without names.
        if (!sourceNote_.cc.isEmpty())
            header += QStringLiteral("\n%0: ").arg(tr("Cc")) + names(sourceNote_.cc);
        if (!sourceNote_.bcc.isEmpty())
            header += QStringLiteral("\n%0: ").arg(tr("Bcc")) + names(sourceNote_.bcc);
    }
    // A note sent without a title says so, as the sent note itself does.
    const QString title = sourceNote_.title.trimmed().isEmpty() ? tr("(No title)") : sourceNote_.title;
    header += QStringLiteral("\n%0 %1").arg(tr("Title:"), title);
    header += QStringLiteral("\n%0\n").arg(tr("Contents:"));
    return header;
}

// A number other than 1 or 2 gives the recipients, so callers that may get a wrong row have to
// check the range themselves, as the text methods below do.
const QVector<qint64>& NewNoteWidget::RowUsers(int row) const
{
    return row == 1 ? ccUsers_ : row == 2 ? bccUsers_ : toUsers_;
}

QString NewNoteWidget::RowText(int row) const
{
    if (row < 0 || row > 2 || RowUsers(row).isEmpty())
        return QString();
    QVector<quint64> ids;
    for (qint64 user : RowUsers(row))
        ids.append(quint64(user));
    // The names are asked for at each call, so a name that reaches the pool later shows up without
    // any update of the lists.
    return TeamPool::instance()->GetUserNames(quint64(teamId_), ids, 50);
}

QString NewNoteWidget::RowCountText(int row) const
{
    if (row < 0 || row > 2 || RowUsers(row).isEmpty())
        return QString();
    return PeopleCountText(RowUsers(row).size());
}

// The counterpart of RowText() and RowCountText(): it speaks only for a row without users, and
// those two only for a row with some.
QString NewNoteWidget::RowHint(int row) const
{
    if (row < 0 || row > 2 || !RowUsers(row).isEmpty())
        return QString();
    const QString hints[3] = { tr("Press [+]button to enter recipients."), tr("Press [+]button to enter cc."),
                               tr("Press [+]button to enter bcc.") };
    return hints[row];
}

QSkinButton* NewNoteWidget::RowButton(int row) const
{
    return row >= 0 && row < 3 ? rowButtons_[row] : nullptr;
}

QWidget* NewNoteWidget::RowWidget(int row) const
{
    return row >= 0 && row < 3 ? rowWidgets_[row] : nullptr;
}

// Paints the three people buttons in place of their own painting. Nothing is stored in the
// buttons: names, count and hint are read from the lists at each paint. Returning true keeps the
// button from drawing itself over the result; other events and other objects go on to the base
// class.
bool NewNoteWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        for (int i = 0; i < 3; ++i) {
            if (watched != rowButtons_[i])
                continue;
            PaintUserListButton(rowButtons_[i], teamId_, RowUsers(i), RowCountText(i), peopleAddPixmap_,
                                RowHint(i));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NewNoteWidget::OnAddUserButtonClicked()
{
    PickRecipients(0);
}

void NewNoteWidget::OnAddCcButtonClicked()
{
    PickRecipients(1);
}

void NewNoteWidget::OnAddBccButtonClicked()
{
    PickRecipients(2);
}

// An empty row opens the picker, a filled one the editor with its present users. Cancelling either
// leaves the row untouched. The reference to the list points into this window, so it must not be
// used after a dialog until self has been checked.
void NewNoteWidget::PickRecipients(int row)
{
    QVector<qint64>* lists[3] = { &toUsers_, &ccUsers_, &bccUsers_ };
    QVector<qint64>& list = *lists[row];
    const QString titles[3] = { tr("Recipients"), tr("Cc"), tr("Bcc") };
    QPointer<NewNoteWidget> self(this);
    QVector<qint64> chosen;
    if (list.isEmpty()) {
        chosen = JoinOtherDlg::PickUsers(teamId_, this, titles[row], false);
        if (!self || chosen.isEmpty())
            return;
    } else {
        // The editor is a child of this window and may be deleted with it while exec() runs, hence
        // the guarded pointer; deleting it when it is already null does nothing.
        QPointer<AddUserDlg> editor = new AddUserDlg(this);
        editor->SetUsers(teamId_, list);
        const int result = editor->exec();
        if (!self)
            return;
        if (!editor || result != QDialog::Accepted) {
            delete editor;
            return;
        }
        chosen = editor->users;
        delete editor;
    }
    // The choice replaces the row. After the editor it may be empty, which clears the row, while
    // an empty result of the picker was taken for a cancel above.
    list = chosen;
    TeamPool* pool = TeamPool::instance();
    for (qint64 user : qAsConst(list))
        pool->GetUser(quint64(teamId_), quint64(user), 0, rowButtons_[row]);
    ShowRows();
}

// A repaint is all that is needed after a change of the lists, because eventFilter() works out
// what the rows say while painting.
void NewNoteWidget::ShowRows()
{
    for (QSkinButton* button : rowButtons_)
        button->update();
}

// ---------------------------------------------------------------- text tools

void NewNoteWidget::OnToolSize(const QString& text)
{
    tools_->ApplySize(text);
}

void NewNoteWidget::OnToolColor()
{
    tools_->PickColor();
}

void NewNoteWidget::OnToolBold()
{
    tools_->ApplyBold();
}

void NewNoteWidget::OnToolUnderline()
{
    tools_->ApplyUnderline();
}

void NewNoteWidget::OnToolStrikeOut()
{
    tools_->ApplyStrikeOut();
}

void NewNoteWidget::CurrentCharFormatChanged(const QTextCharFormat& format)
{
    tools_->FollowFormat(format);
}

// ---------------------------------------------------------------- sending

void NewNoteWidget::OnSendButtonClicked()
{
    // The checks below run in an order that asks the user first and starts requests last. Each can
    // end the attempt with the window still open, and a further click starts again from the top.
    const QString title = appTitle();
    // A time that was in the future when it was picked may have passed while the note was written,
    // so it is compared with the clock again at the click.
    if (reservePicker_) {
        const QDateTime chosen = reservePicker_->DateTime();
        if (chosen.isValid() && !DateTimePickWidget::IsLaterThanNow(chosen)) {
            MsgBox::Information(this, title,
                                tr("Please set the reservation time to a time later than the current time."));
            return;
        }
    }
    if (busy_) {
        // Send reads "Cancel" during an upload run.
        CancelRun();
        return;
    }
    // busy_ is set only when the upload run begins. Until then, and for a note without uploads,
    // these conditions keep a second click from sending the note twice while an answer or the
    // recipients' names are awaited.
    if (api_.PendingRequestCount() > 0 || uploadApi_.PendingRequestCount() > 0 || loadingRecipients_)
        return;
    if (toUsers_.isEmpty() && ccUsers_.isEmpty() && bccUsers_.isEmpty()) {
        MsgBox::Information(this, title, tr("Please enter a recipient."));
        return;
    }
    if (titleEdit_->ToPostText(nullptr).isEmpty()) {
        QPointer<NewNoteWidget> self(this);
        const int answer = MsgBox::Question(
            this, title, tr("The note has no title.\nAre you sure you want to send a note?"));
        if (!self || answer != QMessageBox::Yes)
            return;
        // The words stay in the title field, so if a later check stops the sending the question is
        // not asked a second time.
        titleEdit_->setPlainText(tr("(No title)"));
    }
    // Files or a vote may go without any text: the body then gets a ready text, which also carries
    // the note past the empty check below. The vote's test reads the body again and so leaves
    // alone whatever the first test put in.
    if (!fileListWidget_->GetAttachments().isEmpty() && inputEdit_->toPlainText().trimmed().isEmpty())
        inputEdit_->SetContentsText(ComposerAttachments::FilesOnlyText(), nullptr, true);
    if (AttachedVote().IsValid() && inputEdit_->toPlainText().trimmed().isEmpty())
        inputEdit_->SetContentsText(ComposerVote::VoteOnlyText(), nullptr, true);
    bool isHtml = false;
    // Only tested for being empty; PostLoadedNote() takes the contents again, together with their
    // tags, when the record is built.
    const QString contents = inputEdit_->ToPostContents(&isHtml, nullptr);
    if (contents.isEmpty()) {
        MsgBox::Information(this, title, tr("Please input contents."));
        return;
    }
    // The QB edition's check shows its own message; the other editions pass.
    if (attachments_->ContainsPersonalInfo({ titleEdit_->ToPostText(nullptr), inputEdit_->toPlainText() }, 3))
        return;
    inputEdit_->HideTagPopups();
    attachments_->CloseDrivePicker();
    const QVector<ImageAttachListItem*> uploads = CollectUploadItems();
    // Own stored files, files deleted by the service and no files at all need no transfer, so
    // neither storage nor busy state comes into play.
    if (uploads.isEmpty()) {
        SendNote();
        return;
    }
    // Rows that already have an id live on the service; only files from this computer can be
    // inspected.
    QStringList local;
    for (const ImageAttachListItem* row : uploads) {
        if (row->fileId.isEmpty())
            local << row->path;
    }
    if (!attachments_->InspectFiles(local))
        return;
    // The run goes on in StorageAnswered(). If the request cannot even start, the user is told and
    // the inputs were never locked.
    if (!attachments_->QueryStorage(api_, teamId_))
        attachments_->Tell(ComposerAttachments::Notice::UnknownError);
}

void NewNoteWidget::SendNote()
{
    // Clearing busy_ is the sign closeEvent() waits for: it remembers that a run was on and,
    // seeing it ended, clicks Send again if the note is kept. By then the uploaded rows have ids
    // of their own, so that second pass comes straight back here.
    if (closeQuestionOpen_) {
        // The close question resumes the send when the user keeps the note.
        SetBusy(false);
        return;
    }
    // Recipients the team cache does not hold yet are fetched first, so that
    // each goes out with its name.
    QVector<quint64> users;
    for (const QVector<qint64>* list : { &toUsers_, &ccUsers_, &bccUsers_ }) {
        for (qint64 user : *list)
            users.append(quint64(user));
    }
    // Set before the call, because PostLoadedNote() clears it: if the pool answered at once and
    // the flag were set afterwards, it would stay on and block each later click.
    loadingRecipients_ = true;
    TeamPool::LoadContext context;
    context.receiver = this;
    // The answer may come after the window has closed; the callback then finds the pointer null
    // and drops the note.
    const QPointer<NewNoteWidget> self(this);
    TeamPool::instance()->LoadUsers(quint64(teamId_), users, context, [self](TeamPool::LoadContext&) {
        if (self)
            self->PostLoadedNote();
    });
}

// Builds the whole record from the window as it stands now, not as it stood at the click, and
// hands it to PostRecord(). The flag is cleared first, so that an early return below does not
// leave Send blocked.
void NewNoteWidget::PostLoadedNote()
{
    loadingRecipients_ = false;
    QVector<TagRange> tags;
    bool isHtml = false;
    post_note_Arg arg;
    note_info& n = arg.note;
    n.content = inputEdit_->ToPostContents(&isHtml, &tags);
    // The tags of the source note are the base and those found in the editor are added once each:
    // with 5 in the source and 5 and 8 in the text, the result is 5 and 8. Kinds 1 and 2 count as
    // users, kind 3 as feeds.
    n.tagusers = sourceNote_.tagusers;
    n.tagfeeds = sourceNote_.tagfeeds;
    for (const TagRange& tag : qAsConst(tags)) {
        const qint64 id = qint64(tag.id);
        if ((tag.kind == 1 || tag.kind == 2) && !n.tagusers.contains(id))
            n.tagusers.append(id);
        else if (tag.kind == 3 && !n.tagfeeds.contains(id))
            n.tagfeeds.append(id);
    }
    // The time goes out in seconds since 1970 and is set only for a reservation;
    // HandlePostResult() reads a value above 0 as a note still to come.
    if (IsReserved() && reserveMoment_.isValid())
        n.sendtime = reserveMoment_.toSecsSinceEpoch();
    arg.team = teamId_;
    n.team = teamId_;
    n.title = titleEdit_->ToPostText(nullptr);
    // 2 stands for HTML and 1 for plain text, the same numbers SetSourceNote() tests when it reads
    // a note back in.
    arg.contentType = isHtml ? 2 : 1;
    n.type = arg.contentType;
    // A reply, a forward and a note sent again all name the source note here.
    arg.parent = sourceNote_.note;
    if (AttachedVote().IsValid())
        n.vote = AttachedVote();
    // Files the service deleted stay in the strip but leave the note.
    for (ImageAttachListItem* row : fileListWidget_->GetAttachments()) {
        // A row without an id has nothing the service could refer to, so it is left out as well.
        if (row->fileId.isEmpty() || row->owner == -1)
            continue;
        file_info file;
        file.id = row->fileId;
        file.owner = row->owner;
        if (drmNoticeOn())
            file.isDrm = row->drmType;
        n.files.append(file);
    }
    n.to = recipientEntries(teamId_, toUsers_);
    n.cc = recipientEntries(teamId_, ccUsers_);
    n.bcc = recipientEntries(teamId_, bccUsers_);
    // A limit of -1 means none. The three lists are summed after the own id was dropped, and a
    // person in two of them counts twice: with a limit of 100, 90 + 8 + 3 = 101 is refused.
    const int limit = GetEdgeBaseLimits().note_max_usercount;
    const int total = n.to.size() + n.cc.size() + n.bcc.size();
    if (limit != -1 && total > limit) {
        // The uploads are done by now but not lost: their rows keep the new ids, and the next
        // attempt goes out without sending the files again.
        SetBusy(false);
        MsgBox::Information(this, appTitle(), tr("You can not send note more than %0 people.").arg(limit));
        return;
    }
    PostRecord(arg);
}

// Used for the first post and for the repeat without refused users; both end in
// HandlePostResult(). If the request cannot start, the inputs are unlocked at once, as no answer
// will come to do it.
void NewNoteWidget::PostRecord(post_note_Arg& arg)
{
    if (!api_.post_note(arg, this, &NewNoteWidget::_post_note_finished_callback))
        SetBusy(false);
}

// The request API takes a plain function, so the window travels as user data and is turned back
// into an object here.
void NewNoteWidget::_post_note_finished_callback(void* userData, post_note_Ret* record)
{
    if (auto* self = static_cast<NewNoteWidget*>(userData))
        self->HandlePostResult(record);
}

void NewNoteWidget::HandlePostResult(post_note_Ret* record)
{
    WriteTraceLog(1, QStringLiteral("NewNoteWidget::_post_note_finished_callback"), "[result:%d]",
                  record->result);
    const QString title = appTitle();
    if (record->result == 0) {
        // An existing note box is told by the same kind of event as for a note from the service;
        // only the team is filled in.
        if (NoteBoxDlg* box = Header()->GetNoteBoxDlg()) {
            get_events_Ret::Event_Note sent;
            sent.team = teamId_;
            box->OnEventNewNote(&sent);
        }
        if (record->arg.note.vote.IsValid())
            Header()->ShowVoteBox(teamId_);
        QPointer<NewNoteWidget> self(this);
        // Where the notice is switched off the files are not looked at, and PostLoadedNote() has
        // left their DRM type unset as well.
        const bool drmFree = drmNoticeOn()
            && std::any_of(record->arg.note.files.cbegin(), record->arg.note.files.cend(),
                           [](const file_info& file) { return file.isDrm == 2; });
        if (drmFree) {
            attachments_->TellDrmFree();
            if (!self)
                return;
        }
        // A reserved note waits for its time: the user is told when it goes.
        const qint64 sendTime = record->arg.note.sendtime;
        MsgBox::Information(this, title,
                            sendTime > 0 ? tr("The note will be sent on %0.").arg(DateTimeText(sendTime))
                                         : tr("A note has been sent."));
        // The note is out, so the window closes without the question about a draft.
        if (self)
            forceClose();
        return;
    }
    // Every failure ends the run: the inputs come back as they were typed.
    SetBusy(false);
    // The order of the tests counts: the vote's error code is looked at before the result, and a
    // 403 with named users is split from a plain refusal, since that one can be repeated without
    // them.
    if (record->errorCode == 1019) {
        MsgBox::Information(this, title,
                            tr("There is a problem with the attached vote and cannot be sent.\nPlease check "
                               "your vote again."));
    } else if (record->result == 413) {
        MsgBox::Information(this, title,
                            record->max_usercount == -1
                                ? tr("Too many recipients.")
                                : tr("The maximum number of recipients is %0.").arg(record->max_usercount));
    } else if (record->result == 403 && record->invalid_users.isEmpty()) {
        MsgBox::Information(this, title, tr("You do not have permission."));
    } else if (record->result == 403) {
        RefuseInvalidUsers(record);
    } else {
        // A time-out or a dropped connection may hide a note that went out:
        // it is never posted again on its own.
        MsgBox::Information(this, title, tr("Send fail. Please try again."));
    }
}

// Works on a copy of the posted record, so the recipient rows in the window still list the refused
// users, also when the answer is no. With 7, 8 and 9 posted and 8 refused, the repeat goes to 7
// and 9 with the same contents and files.
void NewNoteWidget::RefuseInvalidUsers(post_note_Ret* record)
{
    post_note_Arg arg = record->arg;
    note_info& n = arg.note;
    removeUsers(n.to, record->invalid_users);
    removeUsers(n.cc, record->invalid_users);
    removeUsers(n.bcc, record->invalid_users);
    const QString title = appTitle();
    // Cc and bcc recipients still get the note when every "to" is gone.
    if (n.to.isEmpty() && n.cc.isEmpty() && n.bcc.isEmpty()) {
        MsgBox::Information(
            this, title, tr("You cannot send a message because the recipient is a stopped or deleted user."));
        return;
    }
    QPointer<NewNoteWidget> self(this);
    const int answer
        = MsgBox::QuestionWithButtonTexts(this, title,
                                          tr("Stopped or deleted users will not receive messages. Would you "
                                             "like to send a message except those "
                                             "users?"),
                                          tr("yes"), tr("no"));
    // Log-out closes the window while the question is open.
    if (!self || answer != QMessageBox::Yes)
        return;
    PostRecord(arg);
}

// Locks or frees the window for an upload run. Calling it twice with the same value does no harm,
// and the run relies on this: UploadNextFile() switches it on again for each file.
void NewNoteWidget::SetBusy(bool on)
{
    busy_ = on;
    titleEdit_->setEnabled(!on);
    inputEdit_->setEnabled(!on);
    fileButton_->setEnabled(!on);
    cloudButton_->setEnabled(!on);
    captureButton_->setEnabled(!on);
    // uploadQueue_ holds bare pointers to the strip's rows, which is why the strip is locked for
    // as long as a run uses them.
    fileListWidget_->locked = on;
    // Off: the running upload stops at its next progress report.
    fileListWidget_->SetTransferStop(!on);
    // Changing a button's text makes Qt drop its shortcut. During a run this is welcome, as Ctrl+S
    // must not cancel; afterwards the shortcut has to be set again, and after the text, not
    // before.
    sendButton_->setText(on ? tr("Cancel") : tr("Send"));
    if (!on)
        sendButton_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    // Last, because it reads both: "Send (Ctrl+S)" when idle, "Cancel" alone during a run.
    UpdateSendToolTip();
}

void NewNoteWidget::UpdateSendToolTip()
{
    sendButton_->setToolTip(shortcutToolTip(sendButton_->text(), sendButton_->shortcut()));
}

// ---------------------------------------------------------------- closing

void NewNoteWidget::ClosePopups()
{
    tools_->ClosePickers();
    attachments_->ClosePopups();
}

void NewNoteWidget::closeEvent(QCloseEvent* event)
{
    // A released guard means forceClose() or an earlier yes: the question and the tag pop-up are
    // skipped.
    if (!draftGuard_->Released()) {
        // With a tag pop-up open the first attempt to close, by Escape for instance, only puts the
        // pop-up away; the next one reaches the question.
        if (inputEdit_->HideTagPopups()) {
            event->ignore();
            return;
        }
        ClosePopups();
        // Remembered because the uploads go on while the question is open, and SendNote() may end
        // the run meanwhile without posting.
        const bool wasBusy = busy_;
        closeQuestionOpen_ = true;
        QPointer<NewNoteWidget> self(this);
        const bool discard = draftGuard_->MayClose();
        if (!self)
            return;
        // Cleared before Send is called again below; otherwise SendNote() would stop at the flag
        // once more.
        closeQuestionOpen_ = false;
        if (!discard) {
            event->ignore();
            // The uploads ended while the user was asked: the note goes now.
            if (wasBusy && !busy_)
                OnSendButtonClicked();
            return;
        }
    }
    // Repeated for the way that skipped the question; pop-ups may still be open there.
    ClosePopups();
    QDialog::closeEvent(event);
}

void NewNoteWidget::forceClose()
{
    // A box of this window is closed first; the window follows once its loop has ended.
    QWidget* modal = QApplication::activeModalWidget();
    // Climbs from the active modal box through its parents to see whether it hangs on this window.
    // A box of another window does not hold up the closing, nor does this window when it is itself
    // the modal one.
    for (QWidget* w = modal; w; w = w->parentWidget()) {
        if (w == this && modal != this) {
            modal->close();
            // Tried again every 100 ms until no box of this window is left, which also clears
            // boxes stacked on each other. With the window as context the timer does nothing once
            // the window is gone.
            QTimer::singleShot(100, this, &NewNoteWidget::forceClose);
            return;
        }
    }
    // Has to come before close(), as closeEvent() asks its question unless the guard is released.
    draftGuard_->Release();
    close();
}

void NewNoteWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Later showings, such as a return from the minimised state, must not move the user's cursor
    // or focus.
    if (firstShown_)
        return;
    firstShown_ = true;
    // Files may have been added before the window was shown, by SetSourceNote() for instance; the
    // click opens the strip for them.
    if (fileListWidget_->count() > 0 && !fileListWidgetToggleBtn_->isChecked())
        fileListWidgetToggleBtn_->click();
    QTextCursor cursor = inputEdit_->textCursor();
    cursor.movePosition(QTextCursor::Start);
    inputEdit_->setTextCursor(cursor);
    // A new note begins in the subject line. A reply already has its title, so typing starts in
    // the body, above the quote.
    if (titleEdit_->toPlainText().isEmpty())
        titleEdit_->setFocus();
    else
        inputEdit_->setFocus();
}

// ---------------------------------------------------------------- attachments

namespace {

// Sorts the rows for sending. A file that is stored and owned by the signed-in user goes by its id
// alone; one without an id is uploaded; one with a colleague as owner is copied first. The owner
// -1 marks a file the service has deleted.
bool isOwnFile(const ImageAttachListItem* row)
{
    return !row->fileId.isEmpty() && row->owner != -1 && row->owner == Header()->MyUserId();
}

bool isDeletedFile(const ImageAttachListItem* row)
{
    return !row->fileId.isEmpty() && row->owner == -1;
}

} // namespace

// Hands the paths to the attachment helper; TakeLocalFiles() is the end that puts paths into the
// strip.
void NewNoteWidget::AddLocalFiles(const QStringList& paths)
{
    attachments_->AddLocalFiles(paths);
}

void NewNoteWidget::TakeLocalFiles(const QStringList& paths)
{
    if (!fileListWidget_->AddFiles(paths))
        return;
    // The signal opens a closed strip, which also adjusts its height. If the strip is open
    // already, the signal changes nothing and the call below fits it to the new rows.
    emit fileListWidget_->sig_Show();
    AdjustSizeFilelist();
}

// Files offered during a run are dropped: the queue was filled when the run began and would not
// include them.
void NewNoteWidget::TakeStoredFiles(const QVector<file_info>& files)
{
    if (!busy_)
        AddDriveFiles(files);
}

// Compares with the rows in the strip; the path has to be absolute.
bool NewNoteWidget::HoldsLocalFile(const QString& absolutePath) const
{
    return AttachListHolds(*fileListWidget_, absolutePath);
}

int NewNoteWidget::FileCount() const
{
    return fileListWidget_->count();
}

void NewNoteWidget::TakePicture(const QPixmap& pixmap)
{
    OnAttatchImage(pixmap);
}

void NewNoteWidget::TakeDroppedUrls(QList<QUrl>& urls)
{
    AddDroppedUrls(urls);
}

// This window has a team at any time, so the answer is always yes.
bool NewNoteWidget::DriveTeam(qint64* team)
{
    *team = teamId_;
    return true;
}

void NewNoteWidget::AddDroppedUrls(const QList<QUrl>& urls)
{
    attachments_->AddDroppedUrls(urls);
}

void NewNoteWidget::AddDriveFiles(const QVector<file_info>& files)
{
    if (fileListWidget_->AddServerFiles(files))
        emit fileListWidget_->sig_Show();
}

void NewNoteWidget::OnFileButtonClicked()
{
    if (attachments_->PickFiles())
        emit fileListWidget_->sig_NeedToAdjust();
}

void NewNoteWidget::ShowCloudDlg()
{
    // The drive and the capture are refused during a run, even if they are reached by another way
    // than their disabled buttons.
    if (!busy_)
        attachments_->OpenDrive();
}

void NewNoteWidget::ShowCaptureWidget()
{
    if (!busy_)
        attachments_->ShowCapture();
}

void NewNoteWidget::OnAttatchImage(const QPixmap& image)
{
    // A picture is not attached directly: it goes to the preview first, and OnSendImageFile()
    // attaches it.
    if (!image.isNull())
        ShowPreviewDlg(image);
}

void NewNoteWidget::ShowPreviewDlg(const QPixmap& image)
{
    attachments_->ShowPreview(image);
}

void NewNoteWidget::OnSendImageFile(const QPixmap& image)
{
    attachments_->AttachPicture(image);
}

QStringList NewNoteWidget::ClipFiles() const
{
    return attachments_->ClipFiles();
}

// Fits the strip to its rows up to a limit and brings the numbers on the two attach buttons up to
// date. At scale 1, contents of 120 pixels get 120, contents of 500 get 210 and the rest scrolls.
void NewNoteWidget::AdjustSizeFilelist()
{
    const int height = fileListWidget_->ContentHeight();
    if (height > 0) {
        const int shown = qMin(height, DpiScaled(210));
        // Equal minimum and maximum pin the height, so the layout can neither stretch nor squeeze
        // the strip.
        fileListWidget_->setMinimumHeight(shown);
        fileListWidget_->setMaximumHeight(shown);
        fileListWidget_->doItemsLayout();
    }
    // The numbers are refreshed for an empty strip too, or the last count would stay on the
    // buttons after the last row was removed.
    const int local = fileListWidget_->CountItems();
    const int stored = fileListWidget_->CountFiles();
    fileButton_->count = local;
    cloudButton_->count = stored;
    fileButton_->update();
    cloudButton_->update();
}

void NewNoteWidget::OnShowFileListWidget()
{
    // A click toggles, so it is made only when the strip is closed; otherwise it would hide the
    // strip.
    if (!fileListWidgetToggleBtn_->isChecked())
        fileListWidgetToggleBtn_->click();
}

// Picks the rows that need a transfer before the note can go: local files and files owned by a
// colleague. Own and deleted files are left out, as are rows without a path.
QVector<ImageAttachListItem*> NewNoteWidget::CollectUploadItems() const
{
    QVector<ImageAttachListItem*> rows;
    for (ImageAttachListItem* row : fileListWidget_->GetAttachments()) {
        if (!isOwnFile(row) && !isDeletedFile(row) && !row->path.isEmpty())
            rows.append(row);
    }
    return rows;
}

void NewNoteWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // The helper has the first say; what it does not take is treated as in a plain dialog.
    if (!attachments_->DragEnter(event))
        QDialog::dragEnterEvent(event);
}

void NewNoteWidget::AttachDriveSelection()
{
    attachments_->AttachDriveSelection();
}

void NewNoteWidget::dropEvent(QDropEvent* event)
{
    if (!attachments_->Drop(event))
        QDialog::dropEvent(event);
}

// ---------------------------------------------------------------- the upload run

void NewNoteWidget::StorageAnswered(int result, qint64 team, qint64 used)
{
    // Any other result stops here; the run has not begun, so no lock has to be undone.
    if (result != 0)
        return;
    // A cancelled or failed run leaves its remaining rows in the queue, so it is emptied before
    // all rows of the strip go in. The ones that need no transfer are skipped later by
    // UploadNextFile().
    uploadQueue_.clear();
    for (ImageAttachListItem* row : fileListWidget_->GetAttachments())
        uploadQueue_.append(row);
    // Stored files are taken by their ids; links and folders hold nothing to send.
    QVector<qint64> sizes;
    for (ImageAttachListItem* row : qAsConst(uploadQueue_)) {
        if (isDeletedFile(row) || isOwnFile(row))
            continue;
        // The size on the disk is read now, since the file may have changed after it was attached.
        const QFileInfo info(row->path);
        if (!info.isSymLink() && !info.isDir())
            sizes.append(info.size());
    }
    // Nothing is sent unless the whole plan fits, so a run does not stop halfway for want of
    // space.
    if (attachments_->PlanFits(team, used, sizes))
        UploadNextFile();
}

// One step of the run; UploadFinished() calls it again after each file. For an own file, a deleted
// one and a new one, the first two are dropped, the new one is uploaded, and the next call finds
// the queue empty and sends the note.
void NewNoteWidget::UploadNextFile()
{
    SetBusy(true);
    while (!uploadQueue_.isEmpty()
           && (isDeletedFile(uploadQueue_.first()) || isOwnFile(uploadQueue_.first())))
        uploadQueue_.removeFirst();
    if (uploadQueue_.isEmpty()) {
        SendNote();
        return;
    }
    // The row stays at the head of the queue while it is under way; UploadFinished() removes it
    // once it has its id.
    ImageAttachListItem* row = uploadQueue_.first();
    if (!row->fileId.isEmpty()) {
        // A colleague's file comes with the note it was sent with; without
        // that note there is nothing to copy it from.
        if (sourceNote_.note == 0) {
            FailRun();
            return;
        }
        post_storage_files_Arg arg;
        arg.team = teamId_;
        arg.stash = 1;
        storage_note_ref_info ref;
        ref.note = sourceNote_.note;
        // One file for each request, because UploadFinished() gives the first id of the answer to
        // the first row of the queue.
        ref.ids = { row->fileId };
        arg.notes = { ref };
        if (!api_.post_storage_files(arg, this, &NewNoteWidget::_post_storage_files_finished_callback))
            FailRun();
        return;
    }
    qint64 limit = 0;
    if (!attachments_->UploadSizeAllowed(row->path, &limit)) {
        // The run ends at this file. Rows uploaded before keep their ids and are not sent again
        // after the user has removed it.
        SetBusy(false);
        attachments_->TellFileTooLarge(limit);
        return;
    }
    // A row that was cancelled halfway starts its progress again from nothing.
    row->sent = 0;
    row->total = 0;
    // The row itself goes along for the progress reports, so it has to exist until the transfer
    // has ended.
    if (!SendAttachmentUpload<NewNoteWidget, &NewNoteWidget::UploadFinished>(
            uploadApi_, teamId_, UploadStash::Note, row->path, row, &ImageAttachList::OnUploadProgress, this))
        FailRun();
}

void NewNoteWidget::CancelRun()
{
    // Comes first, so that a result still on its way finds busy_ off and is dropped by
    // UploadFinished().
    SetBusy(false);
    // The transfer in flight ends now, not at its next progress report: its
    // last bytes may be out already. The row keeps no id and goes up anew.
    if (uploadApi_.PendingRequestCount() == 0 && api_.PendingRequestCount() == 0)
        return;
    uploadApi_.CancelAllRequests();
    // Covers copies of stored files and also the post of the note, which runs through the same
    // object while the button still reads "Cancel".
    api_.CancelAllRequests();
    attachments_->Tell(ComposerAttachments::Notice::Cancelled);
}

// Common end for a transfer that could not be started; the note stays open with its inputs.
void NewNoteWidget::FailRun()
{
    SetBusy(false);
    attachments_->Tell(ComposerAttachments::Notice::UploadFailed);
}

// Brings the answer of a copy into the form of an upload's answer, so that both kinds of transfer
// continue in UploadFinished().
void NewNoteWidget::_post_storage_files_finished_callback(void* userData, post_storage_files_Ret* record)
{
    auto* self = static_cast<NewNoteWidget*>(userData);
    if (!self)
        return;
    // A copy's record names its new id only, and no document rights.
    QVector<file_info> copies;
    for (const storage_upload_info& pair : qAsConst(record->files)) {
        file_info copy;
        copy.id = pair.id;
        copies.append(copy);
    }
    self->UploadFinished(record->result, copies);
}

void NewNoteWidget::UploadFinished(int result, const QVector<file_info>& files)
{
    if (result == 0) {
        // A result that comes after a cancel, or one without an id, gives the row nothing: it
        // stays unsent and is transferred again on the next try.
        if (!busy_ || files.isEmpty() || files.first().id.isEmpty() || uploadQueue_.isEmpty()) {
            SetBusy(false);
            return;
        }
        // Transfers run one at a time, so the answer belongs to the head of the queue.
        ImageAttachListItem* row = uploadQueue_.takeFirst();
        // With the own id as owner and a file id the row counts as an own file from here on. This
        // is what keeps a repeated Send from uploading it again.
        row->owner = Header()->MyUserId();
        row->fileId = files.first().id;
        row->drmType = drmNoticeOn() ? files.first().isDrm : 0;
        attachments_->ForgetClipFile(row->path);
        // The row has turned from a local file into a stored one, which may change the numbers on
        // the two buttons.
        AdjustSizeFilelist();
        UploadNextFile();
        return;
    }
    // The message may keep the window waiting in a box, during which it can be closed and deleted.
    const QPointer<NewNoteWidget> self(this);
    attachments_->TellUploadResult(result);
    if (self)
        SetBusy(false);
}

MyCloudDlg* NewNoteWidget::DrivePicker() const
{
    return attachments_->DrivePicker();
}

PreViewDlg* NewNoteWidget::PreviewDialog() const
{
    return attachments_->Preview();
}

// ---------------------------------------------------------------- reservation

DateTimePickWidget* NewNoteWidget::ReservePicker() const
{
    return reservePicker_.data();
}

bool NewNoteWidget::IsReserved() const
{
    // isHidden() tells whether the button itself was hidden; isVisible() would also be false while
    // the window is not on the screen, and the reservation would seem lost.
    return !reserveDateButton_->isHidden();
}

// Puts the picker above the reserve button with its right side on that of the text frame. With the
// frame ending at x 900, the button's top at y 700 and a picker of 300 x 250, it lands at 600,
// 450. The picker must exist.
void NewNoteWidget::PlaceReservePicker()
{
    // The size is settled first, since the position is reckoned from it.
    reservePicker_->adjustSize();
    const QPoint right = editBaseWidget_->mapToGlobal(QPoint(editBaseWidget_->width(), 0));
    const QPoint top = reserveButton_->mapToGlobal(QPoint(0, 0));
    reservePicker_->move(right.x() - reservePicker_->width(), top.y() - reservePicker_->height());
    reservePicker_->show();
}

void NewNoteWidget::OnClickedReserveButton()
{
    // A vote and a reservation exclude each other; OnVoteButtonClicked() holds the other side of
    // the rule.
    if (AttachedVote().IsValid()) {
        MsgBox::Information(this, appTitle(), tr("You cannot send reservation notes, including votes."));
        return;
    }
    if (!reservePicker_) {
        // Made without a parent, so the destructor of this window has to delete it.
        reservePicker_ = new DateTimePickWidget(nullptr);
        connect(reservePicker_, &DateTimePickWidget::sig_selectedDateTime, this,
                &NewNoteWidget::OnSelectedReserveDateTime);
        connect(reservePicker_, &DateTimePickWidget::sig_closed, this, &NewNoteWidget::OnReservePickerClosed);
    }
    // An existing picker is used again and keeps the time it shows.
    PlaceReservePicker();
}

void NewNoteWidget::OnClickedReserveDateButton()
{
    if (reservePicker_)
        PlaceReservePicker();
}

// From here on the note counts as reserved: the date button takes the place of the reserve button,
// and the cross beside it cancels. The picker is only hidden, as Send reads its time again and the
// date button reopens it.
void NewNoteWidget::OnSelectedReserveDateTime(const QDateTime& moment)
{
    if (!reservePicker_)
        return;
    reserveMoment_ = moment;
    reserveButton_->hide();
    reserveDateButton_->setText(QStringLiteral("%0 %1").arg(DateTimeText(moment), tr("Reservation")));
    reserveDateButton_->adjustSize();
    cancelReserveButton_->show();
    reserveDateButton_->show();
    reservePicker_->hide();
}

void NewNoteWidget::OnReservePickerClosed()
{
    if (!reservePicker_)
        return;
    // With a time chosen the hidden picker lives on. Otherwise it is deleted later and not at
    // once, because this slot runs inside a signal of the picker itself.
    reservePicker_->hide();
    // Dismissed before any time was chosen: the next click starts afresh.
    if (!IsReserved())
        reservePicker_->deleteLater();
}

void NewNoteWidget::OnClickedCancelReserveButton()
{
    const QPointer<NewNoteWidget> self(this);
    const int answer
        = MsgBox::Question(this, appTitle(), tr("Are you sure you want to cancel your reservation?"));
    if (!self || answer != QMessageBox::Yes)
        return;
    // A direct delete is possible here, as the call comes from another button. It also empties the
    // guarded pointer, which lifts the time check in Send and allows a vote again.
    delete reservePicker_.data();
    // Hiding the date button is what ends the reservation for IsReserved(); reserveMoment_ keeps
    // its old value but is not read any more.
    reserveDateButton_->hide();
    cancelReserveButton_->hide();
    reserveButton_->show();
}

// ---------------------------------------------------------------- the attached vote

QDialog* NewNoteWidget::VoteEditor() const
{
    return vote_->Editor();
}

const vote_info& NewNoteWidget::AttachedVote() const
{
    return vote_->Attached();
}

void NewNoteWidget::OnVoteButtonClicked()
{
    // Tests the picker and not IsReserved(), so a vote is refused even while a time is still being
    // chosen.
    if (reservePicker_) {
        MsgBox::Information(this, appTitle(), tr("You cannot send reservation notes, including votes."));
        return;
    }
    OpenVoteEditor();
}

void NewNoteWidget::OpenVoteEditor()
{
    vote_->OpenEditor();
}

void NewNoteWidget::AttachVote(const vote_info& vote)
{
    vote_->Attach(vote);
}

void NewNoteWidget::ShowAttachedVote()
{
    vote_->Show();
}
