#include "customer/sync/KessatalkSoapThread.h"

#include "api/HttpTransfer.h"
#include "common/TraceLog.h"
#include "customer/sync/KessaTalkSoap.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <atomic>

QT_WARNING_DISABLE_DEPRECATED

namespace {

std::atomic<int> liveJobs { 0 };

// The element name under a key of the catalogues; every catalogue gives the
// same names. Without a catalogue the built-in name is used: the key itself
// would match no element of the service.
QString elementName(const char* key, const QString& builtIn)
{
    const QString name = QCoreApplication::translate("KessatalkSoapThread", key);
    return name == QLatin1String(key) ? builtIn : name;
}

} // namespace

KessatalkSoapThread::KessatalkSoapThread(const KessatalkSettings& settings, QObject* parent)
    : QThread(parent)
    , settings_(settings)
{
    tagTable_ = elementName("tag_table", QStringLiteral("Table"));
    tagTable1_ = elementName("tag_table1", QStringLiteral("Table1"));
    columns_ = {
        { elementName("tag_id", QStringLiteral("ID")), ColId },
        { elementName("tag_hotline", QStringLiteral("내선")), ColHotline },
        { elementName("tag_mobile", QStringLiteral("핸드폰")), ColMobile },
        { elementName("tag_absence", QStringLiteral("부재")), ColAbsence },
        { elementName("tag_supporter", QStringLiteral("인수인계자")), ColSupporter },
        { elementName("tag_supporterRank", QStringLiteral("인수인계자직위")), ColSupporterRank },
        { elementName("tag_supporterHotline", QStringLiteral("인수인계자내선")), ColSupporterHotline },
        { elementName("tag_workingStyle", QStringLiteral("근무형태")), ColWorkingStyle },
        { elementName("tag_hasManager", QStringLiteral("거래처직원여부")), ColHasManager },
        { elementName("tag_manager", QStringLiteral("거래처담당사원")), ColManager },
        { elementName("tag_managerOp", QStringLiteral("거래처담당OP")), ColManagerOp },
    };
    ++liveJobs;
    qRegisterMetaType<custom_user_info>();
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

KessatalkSoapThread::~KessatalkSoapThread()
{
    --liveJobs;
}

int KessatalkSoapThread::Live()
{
    return liveJobs;
}

void KessatalkSoapThread::SetUser(qint64 team, qint64 user, const QString& directoryId, const QString& phone)
{
    team_ = team;
    user_ = user;
    userDirectoryId_ = directoryId;
    userPhone_ = phone;
}

void KessatalkSoapThread::SetPeerUser(qint64 team, qint64 user, const QString& directoryId, const QString& phone)
{
    team_ = team;
    peerUser_ = user;
    peerDirectoryId_ = directoryId;
    peerPhone_ = phone;
}

QString KessatalkSoapThread::FetchProfile(const QString& directoryId)
{
    KessaTalkSoap soap(settings_.endpoint, settings_.caFile, settings_.soapTimeoutSec);
    return soap.GetUserProfileXml(directoryId);
}

void KessatalkSoapThread::run()
{
    switch (mode_) {
    case st_get_user_all: {
        QString xml;
        {
            KessaTalkSoap soap(settings_.endpoint, settings_.caFile, settings_.soapTimeoutSec);
            xml = soap.GetAllUserProfileXml();
        }
        ParseAllProfiles(xml);
        emit sig_GetUserAllComplete(this);
        return;
    }
    case st_get_user_info:
        ParseProfile(FetchProfile(userDirectoryId_));
        emit sig_GetUserInfoComplete(record_, this);
        return;
    case st_call_user:
    case st_call_mobile:
        break;
    default:
        return;
    }

    if (userPhone_.isEmpty()) {
        ParseProfile(FetchProfile(userDirectoryId_));
        emit sig_GetUserInfoComplete(record_, this);
        userPhone_ = record_.hotline;
    }
    if (peerPhone_.isEmpty()) {
        ParseProfile(FetchProfile(peerDirectoryId_));
        emit sig_GetUserInfoComplete(record_, this);
        peerPhone_ = mode_ == st_call_user ? record_.hotline : record_.mobile;
    }
    bool success = false;
    QString url;
    if (CallUrl(settings_.callBase, mode_, userPhone_, peerPhone_, &url)) {
        QByteArray body;
        {
            HttpTransfer transfer;
            // This worker has nothing else to do meanwhile.
            transfer.GetAndWait(url, body, settings_.callTimeoutMs);
        }
        const QString reply = QString::fromUtf8(body);
        WriteTraceLog(1, QStringLiteral("KessatalkSoapThread::run"),
                      mode_ == st_call_user ? "st_call_user call api reasult [%ls]"
                                            : "st_call_mobile call api reasult [%ls]",
                      qUtf16Printable(reply));
        success = reply.contains(QLatin1String(">OK<"));
    }
    emit sig_CallPhoneComplete(success, team_, peerUser_, this);
}

bool KessatalkSoapThread::CallUrl(const QString& base, int mode, QString from, QString to, QString* url)
{
    from.remove(QLatin1Char('-'));
    to.remove(QLatin1Char('-'));
    if (from.isEmpty() || to.isEmpty())
        return false;
    // The numbers come from the directory and the service: nothing but a
    // dialable number may reach the query.
    static const QRegularExpression dialable(QStringLiteral("^[0-9*#+]+$"));
    if (!dialable.match(from).hasMatch() || !dialable.match(to).hasMatch()) {
        WriteTraceLog(1, QStringLiteral("KessatalkSoapThread::run"), "[%d] not a number", mode);
        return false;
    }
    *url = base + QStringLiteral("/makecall.asmx/CallRun?calling=%0&receive=%1")
                      .arg(QString::fromLatin1(QUrl::toPercentEncoding(from)),
                           QString::fromLatin1(QUrl::toPercentEncoding(to)));
    return true;
}

void KessatalkSoapThread::Parse(const QString& xml)
{
    QXmlInputSource source;
    source.setData(xml);
    QXmlSimpleReader reader;
    reader.setContentHandler(this);
    reader.parse(&source, false);
    currentElement_.clear();
    currentText_.clear();
}

void KessatalkSoapThread::ParseAllProfiles(const QString& xml)
{
    records_.clear();
    Parse(xml);
}

const custom_user_info& KessatalkSoapThread::ParseProfile(const QString& xml)
{
    record_.Clear();
    Parse(xml);
    return record_;
}

bool KessatalkSoapThread::IsRow(const QString& localName) const
{
    return localName == tagTable_ || localName == tagTable1_;
}

KessatalkSoapThread::Column KessatalkSoapThread::ColumnOf(const QString& localName) const
{
    for (const auto& column : columns_) {
        if (column.first == localName)
            return column.second;
    }
    return NoColumn;
}

bool KessatalkSoapThread::startElement(const QString&, const QString& localName, const QString&,
                                       const QXmlAttributes&)
{
    currentElement_ = localName;
    currentText_.clear();
    if (IsRow(localName)) {
        // A row without its own ID must not take the previous row's.
        record_.Clear();
        record_.id.clear();
    }
    return true;
}

bool KessatalkSoapThread::characters(const QString& ch)
{
    const Column column = ColumnOf(currentElement_);
    if (column == NoColumn)
        return true;
    // The reader may report one text in pieces (around an entity): the
    // field holds the whole text of the element.
    currentText_ += ch;
    const QString& text = currentText_;
    switch (column) {
    case ColId: record_.id = text; break;
    case ColHotline: record_.hotline = text; break;
    case ColMobile: record_.mobile = text; break;
    case ColAbsence: record_.absence = text; break;
    case ColSupporter: record_.supporter = text; break;
    case ColSupporterRank: record_.supporterRank = text; break;
    case ColSupporterHotline: record_.supporterHotline = text; break;
    case ColWorkingStyle: record_.workingStyle = text; break;
    case ColHasManager: record_.hasManager = text.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0; break;
    case ColManager: record_.manager = text; break;
    case ColManagerOp: record_.managerOp = text; break;
    case NoColumn: break;
    }
    return true;
}

bool KessatalkSoapThread::endElement(const QString&, const QString& localName, const QString&)
{
    if (IsRow(localName) && !record_.id.isEmpty()) {
        if (record_.id == userDirectoryId_ && team_ != 0 && user_ != 0) {
            record_.teamId = team_;
            record_.userId = user_;
        }
        if (record_.id == peerDirectoryId_ && team_ != 0 && peerUser_ != 0) {
            record_.teamId = team_;
            record_.userId = peerUser_;
        }
        records_.append(record_);
    }
    currentElement_.clear();
    currentText_.clear();
    return true;
}
