#pragma once

#include "api/Zentroapi.h"
#include "api/records/org_records.h"
#include "common/WaitCursor.h"
#include "people/ProfileAlbumItem.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class ContentsEdit;
class ContextEdit;
class DraftGuard;
class EmojiPickWidget;
class EmoticonPickWidget;
class HttpTransfer;
class ImagePickWidget;
class QAction;
class QMenu;
class QLabel;
class QSkinButton;
class QSkinComboBox;
class get_my_user_team_Ret;
class get_team_userstatus_Ret;
class get_thumb_profile_Ret;
class put_my_user_team_Ret;
struct put_my_user_team_Arg;

// The signed-in user's own profile in one team: photo, status message,
// phone numbers, birthday and memo to edit, the organisation fields to read.
// It fetches the own record at its first show and sends the edits with one
// call on Save, then tells the header and closes.
class ProfileEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ProfileEditWidget(const user_info& user, QWidget* parent = nullptr);
    ~ProfileEditWidget() override;

    // The held record replaced and the form filled from it.
    void SetUserInfo(user_info user);
    const user_info& UserInfo() const { return userInfo_; }
    // The own record has come from the service and filled the form.
    bool RecordLoaded() const { return recordLoaded_; }

    // The birthday boxes all empty or all chosen (month and day only without year).
    bool IsBirthdayComplete(bool withYear) const;
    // "yyyy-MM-dd" (or "MM-dd"); empty while any box is unchosen.
    QString BirthdayText(bool withYear) const;
    // What Save sends, the photo fields included; false (nothing to send)
    // for an incomplete birthday, after its message.
    bool FillSaveArg(put_my_user_team_Arg* arg);

    // The photo area's parts, in its own coordinates.
    QRect PhotoRect() const;
    QRect DeletePhotoButtonRect() const;
    QRect ChangePhotoButtonRect() const;
    bool ChoosePhotoFromFile();
    void ClearPhoto();
    void LoadPhoto();
    const QImage& ShownPhoto() const { return shownPhoto_; }
    const QImage& LoadedPhoto() const { return loadedPhoto_; }

    // The QB edition's albums in front of the file choice; null elsewhere.
    QMenu* PhotoMenu() const { return photoMenu_; }
    QAction* PrivatePhotoAction() const { return privateAction_; }
    QAction* RegisteredAlbumAction() const { return registeredAction_; }
    QAction* EmoticonAlbumAction() const { return emoticonAction_; }
    QAction* FilePhotoAction() const { return fileAction_; }
    ImagePickWidget* RegisteredAlbum() const { return registeredAlbum_; }
    EmoticonPickWidget* EmoticonAlbum() const { return emoticonAlbum_; }
    const QVector<ProfileAlbumItem>& AlbumItems() const { return albumItems_; }
    // The album's photos are still coming.
    bool AlbumLoading() const;
    // The album picture shown (an address or a character key); empty for
    // the loaded photo, none or a file's picture.
    const QString& ShownAlbumName() const { return shownAlbumName_; }

    // Parts, for tests.
    QLabel* NameLabel() const { return nameLabel_; }
    QLabel* DepartmentValue() const { return departmentValue_; }
    QLabel* EmailValue() const { return emailValue_; }
    ContentsEdit* MessageEdit() const { return messageEdit_; }
    ContentsEdit* EtcEdit() const { return etcEdit_; }
    ContextEdit* PhoneEdit() const { return phoneEdit_; }
    ContextEdit* MobileEdit() const { return mobileEdit_; }
    QSkinComboBox* YearCombo() const { return yearCombo_; }
    QSkinComboBox* MonthCombo() const { return monthCombo_; }
    QSkinComboBox* DayCombo() const { return dayCombo_; }
    QSkinComboBox* UserStatusCombo() const { return userStatusCombo_; }
    QSkinComboBox* MobileVisibleCombo() const { return mobileVisibleCombo_; }
    QSkinComboBox* EmailVisibleCombo() const { return emailVisibleCombo_; }
    QWidget* ImageWidget() const { return imageWidget_; }
    QSkinButton* SaveButton() const { return saveButton_; }
    QSkinButton* CloseButton() const { return closeButton_; }
    QSkinButton* EmojiButton() const { return emojiButton_; }
    QWidget* EmojiPicker() const { return emojiPicker_.data(); }
    bool IsBusy() const { return busy_; }
    Zentroapi& Client() { return api_; }

    static void OnGetMyUserTeam(void* window, get_my_user_team_Ret* reply);
    static void OnGetTeamUserStatus(void* window, get_team_userstatus_Ret* reply);
    static void OnPutMyUserTeam(void* window, put_my_user_team_Ret* reply);
    static void OnGetThumbProfile(void* window, get_thumb_profile_Ret* reply);

signals:
    void sig_myProfileChanged();

public slots:
    void OnEmojiPick();
    void OnEmojiDlgDestroyed(QObject* object);
    void OnSaveButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    QLabel* AddCaption(QWidget* row, const QString& text);
    // Every caption as wide as the widest one's text, 80 at least.
    void FitCaptions();
    QLabel* AddValue(QWidget* row);
    QWidget* AddRow(QWidget* parent, const QString& name);
    void RequestMyUserInfo();
    void RefreshView();
    void ElideLabels();
    void FillBirthdayCombos();
    void FillUserStatusCombo(qint64 team, const QVector<team_userstatus_info>& statuses);
    void FillPhotoFields(put_my_user_team_Arg* arg);
    void PaintTitle();
    void PaintFlatButton(QSkinButton* button, const QColor& fill);
    bool PhotoAreaEvent(QEvent* event);
    bool CanChangePhoto() const;
    void SetupPhotoAlbum();
    void OnChangePhotoClicked(const QPoint& globalPos);
    void OpenRegisteredAlbum();
    void FillRegisteredAlbum();
    // Fetches the next photo still to come, answered to a callback; the
    // ones shown so far stand before the characters.
    void FetchAlbumPhoto(int photosShown);
    void ShowAlbumItems();
    void OpenEmoticonAlbum();
    void OnAlbumPictureSelected(const QString& name);
    void OnEmoticonPicked(const QString& path);
    void ApplyAlbumPhoto();
    bool AgreeClickPhoneNumber(const QString& phone);
    // The signed-in user's edition data allows changing the phone numbers and photo.
    static bool CanEditProfile();
    void Fail(const QString& text, bool closeAfter);
    void CloseEmojiPicker();

    QWidget* titleWidget_ = nullptr;
    QWidget* imageWidget_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QWidget* dutyWidget_ = nullptr;
    QLabel* dutyLabel_ = nullptr;
    QLabel* dutyValue_ = nullptr;
    QLabel* defaultLabel_ = nullptr;
    QList<QLabel*> captions_;
    QLabel* messageLabel_ = nullptr;
    ContentsEdit* messageEdit_ = nullptr;
    QSkinButton* emojiButton_ = nullptr;
    QWidget* userStatusWidget_ = nullptr;
    QLabel* userStatusLabel_ = nullptr;
    QSkinComboBox* userStatusCombo_ = nullptr;
    QLabel* jobTitleLabel_ = nullptr;
    QLabel* jobTitleValue_ = nullptr;
    QLabel* jobPositionLabel_ = nullptr;
    QLabel* jobPositionValue_ = nullptr;
    QLabel* departmentLabel_ = nullptr;
    QLabel* departmentValue_ = nullptr;
    QLabel* phoneLabel_ = nullptr;
    ContextEdit* phoneEdit_ = nullptr;
    QLabel* mobileLabel_ = nullptr;
    ContextEdit* mobileEdit_ = nullptr;
    QSkinComboBox* mobileVisibleCombo_ = nullptr;
    QLabel* emailLabel_ = nullptr;
    QLabel* emailValue_ = nullptr;
    QSkinComboBox* emailVisibleCombo_ = nullptr;
    DraftGuard* draftGuard_ = nullptr;
    QWidget* birthdayWidget_ = nullptr;
    QLabel* birthdayLabel_ = nullptr;
    QSkinComboBox* yearCombo_ = nullptr;
    QSkinComboBox* monthCombo_ = nullptr;
    QSkinComboBox* dayCombo_ = nullptr;
    QLabel* etcLabel_ = nullptr;
    ContentsEdit* etcEdit_ = nullptr;
    QSkinButton* closeButton_ = nullptr;
    QSkinButton* saveButton_ = nullptr;

    Zentroapi api_;
    QPointer<QWidget> emojiPicker_;
    user_info userInfo_;
    bool busy_ = false;
    QPoint pressPos_;
    QImage loadedPhoto_;
    QImage shownPhoto_;
    QPixmap deletePixmap_;
    QPixmap changePixmaps_[3];
    QPixmap defaultPhoto_;
    WaitCursor waitCursor_ { true };
    bool firstShow_ = true;
    bool recordLoaded_ = false;

    QAction* privateAction_ = nullptr;
    QAction* registeredAction_ = nullptr;
    QAction* emoticonAction_ = nullptr;
    QAction* fileAction_ = nullptr;
    QMenu* photoMenu_ = nullptr;
    ImagePickWidget* registeredAlbum_ = nullptr;
    EmoticonPickWidget* emoticonAlbum_ = nullptr;
    QVector<ProfileAlbumItem> albumItems_;
    bool albumFilled_ = false;
    QStringList albumPhotos_; // the addresses still to fetch, in order
    HttpTransfer* albumTransfer_ = nullptr;
    QString shownAlbumName_;
};
