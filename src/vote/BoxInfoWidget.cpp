/*
 * Lays out the strip and turns mouse input into signals. A new strip shows neither options nor
 * close button until SetOptions and SetClickable bring them in; clicks change nothing here and are
 * left to whoever is connected.
 */
#include "vote/BoxInfoWidget.h"

#include "common/ServiceText.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

BoxInfoWidget::BoxInfoWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("voteBoxInfoWidget_"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 10, 5);
    auto* texts = new QVBoxLayout;
    titleLabel_ = new QLabel(this);
    QFont bold = titleLabel_->font();
    bold.setBold(true);
    titleLabel_->setFont(bold);
    deadlineLabel_ = new QLabel(this);
    optionsLabel_ = new QLabel(this);
    optionsLabel_->hide();
    texts->addWidget(titleLabel_);
    texts->addWidget(deadlineLabel_);
    texts->addWidget(optionsLabel_);
    row->addLayout(texts, 1);
    closeButton_ = new QPushButton(QStringLiteral("\u00D7"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton_"));
    closeButton_->setFixedSize(16, 16);
    closeButton_->setFlat(true);
    closeButton_->hide();
    connect(closeButton_, &QPushButton::clicked, this, &BoxInfoWidget::sig_close);
    row->addWidget(closeButton_, 0, Qt::AlignTop);
}

void BoxInfoWidget::SetTitle(const QString& title)
{
    SetPlainLabelText(titleLabel_, title);
}

void BoxInfoWidget::SetDeadline(qint64 endTime)
{
    // The seconds are shown in the machine's local time.
    const QString date = QDateTime::fromSecsSinceEpoch(endTime).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    deadlineLabel_->setText(tr("%0 deadline").arg(date));
}

void BoxInfoWidget::SetOptions(const QString& text)
{
    optionsLabel_->setText(text);
    optionsLabel_->setVisible(!text.isEmpty());
}

// One switch governs clicking and removing: a strip that cannot be clicked offers no close button
// either.
void BoxInfoWidget::SetClickable(bool clickable)
{
    clickable_ = clickable;
    closeButton_->setVisible(clickable);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QString BoxInfoWidget::Title() const
{
    return titleLabel_->text();
}

QString BoxInfoWidget::Deadline() const
{
    return deadlineLabel_->text();
}

QString BoxInfoWidget::Options() const
{
    // isHidden() tells the label's own state, so the text is still returned while only a parent is
    // hidden.
    return optionsLabel_->isHidden() ? QString() : optionsLabel_->text();
}

void BoxInfoWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget where the button went down, so one that ends outside the
    // strip has to be sorted out here.
    if (clickable_ && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit sig_click();
    QWidget::mouseReleaseEvent(event);
}
