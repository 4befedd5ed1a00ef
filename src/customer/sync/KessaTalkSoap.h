#pragma once

#include "customer/sync/SoapRuntime.h"
#include "soapZENTROSoapProxy.h"

#include <QString>

// The directory web service client of the Kessatalk edition: one object
// per request, used by the thread that made it. Each call blocks until the
// answer is read or the call has failed, and gives the answer's data
// element as XML text, empty on any failure.
class KessaTalkSoap : private SoapRuntime, public ZENTROSoapProxy
{
public:
    // An empty endpoint keeps the service description's; an empty CA file
    // trusts the system's authorities. The server is always authenticated.
    explicit KessaTalkSoap(const QString& endpoint = QString(), const QString& caFile = QString(),
                           int timeoutSec = kTimeoutSec);
    ~KessaTalkSoap() override;

    KessaTalkSoap(const KessaTalkSoap&) = delete;
    KessaTalkSoap& operator=(const KessaTalkSoap&) = delete;

    QString GetUserProfileXml(const QString& id);
    QString GetAllUserProfileXml();

    // Reads a live-organisation answer (the SOAP envelope, no HTTP head)
    // from bytes through the same readers a call uses: the runtime's code,
    // and the data element's text in data.
    static int ReadLiveResponse(const QByteArray& bytes, QString* data);

    // The runtime's code of the last call (0: answered).
    int LastResult() const { return lastResult_; }

    static constexpr const char* kClientId = "ZENTRO MESSENGER SERVER";
    static constexpr int kTimeoutSec = 60;

private:
    QByteArray endpoint_; // keeps soap_endpoint's text alive
    QByteArray caFile_;
    int lastResult_ = 0;
};
