#pragma once

#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QString>

class ContextEdit;
class JoinList;
class JoinListItem;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QSkinButton;
class QSkinRadioButton;

// The window in which a group feed is made in one team: name, introduction,
// a round cover, private or public, and the first members (the creator
// always among them). Complete sends it all in one request; on success the
// header is told to reload its list (when the team is the selected one) and
// the window closes. The input survives every failure.
class FeedGroupNameDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int NameLimit = 60;
    static constexpr int CoverLimit = 1024;

    explicit FeedGroupNameDlg(QWidget* parent = nullptr);
    ~FeedGroupNameDlg() override;

    void SetTeam(qint64 teamId);
    qint64 TeamId() const { return teamId_; }

    // Its parts and state, for tests.
    ContextEdit* NameEdit() const { return nameEdit_; }
    ContextEdit* DescriptionEdit() const { return descriptionEdit_; }
    QLabel* NameCounter() const { return nameLabel_; }
    QLabel* DescriptionCounter() const { return descriptionLabel_; }
    QWidget* CoverArea() const { return imageWidget_; }
    QWidget* AccessRow() const { return accessWidget_; }
    QSkinRadioButton* PublicButton() const { return publicRadioButton_; }
    QSkinRadioButton* PrivateButton() const { return privateRadioButton_; }
    JoinList* Members() const { return joinList_; }
    QPushButton* MakeButton() const { return makeButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    bool IsBusy() const { return busy_; }
    QString CoverPath() const { return coverPath_; }
    // Where the cover's two buttons are, in the cover area's coordinates.
    QRect DeleteButtonRect() const;
    QRect ChangeButtonRect() const;
    // Adds the users not yet listed, as the picker's answer does.
    void AddMembers(qint64 teamId, const QVector<qint64>& userIds);

signals:
    void sig_ReloadFeedGroupList(qulonglong team, qulonglong feedgroup);

private slots:
    void OnJoinButtonClicked();
    void OnMakeButtonClicked();
    void OnJoinItemRemoveClicked(JoinListItem* item);
    void OnNameEditTextChanged(const QString& text);
    void OnDescriptionEditTextChanged(const QString& text);
    void OnLanguageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void ApplyTexts();
    void SetBusy(bool busy);
    void Send(post_feedgroup_Arg& arg);
    void Inform(const QString& text);
    void OnPublicClicked(bool checked);
    bool FilterCoverArea(QEvent* event);
    void PaintMemberCount();
    static void OnCreateReplied(void* userData, post_feedgroup_Ret* record);

    QString coverPath_;
    QPixmap coverPixmap_;
    QPixmap defaultCover_;
    QPixmap deletePixmap_;
    QPixmap changePixmaps_[3];
    bool firstShow_ = true;
    bool busy_ = false;
    QPoint pressPoint_;
    qint64 teamId_ = 0;
    Zentroapi api_;

    QWidget* topWidget_ = nullptr;
    QWidget* inputWidget_ = nullptr;
    QWidget* imageWidget_ = nullptr;
    ContextEdit* nameEdit_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    ContextEdit* descriptionEdit_ = nullptr;
    QLabel* descriptionLabel_ = nullptr;
    QWidget* accessWidget_ = nullptr;
    QLabel* accessLabel_ = nullptr;
    QSkinRadioButton* privateRadioButton_ = nullptr;
    QSkinRadioButton* publicRadioButton_ = nullptr;
    QSkinButton* privateHelpButton_ = nullptr;
    QSkinButton* publicHelpButton_ = nullptr;
    QButtonGroup* accessButtonGroup_ = nullptr;
    QWidget* memberWidget_ = nullptr;
    QWidget* joinWidget_ = nullptr;
    QLabel* joinLabel_ = nullptr;
    QSkinButton* joinButton_ = nullptr;
    QLabel* guideLabel_ = nullptr;
    JoinList* joinList_ = nullptr;
    QPushButton* makeButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
