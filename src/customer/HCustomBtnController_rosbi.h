#pragma once

#include "app/HCustomBtnController_base.h"

#include <QString>

#include <memory>

class HttpTransfer;

// The rosbi edition's six side buttons: the customer groupware's unread
// mail, note and approval counts, links into those pages signed on with the
// user's password, the service's notices and the customer's messenger.
class HCustomBtnController_rosbi : public HCustomBtnController_base
{
    Q_OBJECT
public:
    HCustomBtnController_rosbi();
    ~HCustomBtnController_rosbi() override;

    void SetButtons(const QVector<QPushButton*>& buttons) override;
    void OnClickButton(int index) override;
    // Refreshes the counts (asked one after another, answered to callbacks)
    // and then the badges.
    void ShowButtons() override;
    void NoticeCountChanged() override { ApplyBadges(); }
    QStringList ButtonPurposes() const override;

    // A refresh's counts are on their way (the badges show them once it ends).
    bool Refreshing() const { return refreshing_; }
    int MailCount() const { return mailCount_; }
    int NoteCount() const { return noteCount_; }
    int ApprovalCount() const { return approvalCount_; }

    // The groupware's base address from the user's record: an http or https
    // address with a host, else empty (nothing is asked or opened then).
    static QString GroupwareHost();
    // A count reply: "data" as a decimal text; anything else is 0.
    static int ReadCount(const QByteArray& body);
    // The signed-on page address; it carries the enciphered password.
    static QString LinkPageUrl(const QString& host, const QString& pageCode);

private:
    void AskCount(int index, const QString& host);
    void EndRefresh();
    void ApplyBadges();
    void OpenLinkPage(const char* pageCode);

    int mailCount_ = 0;
    int noteCount_ = 0;
    int approvalCount_ = 0;
    bool refreshing_ = false;
    std::unique_ptr<HttpTransfer> transfer_;
};
