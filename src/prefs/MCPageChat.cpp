/*
 * Builds the form for chat and colleague-list choices, loads it from UserConfig and writes it back
 * on apply. The constructor runs in a fixed order: SetupForm creates the controls, SetTexts fills
 * them, then fonts and stored values follow. ApplySettings stores the values in groups and after
 * each asks Header() to refresh what depends on them. Saving the favourites can outlast the page,
 * so what follows it checks the page and fetches the settings again. Two rows are built, loaded
 * and stored like the others but stay hidden.
 */
#include "prefs/MCPageChat.h"

#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/TraceLog.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/QSkinComboBox.h"
#include "widgets/QSkinRadioButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Installs the layout on the row, which then owns it. The caller adds the controls, left to right
// in the order of its calls.
QHBoxLayout* rowLayout(QWidget* row, const char* name)
{
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    return layout;
}

QWidget* makeWidget(QWidget* parent, const char* name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

MCPageChat::MCPageChat(QWidget* parent) : MCPage(parent)
{
    SetupForm();
    SetTexts();
    // The first list gets the bold title font, the second the plain one. A new control has to be
    // added to one of them to follow the other rows.
    SetRowFonts({ chatQuickLabel_, roomShowExitLabel_, newLineLabel_, departmentTreeLabel_ },
                { newLineType1_, newLineType2_, chatQuickCheck_, roomShowExitCheck_, showJobTitleCheck_,
                  showJobPositionCheck_, showDutyCheck_, showStatusMsgCheck_, showUserFavoritesCheck_,
                  orgSuggestChatting_ });

    if (UserConfig* settings = UserConfig::instance()) {
        chatQuickCheck_->setChecked(settings->GetEnableQuickChat());
        roomShowExitCheck_->setChecked(settings->GetShowExitRoom());
        (settings->GetChatNewlineType() != 0 ? newLineType2_ : newLineType1_)->setChecked(true);
        showJobTitleCheck_->setChecked(settings->GetShowJobTitleDepartmentTree());
        showJobPositionCheck_->setChecked(settings->GetShowJobPositionDepartmentTree());
        showStatusMsgCheck_->setChecked(settings->GetShowStatusMsgDepartmentTree());
        showDutyCheck_->setChecked(settings->GetShowDutyDepartmentTree());
        showUserFavoritesCheck_->setChecked(settings->GetUserFavorites());
        orgSuggestChatting_->setChecked(settings->GetOrgSuggestChatting());
    } else {
        // Without settings one button still has to be checked, or the group would start with no
        // choice at all.
        newLineType1_->setChecked(true);
    }

    // Each entry carries its stored number as data, because some entries are optional and
    // positions shift: without "Send note", "Show profile" stands at index 1 but still means 2.
    depTreeItemBehaviorCombo_->clear();
    depTreeItemBehaviorCombo_->addItem(QIcon(), tr("Chatting"), 0);
    AppConfig* config = AppConfig::instance();
    // With no AppConfig the note entry is offered, while the call entry further down is not: that
    // one needs a config that turns it on.
    if (!config || config->useNote)
        depTreeItemBehaviorCombo_->addItem(QIcon(), tr("Send note"), 1);
    depTreeItemBehaviorCombo_->addItem(QIcon(), tr("Show profile"), 2);
    if (config && config->useClickToCall)
        depTreeItemBehaviorCombo_->addItem(QIcon(), tr("Call"), 3);
    const int behavior = UserConfig::instance() ? UserConfig::instance()->GetDepTreeItemBehavior() : 0;
    // A stored behaviour whose entry is not offered gives -1 and falls back to the first entry.
    // With 3 stored and calls turned off, the box shows "Chatting", and the next apply stores 0.
    const int index = depTreeItemBehaviorCombo_->findData(behavior);
    depTreeItemBehaviorCombo_->setCurrentIndex(index >= 0 ? index : 0);

    if (auto* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &MCPageChat::OnLanguageChanged);

    // Hiding the row's widget hides its label and controls with it. They must still exist, since
    // ApplySettings reads them.
    showWidget_7->hide();
    newLineWidget_->hide();
}

void MCPageChat::SetupForm()
{
    setObjectName(QStringLiteral("MCPageChat"));
    resize(560, 500);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(20, 20, 20, 20);

    // The rows stand on the page in the order they are added here; row is reused, so each row is
    // finished before the next one begins.
    chatQuickWidget_ = makeWidget(this, "chatQuickWidget_");
    QHBoxLayout* row = rowLayout(chatQuickWidget_, "horizontalLayout_1");
    chatQuickLabel_ = NewLabel(chatQuickWidget_, "chatQuickLabel_", 150);
    chatQuickCheck_ = NewCheck(chatQuickWidget_, "chatQuickCheck_");
    chatQuickCheck_->setMinimumSize(250, 25);
    row->addWidget(chatQuickLabel_);
    row->addWidget(chatQuickCheck_);
    layout->addWidget(chatQuickWidget_);

    roomShowWidget_ = makeWidget(this, "roomShowWidget_");
    row = rowLayout(roomShowWidget_, "horizontalLayout_2");
    roomShowExitLabel_ = NewLabel(roomShowWidget_, "roomShowExitLabel_", 150);
    roomShowExitCheck_ = NewCheck(roomShowWidget_, "roomShowExitCheck_");
    roomShowExitCheck_->setMinimumSize(250, 25);
    row->addWidget(roomShowExitLabel_);
    row->addWidget(roomShowExitCheck_);
    layout->addWidget(roomShowWidget_);

    newLineWidget_ = makeWidget(this, "newLineWidget_");
    row = rowLayout(newLineWidget_, "horizontalLayout");
    newLineLabel_ = NewLabel(newLineWidget_, "newLineLabel_", 150);
    newLineLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* choices = new QVBoxLayout;
    choices->setObjectName(QStringLiteral("verticalLayout_3"));
    choices->setSpacing(6);
    newLineType1_ = new QSkinRadioButton(newLineWidget_);
    newLineType1_->setObjectName(QStringLiteral("newLineType1_"));
    newLineType2_ = new QSkinRadioButton(newLineWidget_);
    newLineType2_->setObjectName(QStringLiteral("newLineType2_"));
    // The group is exclusive by default: checking one button unchecks the other, which is why
    // ApplySettings only has to ask the first.
    newLineButtonGroup_ = new QButtonGroup(this);
    newLineButtonGroup_->setObjectName(QStringLiteral("newLineButtonGroup_"));
    newLineButtonGroup_->addButton(newLineType1_);
    newLineButtonGroup_->addButton(newLineType2_);
    choices->addWidget(newLineType1_);
    choices->addWidget(newLineType2_);
    row->addWidget(newLineLabel_);
    row->addLayout(choices);
    layout->addWidget(newLineWidget_);

    showWidget_ = makeWidget(this, "showWidget_");
    auto* lines = new QVBoxLayout(showWidget_);
    lines->setObjectName(QStringLiteral("verticalLayout_5"));
    lines->setSpacing(0);
    lines->setContentsMargins(11, 11, 11, 11);
    departmentTreeLabel_ = NewLabel(showWidget_, "departmentTreeLabel_", 150);
    departmentTreeLabel_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    departmentTreeLabel_->setMargin(1);
    lines->addWidget(departmentTreeLabel_);
    // Makes one line of the colleagues block: a right-aligned label in a 150-wide column. It
    // returns the label and the line's layout so that the caller can append its own control;
    // lineWidget is filled only for a caller that has to reach the whole line later.
    const auto line = [this, lines](const char* name, const char* layoutName, const char* labelName,
                                    bool grey, QWidget** lineWidget) {
        QWidget* widget = makeWidget(showWidget_, name);
        QHBoxLayout* lineLayout = rowLayout(widget, layoutName);
        QLabel* label = NewLabel(widget, labelName, 150);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (grey)
            SetTextColour(label, QColor(QStringLiteral("gray")));
        lineLayout->addWidget(label);
        lines->addWidget(widget);
        if (lineWidget)
            *lineWidget = widget;
        return std::make_pair(label, lineLayout);
    };
    // A line with a check box at its end. The check goes into the row's widget, reached as the
    // label's parent, and is handed back through check; the return value is the label, for callers
    // that give it a text.
    const auto checkLine
        = [this, &line](const char* name, const char* layoutName, const char* labelName, bool grey,
                        const char* checkName, QSkinCheckButton** check, QWidget** lineWidget = nullptr) {
              auto [label, lineLayout] = line(name, layoutName, labelName, grey, lineWidget);
              *check = NewCheck(label->parentWidget(), checkName);
              (*check)->setFixedHeight(25);
              lineLayout->addWidget(*check);
              return label;
          };
    showLabel_1 = checkLine("showWidget_1", "horizontalLayout_3", "showLabel_1", true, "showJobTitleCheck_",
                            &showJobTitleCheck_);
    // This line and the next two drop the returned label, which never gets a text. Its fixed width
    // only keeps their check boxes in one column with the line above.
    checkLine("showWidget_2", "horizontalLayout_4", "showLabel_2", false, "showJobPositionCheck_",
              &showJobPositionCheck_);
    // The line's widget is kept because the constructor hides it.
    checkLine("showWidget_7", "horizontalLayout_10", "showLabel_7", false, "showDutyCheck_", &showDutyCheck_,
              &showWidget_7);
    checkLine("showWidget_3", "horizontalLayout_5", "showLabel_3", false, "showStatusMsgCheck_",
              &showStatusMsgCheck_);
    showLabel_4 = checkLine("showWidget_4", "horizontalLayout_6", "showLabel_4", true,
                            "showUserFavoritesCheck_", &showUserFavoritesCheck_);
    showLabel_5 = checkLine("showWidget_5", "horizontalLayout_7", "showLabel_5", true, "orgSuggestChatting_",
                            &orgSuggestChatting_);
    // Uses line directly because this row ends in a combo box rather than a check.
    auto [label, lineLayout] = line("showWidget_6", "horizontalLayout_8", "showLabel_6", true, nullptr);
    showLabel_6 = label;
    depTreeItemBehaviorCombo_ = new QSkinComboBox(label->parentWidget());
    depTreeItemBehaviorCombo_->setObjectName(QStringLiteral("depTreeItemBehaviorCombo_"));
    depTreeItemBehaviorCombo_->setFixedSize(150, 25);
    lineLayout->addWidget(depTreeItemBehaviorCombo_);
    // Takes the spare width, so the fixed-size combo box stays next to its label instead of
    // drifting in the row.
    lineLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(showWidget_);

    // Takes the spare height, so the rows stay together at the top.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Safe to repeat: it only replaces texts and leaves every checked state as it is. It needs the
// controls SetupForm creates.
void MCPageChat::SetTexts()
{
    chatQuickLabel_->setText(tr("Quick chat"));
    chatQuickCheck_->setText(tr("On(Press CapsLock twice)"));
    roomShowExitLabel_->setText(tr("The exit room"));
    roomShowExitCheck_->setText(tr("View chat rooms you left"));
    newLineLabel_->setText(tr("Newline setting"));
    newLineType1_->setText(tr("Newline with Shift+Enter / Send with Enter"));
    newLineType2_->setText(tr("Newline with Enter / Send with Ctrl+S or Shift/Ctrl+Enter"));
    departmentTreeLabel_->setText(tr("Colleagues"));
    showLabel_1->setText(tr("Item display"));
    showJobTitleCheck_->setText(tr("Show jobtitle"));
    showJobPositionCheck_->setText(tr("Show position"));
    showDutyCheck_->setText(tr("Show duty"));
    showStatusMsgCheck_->setText(tr("Show status Message"));
    showLabel_4->setText(tr("Favorites"));
    showUserFavoritesCheck_->setText(tr("Show member favorites tree"));
    showLabel_5->setText(tr("Search"));
    orgSuggestChatting_->setText(tr("Open chatting after searching for member"));
    showLabel_6->setText(tr("Item behavior"));
}

// Stores everything the form shows, in an order that matters: each refresh through Header() comes
// after the settings it depends on, and the one call that may wait is made with the rest of the
// work still able to stop cleanly.
void MCPageChat::ApplySettings()
{
    if (firstShow_)
        return;
    UserConfig* settings = UserConfig::instance();
    if (!settings)
        return;
    // Saving the favourites may wait for the service, and the page may go meanwhile.
    QPointer<MCPageChat> self(this);
    // Everything from here to the favourites is stored before the wait, so it is kept even if the
    // page goes during it.
    settings->SetEnableQuickChat(chatQuickCheck_->checkState() == Qt::Checked);
    settings->SetShowExitRoom(roomShowExitCheck_->isChecked());
    // Comes after SetShowExitRoom, so the rows are refreshed with the new choice in place.
    Header()->RefreshRoomRows();
    // Writes 0 or 1. The constructor reads any value other than 0 as the second button, so both
    // agree.
    settings->SetChatNewlineType(newLineType1_->isChecked() ? 0 : 1);
    settings->SetShowJobTitleDepartmentTree(showJobTitleCheck_->isChecked());
    settings->SetShowJobPositionDepartmentTree(showJobPositionCheck_->isChecked());
    settings->SetShowStatusMsgDepartmentTree(showStatusMsgCheck_->isChecked());
    settings->SetShowDutyDepartmentTree(showDutyCheck_->isChecked());
    // One repaint after all four display switches, instead of one for each.
    Header()->RepaintDepartmentTree();
    // Read once, before the wait, so that the value stored below is the same one that decided
    // whether to save the groups.
    const bool favorites = showUserFavoritesCheck_->isChecked();
    // The groups are sent while they are still shown, before the switch turns them off.
    if (!favorites)
        Header()->SaveDepartmentFavorites(true);
    // From here no member may be touched once the page is gone. The favourites switch, the search
    // choice and the item behaviour then stay as they were stored before.
    if (!self) {
        WriteTraceLog(1, QStringLiteral("MCPageChat::ApplySettings"), "the page went while saving");
        return;
    }
    // Fetched again because the pointer from before the wait may no longer be the current
    // settings.
    settings = UserConfig::instance();
    if (!settings)
        return;
    settings->SetUserFavorites(favorites);
    // Follows SetUserFavorites, so the reload finds the new switch already stored.
    Header()->ReloadDepartmentTree(SessionState::CurrentTeamId());
    settings->SetOrgSuggestChatting(orgSuggestChatting_->isChecked());
    // Stores the entry's data, not its position, to match the findData lookup in the constructor.
    settings->SetDepTreeItemBehavior(depTreeItemBehaviorCombo_->currentData().toInt());
}

void MCPageChat::OnLanguageChanged()
{
    SetTexts();
}
