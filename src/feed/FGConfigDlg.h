#pragma once

#include "api/records/feed_group_records.h"

#include <QDialog>

class FGConfigAutoJoinPage;
class FGConfigTabButton;
class QButtonGroup;

// A group feed's settings window: a row of tabs over one page area. Its
// pages close it through reject. For now it holds the batch-invite page.
class FGConfigDlg : public QDialog
{
    Q_OBJECT
public:
    FGConfigDlg(const feedgroup_info& record, QWidget* parent = nullptr);
    ~FGConfigDlg() override;

    const feedgroup_info& Group() const { return group_; }
    FGConfigAutoJoinPage* AutoJoinPage() const { return autoJoinPage_; }
    FGConfigTabButton* AutoJoinTab() const { return autoJoinButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    feedgroup_info group_;
    QWidget* tabWidget_ = nullptr;
    QWidget* pageWidget_ = nullptr;
    QButtonGroup* tabs_ = nullptr;
    FGConfigTabButton* autoJoinButton_ = nullptr;
    FGConfigAutoJoinPage* autoJoinPage_ = nullptr;
};
