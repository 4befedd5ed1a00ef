#pragma once

#include "api/JsonScanner.h"
#include "api/ReplyContext.h"
#include "api/records/common_Ret.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <type_traits>

class QString;
class Zentroapi;

// What the shared reply parser needs to know of one call: how to read its
// record, how to hand the record to the caller, and how to send the call
// again. One constant instance per call, made from the call's own types.
class ApiBinding
{
public:
    virtual ~ApiBinding() = default;
    virtual common_Ret* NewRecord() const = 0;
    virtual void Fill(const ReplyContext& reply, common_Ret* record) const = 0;
    virtual void ReadErrorExtras(const ReplyContext& reply, common_Ret* record) const = 0;
    virtual int RequestCount(const common_Ret* record) const = 0;
    virtual void SetRequest(common_Ret* record, const void* arg, const QString& url) const = 0;
    // False when the call could not be sent again.
    virtual bool Resend(Zentroapi* client, common_Ret* record, void* userData, void (*callback)()) const = 0;
    virtual void Invoke(void (*callback)(), void* userData, common_Ret* record) const = 0;
    // True when the call's reader scans the body itself: the shared parser
    // then builds no QJsonDocument unless something else asks for one.
    virtual bool ScansBody() const { return false; }
};

template<auto Reader, class Ret>
inline constexpr bool kScansBody = std::is_invocable_v<decltype(Reader), JsonScanner&, Ret*>
    || std::is_invocable_v<decltype(Reader), const ReplyContext&, JsonScanner&, Ret*>;

// Hands a reader what it asks for by its first parameter: the JSON object,
// a JSON array, the whole document, the raw body (answers that are not
// JSON), the reply context, or a scanner over the body (which reads a body
// QJsonDocument would refuse as the empty object it then gives), with or
// without the context beside it. nullptr
// reads nothing.
template<auto Reader, class Ret> void RunReplyReader(const ReplyContext& reply, Ret* record)
{
    using R = decltype(Reader);
    if constexpr (std::is_same_v<R, std::nullptr_t>) {
        (void)reply;
        (void)record;
    } else if constexpr (std::is_invocable_v<R, const ReplyContext&, Ret*>) {
        Reader(reply, record);
    } else if constexpr (kScansBody<Reader, Ret>) {
        static const char kEmpty[] = "{}";
        JsonScanner scanner = reply.BodyIsJson() ? JsonScanner(reply.Body()) : JsonScanner(kEmpty, 2);
        if constexpr (std::is_invocable_v<R, JsonScanner&, Ret*>)
            Reader(scanner, record);
        else
            Reader(reply, scanner, record); // a scanner that also reads the reply's headers or size
    } else if constexpr (std::is_invocable_v<R, const QJsonObject&, Ret*>) {
        Reader(reply.Object(), record);
    } else if constexpr (std::is_invocable_v<R, const QJsonArray&, Ret*>) {
        Reader(reply.Array(), record);
    } else if constexpr (std::is_invocable_v<R, const QJsonDocument&, Ret*>) {
        Reader(reply.Document(), record);
    } else {
        static_assert(std::is_invocable_v<R, const QByteArray&, Ret*>, "not a reply reader");
        Reader(reply.Body(), record);
    }
}

template<class Arg, class Ret, auto Call, auto Reader, auto Extras>
class ApiBindingOf final : public ApiBinding
{
public:
    using Callback = void (*)(void*, Ret*);

    common_Ret* NewRecord() const override { return new Ret; }
    void Fill(const ReplyContext& reply, common_Ret* record) const override
    {
        RunReplyReader<Reader>(reply, static_cast<Ret*>(record));
    }
    void ReadErrorExtras(const ReplyContext& reply, common_Ret* record) const override
    {
        RunReplyReader<Extras>(reply, static_cast<Ret*>(record));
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
        if constexpr (std::is_same_v<decltype(Call), std::nullptr_t>) {
            (void)client;
            (void)record;
            (void)userData;
            (void)callback;
            return false;
        } else {
            Arg again = static_cast<Ret*>(record)->arg;
            return (static_cast<typename ClassOf<decltype(Call)>::type*>(client)->*Call)(
                again, userData, reinterpret_cast<Callback>(callback));
        }
    }
    void Invoke(void (*callback)(), void* userData, common_Ret* record) const override
    {
        if (callback)
            reinterpret_cast<Callback>(callback)(userData, static_cast<Ret*>(record));
    }
    bool ScansBody() const override { return kScansBody<Reader, Ret>; }

private:
    // The class a call belongs to: the client, or a client derived from it.
    template<class M> struct ClassOf;
    template<class C, class R, class... A> struct ClassOf<R (C::*)(A...)>
    {
        using type = C;
    };
};

// The one binding of each call.
template<class Arg, class Ret, auto Call, auto Reader, auto Extras>
inline const ApiBindingOf<Arg, Ret, Call, Reader, Extras> kApiBinding {};

// What the shared parser does with an accepted answer, without the network:
// the body parsed once and handed to the call's reader. The benchmarks time
// it beside a bare parse of the same bytes.
template<auto Reader, class Ret> void ParseAcceptedBody(const QByteArray& body, Ret* record)
{
    if constexpr (kScansBody<Reader, Ret>) {
        // The parser's one check of the body (which also finds its "error"), then the scan.
        const ReplyContext context(nullptr, nullptr, body);
        context.ErrorMember();
        RunReplyReader<Reader>(context, record);
    } else {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        RunReplyReader<Reader>(ReplyContext(nullptr, nullptr, body, document), record);
    }
}
