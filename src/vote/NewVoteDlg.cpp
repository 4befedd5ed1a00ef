/*
 * Collects a vote in a dialog and leaves it in voteData. SetVoteData fills the form from an
 * existing vote; otherwise the first show puts in two empty rows and a deadline a week ahead. The
 * rows are widgets set on list entries, and dateKind decides which kind new ones get. Create
 * uploads the rows' pictures one after another through ProcessNextUpload, then BuildVoteData
 * checks the form and fills voteData, and only after that does sig_createVote go out and the
 * dialog accept.
 */
#include "vote/NewVoteDlg.h"

#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "vote/VoteListItemWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DateBoxKeys.h"
#include "widgets/DatePickWidget.h"
#include "widgets/DraftGuard.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/QSkinRadioButton.h"
#include "widgets/TimePicker.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The scaled height of one list entry, used also as the height of a list without rows.
int rowHeight()
{
    return DpiScaled(50);
}

QLabel* boldLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setWeight(75);
    font.setPointSizeF(AppFont::PointSize(9, true));
    label->setFont(font);
    label->setFixedWidth(80);
    return label;
}

// One hit is enough, so "A/B" is refused. An empty title passes; BuildVoteData has turned it away
// before it asks here.
bool forbiddenInTitle(const QString& title)
{
    for (const QChar c : title) {
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            return true;
    }
    return false;
}

} // namespace

NewVoteDlg::NewVoteDlg(const qint64& team, QWidget* parent) : QDialog(parent), teamId(team)
{
    SetupForm();
    FitWindowToScreenWhenShown(this);
    // A list paints its rows on its viewport, so the hint for an empty list has to be caught there
    // and not on the list itself.
    voteItemListWidget_->viewport()->installEventFilter(this);
    addButton_->installEventFilter(this);
    // Lets move events arrive without a pressed button, which the hand cursor needs.
    deadlineDateWidget_->setMouseTracking(true);
    deadlineDateWidget_->installEventFilter(this);
    // A dialog window also when it has the window it was asked from as parent.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    createButton_->setStyleSheet(
        QStringLiteral(
            "QPushButton{ border: 1px solid lightgray; border-radius: 3px; background-color: %0; "
            "color: white; }QPushButton:hover { color: black; }QPushButton:pressed { color: black; }")
            .arg(AccentColor.name()));
    titleLineEdit_->setPlaceholderText(tr("Input vote title"));
    descriptionTextEdit_->setPlaceholderText(tr("Input the content"));
    textRadioButton_->setChecked(true);
    connect(addButton_, &QPushButton::clicked, this, [this] { AddItemRow(vote_item_info(), true); });
    // Connected to clicked, which only the user's action emits. SetVoteData and OnKindClicked set
    // the radio buttons with setChecked, and with toggled that would ask the question again.
    connect(textRadioButton_, &QAbstractButton::clicked, this, [this] { OnKindClicked(false); });
    connect(dateRadioButton_, &QAbstractButton::clicked, this, [this] { OnKindClicked(true); });
    connect(createButton_, &QPushButton::clicked, this, [this] { OnCreateButtonClicked(); });
    // Ctrl+S creates, as in the other editors.
    auto* save = new QAction(this);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, [this] {
        // SetBusy disables the button but not this action, so without the test Ctrl+S would start
        // a second run during an upload.
        if (createButton_->isEnabled())
            OnCreateButtonClicked();
    });
    addAction(save);
    createButton_->setToolTip(QStringLiteral("%1 (%2)").arg(
        createButton_->text(), save->shortcut().toString(QKeySequence::NativeText)));
    new DateBoxKeys(
        deadlineDateWidget_, [this] { OpenDeadlinePopup(); },
        [this](int days) {
            // Steps count from the chosen day, or from today while none is set: one day on from 31
            // January is 1 February.
            SetDeadlineDate((deadlineDate_.isValid() ? deadlineDate_ : Now().date()).addDays(days));
        });
    draftGuard_ = new DraftGuard(
        this,
        [this] {
            // What counts as the draft: title, description, and the text and picture path of each
            // row. Deadline, options and the kind of item are not part of it.
            QStringList held { titleLineEdit_->text(), descriptionTextEdit_->toPlainText() };
            for (int i = 0; i < RowCount(); ++i)
                held << Row(i)->GetItemTitle() << Row(i)->GetLocalImagePath();
            return held;
        },
        [this] { return tr("Are you sure you want to cancel voting?"); });
    draftGuard_->SetKeptFields(
        QStringLiteral("vote"),
        [this] {
            return QJsonObject { { QStringLiteral("team"), double(teamId) } };
        },
        [this] {
            // The order matters: title and description come first, then one line edit per row. The
            // function below relies on these two leading fields.
            QList<QWidget*> fields { titleLineEdit_, descriptionTextEdit_ };
            for (int i = 0; i < RowCount(); ++i)
                fields << Row(i)->LineEdit();
            return fields;
        },
        [this](int texts) {
            // Makes enough rows to take the kept texts. Five texts are title, description and
            // three items, so rows are added until there are three; two texts or fewer add none.
            while (RowCount() < texts - 2)
                AddItemRow(vote_item_info(), false);
        });
}

NewVoteDlg::~NewVoteDlg()
{
    // The popup has no parent, so nothing else would take it down with the dialog; closing it also
    // deletes it.
    if (datePopup)
        datePopup->close();
}

// Builds the scrolling form and the fixed bar with Create below it, then the tab order, then
// scales everything, and last widens what the words need. The constructor attaches filters and
// connections to the widgets made here, so this runs first.
void NewVoteDlg::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("NewVoteDlg"));
    setWindowTitle(tr("Create vote"));
    // Lower where the screen has less room: the form scrolls above Create.
    resize(555, 535);
    setMinimumSize(550, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("scrollArea_"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setWidgetResizable(true);
    // Made without a parent; setWidget() below hands it to the scroll area.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("scrollAreaWidget_"));
    content->setStyleSheet(QStringLiteral(
        "QWidget#scrollAreaWidget_{ border-top: 1px solid lightgray; background-color: white; }"));
    SetSkinTextColors(content);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);

    voteItemWidget_ = new QWidget(content);
    voteItemWidget_->setObjectName(QStringLiteral("voteItemWidget_"));
    auto* upper = new QVBoxLayout(voteItemWidget_);
    upper->setSpacing(0);
    upper->setContentsMargins(20, 15, 20, 10);
    titleLineEdit_ = new QLineEdit(voteItemWidget_);
    // Its ground with the skin's text, whatever the desktop's palette.
    SetSkinPalette(titleLineEdit_);
    titleLineEdit_->setObjectName(QStringLiteral("titleLineEdit_"));
    titleLineEdit_->setFixedHeight(30);
    titleLineEdit_->setStyleSheet(
        QStringLiteral("QLineEdit{ background-color: #FAFAFA; border: 1px solid #DBDBDB; }"));
    titleLineEdit_->setMaxLength(50);
    upper->addWidget(titleLineEdit_);
    auto* voteWidget = new QWidget(voteItemWidget_);
    voteWidget->setObjectName(QStringLiteral("voteWidget_"));
    auto* voteRow = new QHBoxLayout(voteWidget);
    voteRow->setSpacing(0);
    voteRow->setContentsMargins(0, 5, 0, 0);
    auto* column = new QWidget(voteWidget);
    column->setObjectName(QStringLiteral("columnWidget_"));
    column->setFixedWidth(80);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(boldLabel(tr("Item *"), column, "itemLabel_"));
    columnLayout->addSpacing(185);
    columnLayout->addStretch();
    voteRow->addWidget(column, 0, Qt::AlignTop);
    auto* items = new QWidget(voteWidget);
    auto* itemsLayout = new QVBoxLayout(items);
    itemsLayout->setSpacing(0);
    itemsLayout->setContentsMargins(0, 0, 0, 0);
    auto* radios = new QWidget(items);
    radios->setObjectName(QStringLiteral("radioButtonWidget_"));
    radios->setFixedHeight(40);
    auto* radioRow = new QHBoxLayout(radios);
    radioRow->setSpacing(30);
    radioRow->setContentsMargins(0, 10, 0, 10);
    textRadioButton_ = new QSkinRadioButton(tr("Text"), radios);
    textRadioButton_->setObjectName(QStringLiteral("textRadioButton_"));
    textRadioButton_->setFixedWidth(60);
    dateRadioButton_ = new QSkinRadioButton(tr("Date"), radios);
    dateRadioButton_->setObjectName(QStringLiteral("dateRadioButton_"));
    dateRadioButton_->setFixedWidth(60);
    radioRow->addWidget(textRadioButton_);
    radioRow->addWidget(dateRadioButton_);
    radioRow->addStretch();
    itemsLayout->addWidget(radios);
    voteItemListWidget_ = new QListWidget(items);
    // Its empty rows show the window's white, not the desktop's ground.
    SetSkinPalette(voteItemListWidget_);
    voteItemListWidget_->setObjectName(QStringLiteral("voteItemListWidget_"));
    voteItemListWidget_->setFixedHeight(50);
    // The list itself is no stop for the keyboard; the line edits in its rows take the focus.
    voteItemListWidget_->setFocusPolicy(Qt::NoFocus);
    voteItemListWidget_->setFrameShape(QFrame::NoFrame);
    voteItemListWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list needs no bar of its own, since UpdateListHeight makes it as tall as its rows and
    // the outer area scrolls.
    voteItemListWidget_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    voteItemListWidget_->setSelectionMode(QAbstractItemView::NoSelection);
    voteItemListWidget_->setResizeMode(QListView::Adjust);
    itemsLayout->addWidget(voteItemListWidget_);
    auto* addRow = new QHBoxLayout;
    addButton_ = new QSkinButton(items);
    addButton_->setObjectName(QStringLiteral("addButton_"));
    addButton_->setFixedSize(130, 20);
    addButton_->setCursor(Qt::PointingHandCursor);
    // Keeps Enter in one of the fields from pressing the button and adding a row.
    addButton_->setAutoDefault(false);
    addRow->addWidget(addButton_);
    addRow->addStretch();
    itemsLayout->addLayout(addRow);
    itemsLayout->addSpacing(40);
    voteRow->addWidget(items);
    upper->addWidget(voteWidget);
    contentLayout->addWidget(voteItemWidget_);

    auto* middle = new QWidget(content);
    middle->setObjectName(QStringLiteral("middleWidget_"));
    middle->setFixedHeight(250);
    middle->setStyleSheet(QStringLiteral("QWidget#middleWidget_{ border-top: 1px solid lightgray; }"));
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setSpacing(0);
    middleLayout->setContentsMargins(20, 0, 20, 0);
    auto* deadlineRow = new QWidget(middle);
    deadlineRow->setFixedHeight(50);
    auto* deadlineLayout = new QHBoxLayout(deadlineRow);
    deadlineLayout->setContentsMargins(0, 0, 0, 0);
    deadlineLayout->addWidget(boldLabel(tr("Deadline *"), deadlineRow, "deadlineLabel_"));
    deadlineDateWidget_ = new QWidget(deadlineRow);
    deadlineDateWidget_->setObjectName(QStringLiteral("deadlineDateWidget_"));
    deadlineDateWidget_->setFixedSize(150, 30);
    deadlineDateWidget_->setStyleSheet(
        QStringLiteral("QWidget#deadlineDateWidget_{ border: 1px solid lightgray; }"
                       "QWidget#deadlineDateWidget_:focus{ border: 1px solid %0; }")
            .arg(AccentColor.name()));
    auto* dateBox = new QHBoxLayout(deadlineDateWidget_);
    dateBox->setSpacing(5);
    dateBox->setContentsMargins(9, 0, 9, 0);
    dateLabel_ = new QLabel(deadlineDateWidget_);
    dateLabel_->setObjectName(QStringLiteral("dateLabel_"));
    auto* dateImage = new QLabel(deadlineDateWidget_);
    dateImage->setObjectName(QStringLiteral("dateImageLabel_"));
    dateImage->setFixedSize(15, 15);
    dateImage->setPixmap(ResourcePixmap(QStringLiteral("btn_calendar.png")));
    dateBox->addWidget(dateLabel_);
    dateBox->addWidget(dateImage);
    deadlineLayout->addWidget(deadlineDateWidget_);
    timePickWidget_ = new TimePicker(deadlineRow);
    timePickWidget_->setObjectName(QStringLiteral("timePickWidget_"));
    timePickWidget_->setFixedSize(113, 30);
    deadlineLayout->addWidget(timePickWidget_);
    deadlineLayout->addStretch();
    middleLayout->addWidget(deadlineRow);
    auto* optionRow = new QWidget(middle);
    optionRow->setFixedHeight(40);
    auto* optionLayout = new QHBoxLayout(optionRow);
    optionLayout->setContentsMargins(0, 0, 0, 0);
    optionLayout->addWidget(boldLabel(tr("Option"), optionRow, "optionLabel_"));
    multiChoiceCheck_ = new QSkinCheckButton(tr("Multiple choice"), optionRow);
    multiChoiceCheck_->setObjectName(QStringLiteral("multiChoiceCheck_"));
    anonymousVoteCheck_ = new QSkinCheckButton(tr("Anonymous vote"), optionRow);
    anonymousVoteCheck_->setObjectName(QStringLiteral("anonymousVoteCheck_"));
    optionalItemsCheck_ = new QSkinCheckButton(tr("Optional items Available"), optionRow);
    optionalItemsCheck_->setObjectName(QStringLiteral("optionalItemsCheck_"));
    optionLayout->addWidget(multiChoiceCheck_);
    optionLayout->addWidget(anonymousVoteCheck_);
    optionLayout->addWidget(optionalItemsCheck_);
    optionLayout->addStretch();
    middleLayout->addWidget(optionRow);
    auto* descriptionRow = new QWidget(middle);
    descriptionRow->setFixedHeight(150);
    auto* descriptionLayout = new QHBoxLayout(descriptionRow);
    descriptionLayout->setContentsMargins(0, 0, 0, 0);
    auto* descriptionColumn = new QVBoxLayout;
    descriptionColumn->addWidget(boldLabel(tr("Description"), descriptionRow, "descriptionLabel_"));
    descriptionColumn->addSpacing(43);
    descriptionColumn->addStretch();
    descriptionLayout->addLayout(descriptionColumn);
    descriptionTextEdit_ = new ContentsEdit(descriptionRow);
    descriptionTextEdit_->setObjectName(QStringLiteral("descriptionTextEdit_"));
    descriptionTextEdit_->setStyleSheet(QStringLiteral("border: 1px solid #DBDBDB;"));
    // Tab goes on to the next field; the description holds no tab stops.
    descriptionTextEdit_->setTabChangesFocus(true);
    descriptionLayout->addWidget(descriptionTextEdit_);
    middleLayout->addWidget(descriptionRow);
    contentLayout->addWidget(middle);
    scrollArea_->setWidget(content);
    outer->addWidget(scrollArea_);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomWidget_"));
    bottom->setFixedHeight(50);
    bottom->setStyleSheet(
        QStringLiteral("QWidget#bottomWidget_{ background-color: white; border-top: 1px solid lightgray; }"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->addStretch();
    createButton_ = new QPushButton(tr("Create"), bottom);
    createButton_->setObjectName(QStringLiteral("createButton_"));
    createButton_->setFixedSize(100, 30);
    QFont bold = createButton_->font();
    bold.setWeight(75);
    createButton_->setFont(bold);
    createButton_->setCursor(Qt::PointingHandCursor);
    // Enter in a field must not create the vote by accident.
    createButton_->setAutoDefault(false);
    bottomLayout->addWidget(createButton_);
    outer->addWidget(bottom);

    // Each call puts its second widget right behind its first, so the chain has to be set from
    // front to back. From the title it goes through deadline, options and description before it
    // reaches the kind of item and Create.
    setTabOrder(titleLineEdit_, deadlineDateWidget_);
    setTabOrder(deadlineDateWidget_, timePickWidget_);
    setTabOrder(timePickWidget_, multiChoiceCheck_);
    setTabOrder(multiChoiceCheck_, anonymousVoteCheck_);
    setTabOrder(anonymousVoteCheck_, optionalItemsCheck_);
    setTabOrder(optionalItemsCheck_, descriptionTextEdit_);
    setTabOrder(descriptionTextEdit_, textRadioButton_);
    setTabOrder(textRadioButton_, dateRadioButton_);
    setTabOrder(dateRadioButton_, createButton_);
    setTabOrder(createButton_, scrollArea_);
    setTabOrder(scrollArea_, addButton_);
    // Everything above is given in unscaled pixels. The widths below are measured after this, on
    // the scaled fonts and sizes, and must not be scaled again.
    ScaleWidgetTreeForDpi(this);
    // The kinds hold their names after the indicator (PaintIndicatorButton)
    // in the font they are drawn in, never narrower than the form's.
    for (QSkinRadioButton* kind : { textRadioButton_, dateRadioButton_ })
        kind->setFixedWidth(
            qMax(kind->minimumWidth(),
                 kind->IndicatorRect().right() + 7 + kind->fontMetrics().horizontalAdvance(kind->text())));
    // The label column holds its words, and the window widens to the rows
    // (the three options side by side) rather than cutting them at its edge.
    QList<QLabel*> labels;
    // Found by the names given to boldLabel above; after a rename on one side only, a null pointer
    // would go into the list.
    for (const char* name : { "itemLabel_", "deadlineLabel_", "optionLabel_", "descriptionLabel_" })
        labels << findChild<QLabel*>(QLatin1String(name));
    // The item label sits in a fixed column of its own, which has to take the width fitted for all
    // four labels or the fields would not line up.
    column->setFixedWidth(FitLabelColumn(labels));
    // The layout has to take in the new widths first, or the size hint read next would still be
    // the old one.
    content->layout()->activate();
    // The vertical bar takes its width from the form, so it is added; without it the widest row
    // would be cut as soon as the bar appears.
    setMinimumWidth(
        qMax(minimumWidth(),
             content->minimumSizeHint().width() + scrollArea_->verticalScrollBar()->sizeHint().width()));
}

// A clock set from outside replaces the system time for the default deadline, the day steps and
// the range check in BuildVoteData.
QDateTime NewVoteDlg::Now() const
{
    return clock ? clock() : QDateTime::currentDateTime();
}

int NewVoteDlg::RowCount() const
{
    return voteItemListWidget_->count();
}

// Returns the widget that AddItemRow has set on the entry. Callers use the result without a test,
// so the index has to lie between 0 and RowCount() - 1.
VoteListItemWidget* NewVoteDlg::Row(int index) const
{
    return qobject_cast<VoteListItemWidget*>(
        voteItemListWidget_->itemWidget(voteItemListWidget_->item(index)));
}

void NewVoteDlg::SetDeadline(const QDateTime& when)
{
    SetDeadlineDate(when.date());
    timePickWidget_->SetTime(when.time());
}

void NewVoteDlg::SetDeadlineDate(const QDate& date)
{
    // Kept as chosen: the label shows the catalogue's text, never read back.
    deadlineDate_ = date;
    dateLabel_->setText(DateText(date));
}

void NewVoteDlg::SetDefaultDeadline()
{
    // Keeps the time of day and lies well inside the month that BuildVoteData allows.
    const QDateTime when = Now().addDays(7);
    SetDeadline(when);
    voteData.endTime = when.toSecsSinceEpoch();
}

void NewVoteDlg::SetVoteData(const vote_info& vote)
{
    // Stored even when the vote is incomplete, so that fields the form does not show stay in
    // voteData.
    voteData = vote;
    // An incomplete vote leaves the form untouched. With a title but an end time of 0, for
    // example, the first show still puts in empty rows and the default deadline, because showEvent
    // makes the same test.
    if (vote.title.isEmpty() || vote.endTime == 0)
        return;
    titleLineEdit_->setText(vote.title);
    // Whatever is not "TEXT_TYPE" counts as dates. This has to be set before the rows are added,
    // since AddItemRow reads it.
    dateKind = vote.itemType != QLatin1String("TEXT_TYPE");
    textRadioButton_->setChecked(!dateKind);
    dateRadioButton_->setChecked(dateKind);
    voteItemListWidget_->clear();
    for (const vote_item_info& item : vote.voteItemInfoList)
        AddItemRow(item, false);
    // AddItemRow already fits the height for each row; this call covers a vote without items,
    // where the list keeps the height of one row.
    UpdateListHeight(rowHeight());
    SetDeadline(QDateTime::fromSecsSinceEpoch(vote.endTime));
    for (const vote_option_info& option : vote.voteOptionInfoList) {
        // Only "YES" ticks a box; other states, and types not named below, are passed over.
        if (option.status != QLatin1String("YES"))
            continue;
        if (option.optionType == QLatin1String("ITEM_ADD"))
            optionalItemsCheck_->setChecked(true);
        else if (option.optionType == QLatin1String("MULTI_CHOICE"))
            multiChoiceCheck_->setChecked(true);
        else if (option.optionType == QLatin1String("ANONYMOUS"))
            anonymousVoteCheck_->setChecked(true);
    }
    descriptionTextEdit_->setPlainText(vote.description);
}

void NewVoteDlg::CloseSilently()
{
    // Released before close(), so that the guard does not ask about the draft.
    draftGuard_->Release();
    close();
}

// Adds one row at the end, filled from the item; an empty item gives an empty row. Its kind comes
// from dateKind at this moment, so a change of kind has to be made before the call.
void NewVoteDlg::AddItemRow(const vote_item_info& item, bool focus)
{
    auto* entry = new QListWidgetItem(voteItemListWidget_);
    entry->setSizeHint(QSize(0, rowHeight()));
    auto* row = new VoteListItemWidget(entry, voteItemWidget_);
    // The entry is 50 high and the widget in it 32, both scaled, which leaves the gap between
    // rows.
    row->setFixedHeight(DpiScaled(32));
    row->SetItemType(dateKind ? 1 : 0);
    connect(row, &VoteListItemWidget::sig_ClickedCancelButton, this,
            [this](QListWidgetItem* gone) { OnRowCancelClicked(gone); });
    if (!item.itemTitle.isEmpty())
        row->SetItemTitle(item.itemTitle);
    if (!item.voteFileInfo.fileId.isEmpty())
        row->SetVoteFileInfo(item.voteFileInfo);
    // The entry has been in the list since its constructor ran, but Row() finds the widget only
    // from here on. The list now owns the widget and removes it together with the entry.
    voteItemListWidget_->setItemWidget(entry, row);
    UpdateListHeight(rowHeight());
    // Left to the end, because the line edit can be typed in only once the row has its place in
    // the list.
    if (focus)
        row->SetEditFocus();
}

// Makes the list exactly as tall as its entries: three of 50 give 150. Without entries it takes
// the height passed in, so that the painted hint has room.
void NewVoteDlg::UpdateListHeight(int emptyHeight)
{
    int total = 0;
    for (int i = 0; i < voteItemListWidget_->count(); ++i)
        total += voteItemListWidget_->item(i)->sizeHint().height();
    voteItemListWidget_->setFixedHeight(total > 0 ? total : emptyHeight);
}

void NewVoteDlg::ResetItems()
{
    // The queue points at rows, so it is emptied before clear() takes them away.
    uploadQueue.clear();
    voteItemListWidget_->clear();
    // Two rows, because BuildVoteData asks for at least two filled items.
    AddItemRow(vote_item_info(), false);
    AddItemRow(vote_item_info(), false);
}

void NewVoteDlg::OnRowCancelClicked(QListWidgetItem* item)
{
    // Read before the loop deletes the entry; it becomes the height of the list if this was the
    // last row.
    const int height = item->sizeHint().height();
    for (int i = 0; i < voteItemListWidget_->count(); ++i) {
        if (voteItemListWidget_->item(i) != item)
            continue;
        // Taken out of the queue while Row(i) still finds the widget; after takeItem() the index
        // belongs to the next row.
        uploadQueue.removeOne(Row(i));
        // takeItem() hands the entry over to the caller, so it has to be deleted here.
        delete voteItemListWidget_->takeItem(i);
        break;
    }
    UpdateListHeight(height);
}

int NewVoteDlg::FilledItemCount() const
{
    int filled = 0;
    for (int i = 0; i < RowCount(); ++i) {
        // A row of blanks holds no item.
        if (!Row(i)->GetItemTitle().trimmed().isEmpty())
            ++filled;
    }
    return filled;
}

void NewVoteDlg::OnKindClicked(bool date)
{
    // A click on the kind already chosen must neither ask nor reset the rows.
    if (date == dateKind)
        return;
    // Asks only if a row holds text; a form with blank rows switches at once.
    if (FilledItemCount() > 0
        && !MsgBox::ConfirmDiscard(
            this, ConfiguredApplicationName(),
            tr("If you change the voting item type, your input will be reset. Are you sure you want "
               "to change it?"))) {
        // The click has already moved the mark, while dateKind still holds the old kind, so the
        // buttons are set back from it.
        textRadioButton_->setChecked(!dateKind);
        dateRadioButton_->setChecked(dateKind);
        return;
    }
    // Set before the reset, so that the new rows are made in the new kind.
    dateKind = date;
    ResetItems();
}

bool NewVoteDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == voteItemListWidget_->viewport()) {
        // The hint is drawn only while there are no rows; otherwise the list paints as usual.
        if (event->type() == QEvent::Paint && voteItemListWidget_->count() == 0) {
            QPainter painter(voteItemListWidget_->viewport());
            painter.drawText(voteItemListWidget_->viewport()->rect(), Qt::AlignLeft | Qt::AlignTop,
                             tr("Add vote item."));
            return true;
        }
        if (event->type() == QEvent::Resize) {
            // Lays the rows out again for the new width of the viewport.
            voteItemListWidget_->doItemsLayout();
            return true;
        }
    } else if (watched == addButton_ && event->type() == QEvent::Paint) {
        // Loaded at the first paint and then shared by every later dialog, so the edition is asked
        // for only once.
        static const QPixmap icon
            = ResourcePixmap(ConfiguredEdition() == 4 ? QStringLiteral("btn_add_green.png")
                                                      : QStringLiteral("btn_add_blue.png"));
        QPainter painter(addButton_);
        painter.drawPixmap(0, 0, icon);
        DrawTextInRect(&painter, QRect(icon.width(), 0, DpiScaled(100), icon.height()), Qt::AlignCenter,
                       tr("Add vote item"), 9, true, AccentColor, false, false);
        // Ends the event here, so the button does not paint its own face over the picture and
        // text.
        return true;
    } else if (watched == deadlineDateWidget_) {
        // These events are watched but not used up; they go on to the base class below.
        if (event->type() == QEvent::MouseMove)
            deadlineDateWidget_->setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::MouseButtonRelease)
            OpenDeadlinePopup();
    }
    return QDialog::eventFilter(watched, event);
}

void NewVoteDlg::OpenDeadlinePopup()
{
    // An open popup is used again and only moved; a new one is made after the last was closed and
    // deleted, which clears datePopup.
    if (!datePopup) {
        auto* popup = new DatePickWidget;
        popup->SetPeriodMode(false);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->setWindowFlags(popup->windowFlags() & ~Qt::WindowMinimizeButtonHint);
        popup->setWindowTitle(tr("Select date"));
        popup->SetDate(deadlineDate_.isValid() ? deadlineDate_ : QDate::currentDate());
        connect(popup, &DatePickWidget::sig_singleSelected, this, [this](QDate date) {
            SetDeadlineDate(date);
            if (datePopup)
                datePopup->close();
        });
        connect(popup, &DatePickWidget::sig_Deativate, popup, &QWidget::close);
        datePopup = popup;
    }
    // The popup opens under the lower left corner of the date box, a little further left.
    const QPoint at = deadlineDateWidget_->mapToGlobal(deadlineDateWidget_->rect().bottomLeft())
        - QPoint(DpiScaled(8), 0);
    datePopup->move(at);
    datePopup->show();
    FitWindowToScreen(datePopup, at);
}

void NewVoteDlg::OnCreateButtonClicked()
{
    // A run that failed may have left rows in the queue, so it is built afresh each time.
    uploadQueue.clear();
    for (int i = 0; i < RowCount(); ++i) {
        VoteListItemWidget* row = Row(i);
        // A picture that already has a file id, from an earlier vote or from an earlier try, is
        // not uploaded again.
        if (row->HasImage() && row->GetFileId().isEmpty()) {
            row->SetTeamId(teamId);
            uploadQueue.append(row);
        }
    }
    ProcessNextUpload();
}

// Starts one upload and returns, or finishes the vote when none is left. With pictures in rows A
// and B, A is started; its completion goes to OnRowUploadComplete, which takes A out and calls
// this again for B; after B the queue is empty and the vote is built. Without pictures the first
// call goes straight to the end.
void NewVoteDlg::ProcessNextUpload()
{
    if (!uploadQueue.isEmpty()) {
        // The form stays locked from one upload to the next, so only the first one has to lock it.
        if (!waitCursor.IsActive())
            SetBusy(true);
        VoteListItemWidget* row = uploadQueue.first();
        // One pair of connections for this one upload.
        auto* done = new QObject(this);
        // All three connections hang on the helper object, so deleting it ends them together.
        // Inside the handlers that is put off with deleteLater(), because the helper's own
        // connection is still being served.
        connect(row, &VoteListItemWidget::sig_UploadImageComplete, done, [this, row, done] {
            done->deleteLater();
            OnRowUploadComplete(row);
        });
        // The form is unlocked and the vote is not built. The row stays in the queue, which the
        // next press of Create fills anew.
        connect(row, &VoteListItemWidget::sig_UploadImageFail, done, [this, done] {
            done->deleteLater();
            SetBusy(false);
        });
        connect(row, &QObject::destroyed, done, [this, done] {
            // A row removed while its picture uploads ends the wait too.
            done->deleteLater();
            SetBusy(false);
        });
        // False means that no upload has begun and no completion will follow, so the helper goes
        // at once and the user is told here.
        if (row->StartUpload())
            return;
        delete done;
        SetBusy(false);
        MsgBox::Information(this, ConfiguredApplicationName(), tr("File upload is fail. Please try again."));
        return;
    }
    // Unlocked before the check, because a message from BuildVoteData sends the user back to a
    // field that must take input.
    SetBusy(false);
    if (!BuildVoteData())
        return;
    WriteTraceLog(1, QStringLiteral("NewVoteDlg::ProcessNextUpload"), "[items:%d] created",
                  voteData.voteItemInfoList.size());
    // Sent while the dialog is still open with voteData complete. The guard is released before
    // accept(), so it does not ask about a vote that has just been created.
    emit sig_createVote();
    draftGuard_->Release();
    accept();
}

void NewVoteDlg::OnRowUploadComplete(VoteListItemWidget* row)
{
    uploadQueue.removeOne(row);
    ProcessNextUpload();
}

// Locks or unlocks the fields and the wait cursor together; disabling the list disables the rows
// in it. It is also called with false when nothing was locked, as for a vote without pictures, so
// Restore() has to bear a call without Set().
void NewVoteDlg::SetBusy(bool busy)
{
    for (QWidget* w : std::initializer_list<QWidget*> {
             titleLineEdit_, textRadioButton_, dateRadioButton_, voteItemListWidget_, deadlineDateWidget_,
             timePickWidget_, multiChoiceCheck_, anonymousVoteCheck_, optionalItemsCheck_,
             descriptionTextEdit_, createButton_ })
        w->setEnabled(!busy);
    if (busy)
        waitCursor.Set();
    else
        waitCursor.Restore();
}

// Checks the form from top to bottom and stops at the first problem with one message. It writes
// into voteData as it goes, so after false the data may be half filled and must not be used; the
// next try writes these fields again.
bool NewVoteDlg::BuildVoteData()
{
    const QString appName = ConfiguredApplicationName();
    const QString title = titleLineEdit_->text();
    // A title of blanks is no title.
    if (title.trimmed().isEmpty()) {
        MsgBox::Information(this, appName, tr("Input vote title."));
        return false;
    }
    if (forbiddenInTitle(title)) {
        MsgBox::Information(this, appName,
                            tr("The following characters cannot be used in voting titles.")
                                + QLatin1Char('\n') + QStringLiteral(" / : * ? \" < > |"));
        return false;
    }
    // Trims the ends and joins runs of blanks: "  Team   lunch " becomes "Team lunch".
    voteData.title = title.simplified();
    // Blank rows do not count, so three rows with one left empty pass.
    if (FilledItemCount() < 2) {
        MsgBox::Information(this, appName, tr("Input at least 2 votes."));
        return false;
    }
    // Emptied first, or the items of an earlier failed try would be in the list twice.
    voteData.voteItemInfoList.clear();
    QStringList seen;
    for (int i = 0; i < RowCount(); ++i) {
        const VoteListItemWidget* row = Row(i);
        const QString text = row->GetItemTitle();
        if (text.trimmed().isEmpty())
            continue;
        // Compared exactly as typed, so "Tea" and "tea" are two different items.
        if (seen.contains(text)) {
            MsgBox::Information(this, appName, tr("There are duplicate votes."));
            return false;
        }
        seen << text;
        vote_item_info item;
        item.itemTitle = text;
        // Set by now for rows with a picture, because the uploads are finished before this
        // function runs.
        item.voteFileInfo.fileId = row->GetFileId();
        item.voteFileInfo.voteFileType = QStringLiteral("ITEM");
        item.voteFileInfo.localImagePath = row->GetLocalImagePath();
        voteData.voteItemInfoList.append(item);
    }
    voteData.itemType
        = textRadioButton_->isChecked() ? QStringLiteral("TEXT_TYPE") : QStringLiteral("DATE_TYPE");
    const QDateTime deadline(deadlineDate_, timePickWidget_->GetTime());
    // Read once, so that both limits are measured from the same moment.
    const QDateTime now = Now();
    // Both limits are allowed themselves. The month follows the calendar: at noon on 31 January
    // the latest deadline is noon on 28 February, or on the 29th in a leap year.
    if (!deadline.isValid() || deadline < now || deadline > now.addMonths(1)) {
        MsgBox::Information(this, appName, tr("The deadline can be set at now and within a month at most."));
        return false;
    }
    // 64-bit seconds: a 32-bit count ends in 2038.
    voteData.endTime = deadline.toSecsSinceEpoch();
    const auto yes = [](const QSkinCheckButton* box) {
        return box->isChecked() ? QStringLiteral("YES") : QStringLiteral("NO");
    };
    // All three options are written, the unticked ones as "NO", under the names that SetVoteData
    // looks for.
    voteData.voteOptionInfoList = { { QStringLiteral("MULTI_CHOICE"), yes(multiChoiceCheck_) },
                                    { QStringLiteral("ANONYMOUS"), yes(anonymousVoteCheck_) },
                                    { QStringLiteral("ITEM_ADD"), yes(optionalItemsCheck_) } };
    voteData.description = descriptionTextEdit_->toPlainText();
    return true;
}

void NewVoteDlg::showEvent(QShowEvent* event)
{
    // Later show events, such as after minimising, must not reset what the user has typed.
    if (!shownOnce) {
        shownOnce = true;
        SetScrollBarStyle(scrollArea_);
        // A vote set beforehand with title and end time keeps its own rows and deadline.
        if (voteData.title.isEmpty() || voteData.endTime == 0) {
            ResetItems();
            SetDefaultDeadline();
        }
        // What is typed at once goes into the title.
        titleLineEdit_->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}
