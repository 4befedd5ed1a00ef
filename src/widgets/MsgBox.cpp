/*
 * Builds a message box from four stacked strips, runs it and turns the way it closed into an
 * answer code. Each answer button sits in a button group under its code; a click passes that id to
 * done, which makes it the result RunBox reads from exec. Showing the box first fits its size to
 * the text, then records what it displays and, when a test answer is queued, schedules that
 * answer. The icon and the message are not child widgets: an event filter paints them on their
 * strips. Buttons must be added before a default is chosen, because the default is looked up among
 * them.
 */
#include "widgets/MsgBox.h"

#include "common/AppFont.h"
#include "common/KeptRecords.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTextFrame>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One queued reply: showEvent sets the check state first and then clicks the button with this
// code.
struct TestAnswer
{
    int button;
    Qt::CheckState checkState;
};

// The queue is shared by the whole process, so an answer left over from one box goes to the next
// one shown, modeless boxes included.
QList<TestAnswer>& testAnswers()
{
    static QList<TestAnswer> answers;
    return answers;
}

QList<MsgBox::ShownBox>& shownBoxes()
{
    static QList<MsgBox::ShownBox> boxes;
    return boxes;
}

constexpr int kShownBoxesKept = 32;
// The range AddButtons walks, QMessageBox::Ok up to RestoreDefaults; each standard button code is
// a single bit in it.
constexpr int kFirstButtonBit = 0x400;
constexpr int kLastButtonBit = 0x8000000;

const char kWhiteStrip[] = "background-color: rgb(255, 255, 255);";

} // namespace

MsgBox::MsgBox(QWidget* parent) : QDialog(parent)
{
    defaultIcon_ = ResourcePixmap(QStringLiteral("icon_alert.png"));
    icon_ = defaultIcon_;
    // Creates the strips, the button row and the check box that the rest of the constructor uses,
    // so it has to run before them.
    SetupForm();

    iconWidget_->installEventFilter(this);
    textWidget_->installEventFilter(this);

    // Without a margin of its own the document's height is that of the text alone; the 20-px side
    // insets come from AdjustToText and eventFilter.
    document_.setDocumentMargin(0);
    document_.setDefaultFont(AppFont(&document_).SetPointSize(10, true).SetBold(true).ToFont());
    // Centring is set as the document's default option, so it also holds for text that SetText
    // puts in later.
    QTextOption option = document_.defaultTextOption();
    option.setAlignment(Qt::AlignCenter);
    document_.setDefaultTextOption(option);

    buttonGroup_ = new QButtonGroup(buttonWidget_);
    connect(buttonGroup_, &QButtonGroup::idClicked, this, &MsgBox::OnButtonClicked);

    auto* copyAction = new QAction(tr("Copy"), this);
    copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copyAction, &QAction::triggered, this, &MsgBox::OnTextCopy);
    // The shortcut works only once the action belongs to the dialog; creating it with this as
    // parent is not enough.
    addAction(copyAction);

    // Stays hidden until SetCheckBoxText shows it; RecordShown relies on this to leave the check
    // box text empty.
    checkBox_->hide();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Runs after the whole tree exists. Buttons and check box sizes set later are outside this
    // pass and go through DpiScaled themselves.
    ScaleWidgetTreeForDpi(this);
}

MsgBox::~MsgBox() = default;

void MsgBox::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MsgBox"));
    resize(330, 215);
    setMinimumSize(330, 215);
    setMaximumSize(330, 215);

    verticalLayout_ = new QVBoxLayout(this);
    verticalLayout_->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout_->setSpacing(0);
    verticalLayout_->setContentsMargins(1, 0, 1, 1);

    iconWidget_ = new QWidget(this);
    iconWidget_->setObjectName(QStringLiteral("iconWidget_"));
    iconWidget_->setFixedHeight(75);
    // The #name selector keeps the white background and the border on the strip itself, so child
    // widgets do not inherit them; the object name set above must match it.
    iconWidget_->setStyleSheet(QStringLiteral("#iconWidget_{%1 border-top: 1px solid rgb(217,217,217);}")
                                   .arg(QLatin1String(kWhiteStrip)));
    verticalLayout_->addWidget(iconWidget_);

    textWidget_ = new QWidget(this);
    textWidget_->setObjectName(QStringLiteral("textWidget_"));
    textWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    textWidget_->setStyleSheet(QStringLiteral("#textWidget_{%1}").arg(QLatin1String(kWhiteStrip)));
    verticalLayout_->addWidget(textWidget_);

    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget_->setFixedHeight(54);
    buttonWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    buttonWidget_->setStyleSheet(QStringLiteral("#buttonWidget_{%1}").arg(QLatin1String(kWhiteStrip)));
    horizontalLayout_ = new QHBoxLayout(buttonWidget_);
    horizontalLayout_->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout_->setSpacing(0);
    horizontalLayout_->setContentsMargins(0, 0, 0, 27);
    // Two stretching spacers centre whatever lies between them. PlaceButton counts on the second
    // one staying last in the row.
    horizontalLayout_->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_->addWidget(buttonWidget_);

    checkBoxWidget_ = new QWidget(this);
    checkBoxWidget_->setObjectName(QStringLiteral("checkBoxWidget_"));
    // Takes no room until SetCheckBoxText gives the strip a height; AdjustToText adds that height
    // to the box's.
    checkBoxWidget_->setFixedHeight(0);
    checkBoxWidget_->setStyleSheet(QStringLiteral("#checkBoxWidget_{%1}").arg(QLatin1String(kWhiteStrip)));
    horizontalLayout_2_ = new QHBoxLayout(checkBoxWidget_);
    horizontalLayout_2_->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2_->setSpacing(0);
    horizontalLayout_2_->setContentsMargins(0, 0, 0, 16);
    horizontalLayout_2_->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    checkBox_ = new QSkinCheckButton(checkBoxWidget_);
    checkBox_->setObjectName(QStringLiteral("checkBox_"));
    QFont font = checkBox_->font();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(true);
    checkBox_->setFont(font);
    checkBox_->setCursor(Qt::PointingHandCursor);
    checkBox_->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 153); text-decoration: underline;"));
    checkBox_->textColor = QColor(0, 0, 0, 153);
    horizontalLayout_2_->addWidget(checkBox_);
    horizontalLayout_2_->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_->addWidget(checkBoxWidget_);
}

void MsgBox::SetText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    document_.setPlainText(trimmed);
}

QString MsgBox::Text() const
{
    return document_.toPlainText();
}

void MsgBox::SetIcon(const QPixmap& icon)
{
    // A null pixmap brings back the alert icon even after another icon was set, so the previous
    // one is not kept.
    icon_ = icon.isNull() ? defaultIcon_ : icon;
    iconWidget_->update();
}

Qt::CheckState MsgBox::CheckState() const
{
    return checkBox_->checkState();
}

void MsgBox::AddButtons(QMessageBox::StandardButtons buttons)
{
    // Ascending bits fix the order from left to right: Yes (0x4000), No (0x10000), Cancel
    // (0x400000), however the caller wrote the set. The shift past the last bit gives 0x10000000,
    // which still fits an int and ends the loop.
    for (int bit = kFirstButtonBit; bit <= kLastButtonBit; bit <<= 1) {
        if (buttons & bit)
            AddButton(QMessageBox::StandardButton(bit));
    }
}

void MsgBox::AddButton(QMessageBox::StandardButton code)
{
    QString text;
    switch (code) {
    case QMessageBox::Ok:
        text = tr("Ok");
        break;
    case QMessageBox::Yes:
        text = tr("Yes");
        break;
    case QMessageBox::No:
        text = tr("No");
        break;
    case QMessageBox::Close:
        text = tr("Close");
        break;
    case QMessageBox::Cancel:
        text = tr("Cancel");
        break;
    case QMessageBox::Apply:
        text = tr("Apply");
        break;
    default:
        break;
    }
    auto* button = MakeAnswerButton(text);
    // The code doubles as the group id, which is how a click, Button, RemoveButton and
    // SetDefaultButton all refer to the same button.
    buttonGroup_->addButton(button, int(code));
    PlaceButton(button);
}

QSkinButton* MsgBox::MakeAnswerButton(const QString& text)
{
    // Round, stretched with 15-px ends so one picture serves any text width.
    auto* button = new QSkinButton(text, buttonWidget_);
    button->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_white_s.png")), false);
    button->sliceWidths[0] = 15;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 15;
    button->SetFontPointSize(9);
    button->SetFontBold(false);
    button->textColor = Qt::black;
    // The button is made after the constructor's scaling pass, so its height is scaled here.
    button->setFixedHeight(DpiScaled(30));
    return button;
}

void MsgBox::AddButton(QAbstractButton* button, int id)
{
    if (!button)
        return;
    // The id becomes the dialog's result. Avoid 0 and -1: RunBox reads both as Cancel, and the
    // group replaces -1 with an id of its own choosing. Placing the button in the row also makes
    // it a child of the button strip, which then owns it.
    buttonGroup_->addButton(button, id);
    PlaceButton(button);
}

void MsgBox::RemoveButton(int code)
{
    QAbstractButton* button = buttonGroup_->button(code);
    if (!button)
        return;
    buttonGroup_->removeButton(button);
    const int at = horizontalLayout_->indexOf(button);
    if (at >= 0) {
        // Deletes the layout's item, not the button. In the row spacer, Yes, gap, No, gap, spacer,
        // taking Yes from place 1 moves its gap to place 1; the bound below keeps the trailing
        // spacer from being taken for a gap.
        delete horizontalLayout_->takeAt(at);
        // The fixed gap that followed it.
        if (at < horizontalLayout_->count() - 1 && horizontalLayout_->itemAt(at)->spacerItem())
            delete horizontalLayout_->takeAt(at);
    }
    button->hide();
}

QAbstractButton* MsgBox::Button(int code) const
{
    return buttonGroup_->button(code);
}

void MsgBox::SetDefaultButton(int code)
{
    // NoButton is 0 and matches no standard button, so the helpers can pass it on unchecked and
    // defaultButton_ stays 0.
    auto* button = qobject_cast<QPushButton*>(buttonGroup_->button(code));
    if (!button)
        return;
    defaultButton_ = code;
    button->setDefault(true);
    // The answer Return gives reads in bold.
    if (auto* skinned = qobject_cast<QSkinButton*>(button))
        skinned->SetFontBold(true);
}

void MsgBox::SetCheckBoxText(const QString& text)
{
    // The button strip gets lower and its bottom margin smaller to bring the check box closer.
    // AdjustToText reads these heights when the box shows, so the call belongs before that.
    buttonWidget_->setFixedHeight(DpiScaled(50));
    horizontalLayout_->setContentsMargins(0, 0, 0, DpiScaled(20));
    checkBoxWidget_->setFixedHeight(DpiScaled(32));
    checkBox_->setText(text);
    // Appended to the existing declarations, which end in a semicolon; on a repeated call the last
    // font size wins.
    checkBox_->setStyleSheet(checkBox_->styleSheet() + QStringLiteral("font: %1px;").arg(DpiScaled(12)));
    checkBox_->show();
}

void MsgBox::ShowModeless(const QString& title, const QString& text)
{
    setWindowTitle(title);
    SetText(text);
    AddButton(QMessageBox::Ok);
    // Returns at once, and unlike RunBox nothing here deletes the box: its lifetime stays with the
    // caller or the parent.
    show();
}

void MsgBox::PlaceButton(QAbstractButton* button)
{
    // Before the trailing spacer, each followed by a 4-px gap, so the row
    // stays centred as a group.
    const int trailing = horizontalLayout_->count() - 1;
    // Inserting at the trailing spacer's place pushes that spacer one further, so the gap's place
    // is counted afresh. In an empty row of two spacers the button goes to 1 and its gap to 2,
    // leaving the spacer last at 3.
    horizontalLayout_->insertWidget(trailing, button, 0, Qt::AlignTop);
    horizontalLayout_->insertSpacerItem(horizontalLayout_->count() - 1,
                                        new QSpacerItem(4, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

void MsgBox::AdjustToText()
{
    const QString text = document_.toPlainText().trimmed();
    if (text.isEmpty())
        return;
    // Short messages widen the box rather than wrap: a measured width of 400 asks for at least
    // 460. From the scaled 500 on, the width stays as it is and the text wraps.
    const int measured = TextBoundingRectBySize(10, true, rect(), Qt::AlignCenter, text).width();
    if (measured < DpiScaled(500)) {
        setMinimumWidth(measured + 60);
        if (width() < measured + 60)
            resize(measured + 60, height());
    }

    const QMargins margins = verticalLayout_->contentsMargins();
    // The same inset eventFilter paints with, 20 px on each side. The two must agree, or the text
    // would wrap differently from what was measured and no longer fit the height.
    const int areaWidth = width() - margins.left() - margins.right() - 40;
    const QPoint areaTopLeft(margins.left() + 20, iconWidget_->minimumHeight());
    document_.setTextWidth(areaWidth);
    const QRectF frame = document_.documentLayout()->frameBoundingRect(document_.rootFrame());
    // Rounding outwards keeps a fractional last line from being cut off.
    const int textHeight = frame.translated(areaTopLeft).toAlignedRect().height();

    // Unscaled, with no check box and 40 px of text: 75 + 0 + 54 + 40 + 20 = 189. Minimum and
    // maximum are then set alike, so the height cannot be dragged.
    const int boxHeight = iconWidget_->minimumHeight() + checkBoxWidget_->minimumHeight()
        + buttonWidget_->minimumHeight() + textHeight + 20;
    setMinimumHeight(boxHeight);
    setMaximumHeight(boxHeight);
    resize(width(), boxHeight);

    if (QWidget* owner = parentWidget()) {
        // The parent may be a child widget, so its corner is taken in screen coordinates. A parent
        // at x 100 and 800 wide has its middle at 499; a box 330 wide then starts at 499 - 164 =
        // 335.
        const QPoint topLeft = owner->mapToGlobal(QPoint(0, 0));
        const int x = (2 * topLeft.x() + owner->width() - 1) / 2 - (width() - 1) / 2;
        const int y = (2 * topLeft.y() + owner->height() - 1) / 2 - (height() - 1) / 2;
        move(x, y);
    }
}

void MsgBox::showEvent(QShowEvent* event)
{
    // Comes before the base handler, which places a dialog by itself only if nothing has moved it
    // yet.
    AdjustToText();
    QDialog::showEvent(event);
    // The window system showing the box again, as after minimising, must not record it twice or
    // use up another queued answer.
    if (event->spontaneous())
        return;
    // The toolkit focuses the row's first button; Return answers with the
    // focused one.
    if (QAbstractButton* button = buttonGroup_->button(defaultButton_))
        button->setFocus(Qt::OtherFocusReason);
    RecordShown();
    if (!testAnswers().isEmpty()) {
        // Taken out now, so a further box shown before the timer fires gets the next answer. The
        // click itself waits for the event loop: exec starts its loop only after the show, and
        // closing the box earlier would leave that loop with nothing to end it.
        const TestAnswer answer = testAnswers().takeFirst();
        QPointer<MsgBox> self(this);
        QTimer::singleShot(0, this, [self, answer] {
            if (!self)
                return;
            // Set before the click, because the click ends the box and RunBox then reads the
            // state.
            self->checkBox_->setCheckState(answer.checkState);
            if (QAbstractButton* button = self->buttonGroup_->button(answer.button)) {
                button->click();
                return;
            }
            if (answer.button != QMessageBox::Cancel)
                qWarning("MsgBox: no button 0x%x to answer with; closing the box", answer.button);
            // Rejecting gives the result 0, which RunBox turns into Cancel.
            self->reject();
        });
    }
}

void MsgBox::RecordShown()
{
    ShownBox shown;
    shown.title = windowTitle();
    shown.text = document_.toPlainText();
    QList<QAbstractButton*> row = buttonGroup_->buttons();
    // Sorted by place in the layout, so the recorded texts read from left to right.
    std::sort(row.begin(), row.end(), [this](QAbstractButton* a, QAbstractButton* b) {
        return horizontalLayout_->indexOf(a) < horizontalLayout_->indexOf(b);
    });
    for (QAbstractButton* button : row) {
        // Yes and No together are recorded as 0x4000 | 0x10000 = 0x14000.
        shown.buttons |= buttonGroup_->id(button);
        shown.buttonTexts << button->text();
    }
    if (checkBox_->isVisibleTo(this))
        shown.checkBoxText = checkBox_->text();
    shown.defaultButton = defaultButton_;
    QList<ShownBox>& boxes = shownBoxes();
    AppendKept(boxes, shown, kShownBoxesKept);
}

bool MsgBox::eventFilter(QObject* watched, QEvent* event)
{
    // Only paint events of the two strips are handled here; the rest go on to the base class.
    if (event->type() != QEvent::Paint || (watched != iconWidget_ && watched != textWidget_))
        return QDialog::eventFilter(watched, event);
    auto* strip = static_cast<QWidget*>(watched);
    QPainter painter(strip);
    const QRect area = strip->rect();
    if (strip == iconWidget_) {
        // On a strip 328 px wide a 48-px icon starts at 163 - 23 = 140.
        const int left = (area.left() + area.right()) / 2 - (icon_.width() - 1) / 2;
        painter.drawPixmap(left, area.top() + 27, icon_);
    } else {
        document_.setTextWidth(area.width() - 40);
        painter.translate(area.left() + 20, area.top());
        // The skin's text on the strip's white, whatever the desktop's palette.
        DrawTextDocument(&painter, &document_, DefaultTextColor);
    }
    // Ends the event here, so the strip's own paint handling does not run over the drawing.
    return true;
}

void MsgBox::OnButtonClicked(int id)
{
    // Closes the box with the id as exec's result. An override that does not pass the id on keeps
    // the box open.
    done(id);
}

void MsgBox::OnTextCopy()
{
    const QString rule(27, QLatin1Char('-'));
    // Title and message, each between rows of 27 dashes. The three values are filled in by one arg
    // call, so a "%2" inside a title or message is copied as it stands.
    QApplication::clipboard()->setText(QStringLiteral("%1\n%2\n%1\n%3\n%1").arg(rule, windowTitle(), Text()));
}

int MsgBox::RunBox(MsgBox* box, Qt::CheckState* checkState)
{
    const QPointer<MsgBox> guard(box);
    const int result = box->exec();
    // The box is already gone, so checkState is left untouched; callers must initialise it.
    if (!guard)
        return QMessageBox::Cancel;
    // Has to be read before the box is deleted.
    if (checkState)
        *checkState = box->CheckState();
    delete box;
    // Esc, the title bar's close button or a failed exec answer Cancel.
    if (result == 0 || result == -1)
        return QMessageBox::Cancel;
    return result;
}

int MsgBox::Information(QWidget* parent, const QString& title, const QString& text,
                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // Made with new because RunBox deletes it, and because a parent destroyed while the box runs
    // deletes its children, which a box on the stack would not survive.
    auto* box = new MsgBox(parent);
    box->setWindowTitle(title);
    box->SetText(text);
    box->AddButtons(buttons);
    box->SetDefaultButton(defaultButton);
    return RunBox(box);
}

int MsgBox::Question(QWidget* parent, const QString& title, const QString& text,
                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return Information(parent, title, text, buttons, defaultButton);
}

bool MsgBox::ConfirmDiscard(QWidget* parent, const QString& title, const QString& text)
{
    // Closing the box answers Cancel, which is not Yes, so Esc keeps the typed text.
    return Question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

int MsgBox::InformationWithIcon(QWidget* parent, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton, const QPixmap& icon)
{
    auto* box = new MsgBox(parent);
    box->setWindowTitle(title);
    box->SetIcon(icon);
    box->SetText(text);
    box->AddButtons(buttons);
    box->SetDefaultButton(defaultButton);
    return RunBox(box);
}

QPair<Qt::CheckState, int> MsgBox::ShowWithCheckBox(QWidget* parent, const QString& title,
                                                    const QString& text, const QString& checkBoxText,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton,
                                                    const QPixmap& icon)
{
    auto* box = new MsgBox(parent);
    box->setWindowTitle(title);
    box->SetIcon(icon);
    box->SetText(text);
    box->SetCheckBoxText(checkBoxText);
    box->AddButtons(buttons);
    box->SetDefaultButton(defaultButton);
    // The state the user left, also when the box was closed without a choice.
    Qt::CheckState state = Qt::Unchecked;
    // RunBox writes the state only if the box outlived its loop; otherwise Unchecked is returned
    // with Cancel.
    const int answer = RunBox(box, &state);
    return qMakePair(state, answer);
}

int MsgBox::QuestionWithButtonTexts(QWidget* parent, const QString& title, const QString& text,
                                    const QString& firstText, const QString& secondText, bool stayOnTop,
                                    QMessageBox::StandardButton defaultButton)
{
    auto* box = new MsgBox(parent);
    box->setWindowTitle(title);
    // Kept a window of its own, also when a parent is given.
    if (stayOnTop)
        box->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    box->SetText(text);
    QSkinButton* first = box->MakeAnswerButton(firstText);
    box->AddButton(first, QMessageBox::Yes);
    QSkinButton* second = box->MakeAnswerButton(secondText);
    box->AddButton(second, QMessageBox::No);
    // Only Yes or No finds a button here, whatever texts the two carry.
    box->SetDefaultButton(defaultButton);
    return RunBox(box);
}

void MsgBox::AnswerNext(int button, Qt::CheckState checkState)
{
    testAnswers().append({ button, checkState });
}

int MsgBox::PendingAnswers()
{
    return testAnswers().size();
}

void MsgBox::ClearPendingAnswers()
{
    testAnswers().clear();
}

QList<MsgBox::ShownBox> MsgBox::ShownBoxes()
{
    // Returned by value, so boxes shown later do not change a list the caller already holds.
    return shownBoxes();
}

void MsgBox::ClearShownBoxes()
{
    shownBoxes().clear();
}
