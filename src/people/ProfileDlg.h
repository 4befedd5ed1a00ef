#pragma once

#include "api/Zentroapi.h"
#include "api/records/org_records.h"
#include "app/custom_user_info.h"
#include "customer/user_extra.h"

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QVector>

class ContentsBrowser;
class QLabel;
class QSpacerItem;
class QSkinButton;
class get_user_team_Ret;

// A colleague's profile: photo with presence mark, name, status message,
// the organisation fields and the actions (chat, note, posts, and the
// profile settings for oneself). It shows the cached record at once and
// fetches the user again at its first show; the fresh record goes to
// TeamPool and out through the header's profile broadcast. Its own window
// also when it has a parent. The organisation index picks the user's record
// of that department (0: the main record).
class ProfileDlg : public QDialog
{
    Q_OBJECT
public:
    ProfileDlg(qint64 team, qint64 user, qint64 department, QWidget* parent = nullptr);
    ~ProfileDlg() override;

    qint64 TeamId() const { return team_; }
    qint64 UserId() const { return user_; }
    qint64 DepartmentId() const { return department_; }
    // Repaints (the presence mark follows TeamPool) and reads the edition's
    // directory record of the person again.
    void Refresh();

    // The status line: the status message of an approved active member, the
    // membership state's word otherwise, "Dormant user" for an inactive one.
    static QString StatusMessageText(const user_info& user);
    // The birthday as shown; empty when it cannot be read in the mode.
    static QString BirthdayText(const QString& birthday, int birthdayMode);
    // The word of a presence code in the Tarvo edition's name; empty for
    // none known.
    static QString PresenceText(int presence);

    // Parts, for tests.
    const user_info& Shown() const { return record_; }
    QSkinButton* ChatButton() const { return chattingButton_; }
    QSkinButton* EditButton() const { return editButton_; }
    QSkinButton* NoteButton() const { return noteButton_; }
    QSkinButton* PersonalButton() const { return personalButton_; }
    QSkinButton* VideoMeetingButton() const { return videoMeetingButton_; }
    QLabel* NameLabel() const { return nameLabel_; }
    QLabel* DepartmentValue() const { return departmentValue_; }
    QLabel* BirthdayValue() const { return birthdayValue_; }
    QLabel* PhoneValue() const { return phoneValue_; }
    QLabel* MobileValue() const { return mobileValue_; }

    ContentsBrowser* MessageValue() const { return messageValue_; }
    ContentsBrowser* EtcValue() const { return etcValue_; }
    QWidget* ImageWidget() const { return imageWidget_; }
    // The photo viewer a press on the photo opened; null once it closed.
    QDialog* PhotoViewer() const { return imageViewer_; }
    Zentroapi& Client() { return api_; }

    static void _get_user_team_finished_callback(void* dialog, get_user_team_Ret* reply);

public slots:
    void OnEditButtonClicked();
    void OnChattingButtonClicked();
    void OnNoteButtonClicked();
    void OnPersonalButtonClicked();
    void OnVideoMeetingButtonClicked();
    void OnCallHotline();
    void OnCallMobile();
    // The status text to the clipboard, in the edition that offers it.
    void OnMessageTextClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A dialog closed before its reply hears nothing more (no late error box).
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    QSkinButton* ActionButton(QWidget* row, int stripTop, const QString& text);
    QLabel* AddRow(int row, const QString& caption, QLabel** captionOut);
    ContentsBrowser* AddBrowserRow(int row, const QString& caption, QLabel** captionOut);
    void RequestUser();
    void SetUserRecord(const user_info& record);
    void UpdateView();
    void RequestPhoto();
    // The Kessatalk edition: the person's record of the customer's directory
    // read again, its rows and the call buttons shown as it says.
    void KessatalkRefresh();
    // The rows of the customer's own directory: absence, deputy, the
    // deputy's rank and extension, work type, and the client managers of a
    // client's employee.
    QVector<QLabel*> DirectoryValues() const;
    QVector<QLabel*> DirectoryLabels() const;
    void UpdateCallButtons();
    // The info rows' height of the edition's layout, before scaling.
    static int InfoHeight();
    void FitInfoHeight();
    static QString ChatButtonText(bool self);
    void FitActionButtons();
    // The name line: the Tarvo edition adds the presence, the Morv edition
    // the account, and an English name follows where the record has one.
    QString NameText() const;
    // What a click on a value label copies: the value as the record holds it
    // (the department path as shown); empty for none.
    QString CopyText(const QObject* value) const;
    void CopyToClipboard(const QString& text);
    void Call(bool mobile);
    void Fail(const QString& text);
    QRect PhotoRect() const;
    QPixmap Photo() const;
    void ShowImageViewer(const QPixmap& photo);

    qint64 team_ = 0;
    qint64 user_ = 0;
    qint64 department_ = 0;
    bool firstShow_ = true;
    user_info record_;
    QString title_;
    QStringList departmentPath_;
    QPixmap defaultPhoto_;
    Zentroapi api_;
    user_extra extra_;
    // The value label a press began on, for the copy on release.
    QPointer<QLabel> pressedValue_;
    QPoint pressPos_;
    custom_user_info custom_;

    QList<QLabel*> captions_; // the rows' captions, top to bottom
    QWidget* leftWidget_ = nullptr;
    QWidget* imageWidget_ = nullptr;
    QPointer<QDialog> imageViewer_; // a ProfileImageViewer
    QWidget* buttonWidget_ = nullptr;
    QWidget* rightWidget_ = nullptr;
    QWidget* infoWidget_ = nullptr;
    QSpacerItem* callGap_ = nullptr; // above the call row, in the left pane
    QSkinButton* chattingButton_ = nullptr;
    QSkinButton* editButton_ = nullptr;
    QSkinButton* noteButton_ = nullptr;
    QSkinButton* personalButton_ = nullptr;
    QSkinButton* videoMeetingButton_ = nullptr;
    QWidget* callButtonWidget_ = nullptr;
    QSkinButton* callHotLineButton_ = nullptr;
    QSkinButton* callMobileButton_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* dutyLabel_ = nullptr;
    QLabel* dutyValue_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    ContentsBrowser* messageValue_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QLabel* statusValue_ = nullptr;
    QLabel* jobTitleLabel_ = nullptr;
    QLabel* jobTitleValue_ = nullptr;
    QLabel* jobPositionLabel_ = nullptr;
    QLabel* jobPositionValue_ = nullptr;
    QLabel* departmentLabel_ = nullptr;
    QLabel* departmentValue_ = nullptr;
    QLabel* phoneLabel_ = nullptr;
    QLabel* phoneValue_ = nullptr;
    QLabel* mobileLabel_ = nullptr;
    QLabel* mobileValue_ = nullptr;
    QLabel* emailLabel_ = nullptr;
    QLabel* emailValue_ = nullptr;
    QLabel* birthdayLabel_ = nullptr;
    QLabel* birthdayValue_ = nullptr;
    QLabel* etcLabel_ = nullptr;
    ContentsBrowser* etcValue_ = nullptr;
    QLabel* absenceLabel_ = nullptr;
    QLabel* absenceValue_ = nullptr;
    QLabel* supporterLabel_ = nullptr;
    QLabel* supporterValue_ = nullptr;
    QLabel* supporterRankLabel_ = nullptr;
    QLabel* supporterRankValue_ = nullptr;
    QLabel* supporterHotlineLabel_ = nullptr;
    QLabel* supporterHotlineValue_ = nullptr;
    QLabel* workTypeLabel_ = nullptr;
    QLabel* workTypeValue_ = nullptr;
    QLabel* personChargeLabel_ = nullptr;
    QLabel* personChargeValue_ = nullptr;
    QLabel* opChargeLabel_ = nullptr;
    QLabel* opChargeValue_ = nullptr;
};
