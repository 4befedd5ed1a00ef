#pragma once

#include "api/records/vote_records.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <QWidget>

class QDialog;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QSkinButton;

// One item of the vote window's list: its check mark, its text (a date with
// its weekday), its count and, in a vote with pictures, a thumbnail button.
// The row keeps only its own check state; the vote window owns the picks,
// decides which rows may be ticked and marks the first-place items.
class VoteCheckWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VoteCheckWidget(QListWidget* parent);

    void SetItemInfo(const vote_item_info& info);
    void SetImageVisible(bool visible);
    // The colleagues who picked the item (none in an anonymous vote): the
    // count opens their list when there is one.
    void SetVoters(const qint64& teamId, const QVector<qint64>& userIds);
    void SetChecked() { checked = true; }
    void ClearChecked() { checked = false; }
    void SetFirstPlace() { firstPlace = true; }
    void ClearFirstPlace() { firstPlace = false; }
    void SetShowPlace() { showPlace = true; }
    // A disabled row cannot be ticked; its count still opens the voters.
    void SetVoteDisabled(bool disabled);

    qint64 GetItemSeq() const { return itemInfo.itemSeq; }
    QString GetFileId() const { return itemInfo.voteFileInfo.fileId; }
    file_info GetFileInfo() const { return itemInfo.voteFileInfo.fileInfo; }
    QWidget* GetImageButton() const;

    bool IsChecked() const { return checked; }
    bool IsFirstPlace() const { return firstPlace; }
    // The text the row paints: the title, a date with its weekday, the place.
    QString DisplayText() const;
    QPushButton* VoteButton() const { return voteButton_; }
    QRect CountRect() const { return countRect; }
    QDialog* VotersDialog() const { return votersDlg; }

    // The text for a title: "yyyy.MM.dd" gains its weekday in brackets.
    static QString ItemText(const QString& title);

signals:
    void sig_PickItem(quint64 item);
    void sig_UnpickItem(quint64 item);
    void sig_ClickImage(quint64 item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Toggle();
    void PaintVoteButton();
    bool PaintImageButton();
    void ShowVoters();

    QHBoxLayout* horizontalLayout = nullptr;
    QSkinButton* imageButton_ = nullptr;
    QPushButton* voteButton_ = nullptr;
    QPixmap checkOffPixmap;
    QPixmap checkOnPixmap;
    QPixmap noImagePixmap;
    QRect countRect;
    QVector<qint64> voters;
    qint64 votersTeamId = 0;
    vote_item_info itemInfo;
    QPointer<QDialog> votersDlg;
    bool firstPlace = false;
    bool checked = false;
    bool showPlace = false;
};
