// The "extras" of a chat message: the first byte picks the whole message,
// one of the two versions on its own, or the Morv edition's conference
// extras (the join address of a member, the invitation built from a
// server's "results").

#include "FuzzKit.h"
#include "api/records/chat_records.h"
#include "app/AppConfig.h"
#include "customer/MorvTalkUtil.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    // The conference server the join addresses are checked against.
    new AppConfig(QCoreApplication::instance());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    extras_info extras;
    switch (data[0] % 5) {
    case 0:
        Zentroapi::ParseMessageExtras(object, &extras);
        break;
    case 1:
        Zentroapi::ParseMessageExtraV1(object, &extras);
        break;
    case 2:
        Zentroapi::ParseMessageExtraV2(object, &extras);
        break;
    case 3:
        extras.version = 2;
        extras.json = QString::fromUtf8(body);
        MorvTalkUtil::ConferenceUrlFor(extras, QStringLiteral("me@morv.example"));
        break;
    default: {
        const extras_info built = MorvTalkUtil::ConferenceExtras(QString::fromUtf8(body));
        MorvTalkUtil::ConferenceUrlFor(built, QStringLiteral("me@morv.example"));
        break;
    }
    }
    return 0;
}
