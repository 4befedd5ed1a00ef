/*
 * Builds the widget tree of the main head area: a 55-pixel button bar on top and, below it, a row
 * holding a narrow column of mini buttons and a three-pane splitter. setupUi creates each widget
 * under its Qt parent, keeps plain pointers in members, and puts the widgets into layouts in the
 * order they appear on screen. The small helpers above it carry the repeated naming, sizing and
 * margin settings. Once the tree is complete, setupUi calls retranslateUi to blank some button
 * texts and then connects slots by object name.
 */
#include "main/HeadWidgetForm.h"

#include "common/StyleSheets.h"
#include "feed/GroupListWidget.h"
#include "feed/RecentFeedWidget.h"
#include "main/ChangeViewWidget.h"
#include "people/MyProfileWidget.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"
#include "widgets/SplitterPaneFit.h"

#include <QBoxLayout>
#include <QMetaObject>
#include <QPushButton>
#include <QSplitter>

namespace {

// The parent owns the new widget and deletes it with itself, so callers may keep the pointer but
// must not delete it separately while the parent lives on. The object name is what name-based
// lookups, such as connectSlotsByName at the end of setupUi, go by.
template<class T>
T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Constructing the layout with an owner installs it as that widget's own layout, and a widget can
// have only one, so call this once per owner. A margin of -1 leaves that side at the style's
// default, while 0 really means no margin.
template<class T>
T* layoutOf(QWidget* owner, const char* name, int spacing, int left, int top, int right, int bottom)
{
    auto* layout = new T(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(left, top, right, bottom);
    return layout;
}

QSkinButton* squareButton(QWidget* parent, const char* name, int side)
{
    auto* button = named<QSkinButton>(parent, name);
    button->setFixedSize(side, side);
    return button;
}

QWidget* separator(QWidget* parent, const char* name)
{
    auto* line = named<QWidget>(parent, name);
    line->setFixedSize(1, 30);
    // The line has no content of its own: what shows is the background from the style sheet,
    // filling the fixed 1 by 30 area.
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background : rgba(255, 255, 255, 25%);"));
    return line;
}

// A tab's width is its row's to give (the column starts as wide as the
// row's titles need, HeadWidget::RestoreSplitterSizes): where the column
// gives way on a small screen, the tabs narrow together and elide their
// titles instead of running into each other.
void tabButton(QPushButton* button)
{
    // Minimum and maximum height are both 30, which fixes the height, while the width may vary up
    // to 150.
    button->setMinimumHeight(30);
    button->setMaximumSize(150, 30);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setCursor(Qt::PointingHandCursor);
}

// Sharing the column's width as the tabs do (their words painted elided).
void groupButton(QPushButton* button)
{
    button->setMinimumHeight(30);
    // 16777215 is Qt's largest widget size, so the width has no upper limit and only the height is
    // held at 30.
    button->setMaximumSize(16777215, 30);
    button->setCursor(Qt::PointingHandCursor);
}

} // namespace

// Needs a non-null head without a layout, and is meant to run once per head. Everything created
// here ends up below head in the parent chain and dies with it, so the members must not be used
// after head is gone.
void HeadWidgetForm::setupUi(QWidget* head)
{
    // A name the caller has already given is kept.
    if (head->objectName().isEmpty())
        head->setObjectName(QStringLiteral("HeadWidget"));
    head->resize(1027, 600);
    head->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    head->setMinimumSize(0, 0);

    verticalLayout = layoutOf<QVBoxLayout>(head, "verticalLayout", 0, 0, 0, 0, 0);

    buttonWidget_ = named<QWidget>(head, "buttonWidget_");
    // Equal minimum and maximum height keep the bar at 55 pixels, so any extra window height goes
    // to the contents below.
    buttonWidget_->setMinimumSize(0, 55);
    buttonWidget_->setMaximumSize(16777215, 55);
    horizontalLayout = layoutOf<QHBoxLayout>(buttonWidget_, "horizontalLayout", 2, 0, 0, 10, 0);

    titleWidget_ = named<QWidget>(buttonWidget_, "titleWidget_");
    titleWidget_->setMinimumWidth(264);
    horizontalLayout->addWidget(titleWidget_);

    searchWidget_ = named<QWidget>(buttonWidget_, "searchWidget_");
    // Only the left margin is forced to 0; the other three come from the style.
    horizontalLayout_4 = layoutOf<QHBoxLayout>(searchWidget_, "horizontalLayout_4", 0, 0, -1, -1, -1);
    searchEdit_ = named<SearchEdit>(searchWidget_, "searchEdit_");
    searchEdit_->setMinimumHeight(30);
    searchEdit_->setFrame(false);
    horizontalLayout_4->addWidget(searchEdit_);
    searchButton_ = squareButton(searchWidget_, "searchButton_", 30);
    horizontalLayout_4->addWidget(searchButton_);
    horizontalLayout->addWidget(searchWidget_);

    // Holds the addresses of the members so that the loop can assign them. Both arrays must stay
    // in the same order and match the loop's count of 6: at i = 2 the button named "customerBtn3_"
    // is stored in customerBtn3_.
    QSkinButton** customers[] = { &customerBtn1_, &customerBtn2_, &customerBtn3_,
                                  &customerBtn4_, &customerBtn5_, &customerBtn6_ };
    const char* customerNames[] = { "customerBtn1_", "customerBtn2_", "customerBtn3_",
                                    "customerBtn4_", "customerBtn5_", "customerBtn6_" };
    for (int i = 0; i < 6; ++i) {
        *customers[i] = squareButton(buttonWidget_, customerNames[i], 40);
        horizontalLayout->addWidget(*customers[i]);
    }

    // From here on the order of the addWidget calls is the left-to-right order in the bar; moving
    // a separator's call regroups the buttons around it.
    line_1 = separator(buttonWidget_, "line_1");
    horizontalLayout->addWidget(line_1);
    collectButton_ = squareButton(buttonWidget_, "collectButton_", 40);
    horizontalLayout->addWidget(collectButton_);
    cloudButton_ = squareButton(buttonWidget_, "cloudButton_", 40);
    horizontalLayout->addWidget(cloudButton_);
    line_2 = separator(buttonWidget_, "line_2");
    horizontalLayout->addWidget(line_2);
    scheduleButton_ = squareButton(buttonWidget_, "scheduleButton_", 40);
    horizontalLayout->addWidget(scheduleButton_);
    voteButton_ = squareButton(buttonWidget_, "voteButton_", 40);
    horizontalLayout->addWidget(voteButton_);
    todoButton_ = squareButton(buttonWidget_, "todoButton_", 40);
    horizontalLayout->addWidget(todoButton_);
    noteButton_ = squareButton(buttonWidget_, "noteButton_", 40);
    horizontalLayout->addWidget(noteButton_);
    notifyButton_ = squareButton(buttonWidget_, "notifyButton_", 40);
    horizontalLayout->addWidget(notifyButton_);
    line_3 = separator(buttonWidget_, "line_3");
    horizontalLayout->addWidget(line_3);
    minimodeBtn_ = squareButton(buttonWidget_, "minimodeBtn_", 40);
    horizontalLayout->addWidget(minimodeBtn_);
    profileWidget_ = named<MyProfileWidget>(buttonWidget_, "profileWidget_");
    // The fixed size sets both limits to 40, so the Expanding policy on the next line cannot
    // stretch it.
    profileWidget_->setFixedSize(40, 40);
    profileWidget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    horizontalLayout->addWidget(profileWidget_);
    menuButton_ = squareButton(buttonWidget_, "menuButton_", 40);
    horizontalLayout->addWidget(menuButton_);
    verticalLayout->addWidget(buttonWidget_);

    contentsWidget_ = named<QWidget>(head, "contentsWidget_");
    contentsWidget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    contentsWidget_->setMinimumSize(0, 0);
    horizontalLayout_7 = layoutOf<QHBoxLayout>(contentsWidget_, "horizontalLayout_7", 0, 0, 0, 0, 0);

    miniButtonWidget_ = named<QWidget>(contentsWidget_, "miniButtonWidget_");
    // The width of 50 is exactly a 40-pixel button plus the layout's 5-pixel margins on both
    // sides; change these together.
    miniButtonWidget_->setMinimumSize(50, 0);
    miniButtonWidget_->setMaximumSize(50, 16777215);
    verticalLayout_3 = layoutOf<QVBoxLayout>(miniButtonWidget_, "verticalLayout_3", 5, 5, 5, 5, 5);
    miniFeedListBtn_ = squareButton(miniButtonWidget_, "miniFeedListBtn_", 40);
    verticalLayout_3->addWidget(miniFeedListBtn_);
    miniChangeViewBtn_ = squareButton(miniButtonWidget_, "miniChangeViewBtn_", 40);
    verticalLayout_3->addWidget(miniChangeViewBtn_);
    miniSearchBtn_ = squareButton(miniButtonWidget_, "miniSearchBtn_", 40);
    verticalLayout_3->addWidget(miniSearchBtn_);
    // Takes up the column's spare height, which keeps the three fixed-size buttons together at the
    // top.
    miniSpacerWidget_ = named<QWidget>(miniButtonWidget_, "miniSpacerWidget_");
    miniSpacerWidget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout_3->addWidget(miniSpacerWidget_);
    horizontalLayout_7->addWidget(miniButtonWidget_);

    splitter = named<QSplitter>(contentsWidget_, "splitter");
    SplitterPaneFit::Apply(splitter);
    // Before the panes: each is polished once under the handle's sheet.
    SetSplitterStyle(splitter);
    splitter->setOrientation(Qt::Horizontal);

    // A widget created with the splitter as parent becomes a pane at once; the later addWidget
    // moves it to the end. Creation and addWidget calls follow the same order, so the panes stand
    // as group, recent feed, change view.
    groupWidget_ = named<QWidget>(splitter, "groupWidget_");
    verticalLayout_2 = layoutOf<QVBoxLayout>(groupWidget_, "verticalLayout_2", 0, 0, 0, 0, 0);
    toolWidgetBase_0_ = named<QWidget>(groupWidget_, "toolWidgetBase_0_");
    // The same fixed 49 pixels as toolWidgetBase_1_ in the next pane, so the lists under both
    // strips start level.
    toolWidgetBase_0_->setMinimumHeight(49);
    toolWidgetBase_0_->setMaximumHeight(49);
    horizontalLayout_2 = layoutOf<QHBoxLayout>(toolWidgetBase_0_, "horizontalLayout_2", 0, 0, 0, 0, 0);
    toolWidget_ = named<QWidget>(toolWidgetBase_0_, "toolWidget_");
    // With 4 pixels above and below, the 49-pixel strip leaves 41 for buttons 30 high. The side
    // margins come from the style.
    horizontalLayout_5 = layoutOf<QHBoxLayout>(toolWidget_, "horizontalLayout_5", 6, -1, 4, -1, 4);
    groupListBtn_ = named<QSkinButton>(toolWidget_, "groupListBtn_");
    groupListBtn_->setMinimumHeight(30);
    groupListBtn_->setMaximumSize(150, 30);
    horizontalLayout_5->addWidget(groupListBtn_);
    newsFeedButton_ = named<QPushButton>(toolWidget_, "newsFeedButton_");
    tabButton(newsFeedButton_);
    horizontalLayout_5->addWidget(newsFeedButton_);
    myPageButton_ = named<QPushButton>(toolWidget_, "myPageButton_");
    tabButton(myPageButton_);
    horizontalLayout_5->addWidget(myPageButton_);
    bookMarkButton_ = named<QPushButton>(toolWidget_, "bookMarkButton_");
    tabButton(bookMarkButton_);
    horizontalLayout_5->addWidget(bookMarkButton_);
    horizontalLayout_2->addWidget(toolWidget_);
    verticalLayout_2->addWidget(toolWidgetBase_0_);
    // The only part of this column without a fixed height, so it absorbs resizing: at the initial
    // head height of 600, 545 remain under the bar, and less the 49 strip and 50 footer the list
    // gets 446.
    groupListWidget_ = named<GroupListWidget>(groupWidget_, "groupListWidget_");
    verticalLayout_2->addWidget(groupListWidget_);
    makeGroupWidget_ = named<QWidget>(groupWidget_, "makeGroupWidget_");
    makeGroupWidget_->setMinimumHeight(50);
    makeGroupWidget_->setMaximumHeight(50);
    // Margins and spacing take 30 pixels of the width, so a column 300 wide leaves 270 for the two
    // buttons to share.
    horizontalLayout_3 = layoutOf<QHBoxLayout>(makeGroupWidget_, "horizontalLayout_3", 10, 10, 0, 10, 0);
    makeGroupButton_ = named<QPushButton>(makeGroupWidget_, "makeGroupButton_");
    groupButton(makeGroupButton_);
    horizontalLayout_3->addWidget(makeGroupButton_);
    publicGroupButton_ = named<QPushButton>(makeGroupWidget_, "publicGroupButton_");
    groupButton(publicGroupButton_);
    horizontalLayout_3->addWidget(publicGroupButton_);
    verticalLayout_2->addWidget(makeGroupWidget_);
    splitter->addWidget(groupWidget_);

    recentFeedBaseWidget_ = named<QWidget>(splitter, "recentFeedBaseWidget_");
    recentFeedBaseWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // With the other panes within a 1280-pixel screen at one and a half
    // times the size: a post's row gives way (its texts elided).
    recentFeedBaseWidget_->setMinimumWidth(260);
    verticalLayout_4 = layoutOf<QVBoxLayout>(recentFeedBaseWidget_, "verticalLayout_4", 0, 0, 0, 0, 0);
    toolWidgetBase_1_ = named<QWidget>(recentFeedBaseWidget_, "toolWidgetBase_1_");
    toolWidgetBase_1_->setMinimumHeight(49);
    toolWidgetBase_1_->setMaximumHeight(49);
    // Nothing is added to this layout here; the strip keeps its height through the fixed 49 all
    // the same.
    horizontalLayout_6 = layoutOf<QHBoxLayout>(toolWidgetBase_1_, "horizontalLayout_6", 0, 0, 0, 0, 0);
    verticalLayout_4->addWidget(toolWidgetBase_1_);
    recentFeedWidget_ = named<RecentFeedWidget>(recentFeedBaseWidget_, "recentFeedWidget_");
    verticalLayout_4->addWidget(recentFeedWidget_);
    splitter->addWidget(recentFeedBaseWidget_);

    changeViewWidget_ = new ChangeViewWidget(splitter);
    splitter->addWidget(changeViewWidget_);
    horizontalLayout_7->addWidget(splitter);
    verticalLayout->addWidget(contentsWidget_);

    // Must follow the creation of all the buttons, since it dereferences the members.
    retranslateUi(head);
    // Stays last: it matches head's slots of the form on_<object name>_<signal> against the
    // children existing at this moment, so a widget created later would not be connected.
    QMetaObject::connectSlotsByName(head);
}

// Valid only after setupUi has filled the members. It clears the texts of the listed buttons
// alone, so calling it again wipes any text set on them since, while the other buttons, such as
// bookMarkButton_ and makeGroupButton_, keep theirs.
void HeadWidgetForm::retranslateUi(QWidget*)
{
    QPushButton* blank[] = { customerBtn1_,    customerBtn2_,      customerBtn3_, customerBtn4_,
                             customerBtn5_,    customerBtn6_,      noteButton_,   miniFeedListBtn_,
                             miniChangeViewBtn_, miniSearchBtn_, groupListBtn_, newsFeedButton_,
                             myPageButton_ };
    for (QPushButton* button : blank)
        button->setText(QString());
}
