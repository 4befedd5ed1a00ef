#include "feed/FGConfigDlg.h"

#include "feed/FGConfigAutoJoinPage.h"
#include "image/DpiScale.h"
#include "widgets/FGConfigTabButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

FGConfigDlg::FGConfigDlg(const feedgroup_info& record, QWidget* parent) : QDialog(parent), group_(record)
{
    setObjectName(QStringLiteral("FGConfigDlg"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("GroupFeedSettings") + QStringLiteral(" [%0]").arg(group_.groupname));
    setStyleSheet(QStringLiteral("QDialog#FGConfigDlg{ background-color: rgb(255, 255, 255); }"));
    resize(655, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    tabWidget_ = new QWidget(this);
    tabWidget_->setObjectName(QStringLiteral("tabWidget_"));
    tabWidget_->setFixedHeight(50);
    auto* tabRow = new QHBoxLayout(tabWidget_);
    tabRow->setSpacing(0);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QButtonGroup(this);
    autoJoinButton_ = new FGConfigTabButton(tabWidget_);
    autoJoinButton_->setObjectName(QStringLiteral("autoJoinButton_"));
    autoJoinButton_->setText(tr("Batch invite"));
    autoJoinButton_->setChecked(true);
    tabs_->addButton(autoJoinButton_);
    tabRow->addWidget(autoJoinButton_);
    layout->addWidget(tabWidget_);
    pageWidget_ = new QWidget(this);
    pageWidget_->setObjectName(QStringLiteral("pageWidget_"));
    layout->addWidget(pageWidget_, 1);

    autoJoinPage_ = new FGConfigAutoJoinPage(&group_, pageWidget_);
    autoJoinPage_->move(0, 0);
    ScaleWidgetTreeForDpi(this);
}

FGConfigDlg::~FGConfigDlg() = default;

void FGConfigDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (autoJoinPage_)
        autoJoinPage_->resize(pageWidget_->size());
}
