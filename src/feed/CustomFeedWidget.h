#pragma once

#include <QBasicTimer>
#include <QWidget>

// Base of the feed list panes. A pane re-examines the rows on screen a
// second after StartVisibleRowsTimer (pictures, changed profiles).
class CustomFeedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CustomFeedWidget(QWidget* parent = nullptr);

    qint64 TeamId() const { return team_; }
    qint64 GroupId() const { return group_; }
    void StartVisibleRowsTimer();
    bool VisibleRowsTimerActive() const { return visibleRowsTimer_.isActive(); }

signals:
    void sig_VisibleRowsDue();

protected:
    void timerEvent(QTimerEvent* event) override;

    qint64 team_ = 0;
    qint64 group_ = 0;

private:
    QBasicTimer visibleRowsTimer_;
};
