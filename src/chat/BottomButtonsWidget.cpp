/*
 * Shows a message's answer buttons as a list under a prompt and reports the clicked one by signal.
 * SetButtons fills the records and the list rows in the same order, so OnItemClicked can turn a
 * row number back into its record. The chat window has to be set before clicks count, and one flag
 * shared by all strips drops clicks that arrive while another is being handled.
 */
#include "chat/BottomButtonsWidget.h"

#include "chat/BottomButtonListItemDelegate.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
constexpr int kMaxLabelLength = 30;
// Handling a click can run nested event loops (a send, a question box); a
// click arriving meanwhile, in any strip, is dropped.
bool clickInProgress = false;
} // namespace

BottomButtonsWidget::BottomButtonsWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BottomButtonsWidget"));
    resize(400, 200);
    setFixedHeight(200);
    setStyleSheet(QStringLiteral("background-color: #f8f8f8;"));
    setWindowTitle(QString());

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("color: #dbdbdb;"));
    layout->addWidget(line);

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("label"));
    label_->setFixedHeight(40);
    label_->setAlignment(Qt::AlignCenter);
    layout->addWidget(label_);

    btnList_ = new QListWidget(this);
    btnList_->setObjectName(QStringLiteral("btnList_"));
    layout->addWidget(btnList_);
    retranslateUi();

    btnList_->setFrameShape(QFrame::NoFrame);
    btnList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnList_->setSelectionMode(QAbstractItemView::NoSelection);
    btnList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    btnList_->setSpacing(DpiScaled(5));
    SetScrollBarStyle(btnList_);
    btnList_->setItemDelegate(new BottomButtonListItemDelegate(btnList_));
    connect(btnList_, &QListWidget::itemClicked, this, &BottomButtonsWidget::OnItemClicked);
    // The chat window shows the strip when the newest message offers buttons.
    hide();
}

void BottomButtonsWidget::SetCornerButton(QWidget* button)
{
    if (!button)
        return;
    // The prompt keeps its centre: the button stands over the label's right end.
    auto* row = qobject_cast<QHBoxLayout*>(label_->layout());
    // The label gets a layout of its own when the first button is placed; the stretch in front
    // pushes the button to the right end. Later calls find this layout and add to it.
    if (!row) {
        row = new QHBoxLayout(label_);
        row->setContentsMargins(0, 0, DpiScaled(15), 0);
        row->addStretch();
    }
    row->addWidget(button, 0, Qt::AlignVCenter);
}

void BottomButtonsWidget::TakeCornerButton(QWidget* button)
{
    if (QLayout* row = label_->layout())
        row->removeWidget(button);
}

QString BottomButtonsWidget::ButtonLabel(const QString& text)
{
    // "Yes\nplease" becomes "Yes...", and a single line of 35 characters becomes its first 30
    // followed by "...". A text that is empty or holds nothing but line breaks has no lines and
    // comes back unchanged.
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString first = lines.isEmpty() ? text : lines.first();
    if (first.size() > kMaxLabelLength) {
        // Never half an emoji: a cut inside a surrogate pair keeps the pair out.
        int cut = kMaxLabelLength;
        if (first.at(cut - 1).isHighSurrogate())
            --cut;
        return first.left(cut) + QStringLiteral("...");
    }
    if (lines.size() > 1)
        return first + QStringLiteral("...");
    return first;
}

void BottomButtonsWidget::SetButtons(const QVector<extra_button_info>& buttons, qint64 msg)
{
    // The button texts are not compared: the same message id with the same number of buttons
    // counts as unchanged.
    if (msg == msg_ && buttons.size() == buttons_.size())
        return;
    msg_ = msg;
    buttons_ = buttons;
    btnList_->clear();
    btnList_->scrollToTop();
    for (const extra_button_info& button : buttons_)
        btnList_->addItem(ButtonLabel(button.button_text));
    WriteTraceLog(3, QStringLiteral("BottomButtonsWidget::SetButtons"), "msg %lld, %d buttons",
                  static_cast<long long>(msg), buttons_.size());
}

void BottomButtonsWidget::OnItemClicked(QListWidgetItem* item)
{
    if (clickInProgress || !item || !chatWindow_)
        return;
    const int row = btnList_->row(item);
    // The row number indexes buttons_, so a row without a record behind it is ignored.
    if (row < 0 || row >= buttons_.size())
        return;
    clickInProgress = true;
    // Copies: the handler may replace the buttons or delete this strip.
    const extra_button_info button = buttons_.at(row);
    const qint64 msg = msg_;
    emit sig_ButtonClicked(msg, button);
    // The flag is a namespace variable and not a member, so it can be cleared even when a handler
    // has deleted this strip. Nothing of the object is touched after the emit.
    clickInProgress = false;
}

void BottomButtonsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void BottomButtonsWidget::retranslateUi()
{
    label_->setText(tr("Push the button."));
}
