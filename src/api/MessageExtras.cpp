// Reading the "extras" of a chat message: the buttons and input area of bot
// and answer messages, in their two versions.

#include "api/JsonValues.h"
#include "api/ReplyObjects.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "common/ScopeTimer.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr int kMaxButtons = 30;

bool isButtonType(const QString& type)
{
    return type == QLatin1String("text") || type == QLatin1String("url");
}

void readV1Buttons(const QJsonArray& list, int version, QVector<extra_button_info>& out)
{
    for (const QJsonValue& v : list) {
        // A list never grows past the cap, also when an earlier version filled it.
        if (out.size() >= kMaxButtons)
            break;
        const QJsonObject o = v.toObject();
        extra_button_info button;
        button.version = version;
        button.button_text = o.value(QLatin1String("text")).toString();
        if (button.button_text.isEmpty())
            continue;
        button.type = o.value(QLatin1String("type")).toString();
        if (!isButtonType(button.type))
            continue;
        button.url = o.value(QLatin1String("url")).toString();
        button.response_text = button.button_text;
        out.append(button);
        if (out.size() >= kMaxButtons)
            break;
    }
}

void readV2Buttons(const QJsonArray& list, int version, QVector<extra_button_info>& out)
{
    for (const QJsonValue& v : list) {
        if (out.size() >= kMaxButtons)
            break;
        const QJsonObject o = v.toObject();
        extra_button_info button;
        button.version = version;
        button.id = o.value(QLatin1String("id")).toString();
        button.type = o.value(QLatin1String("type")).toString();
        if (!isButtonType(button.type))
            continue;
        button.button_text = o.value(QLatin1String("button_text")).toString();
        if (button.button_text.isEmpty())
            continue;
        button.response_text = o.value(QLatin1String("response_text")).toString();
        button.url = o.value(QLatin1String("url")).toString();
        if (button.response_text.isEmpty() && button.url.isEmpty())
            continue;
        out.append(button);
        if (out.size() >= kMaxButtons)
            break;
    }
}

} // namespace

void Zentroapi::ParseMessageExtras(const QJsonObject& message, extras_info* extras)
{
    ScopeTimer timer(QStringLiteral("Zentroapi::ParseMessageExtras"), 1000);
    if (!extras)
        return;
    const QJsonValue value = message.value(QLatin1String("extras"));
    const QJsonObject object = value.toObject();
    if (!object.isEmpty())
        extras->json = IndentedJsonText(object);
    const QJsonValue two = object.value(QLatin1String("2"));
    if (!two.isUndefined() && !two.isNull()) {
        ParseMessageExtraV2(two.toObject(), extras);
        return;
    }
    const QJsonValue one = object.value(QLatin1String("1"));
    if (!one.isUndefined() && !one.isNull()) {
        ParseMessageExtraV1(one.toObject(), extras);
        return;
    }
    for (const QJsonValue& element : value.toArray()) {
        const QJsonObject o = element.toObject();
        const int version = o.value(QLatin1String("version")).toInt();
        if (version == 2) {
            ParseMessageExtraV2(o, extras);
            break;
        }
        if (version == 1 && extras->version < 1)
            ParseMessageExtraV1(o, extras);
    }
}

void Zentroapi::ParseMessageExtraV1(const QJsonObject& object, extras_info* extras)
{
    ScopeTimer timer(QStringLiteral("Zentroapi::ParseMessageExtraV1"), 1000);
    extras->version = 1;
    extras->type = object.value(QLatin1String("type")).toString();
    if (extras->type != QLatin1String("answer"))
        return;
    readV1Buttons(object.value(QLatin1String("msg_buttons")).toArray(), extras->version, extras->msgButtons);
    readV1Buttons(object.value(QLatin1String("input_buttons")).toArray(), extras->version,
                  extras->inputButtons);
}

void Zentroapi::ParseMessageExtraV2(const QJsonObject& object, extras_info* extras)
{
    ScopeTimer timer(QStringLiteral("Zentroapi::ParseMessageExtraV2"), 1000);
    extras->version = 2;
    extras->type = object.value(QLatin1String("type")).toString();
    if (extras->type != QLatin1String("bot"))
        return;
    readV2Buttons(object.value(QLatin1String("scroll_buttons")).toArray(), extras->version,
                  extras->scroll_buttons);
    readV2Buttons(object.value(QLatin1String("message_buttons")).toArray(), extras->version,
                  extras->msgButtons);
    const QJsonObject bottom = object.value(QLatin1String("bottom")).toObject();
    if (bottom.isEmpty())
        return;
    const QString type = bottom.value(QLatin1String("type")).toString();
    if (type == QLatin1String("calendar")) {
        extras->calendar = true;
        extras->range = bottom.value(QLatin1String("range")).toBool();
        extras->id = bottom.value(QLatin1String("id")).toString();
    } else if (type == QLatin1String("text")) {
        extras->textInput = true;
        extras->id = bottom.value(QLatin1String("id")).toString();
    } else if (type == QLatin1String("button")) {
        readV2Buttons(bottom.value(QLatin1String("buttons")).toArray(), extras->version,
                      extras->inputButtons);
    }
}
