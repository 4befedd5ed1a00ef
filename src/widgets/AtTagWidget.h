#pragma once

#include "widgets/TagPopupWidget.h"

#include <QPersistentModelIndex>
#include <QRect>
#include <QVector>

class AtTagListWidget;
class get_tag_users_Ret;
class get_tag_team_users_Ret;
struct tag_user_info;

// The mention picker: the people whose names match the word typed after
// "@", in a group feed or the whole team, shown beside the text cursor.
// The editor feeds it the word and hides it; a chosen row comes back by
// sig_SelectTagItem. Only the reply to the newest search is shown.
class AtTagWidget : public TagPopupWidget
{
    Q_OBJECT
public:
    explicit AtTagWidget(QWidget* parent = nullptr);

    // The word (without "@"), at most 100 characters; the rectangle is the
    // text cursor's on the screen. Nothing when it equals the word on show.
    void SearchTagUsers(qint64 teamId, qint64 groupId, const QString& text, qint64 offset, int count,
                        const QRect& cursorRect);
    void SetTagMode(int mode);
    // The word on show and any search still under way are forgotten: the
    // same word is searched again, and a late reply is dropped.
    void ForgetSearch() override;

    AtTagListWidget* TagList() const;
    QString lastText; // the word of the reply on show

public slots:
    void OnTagListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex);

protected:
    bool IsChoosable(const QListWidgetItem* item) const override;

private:
    static void OnTagUsersFinished(void* self, get_tag_users_Ret* record);
    static void OnTagTeamUsersFinished(void* self, get_tag_team_users_Ret* record);
    void ShowTagUsers(const QString& text, const QRect& cursorRect, const QVector<tag_user_info>& users);

    QString pendingText_; // the word of the newest search sent
    bool searching_ = false;
    QVector<QPair<QPersistentModelIndex, QPersistentModelIndex>> pendingRanges_;
    bool loadingPhotos_ = false;
};
