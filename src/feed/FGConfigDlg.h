#pragma once

#include "api/records/feed_group_records.h"

#include <QDialog>
#include <QMap>

class FGConfigAlarmPage;
class FGConfigAutoJoinPage;
class FGConfigTabButton;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

// A group feed's settings window: a header with the group's name and member
// count, a row of tabs and one page at a time. A manager of the group gets
// seven pages, any other member the notifications and leave pages. Each page
// does its own service calls and closes the window when it is done.
class FGConfigDlg : public QDialog
{
    Q_OBJECT
public:
    FGConfigDlg(const feedgroup_info& record, QWidget* parent = nullptr);
    ~FGConfigDlg() override;

    const feedgroup_info& Group() const { return group; }
    // The page of a tab (null for a tab without one) and the page shown now.
    QWidget* PageOf(QAbstractButton* tab) const { return pages.value(tab); }
    QWidget* CurrentPage() const { return currentPage; }
    template <class Page> Page* FindPage() const
    {
        for (QWidget* page : pages) {
            if (auto* p = qobject_cast<Page*>(page))
                return p;
        }
        return nullptr;
    }
    FGConfigAutoJoinPage* AutoJoinPage() const;
    FGConfigTabButton* AutoJoinTab() const { return autoJoinButton_; }
    // The tabs, left to right.
    QList<FGConfigTabButton*> Tabs() const;
    // The tab a person sees: not hidden by the window.
    QList<FGConfigTabButton*> VisibleTabs() const;
    QWidget* GroupInfoWidget() const { return groupInfoWidget_; }
    int headerPaints = 0; // for tests: how often the header was painted

public slots:
    void OnTabButtonClicked(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    FGConfigTabButton* AddTab(const char* name, const QString& text);
    void AddPage(QAbstractButton* tab, QWidget* page);
    void PaintGroupInfo();

    QWidget* groupInfoWidget_ = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QHBoxLayout* tabRow_ = nullptr;
    FGConfigTabButton* alarmButton_ = nullptr;
    FGConfigTabButton* quitButton_ = nullptr;
    FGConfigTabButton* changeInfoButton_ = nullptr;
    FGConfigTabButton* autoJoinButton_ = nullptr;
    FGConfigTabButton* permissionButton_ = nullptr;
    FGConfigTabButton* managerButton_ = nullptr;
    FGConfigTabButton* banishButton_ = nullptr;
    QButtonGroup* buttonGroup_ = nullptr;
    QWidget* pageWidget_ = nullptr;

    bool firstShow = true;
    feedgroup_info group;
    QWidget* currentPage = nullptr;
    QMap<QAbstractButton*, QWidget*> pages;
};
