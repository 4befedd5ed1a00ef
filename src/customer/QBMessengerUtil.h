#pragma once

#include "api/records/server_records.h"

#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;
class QWidget;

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
    // configured server; empty in every other edition, which then signs no
    // notice link on to the web.
    static QString AdminPageUrl();
    // Edition 4 with addresses: the start-up splash finds one that answers;
    // true at once otherwise. False when the user gave up.
    static bool ConnectWithSplash(const QVector<QPair<QString, quint16>>& addresses);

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
};
