/*
 * Runs a dialog of fixed size around one line of text, with much of its work done in event
 * filters. The constructor builds the form first, because the rest of the set-up uses its widgets.
 * The filter on the upper area paints the prompt and the counter, and the one on the editor draws
 * the clear icon and handles clicks on it. Apply stores the trimmed text in text_, where GetText
 * finds it after exec. The emoji picker is a window of its own that the dialog has to close
 * itself.
 */
#include "widgets/SimpleTextEditDlg.h"

#include "app/AppConfig.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DraftGuard.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/QSkinButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Only one dialog is open at a time, so one flag serves all of them.
bool pressedOnClear = false;

} // namespace

SimpleTextEditDlg::SimpleTextEditDlg(QWidget* parent) : QDialog(parent)
{
    SetupForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    clearIcon_ = ResourcePixmap(QStringLiteral("btn_close_circle.png"));
    widget_->installEventFilter(this);
    inputEdit_->installEventFilter(this);
    inputEdit_->SetTagPopupParent(this);
    inputEdit_->singleLine = true;
    inputEdit_->maxLength = MaxLength;
    // The 30 on the right leaves a strip for the clear icon. Mouse events over the margins go to
    // the editor itself and not to its viewport, and the editor is what the filter watches.
    SetBaseColorAndMargins(inputEdit_, LightFillColor, 10, 5, 30, 5);
    // A text edit's frame drops its contents margins when it is polished, so
    // the margins go around its viewport instead. They belong to the grey
    // field, and the pointer over them is tracked for the clear icon's cursor.
    inputEdit_->SetTextMargins(10, 5, 30, 5);
    QPalette palette = inputEdit_->palette();
    palette.setColor(QPalette::Window, LightFillColor);
    inputEdit_->setPalette(palette);
    inputEdit_->setAutoFillBackground(true);
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // on hovering.
    inputEdit_->setMouseTracking(true);
    connect(inputEdit_, &QTextEdit::textChanged, this, &SimpleTextEditDlg::OnInputEditTextChanged);

    for (QSkinButton* button : { cancelButton_, applyButton_ }) {
        const bool apply = button == applyButton_;
        button->SetSkinPixmap(ResourcePixmap(apply ? QStringLiteral("btn_round_blue_s.png")
                                                   : QStringLiteral("btn_round_white_s.png")),
                              false);
        button->sliceWidths[0] = 15;
        button->sliceWidths[1] = 1;
        button->sliceWidths[2] = 15;
        button->SetFontPointSize(10);
        button->textColor = apply ? QColor(Qt::white) : QColor(Qt::black);
    }
    connect(cancelButton_, &QAbstractButton::clicked, this, &SimpleTextEditDlg::OnCancelButtonClicked);
    connect(applyButton_, &QAbstractButton::clicked, this, &SimpleTextEditDlg::OnApplyButtonClicked);

    const QPixmap emoticon = ResourcePixmap(QStringLiteral("btn_emoticon.png"));
    if (AppConfig::instance() && AppConfig::instance()->customType == 4) {
        emojiButton_->setFixedSize(34, 34);
        emojiButton_->SetSkinPixmap(emoticon, true);
    } else {
        emojiButton_->SetSkinPixmap(emoticon, false);
    }
    connect(emojiButton_, &QAbstractButton::clicked, this, &SimpleTextEditDlg::OnEmojiPick);
    // Stays hidden until the caller asks for it by SetEmojiButtonVisible.
    emojiButton_->hide();

    // Return and Enter in the field apply, as the blue button promises;
    // Escape and the close box ask first once the line was changed, Cancel
    // does not.
    new DraftGuard(this, [this] { return QStringList { inputEdit_->toPlainText() }; });
    applyButton_->setDefault(true);
    inputEdit_->setFocus();
    // Comes last, when the widgets and their fixed sizes are all in place.
    ScaleWidgetTreeForDpi(this);
}

// Relies on the guard made in the constructor and does nothing without one. The context is copied
// into the function handed over, so the caller's object need not outlive the call.
void SimpleTextEditDlg::KeepAs(const QString& kind, const QJsonObject& context)
{
    if (DraftGuard* guard = DraftGuard::Of(this))
        guard->SetKeptFields(
            kind, [context] { return context; }, [this] { return QList<QWidget*> { inputEdit_ }; });
}

SimpleTextEditDlg::~SimpleTextEditDlg()
{
    // The picker has no parent, so Qt would not delete it along with the dialog.
    CloseEmojiPicker();
}

void SimpleTextEditDlg::SetupForm()
{
    setObjectName(QStringLiteral("SimpleTextEditDlg"));
    // The upper part takes 130 of the 180 pixels. The 50 left hold the buttons, 30 high, and the
    // margin of 20 below them.
    setFixedSize(350, 180);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    widget_ = new QWidget(this);
    widget_->setObjectName(QStringLiteral("widget"));
    widget_->setFixedHeight(130);
    auto* verticalLayout_2 = new QVBoxLayout(widget_);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    int left, top, right, bottom;
    // Read only to keep the style's top margin; the other three are replaced.
    verticalLayout_2->getContentsMargins(&left, &top, &right, &bottom);
    verticalLayout_2->setContentsMargins(30, top, 30, 20);
    // The spacer takes the free height and pushes the input line down to y 130 - 20 - 30 = 80,
    // below the prompt and the counter painted on the bare widget.
    verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    inputWidget_ = new QWidget(widget_);
    inputWidget_->setObjectName(QStringLiteral("inputWidget_"));
    auto* horizontalLayout_2 = new QHBoxLayout(inputWidget_);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    inputEdit_ = new ContentsEdit(inputWidget_);
    inputEdit_->setObjectName(QStringLiteral("inputEdit_"));
    inputEdit_->setFixedHeight(30);
    inputEdit_->setFrameShape(QFrame::NoFrame);
    inputEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputEdit_->setLineWrapMode(QTextEdit::NoWrap);
    // One line: Tab goes on to the buttons.
    inputEdit_->setTabChangesFocus(true);
    // Pasted text loses its formatting.
    inputEdit_->setAcceptRichText(false);
    horizontalLayout_2->addWidget(inputEdit_);
    emojiButton_ = new QSkinButton(inputWidget_);
    emojiButton_->setObjectName(QStringLiteral("emojiButton_"));
    emojiButton_->setFixedSize(16, 16);
    horizontalLayout_2->addWidget(emojiButton_);
    verticalLayout_2->addWidget(inputWidget_);
    verticalLayout->addWidget(widget_);

    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* horizontalLayout = new QHBoxLayout(buttonWidget_);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(10);
    horizontalLayout->getContentsMargins(&left, &top, &right, &bottom);
    horizontalLayout->setContentsMargins(left, 0, right, 20);
    // This spacer and its twin after the buttons share the free width, which keeps the pair
    // centred.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    applyButton_ = new QSkinButton(tr("Apply"), buttonWidget_);
    applyButton_->setObjectName(QStringLiteral("applyButton_"));
    applyButton_->setFixedSize(90, 30);
    horizontalLayout->addWidget(applyButton_);
    cancelButton_ = new QSkinButton(tr("Cancel"), buttonWidget_);
    cancelButton_->setObjectName(QStringLiteral("cancelButton_"));
    cancelButton_->setFixedSize(90, 30);
    horizontalLayout->addWidget(cancelButton_);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(buttonWidget_);
}

void SimpleTextEditDlg::SetText(const QString& text)
{
    // Stored here as well, so that after Cancel GetText still gives the text the dialog started
    // with.
    text_ = text;
    inputEdit_->SetContentsText(text, nullptr, true);
    inputEdit_->setFocus();
    inputEdit_->selectAll();
}

QString SimpleTextEditDlg::CounterText() const
{
    // Counts the post text, not the raw document. arg fills the lowest number first, so %0 gets
    // the length: 12 characters read "(12/60)".
    return QStringLiteral("(%0/%1)").arg(inputEdit_->ToPostText(nullptr).size()).arg(MaxLength);
}

// A line of spaces counts as empty, so it gets no clear icon.
bool SimpleTextEditDlg::EditorHasText() const
{
    // Blank exactly when the post text is: an image counts as a character
    // either way. Cheaper than the post text, which copies the document.
    return !inputEdit_->toPlainText().trimmed().isEmpty();
}

void SimpleTextEditDlg::SetEmojiButtonVisible(bool visible)
{
    emojiButton_->setVisible(visible);
}

void SimpleTextEditDlg::CloseEmojiPicker()
{
    if (!emojiPicker_)
        return;
    // A picker let go of here must not clear its successor when it goes.
    disconnect(emojiPicker_, &QObject::destroyed, this, &SimpleTextEditDlg::OnEmojiDlgDestroyed);
    emojiPicker_->close();
    // Closing deletes the picker only later, from the event loop. Until then the guarded pointer
    // would still find it, and the next click on the button would close it again instead of
    // opening a new one.
    emojiPicker_ = nullptr;
}

void SimpleTextEditDlg::PaintUpperArea()
{
    // A painter may be opened on a widget only during its paint event, so this must be called from
    // the filter alone.
    QPainter painter(widget_);
    const QRect area = widget_->rect();
    DrawTextInRect(&painter,
                   QRect(QPoint(0, area.top() + DpiScaled(30)), QPoint(area.width() - 1, area.bottom())),
                   Qt::AlignHCenter | Qt::AlignTop, prompt, 9, true, Qt::black, false, false);
    DrawTextInRect(
        &painter, QRect(QPoint(0, area.top() + DpiScaled(50)), QPoint(area.width() - 1, area.bottom())),
        Qt::AlignHCenter | Qt::AlignTop, CounterText(), 9, true, QColor(165, 165, 165), false, false);
}

bool SimpleTextEditDlg::FilterEditorEvent(QEvent* event)
{
    // Sorting out other events first spares them the copy of the text that EditorHasText makes.
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        break;
    default:
        return false;
    }
    // With no text there is no icon, and the editor handles the event alone.
    if (!EditorHasText())
        return false;
    switch (event->type()) {
    case QEvent::Paint: {
        // The editor paints itself first; the icon goes on top.
        inputEdit_->removeEventFilter(this);
        // The filter is off during this call; otherwise the same paint event would come back here
        // without end.
        QCoreApplication::sendEvent(inputEdit_, event);
        inputEdit_->installEventFilter(this);
        QPainter painter(inputEdit_);
        const QRect area = inputEdit_->rect();
        // Centres the icon: in an editor 30 high, an icon 16 high gets 29 / 2 - 15 / 2 = 14 - 7 =
        // 7.
        const int top = (area.top() + area.bottom()) / 2 - (clearIcon_.height() - 1) / 2;
        // The icon's last pixel lies 10 before the editor's last. In an editor 290 wide, an icon
        // 16 wide starts at 289 - 10 - 16 + 1 = 264 and ends at 279. The mouse cases test this
        // same rectangle.
        clearRect_
            = QRect(area.right() - 10 - clearIcon_.width() + 1, top, clearIcon_.width(), clearIcon_.height());
        painter.drawPixmap(clearRect_.topLeft(), clearIcon_);
        return true;
    }
    case QEvent::MouseButtonPress:
        // As with a button, press and release must both fall on the icon; letting go elsewhere
        // clears nothing.
        pressedOnClear = clearRect_.contains(static_cast<QMouseEvent*>(event)->pos());
        return false;
    case QEvent::MouseButtonRelease:
        if (pressedOnClear) {
            if (clearRect_.contains(static_cast<QMouseEvent*>(event)->pos()))
                inputEdit_->clear();
            // Once the line is empty, moves are no longer handled here, so a hand cursor set
            // before would stay.
            inputEdit_->setCursor(Qt::IBeamCursor);
            pressedOnClear = false;
        }
        return false;
    case QEvent::MouseMove:
        inputEdit_->setCursor(clearRect_.contains(static_cast<QMouseEvent*>(event)->pos())
                                  ? Qt::PointingHandCursor
                                  : Qt::IBeamCursor);
        return false;
    default:
        return false;
    }
}

bool SimpleTextEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && event->type() == QEvent::Paint) {
        PaintUpperArea();
        // Ends the event for widget_ itself; its child widgets get paint events of their own.
        return true;
    }
    if (watched == inputEdit_ && FilterEditorEvent(event))
        return true;
    return QDialog::eventFilter(watched, event);
}

void SimpleTextEditDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void SimpleTextEditDlg::OnInputEditTextChanged()
{
    if (!EditorHasText())
        inputEdit_->setPlaceholderText(placeholder);
    // The first call redraws the counter at once, the second brings the clear icon or takes it
    // away.
    widget_->repaint();
    inputEdit_->update();
}

void SimpleTextEditDlg::OnApplyButtonClicked()
{
    // Must be set before done, which ends exec and lets the caller read the result.
    text_ = inputEdit_->ToPostText(nullptr).trimmed();
    done(QMessageBox::Ok);
}

void SimpleTextEditDlg::OnCancelButtonClicked()
{
    done(QMessageBox::Cancel);
}

void SimpleTextEditDlg::OnEmojiPick()
{
    // The button works as a switch: a click while the picker is open only closes it.
    if (emojiPicker_) {
        CloseEmojiPicker();
        return;
    }
    auto* picker = new EmojiPickWidget;
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QObject::destroyed, this, &SimpleTextEditDlg::OnEmojiDlgDestroyed);
    connect(picker, &EmojiPickWidget::sig_InsertEmojiPixmap, inputEdit_, &ContentsEdit::OnInsertEmojiPixmap);
    picker->SetOpener(emojiButton_);
    emojiPicker_ = picker;
    const QPoint buttonTopLeft = emojiButton_->mapToGlobal(QPoint(0, 0));
    // Places the picker 4 pixels right of the button with their bottoms level: a button at y 500,
    // 16 high, and a picker 200 high give 500 + 16 - 200 = 316.
    picker->move(buttonTopLeft.x() + emojiButton_->width() + 4,
                 buttonTopLeft.y() + emojiButton_->height() - picker->height());
    picker->show();
}

void SimpleTextEditDlg::OnEmojiDlgDestroyed()
{
    emojiPicker_ = nullptr;
}

void SimpleTextEditDlg::closeEvent(QCloseEvent* event)
{
    if (emojiPicker_) {
        // The picker goes at once, the dialog a second later.
        CloseEmojiPicker();
        event->ignore();
        // By the second close emojiPicker_ is null, unless a new one was opened, so that pass
        // reaches the base class. With the dialog as its context, the timer does nothing if the
        // dialog is gone by then.
        QTimer::singleShot(1000, this, &QWidget::close);
        return;
    }
    QDialog::closeEvent(event);
}
