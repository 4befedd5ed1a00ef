#include "chat/SearchRetPane.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SplitterPaneFit.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QSplitter>
#include <QTimerEvent>
#include <QVBoxLayout>

SearchRetPane::SearchRetPane(const char* barName, const char* areaName, QWidget* parent)
    : QWidget(parent), api_(new Zentroapi(this)), pictureApi_(new Zentroapi(this))
{
    resize(780, 536);
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    searchDetailWidget_ = new QWidget(this);
    searchDetailWidget_->setObjectName(QStringLiteral("searchDetailWidget_"));
    searchDetailWidget_->setMinimumWidth(530);
    searchDetailWidget_->setStyleSheet(
        QStringLiteral("QWidget#searchDetailWidget_{ background-color: rgb(255, 255, 255); }"));
    auto* verticalLayout_2 = new QVBoxLayout(searchDetailWidget_);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    bar_ = new QWidget(searchDetailWidget_);
    bar_->setObjectName(QLatin1String(barName));
    bar_->setFixedHeight(43);
    bar_->hide();
    auto* horizontalLayout_2 = new QHBoxLayout(bar_);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 5, -1, 5);
    horizontalLayout_2->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    linkButton_ = new QSkinButton(bar_);
    linkButton_->setObjectName(QStringLiteral("linkButton_"));
    linkButton_->setFixedSize(105, 30);
    horizontalLayout_2->addWidget(linkButton_);
    verticalLayout_2->addWidget(bar_);
    detailArea_ = new QWidget(searchDetailWidget_);
    detailArea_->setObjectName(QLatin1String(areaName));
    detailLayout_ = new QVBoxLayout(detailArea_);
    detailLayout_->setSpacing(0);
    detailLayout_->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2->addWidget(detailArea_, 1);
    for (QWidget* w : { bar_, static_cast<QWidget*>(linkButton_), detailArea_ })
        w->installEventFilter(this);
    barFont_ = AppFont(this).SetPointSize(10, true).SetBold(true).ToFont();
}

SearchRetPane::~SearchRetPane()
{
    // The view's destroyed signal must not reach this half-destroyed pane.
    delete detail_.data();
    waitCursor_.Restore();
    api_->CancelAllRequests();
    pictureApi_->CancelAllRequests();
}

void SearchRetPane::Split(QWidget* left)
{
    splitter_ = new QSplitter(Qt::Horizontal, this);
    SplitterPaneFit::Apply(splitter_);
    splitter_->addWidget(left);
    splitter_->addWidget(searchDetailWidget_);
    splitter_->setCollapsible(0, false);
    splitter_->setCollapsible(1, false);
    splitter_->setHandleWidth(DpiScaled(3));
    SetSplitterStyle(splitter_);
    layout()->addWidget(splitter_);
}

void SearchRetPane::StyleHits(QListWidget* list)
{
    list->setObjectName(QStringLiteral("retList_"));
    list->setFrameShape(QFrame::NoFrame);
    list->setFrameShadow(QFrame::Plain);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void SearchRetPane::Inform(const QString& text)
{
    const AppConfig* config = AppConfig::instance();
    MsgBox::Information(this, config ? config->ApplicationName() : QString(), text, QMessageBox::Ok);
}

void SearchRetPane::Embed(QWidget* view)
{
    detail_ = view;
    connect(view, &QObject::destroyed, this, &SearchRetPane::OnDestroyedDetail);
}

void SearchRetPane::OnDestroyedDetail(QObject* object)
{
    if (object == detail_.data())
        detail_ = nullptr;
}

void SearchRetPane::CloseEmbedded()
{
    QWidget* view = detail_.data();
    detail_ = nullptr;
    if (!view)
        return;
    detailLayout_->removeWidget(view);
    view->close();
}

void SearchRetPane::RestartDetailTimer(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (current == previous)
        return;
    if (timerId_ != 0)
        killTimer(timerId_);
    timerId_ = startTimer(kDetailDelayMs, Qt::CoarseTimer);
}

void SearchRetPane::timerEvent(QTimerEvent* event)
{
    if (timerId_ != 0 && event->timerId() == timerId_) {
        killTimer(timerId_);
        timerId_ = 0;
        if (QListWidgetItem* item = Hits()->currentItem())
            ShowDetail(item);
    }
    QWidget::timerEvent(event);
}

void SearchRetPane::showEvent(QShowEvent* event)
{
    if (firstShow_ && splitter_) {
        firstShow_ = false;
        splitter_->setSizes({ DpiScaled(200), width() - DpiScaled(200) });
    }
    QWidget::showEvent(event);
}

void SearchRetPane::hideEvent(QHideEvent* event)
{
    waitCursor_.Restore();
    api_->CancelAllRequests();
    QWidget::hideEvent(event);
}

void SearchRetPane::PaintLinkButton(const QString& text)
{
    static const QPixmap arrow = ResourcePixmap(QStringLiteral("img_arrow.png"));
    QPainter painter(linkButton_);
    const QRect r = linkButton_->rect();
    painter.fillRect(r, Qt::white);
    DrawRoundedRect(&painter, QColor(165, 165, 165), 1, 2, r, QColor());
    const QPoint at(10, (r.height() - arrow.height()) / 2 + 1);
    painter.drawPixmap(at, arrow);
    const QRect textRect(QPoint(at.x() + arrow.width() + 7, at.y() - 2), QPoint(r.right(), r.bottom()));
    DrawTextInRect(&painter, textRect, Qt::AlignLeft | Qt::AlignTop, text, 9, false, Qt::black, false, false);
}

void SearchRetPane::PaintDetailArea(const QString& text)
{
    static const QPixmap spinner = ResourcePixmap(QStringLiteral("loading.png"));
    QPainter painter(detailArea_);
    const QRect r = detailArea_->rect();
    painter.fillRect(r, QColor(242, 242, 242));
    if (api_->PendingRequestCount() > 0) {
        painter.drawPixmap(r.center() - QPoint(spinner.width() / 2, spinner.height() / 2), spinner);
        return;
    }
    DrawTextInRect(&painter, r, Qt::AlignCenter, text, 10, false, QColor(75, 75, 75), false, false);
}

void SearchRetPane::LoadVisiblePictures(PicturePass& pass, const QModelIndex& first, const QModelIndex& last,
                                        const std::function<bool(QListWidgetItem*, qint64*, qint64*)>& userOf)
{
    pass.queue.append(qMakePair(QPersistentModelIndex(first), QPersistentModelIndex(last)));
    if (pass.running)
        return;
    pass.running = true;
    QListWidget* list = Hits();
    TeamPool* pool = TeamPool::instance();
    while (!pass.queue.isEmpty()) {
        const auto range = pass.queue.takeFirst();
        if (!range.first.isValid())
            break;
        const int end = range.second.isValid() ? range.second.row() : list->count() - 1;
        for (int row = range.first.row(); row <= end; ++row) {
            QListWidgetItem* item = list->item(row);
            qint64 team = 0;
            qint64 user = 0;
            if (!item || item->isHidden() || !userOf(item, &team, &user))
                continue;
            const user_info& record = pool->GetUser(quint64(team), quint64(user), 0, nullptr);
            PixPool::Instance()->RequestProfileThumb(pictureApi_, record.profile_image, 80, list->viewport());
        }
    }
    pass.running = false;
}
