#pragma once

#include "widgets/TagPopupWidget.h"

#include <QRect>

class ShapTagListWidget;
class get_tag_feeds_Ret;

// The feed-number picker: the team's posts whose numbers match the word
// typed after "#", shown beside the text cursor. The editor feeds it the
// word and hides it; a chosen row comes back by sig_SelectTagItem. Only the
// reply to the newest search is shown.
class ShapTagWidget : public TagPopupWidget
{
    Q_OBJECT
public:
    explicit ShapTagWidget(QWidget* parent = nullptr);

    // The word (without "#") is read as a post number; nothing when it is
    // the number on show.
    void SearchTagFeeds(qint64 teamId, const QString& text, qint64 offset, int count,
                        const QRect& cursorRect);
    void SetTagMode(int mode);
    void ForgetSearch() override;

    ShapTagListWidget* TagList() const;
    qint64 lastFeed = 0; // the number of the reply on show

protected:
    bool IsChoosable(const QListWidgetItem* item) const override;

private:
    static void OnTagFeedsFinished(void* self, get_tag_feeds_Ret* record);

    qint64 pendingFeed_ = 0;
    bool searching_ = false;
};
