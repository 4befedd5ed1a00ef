#include "chat/SearchWidget.h"

#include "api/records/feed_group_records.h"
#include "app/Application.h"
#include "chat/SearchRetFeedWidget.h"
#include "chat/SearchRetMsgWidget.h"
#include "common/PaintHelpers.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QAction>
#include <QButtonGroup>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

SearchWidget::Clock& switchClock()
{
    static SearchWidget::Clock c;
    return c;
}

qint64 nowMs()
{
    return switchClock() ? switchClock()() : QDateTime::currentMSecsSinceEpoch();
}

// Process-wide: a double click on a tab must not start two searches, even
// across windows.
qint64 lastSwitchMs = 0;
bool switchSeen = false;

constexpr qint64 kSwitchGuardMs = 1000;

} // namespace

void SearchWidget::SetClock(const Clock& c)
{
    switchClock() = c;
}

void SearchWidget::ResetSwitchGuard()
{
    lastSwitchMs = 0;
    switchSeen = false;
}

SearchWidget::SearchWidget(qint64 team, QWidget* parent) : QWidget(parent), team_(team)
{
    setObjectName(QStringLiteral("SearchWidget"));
    resize(900, 600);
    setMinimumSize(800, 600);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(1, 1, 1, 1);

    inputWidget_ = new QWidget(this);
    inputWidget_->setObjectName(QStringLiteral("inputWidget_"));
    inputWidget_->setFixedHeight(50);
    inputWidget_->setStyleSheet(QStringLiteral("QWidget#inputWidget_{ background-color: rgb(255, 255, 255); }"));
    auto* horizontalLayout_2 = new QHBoxLayout(inputWidget_);
    horizontalLayout_2->setSpacing(10);
    horizontalLayout_2->setContentsMargins(9, 9, 9, 9);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(0);
    feedButton_ = new QSkinButton(inputWidget_);
    feedButton_->setObjectName(QStringLiteral("feedButton_"));
    feedButton_->setFixedSize(120, 30);
    msgButton_ = new QSkinButton(inputWidget_);
    msgButton_->setObjectName(QStringLiteral("msgButton_"));
    msgButton_->setFixedSize(110, 30);
    horizontalLayout->addWidget(feedButton_);
    horizontalLayout->addWidget(msgButton_);
    horizontalLayout_2->addLayout(horizontalLayout);
    searchEdit_ = new SearchEdit(inputWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(30);
    searchEdit_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    searchEdit_->setFrame(false);
    horizontalLayout_2->addWidget(searchEdit_);
    customButton_ = new QSkinButton(inputWidget_);
    customButton_->setObjectName(QStringLiteral("customButton_"));
    customButton_->setFixedSize(140, 30);
    customButton_->hide();
    horizontalLayout_2->addWidget(customButton_);
    verticalLayout->addWidget(inputWidget_);

    retFeedWidget_ = new SearchRetFeedWidget(this);
    retFeedWidget_->setObjectName(QStringLiteral("retFeedWidget_"));
    verticalLayout->addWidget(retFeedWidget_);
    retMsgWidget_ = new SearchRetMsgWidget(this);
    retMsgWidget_->setObjectName(QStringLiteral("retMsgWidget_"));
    verticalLayout->addWidget(retMsgWidget_);

    feedButton_->setText(tr("Groups"));
    msgButton_->setText(tr("Messages"));
    searchEdit_->guideText = tr("Msgs search");
    connect(searchEdit_, &QLineEdit::returnPressed, this, &SearchWidget::OnSearchButtonClicked);
    connect(searchEdit_, &SearchEdit::sig_deleteClicked, this, &SearchWidget::OnSearchButtonClicked);
    for (QWidget* w : { inputWidget_, static_cast<QWidget*>(feedButton_), static_cast<QWidget*>(msgButton_) })
        w->installEventFilter(this);
    viewButtonGroup_ = new QButtonGroup(this);
    viewButtonGroup_->addButton(feedButton_, 0);
    viewButtonGroup_->addButton(msgButton_, 1);
    connect(viewButtonGroup_, &QButtonGroup::idClicked, this, &SearchWidget::OnSelectView);
    retFeedWidget_->hide();
    retMsgWidget_->hide();
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    RetranslateTitle();
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &SearchWidget::OnLanguageChanged);
    ScaleWidgetTreeForDpi(this);
    // What is typed at once is what to search for (not the result view's own filter).
    searchEdit_->setFocus();
}

void SearchWidget::RetranslateTitle()
{
    setWindowTitle(tr("Search") + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(team_))));
}

void SearchWidget::SetTeam(qint64 team, const QVector<feedgroups_info>& groups, qint64 group)
{
    retFeedWidget_->SetTeamGroups(team, groups, group);
    retMsgWidget_->SetTeam(team);
}

void SearchWidget::SetSearchText(const QString& text)
{
    searchEdit_->setText(text);
}

void SearchWidget::SelectView(int view)
{
    // The opener's choice is no double click: a window opened within a second
    // of a tab switch elsewhere must still show a pane.
    switchSeen = false;
    OnSelectView(view);
}

QString SearchWidget::CurrentQuery() const
{
    return searchEdit_->text().trimmed();
}

void SearchWidget::OnSearchButtonClicked()
{
    const QString query = CurrentQuery();
    if (currentView_ == 0)
        retFeedWidget_->Search(query);
    else
        retMsgWidget_->Search(query);
}

void SearchWidget::OnSelectView(int id)
{
    const qint64 now = nowMs();
    if (switchSeen && now - lastSwitchMs < kSwitchGuardMs)
        return;
    switchSeen = true;
    lastSwitchMs = now;
    QAbstractButton* chosen = viewButtonGroup_->button(id);
    if (!chosen)
        return;
    for (QAbstractButton* b : viewButtonGroup_->buttons())
        b->setEnabled(true);
    chosen->setEnabled(false);
    const QString query = CurrentQuery();
    if (id == 0) {
        searchEdit_->guideText = tr("Feeds post, #feed number search");
        retFeedWidget_->show();
        retMsgWidget_->hide();
        currentView_ = 0;
        retFeedWidget_->Search(query);
    } else {
        searchEdit_->guideText = tr("Msgs search");
        retMsgWidget_->show();
        retFeedWidget_->hide();
        currentView_ = 1;
        retMsgWidget_->Search(query);
    }
    searchEdit_->setFocus(Qt::OtherFocusReason);
    searchEdit_->update();
    feedButton_->update();
    msgButton_->update();
}

void SearchWidget::OnLanguageChanged()
{
    feedButton_->setText(tr("Groups"));
    msgButton_->setText(tr("Messages"));
    RetranslateTitle();
    searchEdit_->guideText = currentView_ != 0 ? tr("Msgs search") : tr("Feeds post, #feed number search");
    searchEdit_->update();
}

bool SearchWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    if (watched == inputWidget_) {
        QPainter painter(inputWidget_);
        const QRect r = inputWidget_->rect();
        painter.fillRect(r, Qt::white);
        painter.setPen(QColor(217, 217, 217));
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        return true;
    }
    if (watched == feedButton_ || watched == msgButton_) {
        PaintTabButton(static_cast<QSkinButton*>(watched));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SearchWidget::PaintTabButton(QSkinButton* button)
{
    QPainter painter(button);
    const QRect r = button->rect().adjusted(0, 0, -1, -1);
    const bool current = !button->isEnabled();
    const QColor line = current ? QColor(0, 168, 255) : QColor(217, 217, 217);
    painter.fillRect(button->rect(), current ? QColor(0, 168, 255) : QColor(Qt::white));
    painter.setPen(line);
    painter.drawRect(r);
    DrawTextInRect(&painter, button->rect(), Qt::AlignCenter, button->text(), 9, true,
                   current ? QColor(Qt::white) : QColor(Qt::black), false, false);
}
