/*
 * Searches a team's people and departments page by page and lets the user pick a row. Init hands
 * over the tree that names the team; until then Search does nothing. Search builds searchArg from
 * the buttons, shows the busy box and posts the request; OnSearchReply removes the box and
 * OnSearchResult filters the answer, stores records in TeamPool and adds rows. Reaching the end of
 * the list posts the same searchArg with a higher offset. Choosing a row emits a signal and ends
 * in reject, which keeps geometry and column widths.
 */
#include "org/ColleagueSearchDlg.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "chat/chat_start_param.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/WindowHelpers.h"
#include "constants/FeatureConstants.h"
#include "image/DpiScale.h"
#include "org/ColleagueSearchTree.h"
#include "org/ColleagueSearchTreeItem.h"
#include "org/DepartmentDlg.h"
#include "org/QBClickPhoneMgr.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/OrgVisibility.h"
#include "orgtree/OrgWindowCalls.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinRadioButton.h"
#include "widgets/SearchEdit.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QProgressDialog>
#include <QSpacerItem>
#include <QVBoxLayout>

// Shared by all instances: reject writes it, and a dialog's first showEvent restores from it.
// Until some dialog has been rejected it is empty, and the size from SetupUi stands.
QByteArray ColleagueSearchDlg::savedGeometry_;

namespace {

// True while a Search call is on the stack, for all dialogs together. If events are handled inside
// Search, as under its message box, a second call returns at once.
bool searching = false;
constexpr int kPhotoSize = 80;
constexpr int kFilterColumns = 4;

// Without an AppConfig instance the answer is false, so the dialog takes its default labels,
// columns and search bits.
bool qbEdition()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->customType == 4;
}

// Clears the flag on every way out of the scope, so the early returns in Search need no reset of
// their own. It sets false whatever the flag was before, so test the flag first and create the
// guard afterwards.
struct FlagGuard
{
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
    bool& flag;
};

// The four fields a search condition sets: user_search_type,
// department_search_type, department, user.
struct Condition
{
    int userBits;
    // Used in place of userBits when qbEdition() is true; both end up in user_search_type.
    int userBitsQb;
    int departmentBits;
    int department;
    int user;
};

// Indexed by the button ids that SetupUi gives out, so row order and button order must stay the
// same. The user bits of "all" are the sum of the single rows: 7 + 128 + 64 + 16 + 32 = 247. The
// second column gives 5 + 128 + 16 + 32 = 181, without the 64 of mobile, whose button is hidden in
// that edition.
const Condition kConditions[] = {
    { 247, 181, 1, 1, 1 }, // all
    { 7, 5, 0, 0, 1 }, // name
    { 0, 0, 1, 1, 0 }, // department
    { 128, 128, 0, 0, 1 }, // phone
    { 64, 64, 0, 0, 1 }, // mobile
    { 16, 16, 0, 0, 1 }, // duty
    { 32, 32, 0, 0, 1 }, // status message
    { 0, 0, 2, 1, 0 }, // extra 1
    { 0, 0, 4, 1, 0 }, // extra 2
    { 0, 0, 8, 1, 0 }, // extra 3
};

// The top margin of 30 keeps the strip free in which eventFilter paints the group's title, and the
// 1 at each side leaves room for the frame line around the inner box.
QVBoxLayout* groupLayout(QWidget* group, const char* name, int bottom)
{
    auto* layout = new QVBoxLayout(group);
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(1, 30, 1, bottom);
    return layout;
}

QWidget* namedWidget(QWidget* parent, const char* name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// The menu and the actions are members that also have this dialog as their parent. They are
// destroyed before the QWidget base runs its destructor and so have left the child list when it
// deletes the remaining children.
ColleagueSearchDlg::ColleagueSearchDlg(QWidget* parent)
    : QDialog(parent),
      api(new Zentroapi),
      contextMenu(this),
      chatAction(this),
      noteAction(this),
      hotlineAction(this),
      mobileAction(this),
      profileAction(this)
{
    SetupUi();
    // The groups are plain widgets; eventFilter catches their paint events and draws titles and
    // frames. A new titled group has to be added here and there.
    for (QWidget* group : { conditionWidget_, divisionWidget_, companyWidget_, resultWidget_ })
        group->installEventFilter(this);

    connect(searchEdit_, &QLineEdit::returnPressed, this, [this] { Search(searchEdit_->text(), false); });
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, searchEdit_, &QLineEdit::clear);
    connect(searchEdit_, &SearchEdit::sig_keyDownPressed, this, &ColleagueSearchDlg::FocusResultList);

    searchButton_->textColor = Qt::black;
    searchButton_->sliceWidths[0] = 5;
    searchButton_->sliceWidths[1] = 1;
    searchButton_->sliceWidths[2] = 5;
    // Cuts one 30 x 30 cell out of the image strip. The starts 0, 31 and 62 leave one pixel column
    // between cells: the first covers 0 to 29, the second 31 to 60.
    const auto cell = [](int x) { return ResourcePixmap(QStringLiteral("btn_line_h30.png"), QRect(x, 0, 30, 30)); };
    searchButton_->SetSkinPixmaps(cell(31), cell(31), cell(62), cell(0));
    connect(searchButton_, &QAbstractButton::clicked, this, [this] { Search(searchEdit_->text(), false); });

    treeWidget_->SetHeader(ColleagueSearchColumnWidths);
    connect(treeWidget_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { SelectItem(item); });
    connect(treeWidget_, &ColleagueSearchTree::sig_keyEnter, this, &ColleagueSearchDlg::SelectItem);
    connect(treeWidget_, &ColleagueSearchTree::sig_scrollStop, this, &ColleagueSearchDlg::LoadVisiblePhotos);
    // Passes lastQuery and not the edit's text, so paging continues the search that filled the
    // list even if the user has typed something else since.
    connect(treeWidget_, &ColleagueSearchTree::sig_scrollEnd, this, [this] { Search(lastQuery, true); });
    connect(treeWidget_, &ColleagueSearchTree::sig_contextMenu, this, &ColleagueSearchDlg::ShowContextMenu);

    selectButton_->textColor = Qt::white;
    closeButton_->textColor = Qt::black;
    for (QSkinButton* b : { selectButton_, closeButton_ }) {
        b->sliceWidths[0] = 20;
        b->sliceWidths[1] = 1;
        b->sliceWidths[2] = 20;
    }
    selectButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_blue_s.png")), false);
    closeButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_white_s.png")), false);
    connect(selectButton_, &QAbstractButton::clicked, this, [this] {
        if (QTreeWidgetItem* item = treeWidget_->SelectedItem())
            SelectItem(item);
    });
    connect(closeButton_, &QAbstractButton::clicked, this, &ColleagueSearchDlg::reject);

    // Looks up the selection when an action is triggered, not when the menu is built. The pointer
    // leads into the tree row, so it must not be kept beyond the row's life. Department rows and
    // an empty selection give null.
    const auto selectedUser = [this]() -> const user_info* {
        auto* row = ColleagueSearchTreeItem::From(treeWidget_->SelectedItem());
        return row && row->IsUser() ? &row->user : nullptr;
    };
    // The window calls are hooks that may be unset, so each is tested before use; the action then
    // does nothing.
    connect(&chatAction, &QAction::triggered, this, [selectedUser] {
        if (const user_info* user = selectedUser()) {
            if (OrgWindowCalls::Current().startChat)
                OrgWindowCalls::Current().startChat(user->teamIndex, { user->index }, chat_start_param());
        }
    });
    connect(&noteAction, &QAction::triggered, this, [selectedUser] {
        if (const user_info* user = selectedUser()) {
            if (OrgWindowCalls::Current().showNewNote)
                OrgWindowCalls::Current().showNewNote(user->teamIndex, { user->index });
        }
    });
    connect(&hotlineAction, &QAction::triggered, this, [selectedUser] {
        const user_info* user = selectedUser();
        if (user && DepartmentDlg::Existing())
            DepartmentDlg::CallHotline(user->teamIndex, user->index, user->organization_index);
    });
    connect(&mobileAction, &QAction::triggered, this, [selectedUser] {
        const user_info* user = selectedUser();
        if (user && DepartmentDlg::Existing())
            DepartmentDlg::CallMobile(user->teamIndex, user->index, user->organization_index);
    });
    connect(&profileAction, &QAction::triggered, this, [this, selectedUser] {
        const user_info* user = selectedUser();
        if (user && OrgWindowCalls::Current().showProfile)
            OrgWindowCalls::Current().showProfile(this, user->teamIndex, user->index, user->organization_index);
    });

    // A QAction's shortcut works only once the action belongs to a widget, hence addAction. The
    // Tab shortcut replaces the usual step through the focus chain with a jump to the result list.
    auto* findAction = new QAction(this);
    findAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(findAction, &QAction::triggered, this, &ColleagueSearchDlg::FocusSearchEdit);
    addAction(findAction);
    auto* tabAction = new QAction(this);
    tabAction->setShortcut(QKeySequence(Qt::Key_Tab));
    connect(tabAction, &QAction::triggered, this, &ColleagueSearchDlg::FocusResultList);
    addAction(tabAction);

    // Runs after SetupUi, whose RetranslateUi has set the general labels, and overwrites some of
    // them. Each edition also hides the buttons and the tree column it has no use for; hidden
    // buttons keep their ids, so kConditions still matches.
    if (qbEdition()) {
        nameButton_->setText(QStringLiteral("%1/%2").arg(tr("Name"), tr("Individual number")));
        phoneButton_->setText(tr("Hotline phone"));
        mobileButton_->hide();
        extra1Button_->setText(tr("Office code"));
        extra2Button_->setText(tr("Online code"));
        extra3Button_->setText(tr("Exchange code"));
        treeWidget_->setColumnHidden(3, true);
    } else {
        nameButton_->setText(QStringLiteral("%1/%2").arg(tr("Name"), tr("Email")));
        phoneButton_->setText(tr("Work phone"));
        for (QWidget* w : { static_cast<QWidget*>(dutyButton_), static_cast<QWidget*>(extra1Button_),
                            static_cast<QWidget*>(extra2Button_), static_cast<QWidget*>(extra3Button_) })
            w->hide();
        treeWidget_->setColumnHidden(4, true);
    }
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowCloseButtonHint);
    // Comes last so that the fixed sizes and margins set above, which are written unscaled, are
    // all in place when the widget tree is scaled.
    ScaleWidgetTreeForDpi(this);
}

ColleagueSearchDlg::~ColleagueSearchDlg()
{
    if (progressDlg) {
        // Deleting the box here runs its destroyed handler while this dialog's members still
        // exist; left to the parent, it would run from the QWidget destructor after they are gone.
        // With progressDlg already null the handler changes nothing.
        QProgressDialog* box = progressDlg;
        progressDlg = nullptr;
        delete box;
    }
    // Created without a parent, so the dialog has to delete it itself.
    delete api;
}

void ColleagueSearchDlg::SetupUi()
{
    setObjectName(QStringLiteral("ColleagueSearchDlg"));
    resize(942, 650);
    setStyleSheet(QStringLiteral("QDialog#ColleagueSearchDlg{ background-color: rgb(255, 255, 255); }"));
    verticalLayout_ = new QVBoxLayout(this);
    verticalLayout_->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout_->setSpacing(6);
    const QMargins margins = verticalLayout_->contentsMargins();
    verticalLayout_->setContentsMargins(margins.left(), margins.top(), margins.right(), 15);

    conditionWidget_ = namedWidget(this, "conditionWidget_");
    QVBoxLayout* conditionLayout = groupLayout(conditionWidget_, "conditionLayout_", 5);
    conditionBoxWidget_ = namedWidget(conditionWidget_, "conditionBoxWidget_");
    auto* boxLayout = new QVBoxLayout(conditionBoxWidget_);
    boxLayout->setObjectName(QStringLiteral("conditionBoxLayout_"));
    boxLayout->setSpacing(5);
    boxLayout->setContentsMargins(5, 5, 5, 5);
    conditionButtonWidget_ = namedWidget(conditionBoxWidget_, "conditionButtonWidget_");
    auto* buttons = new QHBoxLayout(conditionButtonWidget_);
    buttons->setObjectName(QStringLiteral("conditionButtonLayout_"));
    buttons->setSpacing(6);
    buttons->setContentsMargins(10, 6, 10, 6);
    conditionButtonGroup_ = new QButtonGroup(this);
    conditionButtonGroup_->setExclusive(true);
    // Both arrays and kConditions share one order, because the loop index becomes the button id.
    // The phone button is at 3, gets id 3 and so selects { 128, 128, 0, 0, 1 }. Insert a new
    // button at the same place in all three and raise the loop's limit.
    QSkinRadioButton** fields[] = { &allButton_, &nameButton_, &departmentButton_, &phoneButton_, &mobileButton_,
                                   &dutyButton_, &messageButton_, &extra1Button_, &extra2Button_, &extra3Button_ };
    const char* names[] = { "allButton_", "nameButton_", "departmentButton_", "phoneButton_", "mobileButton_",
                            "dutyButton_", "messageButton_", "extra1Button_", "extra2Button_", "extra3Button_" };
    for (int i = 0; i < 10; ++i) {
        *fields[i] = new QSkinRadioButton(conditionButtonWidget_);
        (*fields[i])->setObjectName(QLatin1String(names[i]));
        conditionButtonGroup_->addButton(*fields[i], i);
        buttons->addWidget(*fields[i]);
    }
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    boxLayout->addWidget(conditionButtonWidget_);
    conditionSearchWidget_ = namedWidget(conditionBoxWidget_, "conditionSearchWidget_");
    auto* searchRow = new QHBoxLayout(conditionSearchWidget_);
    searchRow->setObjectName(QStringLiteral("conditionSearchLayout_"));
    searchRow->setSpacing(6);
    searchRow->setContentsMargins(5, 5, 5, 5);
    searchEdit_ = new SearchEdit(conditionSearchWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(30);
    searchEdit_->setFrame(false);
    searchRow->addWidget(searchEdit_);
    searchButton_ = new QSkinButton(conditionSearchWidget_);
    searchButton_->setObjectName(QStringLiteral("searchButton_"));
    searchButton_->setFixedHeight(30);
    // In a QDialog an auto-default button reacts to Enter. The edit's returnPressed already starts
    // the search, and the Select and Close buttons below would close the dialog instead.
    searchButton_->setAutoDefault(false);
    searchRow->addWidget(searchButton_);
    boxLayout->addWidget(conditionSearchWidget_);
    conditionLayout->addWidget(conditionBoxWidget_);
    verticalLayout_->addWidget(conditionWidget_);

    // Builds one titled group with an empty grid and stores both widgets through the references to
    // the member pointers. FillFilter later finds the grid through the box's layout(). The joined
    // layout name is a temporary that lives until groupLayout has returned, which is long enough
    // as it is copied there.
    const auto filterGroup = [this](QWidget*& group, QWidget*& box, const char* groupName, const char* boxName) {
        group = namedWidget(this, groupName);
        QVBoxLayout* layout = groupLayout(group, (QByteArray(groupName) + "Layout").constData(), 5);
        box = namedWidget(group, boxName);
        auto* grid = new QGridLayout(box);
        grid->setObjectName(QString::fromLatin1(boxName) + QStringLiteral("Layout"));
        grid->setSpacing(6);
        grid->setContentsMargins(11, 11, 11, 11);
        layout->addWidget(box);
        verticalLayout_->addWidget(group);
    };
    filterGroup(divisionWidget_, divisionBoxWidget_, "divisionWidget_", "divisionBoxWidget_");
    filterGroup(companyWidget_, companyBoxWidget_, "companyWidget_", "companyBoxWidget_");

    resultWidget_ = namedWidget(this, "resultWidget_");
    auto* resultLayout = new QVBoxLayout(resultWidget_);
    resultLayout->setObjectName(QStringLiteral("resultLayout_"));
    resultLayout->setContentsMargins(0, 30, 0, 10);
    treeWidget_ = new ColleagueSearchTree(resultWidget_);
    treeWidget_->setObjectName(QStringLiteral("treeWidget_"));
    treeWidget_->setMinimumHeight(200);
    treeWidget_->setFrameShape(QFrame::Box);
    treeWidget_->setFrameShadow(QFrame::Plain);
    treeWidget_->setStyleSheet(QStringLiteral("QTreeWidget#treeWidget_ { border: 1px solid #D9D9D9; }\n"
                                              "QHeaderView::section { background-color: #F0F0F0; color: black; "
                                              "padding-left: 4px; border-top: none; border-left: none; "
                                              "border-bottom: 1px solid #D9D9D9; border-right: 1px solid #D9D9D9; "
                                              "height: 30px; }"));
    resultLayout->addWidget(treeWidget_);
    // The stretch of 1 gives extra height to the result list; the groups above it have none.
    verticalLayout_->addWidget(resultWidget_, 1);

    buttonLayout_ = new QHBoxLayout;
    buttonLayout_->setObjectName(QStringLiteral("buttonLayout_"));
    buttonLayout_->setSpacing(10);
    buttonLayout_->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    selectButton_ = new QSkinButton(this);
    selectButton_->setObjectName(QStringLiteral("selectButton_"));
    selectButton_->setFixedSize(100, 30);
    selectButton_->setAutoDefault(false);
    buttonLayout_->addWidget(selectButton_);
    closeButton_ = new QSkinButton(this);
    closeButton_->setObjectName(QStringLiteral("closeButton_"));
    closeButton_->setFixedSize(100, 30);
    closeButton_->setAutoDefault(false);
    buttonLayout_->addWidget(closeButton_);
    verticalLayout_->addLayout(buttonLayout_);
    RetranslateUi();
}

// Sets the labels common to both editions. The constructor replaces the name, phone and extra
// labels afterwards, so a call at any later time has to be followed by that step again.
void ColleagueSearchDlg::RetranslateUi()
{
    setWindowTitle(tr("Colleague Detail Search"));
    allButton_->setText(tr("All"));
    nameButton_->setText(tr("Name"));
    departmentButton_->setText(tr("Department"));
    phoneButton_->setText(tr("Work phone"));
    mobileButton_->setText(tr("Mobile phone"));
    dutyButton_->setText(tr("Responsibility task"));
    messageButton_->setText(tr("Status Message"));
    extra1Button_->setText(QStringLiteral("extra1"));
    extra2Button_->setText(QStringLiteral("extra2"));
    extra3Button_->setText(QStringLiteral("extra3"));
    searchButton_->setText(tr("search"));
    selectButton_->setText(tr("Select"));
    closeButton_->setText(tr("Close"));
    chatAction.setText(tr("Chatting"));
    noteAction.setText(tr("Send a note"));
    hotlineAction.setText(tr("Call hotline"));
    mobileAction.setText(tr("Call mobile"));
    profileAction.setText(tr("UserProfile"));
}

QList<QAbstractButton*> ColleagueSearchDlg::ConditionButtons() const
{
    return conditionButtonGroup_->buttons();
}

// 0 until Init has stored the tree.
qint64 ColleagueSearchDlg::TeamId() const
{
    return sourceTree ? sourceTree->TeamId() : 0;
}

// ---------------------------------------------------------------- set-up

QButtonGroup* ColleagueSearchDlg::FillFilter(QWidget* box, const QStringList& names, const QList<QVariant>& values,
                                             const char* property)
{
    // The box must come from filterGroup in SetupUi, which gives it a grid. Otherwise the result
    // is null, and the code that uses the groups tests for that.
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid)
        return nullptr;
    auto* group = new QButtonGroup(box);
    group->setExclusive(true);
    // names and values run in parallel and need the same length. The value travels as a property
    // on the button, which FillDepartmentFilter or FillCompanyFilter reads back under the same
    // property name.
    for (int i = 0; i < names.size(); ++i) {
        auto* button = new QSkinRadioButton(names.at(i), box);
        button->setProperty(property, values.at(i));
        group->addButton(button);
        // Fills row by row, four to a row: button 5 goes to row 5 / 4 = 1, column 5 % 4 = 1.
        grid->addWidget(button, i / kFilterColumns, i % kFilterColumns);
    }
    // Checked before the connection below exists, so the preset choice neither marks a change nor
    // starts a search.
    if (!group->buttons().isEmpty())
        group->buttons().constFirst()->setChecked(true);
    connect(group, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            [this](QAbstractButton*, bool checked) {
                // Switching in an exclusive group reports two toggles, one button going off and
                // one going on. Searching only for the latter gives one search per switch, and the
                // flag lets an unchanged text pass the repeat test in Search.
                filtersChanged = true;
                if (checked)
                    Search(searchEdit_->text(), false);
            });
    return group;
}

// Call it once per dialog: each call connects the condition group again and adds filter buttons to
// the grids. It returns false without a tree and then changes nothing. The text is only filled in;
// no search starts here.
bool ColleagueSearchDlg::Init(DepartmentTree* tree, const QString& text, const QVector<qint64>& divisionIds,
                              const QVector<search_company_info>& companies)
{
    if (!tree)
        return false;
    sourceTree = tree;
    searchEdit_->setText(text);
    // Done before the connection below, whose handler would clear the text just set. That is why
    // the guide text is updated by hand here.
    nameButton_->setChecked(true);
    UpdateGuideText(nameButton_);
    connect(conditionButtonGroup_, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            [this](QAbstractButton* button, bool checked) {
                // Unlike the two filters, a new condition does not search at once: it empties the
                // edit and waits for input. The mark makes the next Search run even for the same
                // text.
                filtersChanged = true;
                if (!checked)
                    return;
                searchEdit_->clear();
                searchEdit_->setFocus(Qt::OtherFocusReason);
                searchEdit_->selectAll();
                UpdateGuideText(button);
            });

    QStringList names { tr("All") };
    // The value 0 stands for no division filter; FillDepartmentFilter returns early on it. The
    // company list uses an empty string in the same way.
    QList<QVariant> values { QVariant(qulonglong(0)) };
    TeamPool* pool = TeamPool::instance();
    for (qint64 id : divisionIds) {
        // TeamId() reads sourceTree, so the tree has to be stored before this. Divisions the pool
        // does not know get no button.
        if (const department_info* d = pool->GetDepartment(quint64(TeamId()), quint64(id))) {
            names << d->name;
            values << QVariant(qulonglong(id));
        }
    }
    divisionGroup = FillFilter(divisionBoxWidget_, names, values, "department_index");
    // Only the group is hidden; its "All" button exists and stays checked, so the filter adds
    // nothing to the request.
    if (divisionIds.isEmpty())
        divisionWidget_->hide();

    names = QStringList { tr("All") };
    values = QList<QVariant> { QVariant(QString()) };
    for (const search_company_info& company : companies) {
        names << company.name;
        values << QVariant(company.company_id);
    }
    companyGroup = FillFilter(companyBoxWidget_, names, values, "company_id");
    if (companies.isEmpty())
        companyWidget_->hide();
    return true;
}

// Takes the hint from the button labels, so it needs them in their final form. The edit is
// repainted by hand because guideText is a plain field.
void ColleagueSearchDlg::UpdateGuideText(QAbstractButton* button)
{
    if (!qbEdition()) {
        searchEdit_->guideText = tr("Please enter your search term");
    } else if (button == allButton_) {
        searchEdit_->guideText = QStringLiteral("%1, %2, %3, %4, %5 ")
                                     .arg(nameButton_->text(), departmentButton_->text(), phoneButton_->text(),
                                          dutyButton_->text(), messageButton_->text())
            + tr("Search");
    } else if (button) {
        searchEdit_->guideText = button->text() + QLatin1Char(' ') + tr("Search");
    }
    searchEdit_->update();
}

// ---------------------------------------------------------------- searching

void ColleagueSearchDlg::Search(const QString& text, bool nextPage)
{
    if (searching)
        return;
    FlagGuard guard(searching);
    // The button's state doubles as the busy mark: SetBusy disables it while a request runs. The
    // edit stays enabled, so Enter and paging by scrolling are held back here.
    if (!sourceTree || !searchButton_->isEnabled())
        return;
    const QString trimmed = text.trimmed();
    // The length is taken from the trimmed text, so " a " counts as one character and is refused
    // with a message, while blanks alone count as empty and clear the list.
    if (trimmed.size() == 1) {
        MsgBox::Information(this, OrgMessageTitle(), tr("One character searches are not supported."),
                            QMessageBox::Ok);
        return;
    }
    if (trimmed.isEmpty()) {
        treeWidget_->clear();
        // Remembering the empty text makes the next real text differ from lastQuery, so that it is
        // searched even if it equals the one before the clearing.
        lastQuery = text;
        filtersChanged = false;
        return;
    }
    if (nextPage) {
        // A row count that is not a multiple of PageSize means the last page came back short and
        // nothing follows. If PageSize were 50, 100 rows would ask for offset 100 and 130 rows
        // would stop. The rest of searchArg stays as the first page set it, so all pages share one
        // set of conditions.
        const int rows = treeWidget_->topLevelItemCount();
        if (rows == 0 || rows % PageSize != 0 || treeWidget_->noResults)
            return;
        searchArg.offset = rows;
    } else {
        // Skips a repeat of the last search, ignoring case: "kim" after "Kim" does nothing unless
        // a condition or filter was toggled in between.
        if (text.compare(lastQuery, Qt::CaseInsensitive) == 0 && !filtersChanged)
            return;
        treeWidget_->clear();
        lastQuery = text;
        filtersChanged = false;
        // Starts from a fresh argument so that nothing from the previous search remains; the three
        // Fill methods then add to it.
        searchArg = post_search_Arg();
        searchArg.teamIndex = TeamId();
        searchArg.limit = PageSize;
        searchArg.offset = 0;
        searchArg.query = text;
        searchArg.type = QStringLiteral("anywhere");
        searchArg.concurrent_position = 1;
        FillSearchCondition();
        FillDepartmentFilter();
        FillCompanyFilter();
    }
    treeWidget_->SetNoResults(false);
    ShowBusy();
    // If the request does not start, the box has to go here. Otherwise the search button would
    // stay disabled, and every later Search would return early.
    if (!api->post_search(searchArg, this, &ColleagueSearchDlg::OnSearchReply))
        CloseBusy();
}

void ColleagueSearchDlg::FillSearchCondition()
{
    const int checked = conditionButtonGroup_->checkedId();
    // checkedId() is -1 when no button is checked; the range test then leaves the defaults of the
    // fresh searchArg in place.
    if (checked < 0 || checked >= int(sizeof(kConditions) / sizeof(kConditions[0])))
        return;
    const Condition& c = kConditions[checked];
    searchArg.user_search_type = qbEdition() ? c.userBitsQb : c.userBits;
    searchArg.department_search_type = c.departmentBits;
    searchArg.department = c.department;
    searchArg.user = c.user;
}

void ColleagueSearchDlg::FillDepartmentFilter()
{
    searchArg.departments.clear();
    QAbstractButton* checked = divisionGroup ? divisionGroup->checkedButton() : nullptr;
    const quint64 division = checked ? checked->property("department_index").toULongLong() : 0;
    if (division == 0)
        return;
    // Sends the division itself along with the departments below it: division 12 with 15 and 16
    // under it gives 12, 15, 16. With no division chosen the list stays empty.
    searchArg.departments.append(qint64(division));
    QVector<quint64> below;
    TeamPool::instance()->GetSubDepartmentIds(quint64(TeamId()), division, true, below);
    for (quint64 id : qAsConst(below))
        searchArg.departments.append(qint64(id));
}

void ColleagueSearchDlg::FillCompanyFilter()
{
    searchArg.company.clear();
    QAbstractButton* checked = companyGroup ? companyGroup->checkedButton() : nullptr;
    const QString company = checked ? checked->property("company_id").toString() : QString();
    if (!company.isEmpty())
        searchArg.company = company;
}

// Handed to post_search together with this dialog, which comes back as the untyped first argument.
// The busy state ends whatever the result; only result 0 adds rows. On another result the list
// stays as Search left it, empty for a new query and unchanged for a further page.
void ColleagueSearchDlg::OnSearchReply(void* dialog, post_search_Ret* reply)
{
    auto* self = static_cast<ColleagueSearchDlg*>(dialog);
    if (self->progressDlg)
        self->CloseBusy();
    if (reply->result == 0)
        self->OnSearchResult(reply->index, reply->department, reply->users);
}

void ColleagueSearchDlg::OnSearchResult(qint64 team, const QVector<department_info>& departments,
                                        const QVector<user_info>& users)
{
    if (!sourceTree)
        return;
    TeamPool* pool = TeamPool::instance();
    bool shown = false;
    // Works on a copy because the team may have to be filled in from the reply.
    for (department_info d : departments) {
        if (!d.teamIndex)
            d.teamIndex = team;
        // Only a department whose parent is in the source tree and that the user may see is stored
        // in the pool and shown.
        if (sourceTree->FindParentItem(d.parent) && IsDepartmentVisible(d.teamIndex, d.index)) {
            pool->AddDepartment(d);
            treeWidget_->AddDepartmentRow(d);
            shown = true;
        } else {
            // A result that is filtered out still gets a row, a hidden one. Search takes the row
            // count as the next offset and as its test for a full page, so dropping the result
            // would shift the next page.
            treeWidget_->AddHiddenRow();
        }
    }
    for (user_info u : users) {
        if (!u.teamIndex)
            u.teamIndex = team;
        if (!sourceTree->FindParentItem(u.department_index)
            || !IsUserVisible(u.teamIndex, u.department_index, u.index)) {
            treeWidget_->AddHiddenRow();
            continue;
        }
        const QString pc = u.pc_status;
        const QString mobile = u.mobile_status;
        // AddUser works on its own copy, so u still holds what the reply gave when the row is
        // built below.
        user_info stored = u;
        pool->AddUser(stored);
        pool->SetUserStatus(quint64(team ? team : u.teamIndex), quint64(u.index), pc, mobile);
        // The user has been stored in the pool by now either way; one not in "approval" status or
        // marked deleted merely gets no visible row.
        if (u.status == QLatin1String("approval") && !u.is_delete) {
            treeWidget_->AddUserRow(u);
            shown = true;
        } else {
            treeWidget_->AddHiddenRow();
        }
    }
    // Tells about this page alone, and Search asks for no further page while noResults is set.
    treeWidget_->SetNoResults(!shown);
    if (!users.isEmpty() && OrgWindowCalls::Current().refreshPresenceViews)
        OrgWindowCalls::Current().refreshPresenceViews();
    treeWidget_->StartScrollTimer();
}

// ---------------------------------------------------------------- busy state

void ColleagueSearchDlg::ShowBusy()
{
    if (progressDlg)
        return;
    // The range 0 to 0 makes the bar run without a percentage, and there is no cancel button. If
    // the user dismisses the box, as with Esc, its rejected signal closes the search dialog as
    // well.
    auto* box = new QProgressDialog(this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    box->setWindowTitle(tr("Loading..."));
    box->setCancelButton(nullptr);
    box->setRange(0, 0);
    box->setMinimumDuration(3000);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QProgressDialog::rejected, this, &ColleagueSearchDlg::reject);
    // A closed box is deleted later, when a new search may already have put another box into
    // progressDlg. The comparison keeps the old one's end from clearing the new pointer.
    connect(box, &QObject::destroyed, this, [this, box] {
        if (progressDlg == box)
            progressDlg = nullptr;
    });
    progressDlg = box;
    box->show();
    SetBusy(true);
}

void ColleagueSearchDlg::CloseBusy()
{
    if (!progressDlg)
        return;
    // The member is cleared first, so the destroyed handler of this box finds nothing to do; the
    // local pointer serves for the rest. WA_DeleteOnClose then disposes of the box.
    QProgressDialog* box = progressDlg;
    progressDlg = nullptr;
    // Closing is not rejecting: the dialog stays open.
    disconnect(box, &QProgressDialog::rejected, this, &ColleagueSearchDlg::reject);
    box->close();
    SetBusy(false);
}

// Disabling the search button also blocks Search itself, which tests it. The condition and filter
// buttons are locked too, so the choices cannot change under a running request. Either filter
// group may be null before Init.
void ColleagueSearchDlg::SetBusy(bool busy)
{
    searchButton_->setEnabled(!busy);
    QList<QAbstractButton*> buttons = conditionButtonGroup_->buttons();
    if (divisionGroup)
        buttons += divisionGroup->buttons();
    if (companyGroup)
        buttons += companyGroup->buttons();
    for (QAbstractButton* b : qAsConst(buttons))
        b->setEnabled(!busy);
}

// ---------------------------------------------------------------- rows

void ColleagueSearchDlg::LoadVisiblePhotos(const QModelIndex& first, const QModelIndex& last)
{
    if (!first.isValid())
        return;
    // An invalid last index means the rows end above the bottom of the view, so the range runs to
    // the final row.
    const int end = last.isValid() ? last.row() : treeWidget_->topLevelItemCount() - 1;
    TeamPool* pool = TeamPool::instance();
    for (int i = first.row(); i <= end; ++i) {
        const ColleagueSearchTreeItem* row = ColleagueSearchTreeItem::From(treeWidget_->topLevelItem(i));
        if (!row || !row->IsUser() || row->isHidden())
            continue;
        const user_info& user = pool->GetUser(quint64(row->user.teamIndex), quint64(row->user.index), 0);
        // The pool's record is preferred; an index of 0 marks a user it does not have, and then
        // the image from the search result is used.
        const QString image = user.index ? user.profile_image : row->user.profile_image;
        const int size = DpiScaled(kPhotoSize);
        // Asks only for photos not yet in PixPool at this size, so scrolling back over loaded rows
        // sends no new requests.
        if (PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(image, size)).isNull())
            PixPool::Instance()->RequestProfileThumb(api, image, size, treeWidget_->viewport());
    }
}

void ColleagueSearchDlg::SelectItem(QTreeWidgetItem* item)
{
    const ColleagueSearchTreeItem* row = ColleagueSearchTreeItem::From(item);
    if (!row)
        return;
    if (row->IsUser())
        emit sig_selectUser(row->user);
    else
        emit sig_selectDepartment(row->department);
    // Leaves through reject after a choice as well, because that is where geometry and column
    // widths are kept. The signals go first, while the row is still there to be read.
    reject();
}

void ColleagueSearchDlg::ShowContextMenu(const QPoint& globalPos)
{
    // clear() deletes only actions the menu owns. These belong to the dialog, so they survive and
    // can be added again.
    contextMenu.clear();
    const auto* row = ColleagueSearchTreeItem::From(treeWidget_->SelectedItem());
    if (!row || !row->IsUser())
        return;
    // The user's own row offers the profile alone. The two call entries need the click-to-call
    // setting, the qb edition and an installed phone program, and each also needs a number to
    // dial.
    if (!Header()->IsMyUserId(row->user.index)) {
        contextMenu.addAction(&chatAction);
        contextMenu.addAction(&noteAction);
        const AppConfig* config = AppConfig::instance();
        if (config && config->useClickToCall && qbEdition() && QBClickPhoneMgr::IsInstalled()) {
            if (!row->user.phone.isEmpty())
                contextMenu.addAction(&hotlineAction);
            if (!row->user.mobile.isEmpty())
                contextMenu.addAction(&mobileAction);
        }
    }
    contextMenu.addAction(&profileAction);
    contextMenu.move(globalPos);
    contextMenu.show();
    // Comes after show(), when the menu has its size, so that it can be moved fully onto the
    // screen.
    FitWindowToScreen(&contextMenu);
}

void ColleagueSearchDlg::FocusSearchEdit()
{
    searchEdit_->setFocus(Qt::OtherFocusReason);
    searchEdit_->selectAll();
}

void ColleagueSearchDlg::FocusResultList()
{
    if (focusWidget() == treeWidget_)
        return;
    // Gives the list a current row before it gets the focus, so the arrow keys and Enter have
    // something to start from. A selection already made is kept.
    if (!treeWidget_->SelectedItem() && treeWidget_->topLevelItemCount() > 0)
        treeWidget_->setCurrentItem(treeWidget_->topLevelItem(0));
    treeWidget_->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- events

bool ColleagueSearchDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Other events go on to the group untouched. For a paint event the group is the widget being
    // painted, which is what allows a QPainter on it from inside the filter.
    if (event->type() != QEvent::Paint)
        return false;
    QWidget* group = qobject_cast<QWidget*>(watched);
    QWidget* box = nullptr;
    QString title;
    if (group == conditionWidget_) {
        title = tr("Search condition");
        box = conditionBoxWidget_;
    } else if (group == divisionWidget_) {
        title = tr("Division filter");
        box = divisionBoxWidget_;
    } else if (group == companyWidget_) {
        title = tr("Company filter");
        box = companyBoxWidget_;
    } else if (group == resultWidget_) {
        // box stays null here, so no frame is drawn; the tree has a border from its own style
        // sheet.
        title = tr("Search results");
    } else {
        return false;
    }
    QPainter painter(group);
    const QRect strip(DpiScaled(5), 0, group->width() - DpiScaled(5), DpiScaled(30));
    DrawTextInRect(&painter, strip, Qt::AlignLeft | Qt::AlignVCenter, title, 10, true, Qt::black, false, false);
    if (box) {
        painter.setPen(QColor(217, 217, 217));
        // Puts the frame just outside the box, as drawRect with a one-pixel pen covers one pixel
        // more than the width. A box over columns 1 to 100 becomes x 0 and width 101, with lines
        // at 0 and 101.
        painter.drawRect(box->geometry().adjusted(-1, -1, 0, 0));
    }
    return true;
}

void ColleagueSearchDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(217, 217, 217));
    // Taking 1 off width and height keeps the right and bottom lines inside: at a width of 942 the
    // last line is drawn in column 941.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColleagueSearchDlg::showEvent(QShowEvent* event)
{
    // Later shows of the same dialog keep the place and focus they had. The restored geometry is
    // fitted to the screen because the screens may have changed since it was saved.
    if (firstShow) {
        firstShow = false;
        searchEdit_->setFocus(Qt::OtherFocusReason);
        searchEdit_->selectAll();
        SetMenuStyle(&contextMenu);
        if (!savedGeometry_.isEmpty()) {
            RestoreGeometryIfOnScreen(this, savedGeometry_);
            FitWindowToScreen(this);
        }
    }
    QDialog::showEvent(event);
}

// The common way out: the Close button, Esc, a chosen row and the window's close button all arrive
// here, so this is the one place that saves the layout.
void ColleagueSearchDlg::reject()
{
    savedGeometry_ = saveGeometry();
    // Emptied first so that no older widths remain; the constructor passes the same list to
    // SetHeader.
    ColleagueSearchColumnWidths.clear();
    treeWidget_->GetColumnWidths(ColleagueSearchColumnWidths);
    QDialog::reject();
}
