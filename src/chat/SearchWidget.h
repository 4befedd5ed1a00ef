#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QSkinButton;
class QVBoxLayout;
class SearchEdit;
class SearchRetFeedWidget;
class SearchRetMsgWidget;
struct feedgroups_info;

// The global search window of one team: one field and two views, the
// group-feed posts ("Groups", view 0) and the messages of all the team's
// rooms ("Messages", view 1).
class SearchWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SearchWidget(qint64 team, QWidget* parent = nullptr);

    void SetTeam(qint64 team, const QVector<feedgroups_info>& groups, qint64 group);
    void SetSearchText(const QString& text);
    void SelectView(int view);
    // The field's text trimmed at both ends.
    QString CurrentQuery() const;

    qint64 Team() const { return team_; }
    int CurrentView() const { return currentView_; }
    SearchEdit* Edit() const { return searchEdit_; }
    QSkinButton* FeedButton() const { return feedButton_; }
    QSkinButton* MsgButton() const { return msgButton_; }
    SearchRetFeedWidget* FeedPane() const { return retFeedWidget_; }
    SearchRetMsgWidget* MsgPane() const { return retMsgWidget_; }

    // Milliseconds since 1970 for the tab switch's one-second guard; tests
    // inject their own. Null restores the system clock.
    using Clock = std::function<qint64()>;
    static void SetClock(const Clock& clock);
    // Forgets the last accepted switch (the guard is process-wide).
    static void ResetSwitchGuard();

public slots:
    void OnSearchButtonClicked();
    void OnSelectView(int id);
    void OnLanguageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RetranslateTitle();
    void PaintTabButton(QSkinButton* button);

    qint64 team_ = 0;
    int currentView_ = 0;
    QWidget* inputWidget_ = nullptr;
    QSkinButton* feedButton_ = nullptr;
    QSkinButton* msgButton_ = nullptr;
    SearchEdit* searchEdit_ = nullptr;
    QSkinButton* customButton_ = nullptr;
    SearchRetFeedWidget* retFeedWidget_ = nullptr;
    SearchRetMsgWidget* retMsgWidget_ = nullptr;
    QButtonGroup* viewButtonGroup_ = nullptr;
};
