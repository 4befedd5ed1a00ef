#pragma once

#include "api/records/server_records.h"

#include <QObject>
#include <QPair>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QDateTime;
class QDialog;
class QIODevice;
class QWidget;
class Zentroapi;
class get_edge_config_Ret;
class get_enterprise_user_expires_Ret;

// The QB edition's utility class: static operations only, the meta-object
// serving its translations. Outside edition 4 every check allows at once,
// reads nothing and shows nothing.
class QBMessengerUtil : public QObject
{
    Q_OBJECT
public:
    // http, https and "www." addresses (the last given https) open through a
    // local page that forwards to them in the edition's browser; any other
    // address goes to the desktop's handler.
    static void OpenUrlInIeMode(const QString& url);
    // Only in edition 4: a text beginning with "CS" or "NM" (case-sensitive).
    static bool IsPartnerNumber(const QString& text);
    // The edition's administration page, "https://host:port/admin" of the
    // configured server, or a development server's own page (by host
    // prefix); empty in every other edition, which then signs no notice
    // link on to the web.
    static QString AdminPageUrl();
    // The development servers' pages: (host prefix, page address), the first
    // tried first. The build gives them; tests set their own.
    using AdminPageOverrides = QVector<QPair<QString, QString>>;
    static AdminPageOverrides AdminPageOverridesInUse();
    static void SetAdminPageOverrides(const AdminPageOverrides& overrides);
    // Links of the chat views pass through here before they open.
    static QString ConvertLinkUrl(const QString& url) { return url; }

    // ---- after sign-in (edition 4; elsewhere each does nothing)

    // Asks the full service or notifications only when the user's settings
    // hold no answer yet, and stores it. False when the user cancelled: the
    // sign-in ends. In the notifications-only mode the service hears of it.
    static bool SelectServiceMode(Zentroapi* client, QWidget* loginWindow);
    // Warns once a sign-in when the account expires within seven calendar
    // days; the owner (the main window) shows the box and must be visible.
    static void CheckExpiredAccount(Zentroapi* client, QWidget* owner);
    // Asks the service's pop-up notice and shows it on the owner when it is
    // due and the user did not choose to skip it.
    static void RequestPopupNotice(Zentroapi* client, QWidget* owner);
    // At logout: the expiry check runs again at the next sign-in, and replies
    // still on their way for this one are dropped.
    static void EndSession();
    // The present moment for the notice's skip dates; tests set it.
    using NowSource = std::function<QDateTime()>;
    static void SetNowSource(const NowSource& source);
    // Calendar days from the one moment's local date to the other's.
    static qint64 DaysBetween(const QDateTime& from, const QDateTime& to);
    static QDialog* PopupNotice() { return popupNoticeDlg_; }

    // ---- what may be posted and attached

    // Only in edition 4: true when the text holds a registration or passport
    // number, after the warning for the kind of content (0 and 1 posts, 2 and
    // 3 messages) on the parent's window. False at once elsewhere.
    static bool ContainsPersonalInfo(QWidget* parent, const QString& text, int kind);
    // The edition-4 attachment permission; granted in this build.
    static bool IsFileAttachAllowed();
    // Only in edition 4: every path must be no executable and have its
    // extension (".pdf", lower case) on the whitelist, compared exactly; the
    // first that does not is named in a message and ends the test. True
    // elsewhere.
    static bool CheckAttachFileTypes(QWidget* parent, const QStringList& paths, const QStringList& whitelist);
    // A Windows executable image that is not a DLL. An unreadable or short
    // file is none.
    static bool IsExe(const QString& path);
    // The same test on an open device, reading only the header bytes.
    static bool IsExeImage(QIODevice& device);
    // Only in edition 4: the outside inspector examines the files
    // (PIIInspectionDlg); false, after its message unless the user cancelled,
    // when one is refused. True at once elsewhere and for no paths.
    static bool InspectAttachments(QWidget* parent, const QStringList& paths);
    // The testers' registry switches; always off in a build without tests.
    static bool IsFileUploadCheckDisabled();
    static bool IsPiiCheckDisabled();

    // ---- which departments and colleagues the organisation views show

    // Keeps the service's organogram (edition 4 only). The regular list is
    // taken only with isFilterRegular; otherwise the previous one stays.
    static void SetOrganogramInfos(bool isFilterRegular, const QVector<organogram_info>& contractor,
                                   const QVector<organogram_info>& regular);
    // The related users and departments of the current team again: every
    // listed user, the signed-in user, and their departments up to the root.
    static void InitRelatedInfos();
    // Back to the start: no organogram, nothing related (at logout).
    static void ClearRelatedInfos();
    static bool IsDepartmentVisible(qint64 team, qint64 department);
    static bool IsUserVisible(qint64 team, qint64 department, qint64 user);
    // A partner account's record outside its main department.
    static bool IsContractor(qint64 team, qint64 user, qint64 department);

    static bool IsOrganogramSet() { return isOrganogramSet_; }
    static const QSet<qint64>& RelatedUsers() { return relatedUsers_; }
    static const QSet<qint64>& RelatedDepartments() { return relatedDepartments_; }

private:
    static void OnExpiresReply(void* userData, get_enterprise_user_expires_Ret* record);
    static void OnNoticeReply(void* userData, get_edge_config_Ret* record);
    static void OnPopupNoticeFinished();
    static QDateTime Now();

    // The forwarding page for the address.
    static QString IeModeRedirectPage(const QString& url);
    // Adds the department and its ancestors in the team to the related ones.
    static void AddRelatedDepartments(qint64 team, qint64 department);
    QBMessengerUtil() = delete;

    static bool isOrganogramSet_;
    static bool isFilterRegular_;
    static QVector<organogram_info> contractorInfos_;
    static QVector<organogram_info> regularInfos_;
    static QSet<qint64> relatedUsers_;
    static QSet<qint64> relatedDepartments_;

    static bool isExpiryHandled_;
    static bool isExpiryPending_;
    static bool isNoticePending_;
    // Counts sign-ins: a reply tagged with an earlier one is dropped.
    static quintptr session_;
    static QPointer<QWidget> owner_;
    static QPointer<QDialog> popupNoticeDlg_; // a PopupNoticeDlg
};
