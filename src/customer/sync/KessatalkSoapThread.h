#pragma once

#include "app/custom_user_info.h"
#include "customer/sync/KessatalkSettings.h"

#include <QList>
#include <QString>
#include <QThread>
#include <QXmlDefaultHandler>

Q_DECLARE_METATYPE(custom_user_info)

// Qt 5.15 marks its SAX reader deprecated; the job reads its data sets with
// it all the same, as it stays in Qt 5.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// One job against the customer's directory and telephone system, run once
// on its own thread: the whole directory (mode 0), one person's record
// (mode 1), or a call from the user's extension to the peer's extension
// (mode 2) or mobile (mode 3). It reports by signal and deletes itself once
// its run has ended. It has no Qt parent: its owner keeps a guarded pointer
// and may be gone before the run ends.
class KessatalkSoapThread : public QThread, public QXmlDefaultHandler
{
    Q_OBJECT
public:
    enum Mode { st_get_user_all = 0, st_get_user_info = 1, st_call_user = 2, st_call_mobile = 3 };

    explicit KessatalkSoapThread(const KessatalkSettings& settings, QObject* parent = nullptr);
    ~KessatalkSoapThread() override;

    void SetMode(int mode) { mode_ = mode; }
    int Mode() const { return mode_; }
    void SetUser(qint64 team, qint64 user, const QString& directoryId, const QString& phone);
    void SetPeerUser(qint64 team, qint64 user, const QString& directoryId, const QString& phone);
    // The sign-in the job was started under; the owner drops results of an older one.
    void SetSession(quint64 session) { session_ = session; }
    quint64 Session() const { return session_; }

    // The rows of the last read, for the receiver of sig_GetUserAllComplete.
    const QList<custom_user_info>& records() const { return records_; }

    // Job objects in existence, in the whole process.
    static int Live();

    // The readers of a data set's XML text (also run by the fuzzer).
    void ParseAllProfiles(const QString& xml);
    const custom_user_info& ParseProfile(const QString& xml);

    // The call request's address: dashes dropped, then only digits, "*",
    // "#" and "+" are allowed in either number; false (and no address) else.
    static bool CallUrl(const QString& base, int mode, QString from, QString to, QString* url);

    // SAX content handler.
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& ch) override;

signals:
    void sig_GetUserAllComplete(QObject* threadPtr);
    // The record goes by value: the thread reads the next person into its own.
    void sig_GetUserInfoComplete(custom_user_info userInfo, QObject* threadPtr);
    void sig_CallPhoneComplete(bool success, qint64 team, qint64 user, QObject* threadPtr);

protected:
    void run() override;

private:
    enum Column {
        NoColumn,
        ColId,
        ColHotline,
        ColMobile,
        ColAbsence,
        ColSupporter,
        ColSupporterRank,
        ColSupporterHotline,
        ColWorkingStyle,
        ColHasManager,
        ColManager,
        ColManagerOp
    };
    Column ColumnOf(const QString& localName) const;
    bool IsRow(const QString& localName) const;
    void Parse(const QString& xml);
    QString FetchProfile(const QString& directoryId);

    const KessatalkSettings settings_;
    int mode_ = st_get_user_info;
    qint64 team_ = 0;
    qint64 user_ = 0;
    QString userDirectoryId_;
    QString userPhone_;
    qint64 peerUser_ = 0;
    QString peerDirectoryId_;
    QString peerPhone_;
    quint64 session_ = 0;

    QString currentElement_;
    QString currentText_; // the character data of the open column so far
    custom_user_info record_;
    QList<custom_user_info> records_;

    QString tagTable_, tagTable1_;
    QList<QPair<QString, Column>> columns_;
};

QT_WARNING_POP
