#pragma once

#include "notify/NotifyDlg.h"

#include <QPixmap>
#include <QStringList>

class QSkinButton;

// A reminder toast of one team and kind (to-dos, schedules, votes): it
// gathers the team's reminders of that kind, shows the one item with its
// time or how many there are, and stays until it is clicked or closed; on
// its way out it leaves the factory's registry. While the program is locked
// it shows the lock picture and the kind's plain sentence, no team.
class RemindNotifyDlg : public NotifyDlg
{
    Q_OBJECT
public:
    qint64 TeamId() const { return teamId; }
    // The sentence as it paints it now.
    QString Text() const;

protected:
    RemindNotifyDlg(const QString& objectName, const QString& pictureName);

    // The team and the show-contents flag: the latest reminder's.
    void SetTeam(qint64 team, bool showContents);
    bool ShowContents() const { return showContents; }
    // The sentence for the entries now, and its words in bold.
    virtual void Sentence(QString* text, QStringList* bold) const = 0;
    // A left click: one entry opens its item, several the team's window.
    virtual void OnClicked() = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QSkinButton* xButton_ = nullptr;
    QPixmap picture;
    QPixmap lockPicture;
    qint64 teamId = 0;
    bool showContents = false;
};
