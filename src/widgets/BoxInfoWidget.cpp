#include "widgets/BoxInfoWidget.h"

#include "common/DateTexts.h"
#include "common/ListTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "widgets/QSkinButton.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

BoxInfoWidget::BoxInfoWidget(QWidget* parent) : QWidget(parent)
{
    SetupForm();
    titleWidget_->installEventFilter(this);
    infoWidget_->installEventFilter(this);
    closeButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_close_circle.png")), true);
    SetReadOnly(true);
    votePixmap = ResourcePixmap(QStringLiteral("img_vote.png"));
    closedPixmap = ResourcePixmap(QStringLiteral("img_delete_vote.png"));
    separateLine_->hide();
    connect(closeButton_, &QPushButton::clicked, this, &BoxInfoWidget::sig_close);
}

void BoxInfoWidget::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BoxInfoWidget"));
    resize(570, 64);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(64);
    setCursor(Qt::PointingHandCursor);
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto* verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setSpacing(0);
    titleWidget_ = new QWidget(widget);
    titleWidget_->setObjectName(QStringLiteral("titleWidget_"));
    auto* titleLayout = new QHBoxLayout(titleWidget_);
    titleLayout->setSpacing(3);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    infoWidget_ = new QWidget(widget);
    infoWidget_->setObjectName(QStringLiteral("infoWidget_"));
    auto* infoLayout = new QHBoxLayout(infoWidget_);
    infoLayout->setSpacing(10);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    deadlineLabel_ = new QLabel(infoWidget_);
    deadlineLabel_->setObjectName(QStringLiteral("deadlineLabel_"));
    deadlineLabel_->setStyleSheet(QStringLiteral("color : rgba(0, 0, 0, 153)"));
    deadlineLabel_->setTextFormat(Qt::PlainText);
    separateLine_ = new QFrame(infoWidget_);
    separateLine_->setObjectName(QStringLiteral("separateLine_"));
    separateLine_->setFrameShape(QFrame::VLine);
    separateLine_->setFrameShadow(QFrame::Plain);
    separateLine_->setFixedSize(5, 8);
    separateLine_->setStyleSheet(QStringLiteral("color: #777777"));
    optionsLabel_ = new QLabel(infoWidget_);
    optionsLabel_->setObjectName(QStringLiteral("optionsLabel_"));
    optionsLabel_->setStyleSheet(QStringLiteral("color : rgba(0, 0, 0, 153)"));
    optionsLabel_->setTextFormat(Qt::PlainText);
    infoLayout->addWidget(deadlineLabel_);
    infoLayout->addWidget(separateLine_);
    infoLayout->addWidget(optionsLabel_);
    infoLayout->addStretch();
    verticalLayout->addWidget(titleWidget_);
    verticalLayout->addWidget(infoWidget_);
    horizontalLayout->addWidget(widget);
    closeWidget_ = new QWidget(this);
    closeWidget_->setObjectName(QStringLiteral("closeWidget_"));
    closeWidget_->setFixedWidth(50);
    auto* closeLayout = new QVBoxLayout(closeWidget_);
    closeLayout->setSpacing(0);
    closeLayout->setContentsMargins(0, 0, 0, 0);
    auto* buttonRow = new QWidget(closeWidget_);
    buttonRow->setObjectName(QStringLiteral("widget_5"));
    buttonRow->setFixedHeight(20);
    auto* buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setSpacing(0);
    buttonLayout->setContentsMargins(0, 3, 3, 1);
    buttonLayout->addStretch();
    closeButton_ = new QSkinButton(buttonRow);
    closeButton_->setObjectName(QStringLiteral("closeButton_"));
    closeButton_->setFixedSize(16, 16);
    buttonLayout->addWidget(closeButton_);
    closeLayout->addWidget(buttonRow);
    closeLayout->addStretch();
    horizontalLayout->addWidget(closeWidget_);
}

void BoxInfoWidget::SetVoteInfo(const vote_info& record)
{
    vote = record;
    if (record.status == QLatin1String("NO")) {
        SetTitle(tr("Deleted votes."));
        infoWidget_->hide();
        deadlineLabel_->hide();
        optionsLabel_->hide();
        return;
    }
    SetTitle(record.title);
    if (record.status == QLatin1String("END")) {
        infoText = tr("Vote has been ended. Check out the results.");
        deadlineLabel_->hide();
        optionsLabel_->hide();
        return;
    }
    SetDeadline(record.endTime);
    QStringList names;
    for (const vote_option_info& option : record.voteOptionInfoList) {
        if (option.status != QLatin1String("YES"))
            continue;
        if (option.optionType == QLatin1String("ITEM_ADD"))
            names << tr("Optional items Available");
        else if (option.optionType == QLatin1String("MULTI_CHOICE"))
            names << tr("MultiChoice");
        else if (option.optionType == QLatin1String("ANONYMOUS"))
            names << tr("AnonymousVote");
    }
    SetOptionsText(ListText(names));
}

void BoxInfoWidget::SetTitle(const QString& text)
{
    if (!text.isEmpty())
        title = text;
}

void BoxInfoWidget::SetDeadline(const qint64& endTime)
{
    if (endTime == 0)
        return;
    deadlineLabel_->setText(tr("%0 deadline").replace(QLatin1String("%0"), DateTimeText(endTime)));
    deadlineLabel_->show();
}

void BoxInfoWidget::SetOptionsText(const QString& text)
{
    separateLine_->setVisible(!text.isEmpty());
    optionsLabel_->setText(text);
    optionsLabel_->show();
}

void BoxInfoWidget::SetReadOnly(bool value)
{
    readOnly = value;
    setCursor(value ? Qt::ArrowCursor : Qt::PointingHandCursor);
    closeWidget_->setVisible(!value);
}

QString BoxInfoWidget::TitleText() const
{
    if (vote.status == QLatin1String("NO"))
        return title;
    return tr("[Vote] %0").replace(QLatin1String("%0"), title);
}

bool BoxInfoWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || (watched != titleWidget_ && watched != infoWidget_))
        return QWidget::eventFilter(watched, event);
    if (watched == titleWidget_) {
        QPainter painter(titleWidget_);
        const bool closed = vote.status == QLatin1String("NO") || vote.status == QLatin1String("END");
        const QPixmap& icon = closed ? closedPixmap : votePixmap;
        const QRect r = titleWidget_->rect();
        painter.drawPixmap(0, r.top() + (r.height() - icon.height()) / 2, icon);
        const QRect text(icon.width() + DpiScaled(5), r.top(), r.width() - icon.width(), r.height());
        DrawTextInRect(&painter, text, Qt::AlignLeft | Qt::AlignVCenter, TitleText(), 9, true, Qt::black,
                       true, false);
        return true;
    }
    if (!infoText.isEmpty()) {
        QPainter painter(infoWidget_);
        DrawTextInRect(&painter, infoWidget_->rect(), Qt::AlignLeft | Qt::AlignVCenter, infoText, 9, true,
                       QColor(119, 119, 119), true, false);
    }
    return true;
}

void BoxInfoWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (readOnly)
        event->ignore();
    else
        emit sig_click();
    QWidget::mouseReleaseEvent(event);
}

void BoxInfoWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(244, 245, 246));
}
