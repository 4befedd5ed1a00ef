#pragma once

// What every fuzz target shares: the application object the readers expect,
// a finished network reply over given bytes, and the run of one call's
// reader on a reply the way the shared parser runs it.

#include "api/ApiBinding.h"
#include "api/ReplyContext.h"
#include "api/Zentroapi.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <cstddef>
#include <cstdint>
#include <iterator>

// Made once, before the first input: offscreen, with a private home so that
// no target reads or writes the user's own settings.
void StartFuzzApplication(int* argc, char*** argv, bool gui);
// The same with a widget application, for targets that drive windows.
void StartFuzzWidgetApplication(int* argc, char*** argv);

// A reply that has finished: its body, its status and the headers the
// shared parser and the readers look at.
class FuzzReply final : public QNetworkReply
{
public:
    FuzzReply(const QByteArray& body, int status, bool json, const QByteArray& date);
    void abort() override { }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    QByteArray body_;
    qint64 offset_ = 0;
};

// An input of a reply target: the first byte picks the call, the second the
// reply's status and headers, the rest is the body. With bit 4 of the second
// byte the body's first line is the "Date" header; bit 5 makes the status 413.
struct FuzzReplyInput
{
    int call = 0;
    int status = 200;
    bool json = true;
    QByteArray date;
    QByteArray body;
};
FuzzReplyInput SplitReplyInput(const uint8_t* data, size_t size);

// The shared parser's steps on one answer, without the network: the answer
// classified and its error fields read from the body's top-level object,
// with the call's own reader of refusals (Refusal, nullptr for none) on that
// classified record, then the call's reader (Reader, nullptr for none) run on
// it as on an accepted answer. As in the parser, the body is parsed into a
// document once for a reader of objects, and not at all for a reader that
// scans the body (the classification then reads only the body's "error").
void ReadReplyErrors(QNetworkReply* reply, const QJsonObject& object, common_Ret* record);

// With Check, the record the reader filled is handed to it: a target's
// own assertions on what came out (Check aborts on a fault).
template<auto Reader, class Ret, auto Refusal = nullptr, auto Check = nullptr>
void RunCallReader(const FuzzReplyInput& input)
{
    FuzzReply reply(input.body, input.status, input.json, input.date);
    if constexpr (kScansBody<Reader, Ret>) {
        const ReplyContext context(nullptr, &reply, input.body);
        {
            Ret refused;
            ReadReplyErrors(&reply, context.ErrorMember(), &refused);
            RunReplyReader<Refusal>(context, &refused);
        }
        Ret record;
        RunReplyReader<Reader>(context, &record);
        if constexpr (Check != nullptr)
            Check(record);
    } else {
        const QJsonDocument document = QJsonDocument::fromJson(input.body);
        const ReplyContext context(nullptr, &reply, input.body, document);
        {
            Ret refused;
            ReadReplyErrors(&reply, document.object(), &refused);
            RunReplyReader<Refusal>(context, &refused);
        }
        Ret record;
        RunReplyReader<Reader>(context, &record);
        if constexpr (Check != nullptr)
            Check(record);
    }
}

using CallRunner = void (*)(const FuzzReplyInput&);
void RunChosenCall(const CallRunner* calls, int count, const uint8_t* data, size_t size);

// Aborts when the name a service file is saved under (DownloadFileName)
// could leave its folder: a separator, a leading dot (so ".." too), a
// control character or nothing.
void CheckSavedFileName(const QString& serviceName);

#define ZENTRO_FUZZ_CALL(name) &RunCallReader<&Zentroapi::name##_finished, name##_Ret>
// A call whose refused answers have a reader of their own.
#define ZENTRO_FUZZ_REFUSED(name, refusal) &RunCallReader<&Zentroapi::name##_finished, name##_Ret, refusal>
// A call that reads only its refused answers.
// A call whose filled record a check of the target's own reads.
#define ZENTRO_FUZZ_CHECKED(name, check) &RunCallReader<&Zentroapi::name##_finished, name##_Ret, nullptr, check>
// A call whose refused answers have a reader of their own, and a check.
#define ZENTRO_FUZZ_REFUSED_CHECKED(name, refusal, check)                                                          \
    &RunCallReader<&Zentroapi::name##_finished, name##_Ret, refusal, check>
#define ZENTRO_FUZZ_REFUSAL_ONLY(name, refusal) &RunCallReader<nullptr, name##_Ret, refusal>
