#include "feed/FGConfigQuitPage.h"

#include "api/records/feed_group_records.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "app/AppConfig.h"
#include "image/DpiScale.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>

FGConfigQuitPage::FGConfigQuitPage(feedgroup_info* group, QWidget* parent) : FGConfigPage(group, parent)
{
    BuildForm();
    BecomeChild();
    w1_->installEventFilter(this);
    quitButton_->textColor = Qt::white;
    QFont font = quitButton_->font();
    font.setPixelSize(DpiScaled(13));
    quitButton_->setFont(font);
    quitButton_->sliceWidths[0] = 15;
    quitButton_->sliceWidths[1] = 1;
    quitButton_->sliceWidths[2] = 15;
    quitButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_red.png")), false);
    connect(quitButton_, &QAbstractButton::clicked, this, &FGConfigQuitPage::OnQuitButtonClicked);
}

void FGConfigQuitPage::BuildForm()
{
    setObjectName(QStringLiteral("FGConfigQuitPage"));
    setStyleSheet(QStringLiteral("QWidget#FGConfigQuitPage{background-color: rgb(255, 255, 255);}"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    w1_ = new QWidget(this);
    w1_->setObjectName(QStringLiteral("w1_"));
    w1_->setFixedHeight(140);
    layout->addWidget(w1_);
    w2_ = new QWidget(this);
    w2_->setObjectName(QStringLiteral("w2_"));
    auto* row = new QHBoxLayout(w2_);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->setContentsMargins(15, 0, 15, row->contentsMargins().bottom());
    quitButton_ = new QSkinButton(w2_);
    quitButton_->setObjectName(QStringLiteral("quitButton_"));
    quitButton_->setFixedSize(350, 40);
    row->addWidget(quitButton_);
    layout->addWidget(w2_);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setWindowTitle(tr("Leave Group"));
    quitButton_->setText(tr("Leave Group."));
}

void FGConfigQuitPage::showEvent(QShowEvent* event)
{
    firstShow = false;
    QDialog::showEvent(event);
}

bool FGConfigQuitPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != w1_ || event->type() != QEvent::Paint)
        return QDialog::eventFilter(watched, event);
    QPainter painter(w1_);
    const QRect rect = w1_->rect();
    const QRect heading = DrawTextInRectWithFont(
        &painter, rect.adjusted(0, 40, 0, 40), Qt::AlignHCenter | Qt::AlignTop, tr("FeedGroup quit way..?"),
        AppFont(&painter).SetPointSize(10, true).SetBold(true).ToFont(), Qt::black, false, true);
    QRect body = rect;
    body.moveTop(heading.bottom() + 10);
    painter.setFont(AppFont(&painter).SetPointSize(9, true).ToFont());
    painter.setPen(QColor(100, 100, 100));
    painter.drawText(body, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     tr("To leave the group, this group of articles, files, comments, etc, then You can not view "
                        "or delete."));
    return true;
}

void FGConfigQuitPage::EndLeave()
{
    leaving = false;
    quitButton_->setEnabled(true);
}

void FGConfigQuitPage::OnQuitButtonClicked()
{
    // One leave at a time: a second press while a step waits would run the
    // whole sequence again.
    if (leaving || !groupRecord)
        return;
    if (groupRecord->freeze && groupRecord->membertype != 2) {
        Inform(AppConfig::instance()->functionalUnitEnabled
                   ? tr("Only administrator is able to use\nexit of Functional-Unit groupfeed.")
                   : tr("Only administrator is able to use\nexit of fixed groupfeed."));
        return;
    }
    leaving = true;
    quitButton_->setEnabled(false);
    const QPointer<FGConfigQuitPage> guard(this);
    const int answer = MsgBox::QuestionWithButtonTexts(this, ConfiguredApplicationName(),
                                                       tr("Are you sure you want to leave the group?"), tr("yes"),
                                                       tr("no"));
    if (!guard)
        return;
    if (answer != QMessageBox::Yes) {
        EndLeave();
        return;
    }
    delete_feedgroup_user_prepare_Arg arg;
    arg.feedgroup = groupRecord->feedgroup;
    arg.team = groupRecord->team;
    if (!api.delete_feedgroup_user_prepare(arg, this, &FGConfigQuitPage::OnLeavePrepared))
        EndLeave();
}

void FGConfigQuitPage::OnLeavePrepared(void* userData, delete_feedgroup_user_prepare_Ret* record)
{
    QPointer<FGConfigQuitPage> page(static_cast<FGConfigQuitPage*>(userData));
    if (record->result != 0) {
        page->EndLeave();
        return;
    }
    if (record->membertype == 2) {
        if (record->needadmin && !record->removegroup) {
            InformDone(page, tr("After specifying the new administrator can quit."));
            if (page)
                page->EndLeave();
            return;
        }
        const QString question
            = record->needadmin
                  ? tr("Last members leave because the group will be deleted.\nAre you sure you want to leave?")
                  : tr("Are you sure you want to give up and leave with administrator privileges?");
        const int answer
            = MsgBox::QuestionWithButtonTexts(page, ConfiguredApplicationName(), question, tr("yes"), tr("no"));
        if (!page)
            return;
        if (answer != QMessageBox::Yes) {
            page->EndLeave();
            return;
        }
    }
    delete_feedgroup_user_Arg arg;
    arg.feedgroup = page->groupRecord->feedgroup;
    arg.removegroup = record->removegroup;
    if (!page->api.delete_feedgroup_user(arg, page, &FGConfigQuitPage::OnLeft))
        page->EndLeave();
}

void FGConfigQuitPage::OnLeft(void* userData, delete_feedgroup_user_Ret* record)
{
    auto* page = static_cast<FGConfigQuitPage*>(userData);
    page->EndLeave();
    if (record->result != 0)
        return;
    const feedgroup_info group = *page->groupRecord;
    if (group.ispublic)
        Header()->OnPublicGroupQuit(group.team, group.feedgroup, record->arg.removegroup, group.usercount - 1,
                                    group.feedcount);
    else
        Header()->RemoveFeedGroup(group.team, group.feedgroup, true);
    page->FinishSettings();
}
