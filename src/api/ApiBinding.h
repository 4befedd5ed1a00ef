#pragma once

#include "api/records/common_Ret.h"

#include <QByteArray>
#include <QJsonObject>

class Zentroapi;

// What the shared reply parser needs to know of one call: how to read its
// record, how to hand the record to the caller, and how to send the call
// again. One static instance per call.
class ApiBinding
{
public:
    virtual ~ApiBinding() = default;
    virtual common_Ret* NewRecord() const = 0;
    virtual void Fill(const QJsonObject& reply, const QByteArray& body, common_Ret* record) const = 0;
    virtual void ReadErrorExtras(const QJsonObject& reply, common_Ret* record) const = 0;
    virtual int RequestCount(const common_Ret* record) const = 0;
    virtual void SetRequest(common_Ret* record, const void* arg, const QString& url) const = 0;
    // False when the call could not be sent again.
    virtual bool Resend(Zentroapi* client, common_Ret* record, void* userData, void (*callback)()) const = 0;
    virtual void Invoke(void (*callback)(), void* userData, common_Ret* record) const = 0;
};

template<class Arg, class Ret> class ApiBindingOf final : public ApiBinding
{
public:
    using Callback = void (*)(void*, Ret*);
    using Call = bool (Zentroapi::*)(Arg&, void*, Callback);
    using Reader = void (*)(const QJsonObject&, Ret*);
    using BodyReader = void (*)(const QByteArray&, Ret*); // for answers that are not JSON

    constexpr ApiBindingOf(Call call, Reader fill, Reader errorExtras = nullptr)
        : call_(call), fill_(fill), errorExtras_(errorExtras)
    {
    }
    constexpr ApiBindingOf(Call call, BodyReader fill) : call_(call), bodyFill_(fill) { }

    common_Ret* NewRecord() const override { return new Ret; }
    void Fill(const QJsonObject& reply, const QByteArray& body, common_Ret* record) const override
    {
        if (fill_)
            fill_(reply, static_cast<Ret*>(record));
        if (bodyFill_)
            bodyFill_(body, static_cast<Ret*>(record));
    }
    void ReadErrorExtras(const QJsonObject& reply, common_Ret* record) const override
    {
        if (errorExtras_)
            errorExtras_(reply, static_cast<Ret*>(record));
    }
    int RequestCount(const common_Ret* record) const override
    {
        return static_cast<const Ret*>(record)->arg.requestCount;
    }
    void SetRequest(common_Ret* record, const void* arg, const QString& url) const override
    {
        Ret* r = static_cast<Ret*>(record);
        r->arg = *static_cast<const Arg*>(arg);
        r->arg.requestCount += 1;
        r->arg.requestUrl = url;
    }
    bool Resend(Zentroapi* client, common_Ret* record, void* userData, void (*callback)()) const override
    {
        if (!call_)
            return false;
        Arg again = static_cast<Ret*>(record)->arg;
        return (client->*call_)(again, userData, reinterpret_cast<Callback>(callback));
    }
    void Invoke(void (*callback)(), void* userData, common_Ret* record) const override
    {
        if (callback)
            reinterpret_cast<Callback>(callback)(userData, static_cast<Ret*>(record));
    }

private:
    Call call_ = nullptr;
    Reader fill_ = nullptr;
    Reader errorExtras_ = nullptr;
    BodyReader bodyFill_ = nullptr;
};
