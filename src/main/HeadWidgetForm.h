/*
 * Keeps one pointer to each widget, layout and splitter of the header, so that code holding the
 * form can reach them by field instead of searching the tree by object name. The fields start null
 * and are public, and the class has no destructor: destroying the form deletes none of the
 * widgets, whose lifetime is left to Qt's parent and child ownership.
 */
#pragma once

// Pointers need no more than these declarations. Code that calls a member through one, or passes
// it on as a QWidget*, has to include the full header of that type.
class ChangeViewWidget;
class GroupListWidget;
class MyProfileWidget;
class QHBoxLayout;
class QPushButton;
class QSkinButton;
class QSplitter;
class QVBoxLayout;
class QWidget;
class RecentFeedWidget;
class SearchEdit;

// The header's fixed widget tree. Sizes are at 96 dpi and a text scale of
// 1; the header scales the finished tree once.
class HeadWidgetForm
{
public:
    // Comes before any use of the fields: a new form holds only nulls.
    void setupUi(QWidget* head);
    // Belongs after setupUi, since until then there are no widgets to put texts on.
    void retranslateUi(QWidget* head);

    // These are raw pointers, not QPointer: one does not turn null when its widget or layout is
    // deleted.
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* titleWidget_ = nullptr;
    QWidget* searchWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    QSkinButton* searchButton_ = nullptr;
    // As a QSkinButton, a button that gives way in HeaderRowOverflow gets its count added to its
    // menu text when that count is 1 or more; other button types get the text alone.
    QSkinButton* customerBtn1_ = nullptr;
    QSkinButton* customerBtn2_ = nullptr;
    QSkinButton* customerBtn3_ = nullptr;
    QSkinButton* customerBtn4_ = nullptr;
    QSkinButton* customerBtn5_ = nullptr;
    QSkinButton* customerBtn6_ = nullptr;
    QWidget* line_1 = nullptr;
    QSkinButton* collectButton_ = nullptr;
    QSkinButton* cloudButton_ = nullptr;
    QWidget* line_2 = nullptr;
    QSkinButton* scheduleButton_ = nullptr;
    QSkinButton* voteButton_ = nullptr;
    QSkinButton* todoButton_ = nullptr;
    QSkinButton* noteButton_ = nullptr;
    QSkinButton* notifyButton_ = nullptr;
    QWidget* line_3 = nullptr;
    QSkinButton* minimodeBtn_ = nullptr;
    MyProfileWidget* profileWidget_ = nullptr;
    QSkinButton* menuButton_ = nullptr;
    QWidget* contentsWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_7 = nullptr;
    QWidget* miniButtonWidget_ = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QSkinButton* miniFeedListBtn_ = nullptr;
    QSkinButton* miniChangeViewBtn_ = nullptr;
    QSkinButton* miniSearchBtn_ = nullptr;
    QWidget* miniSpacerWidget_ = nullptr;
    // A QSplitter arranges its child widgets itself, without a layout, and numbers them in the
    // order they stand in it.
    QSplitter* splitter = nullptr;
    QWidget* groupWidget_ = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* toolWidgetBase_0_ = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QWidget* toolWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QSkinButton* groupListBtn_ = nullptr;
    QPushButton* newsFeedButton_ = nullptr;
    QPushButton* myPageButton_ = nullptr;
    QPushButton* bookMarkButton_ = nullptr;
    GroupListWidget* groupListWidget_ = nullptr;
    QWidget* makeGroupWidget_ = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QPushButton* makeGroupButton_ = nullptr;
    QPushButton* publicGroupButton_ = nullptr;
    QWidget* recentFeedBaseWidget_ = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QWidget* toolWidgetBase_1_ = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    RecentFeedWidget* recentFeedWidget_ = nullptr;
    ChangeViewWidget* changeViewWidget_ = nullptr;
};
