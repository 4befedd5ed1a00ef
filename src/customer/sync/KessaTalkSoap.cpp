#include "customer/sync/KessaTalkSoap.h"

#include "common/TraceLog.h"

#include "ZENTROSoap.nsmap"

#include <sstream>

namespace {

QString resultText(const char* xml)
{
    return xml ? QString::fromUtf8(xml) : QString();
}

} // namespace

KessaTalkSoap::KessaTalkSoap(const QString& endpoint, const QString& caFile, int timeoutSec)
    : endpoint_(endpoint.toUtf8())
    , caFile_(caFile.toUtf8())
{
    if (!soap)
        return;
    if (!endpoint_.isEmpty())
        soap_endpoint = endpoint_.constData();
    // The default flags require the server's certificate to verify and to
    // name the endpoint's host.
    if (soap_ssl_client_context(soap, SOAP_SSL_DEFAULT, nullptr, nullptr,
                                caFile_.isEmpty() ? nullptr : caFile_.constData(), nullptr, nullptr)
        != SOAP_OK) {
        WriteTraceLog(1, QStringLiteral("KessaTalkSoap::KessaTalkSoap"), "soap_ssl_client_contexnt failed");
    }
    soap_set_imode(soap, SOAP_C_UTFSTRING);
    soap_set_omode(soap, SOAP_C_UTFSTRING);
    soap->recv_timeout = timeoutSec;
    soap->send_timeout = timeoutSec;
    soap->connect_timeout = timeoutSec;
    soap->accept_timeout = timeoutSec;
    soap->transfer_timeout = 0;
}

KessaTalkSoap::~KessaTalkSoap() = default;

QString KessaTalkSoap::GetUserProfileXml(const QString& id)
{
    std::string ver = kClientId;
    std::string userId = id.toStdString();
    _ns1__Get_USCOREZENTRO_USCOREMember request;
    request.ver = &ver;
    request.ID = &userId;
    _ns1__Get_USCOREZENTRO_USCOREMemberResponse response;
    lastResult_ = soap ? Get_USCOREZENTRO_USCOREMember(&request, response) : SOAP_EOM;
    WriteTraceLog(2, QStringLiteral("KessaTalkSoap::GetUserProfileXml"), "soap ret [%d]", lastResult_);
    if (lastResult_ != SOAP_OK || !response.Get_USCOREZENTRO_USCOREMemberResult)
        return QString();
    return resultText(response.Get_USCOREZENTRO_USCOREMemberResult->__any);
}

int KessaTalkSoap::ReadLiveResponse(const QByteArray& bytes, QString* data)
{
    data->clear();
    SoapRuntime::Start();
    struct soap* ctx = soap_new1(SOAP_C_UTFSTRING);
    if (!ctx)
        return SOAP_EOM;
    soap_set_namespaces(ctx, namespaces);
    std::istringstream in(bytes.toStdString());
    ctx->is = &in;
    _ns1__Get_USCOREZENTRO_USCOREOrganization_USCORELiveResponse response;
    response.soap_default(ctx);
    if (soap_begin_recv(ctx) || soap_envelope_begin_in(ctx) || soap_recv_header(ctx) || soap_body_begin_in(ctx)) {
        // the code is in ctx->error
    } else {
        response.soap_get(ctx, "ns1:Get_ZENTRO_Organization_LiveResponse", nullptr);
        if (ctx->error)
            soap_recv_fault(ctx, 0);
        else if (!soap_body_end_in(ctx) && !soap_envelope_end_in(ctx) && !soap_end_recv(ctx)
                 && response.Get_USCOREZENTRO_USCOREOrganization_USCORELiveResult)
            *data = resultText(response.Get_USCOREZENTRO_USCOREOrganization_USCORELiveResult->__any);
    }
    const int code = ctx->error;
    if (code != SOAP_OK)
        data->clear();
    soap_destroy(ctx);
    soap_end(ctx);
    soap_free(ctx);
    return code;
}

QString KessaTalkSoap::GetAllUserProfileXml()
{
    std::string ver = kClientId;
    _ns1__Get_USCOREZENTRO_USCOREOrganization_USCORELive request;
    request.ver = &ver;
    _ns1__Get_USCOREZENTRO_USCOREOrganization_USCORELiveResponse response;
    lastResult_ = soap ? Get_USCOREZENTRO_USCOREOrganization_USCORELive(&request, response) : SOAP_EOM;
    WriteTraceLog(2, QStringLiteral("KessaTalkSoap::GetAllUserProfileXml"), "soap ret [%d]", lastResult_);
    if (lastResult_ != SOAP_OK || !response.Get_USCOREZENTRO_USCOREOrganization_USCORELiveResult)
        return QString();
    return resultText(response.Get_USCOREZENTRO_USCOREOrganization_USCORELiveResult->__any);
}
