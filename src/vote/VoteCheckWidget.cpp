/*
 * Shows one vote option as a row: a picture button beside a wide button carrying check mark, title
 * and vote count. An event filter on both buttons does the painting and tells a release on the
 * count, which opens the list of voters, from one elsewhere, which goes on to the click that
 * toggles the check. The setters for item and voters merely store data; painting and mouse
 * handling read it later. Picks, unpicks and picture clicks leave as signals carrying the item's
 * number.
 */
#include "vote/VoteCheckWidget.h"

#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "pickers/FeedGroupUserDlg.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

VoteCheckWidget::VoteCheckWidget(QListWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VoteCheckWidget"));
    // Sizes are set unscaled here and scaled once at the end of the constructor.
    resize(473, 40);
    setMinimumHeight(40);
    setMaximumHeight(40);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(15);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    imageButton_ = new QSkinButton(this);
    imageButton_->setObjectName(QStringLiteral("imageButton_"));
    imageButton_->setFixedSize(40, 40);
    imageButton_->setCursor(Qt::PointingHandCursor);
    voteButton_ = new QPushButton(this);
    voteButton_->setObjectName(QStringLiteral("voteButton_"));
    voteButton_->setMinimumSize(0, 40);
    voteButton_->setMaximumSize(16777215, 40);
    voteButton_->setCursor(Qt::PointingHandCursor);
    horizontalLayout->addWidget(imageButton_);
    horizontalLayout->addWidget(voteButton_);

    // Without tracking, move events would reach the filter only while a mouse button is held down.
    voteButton_->setMouseTracking(true);
    voteButton_->installEventFilter(this);
    imageButton_->installEventFilter(this);

    checkOffPixmap = ResourcePixmap(QStringLiteral("btn_list_check_off.png"));
    checkOnPixmap = ResourcePixmap(QStringLiteral("btn_list_check_on.png"));
    noImagePixmap = ResourcePixmap(QStringLiteral("img_none_vote.png"));
    // The fallback for when PaintImageButton declines and the button draws itself.
    imageButton_->SetSkinPixmap(noImagePixmap, true);

    connect(imageButton_, &QPushButton::clicked, this,
            [this] { emit sig_ClickImage(quint64(GetItemSeq())); });
    connect(voteButton_, &QPushButton::clicked, this, &VoteCheckWidget::Toggle);

    // Reads back the plain sizes set above and scales them: at a factor of 1.5, 40 becomes 60.
    // Running these lines twice would scale twice.
    setFixedHeight(DpiScaled(height()));
    imageButton_->setFixedSize(DpiScaled(imageButton_->width()), DpiScaled(imageButton_->height()));
    voteButton_->setFixedHeight(DpiScaled(voteButton_->height()));
}

void VoteCheckWidget::SetItemInfo(const vote_item_info& info)
{
    // Stores without asking for a repaint; title and count show with the next paint.
    itemInfo = info;
}

void VoteCheckWidget::SetImageVisible(bool visible)
{
    imageButton_->setVisible(visible);
}

void VoteCheckWidget::SetVoters(const qint64& teamId, const QVector<qint64>& userIds)
{
    // The team is kept with the ids because the voters' dialog needs both. An empty list makes the
    // count unclickable.
    votersTeamId = teamId;
    voters = userIds;
}

void VoteCheckWidget::SetVoteDisabled(bool disabled)
{
    voteButton_->setDisabled(disabled);
}

QWidget* VoteCheckWidget::GetImageButton() const
{
    return imageButton_;
}

QString VoteCheckWidget::ItemText(const QString& title)
{
    // A title that merely looks like a date stays as it is: "2024.02.30" parses to no valid day
    // and is returned unchanged.
    const QDate date = QDate::fromString(title, QStringLiteral("yyyy.MM.dd"));
    if (!date.isValid())
        return title;
    // The service stores a date option as "yyyy.MM.dd"; it shows as every
    // other date with its weekday does.
    return WeekdayDateText(date);
}

QString VoteCheckWidget::DisplayText() const
{
    const QString text = ItemText(itemInfo.itemTitle);
    // The prefix needs both flags. The marker is replaced by hand, as QString::arg counts its
    // markers from %1.
    if (firstPlace && showPlace)
        return tr("1st. %0").replace(QLatin1String("%0"), text);
    return text;
}

void VoteCheckWidget::Toggle()
{
    // The state flips before the signal goes out, so a receiver that looks at the widget finds the
    // new one.
    checked = !checked;
    if (checked)
        emit sig_PickItem(quint64(GetItemSeq()));
    else
        emit sig_UnpickItem(quint64(GetItemSeq()));
    // The check mark is drawn by the filter, which runs on a paint event, so one has to be
    // requested.
    voteButton_->update();
}

bool VoteCheckWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == voteButton_) {
        switch (event->type()) {
        case QEvent::Paint:
            // Returning true stops the button from drawing itself over this.
            PaintVoteButton();
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (countRect.contains(mouse->pos()) && !voters.isEmpty()) {
                // The count opens the voters and leaves the check as it was;
                // the button, which saw the press, lets go of it unclicked.
                voteButton_->setDown(false);
                ShowVoters();
                return true;
            }
            // Passed on, so the button completes its click and Toggle runs.
            return false;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            setCursor(countRect.contains(mouse->pos()) && !voters.isEmpty() ? Qt::PointingHandCursor
                                                                            : Qt::ArrowCursor);
            return true;
        }
        default:
            return false;
        }
    }
    // The result decides who draws: true ends the event here, false lets the button paint its own
    // skin.
    if (watched == imageButton_ && event->type() == QEvent::Paint)
        return PaintImageButton();
    return QWidget::eventFilter(watched, event);
}

void VoteCheckWidget::PaintVoteButton()
{
    QPainter painter(voteButton_);
    const QRect r = voteButton_->rect();
    painter.fillRect(r, firstPlace ? QColor(218, 240, 255) : QColor(242, 242, 242));
    const QRect check(r.topLeft() + QPoint(DpiScaled(15), DpiScaled(13)), checkOffPixmap.size());
    painter.drawPixmap(check.topLeft(), checked ? checkOnPixmap : checkOffPixmap);
    // The text takes its top and bottom from the check mark, which centres it on the same line.
    const QRect text(QPoint(check.right() + DpiScaled(10), check.top()),
                     QPoint(r.right() - DpiScaled(20), check.bottom()));
    DrawTextInRect(&painter, text, Qt::AlignLeft | Qt::AlignVCenter, DisplayText(), 9, showPlace, Qt::black,
                   true, false);
    // Remembered for the mouse handling, which compares it with positions in the same button
    // coordinates. Until the first paint has set it, no position counts as a hit.
    countRect = QRect(r.right() - DpiScaled(30), r.top() + DpiScaled(10), 20, 20);
    DrawTextInRect(&painter, countRect, Qt::AlignCenter, QString::number(itemInfo.count), 9, true, Qt::black,
                   false, false);
}

bool VoteCheckWidget::PaintImageButton()
{
    QPixmap picture;
    const file_info& file = itemInfo.voteFileInfo.fileInfo;
    // An item with a file shows its thumbnail from the pool, one without a file the "no image"
    // picture.
    if (!file.id.isEmpty()) {
        const QString address = PixPool::ImageUrl(file.thumbnail.host, file.thumbnail.path, 40);
        if (address.isEmpty())
            return false;
        PixPool* pool = PixPool::Instance();
        // A thumbnail the pool does not hold yet leaves picture null, and the button then paints
        // itself.
        if (pool->Contains(address))
            picture = pool->GetPixmap(address);
    } else {
        picture = noImagePixmap;
    }
    if (picture.isNull())
        return false;
    // Larger pictures are first reduced smoothly to fit 40 by 40 with their proportions kept.
    if (picture.width() > imageButton_->width() || picture.height() > imageButton_->height())
        picture = picture.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(imageButton_);
    painter.drawPixmap(imageButton_->rect(), picture);
    return true;
}

void VoteCheckWidget::ShowVoters()
{
    // One voters' window per option: an open one is closed before the next is made, and
    // WA_DeleteOnClose frees it.
    if (votersDlg) {
        votersDlg->close();
        votersDlg = nullptr;
    }
    auto* dlg = new FeedGroupUserDlg(this);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->SetUserIds(votersTeamId, voters);
    // The number is passed twice: as the plural count, which picks the translated form, and as the
    // text put in place of %0.
    dlg->setWindowTitle(tr("People who voted(%0people)", nullptr, int(voters.size()))
                            .replace(QLatin1String("%0"), QString::number(voters.size())));
    dlg->SetInviteBarVisible(false);
    votersDlg = dlg;
    // Returns at once, without waiting for the dialog to close, so the vote stays usable beside
    // it.
    dlg->show();
}
