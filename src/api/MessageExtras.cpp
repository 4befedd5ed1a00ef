// Reading the "extras" of a chat message: the buttons and input area of bot
// and answer messages, in their two versions. Every rule is written once, as
// a template over the two forms of an object (JsonObjectMembers over a parsed
// object, JsonMembers over the reply's text), so both forms read alike.

#include "api/JsonMembers.h"
#include "api/JsonObjectMembers.h"
#include "api/JsonTree.h"
#include "api/MessageReaders.h"
#include "api/ReplyObjects.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "common/ScopeTimer.h"

namespace {

// The cap holds for each list on its own, not for a message's buttons together.
constexpr int kMaxButtons = 30;

bool isButtonType(const QString& type)
{
    return type == QLatin1String("text") || type == QLatin1String("url");
}

// Appends to out, keeping what it already holds. In the callback true moves on to the next button,
// also after one was passed over, and false ends the walk.
template<class Members>
void readV1Buttons(const Members& object, const char* key, int version, QVector<extra_button_info>& out)
{
    object.EachObject(key, [&](const Members& o) {
        // A list never grows past the cap, also when an earlier version filled it.
        if (out.size() >= kMaxButtons)
            return false;
        extra_button_info button;
        button.version = version;
        button.button_text = o.Text("text");
        if (button.button_text.isEmpty())
            return true;
        button.type = o.Text("type");
        if (!isButtonType(button.type))
            return true;
        button.url = o.Text("url");
        // This version reads no separate response text, so the label doubles as the answer.
        button.response_text = button.button_text;
        out.append(button);
        return out.size() < kMaxButtons;
    });
}

template<class Members>
void readV2Buttons(const Members& object, const char* key, int version, QVector<extra_button_info>& out)
{
    object.EachObject(key, [&](const Members& o) {
        if (out.size() >= kMaxButtons)
            return false;
        extra_button_info button;
        button.version = version;
        button.id = o.Text("id");
        button.type = o.Text("type");
        if (!isButtonType(button.type))
            return true;
        button.button_text = o.Text("button_text");
        if (button.button_text.isEmpty())
            return true;
        button.response_text = o.Text("response_text");
        button.url = o.Text("url");
        // A button needs something to do: one labelled "Yes" with neither a response text nor a
        // url is dropped, and the label is not used in its place as in version 1.
        if (button.response_text.isEmpty() && button.url.isEmpty())
            return true;
        out.append(button);
        return out.size() < kMaxButtons;
    });
}

template<class Members> void readV1(const Members& object, extras_info* extras)
{
    // Version and type are set before the type is checked, so an element of another type still
    // counts as read, and readListElement then passes over later version-1 elements.
    extras->version = 1;
    extras->type = object.Text("type");
    if (extras->type != QLatin1String("answer"))
        return;
    readV1Buttons(object, "msg_buttons", extras->version, extras->msgButtons);
    readV1Buttons(object, "input_buttons", extras->version, extras->inputButtons);
}

template<class Members> void readV2(const Members& object, extras_info* extras)
{
    extras->version = 2;
    extras->type = object.Text("type");
    if (extras->type != QLatin1String("bot"))
        return;
    readV2Buttons(object, "scroll_buttons", extras->version, extras->scroll_buttons);
    readV2Buttons(object, "message_buttons", extras->version, extras->msgButtons);
    // The scroll and message buttons are already stored here, so an absent or empty "bottom" costs
    // only the input area.
    const Members bottom = object.Object("bottom");
    if (bottom.IsEmpty())
        return;
    // One type picks one kind of input area: a calendar, a text field or buttons. Any other type
    // sets none of them.
    const QString type = bottom.Text("type");
    if (type == QLatin1String("calendar")) {
        extras->calendar = true;
        extras->range = bottom.StrictBool("range", false);
        extras->id = bottom.Text("id");
    } else if (type == QLatin1String("text")) {
        extras->textInput = true;
        extras->id = bottom.Text("id");
    } else if (type == QLatin1String("button")) {
        readV2Buttons(bottom, "buttons", extras->version, extras->inputButtons);
    }
}

// The object form of "extras": the key "2", else the key "1", when present and not null.
template<class Members> bool readKeyedForm(const Members& object, extras_info* extras)
{
    // "2" wins outright: with both keys present "1" is never read, even when "2" yields no
    // buttons.
    if (object.Holds("2")) {
        readV2(object.Object("2"), extras);
        return true;
    }
    if (object.Holds("1")) {
        readV1(object.Object("1"), extras);
        return true;
    }
    return false;
}

// One element of the array form; false once a version-2 element ends the walk.
template<class Members> bool readListElement(const Members& element, extras_info* extras)
{
    // For version 1 followed by version 2 both are read, the second adding to the lists of the
    // first and overwriting version and type. For version 2 followed by version 1 only the first
    // is read, and of two version-1 elements the second is ignored.
    const int version = element.StrictInt("version");
    if (version == 2) {
        readV2(element, extras);
        return false;
    }
    if (version == 1 && extras->version < 1)
        readV1(element, extras);
    return true;
}

} // namespace

void Zentroapi::ParseMessageExtras(const QJsonObject& message, extras_info* extras)
{
    ScopeTimer timer(QStringLiteral("Zentroapi::ParseMessageExtras"), 1000);
    if (!extras)
        return;
    const QJsonValue value = message.value(QLatin1String("extras"));
    // "extras" may be an object or an array, and the conversion to the wrong one gives an empty
    // result. An array therefore falls through readKeyedForm to the loop, and an object without a
    // known key leaves the loop nothing to walk.
    const QJsonObject object = value.toObject();
    // The text is kept for the object form only, and also when no known version is found in it.
    if (!object.isEmpty())
        extras->json = IndentedJsonText(object);
    if (readKeyedForm(JsonObjectMembers(object), extras))
        return;
    for (const QJsonValue& element : value.toArray()) {
        if (!readListElement(JsonObjectMembers(element.toObject()), extras))
            break;
    }
}

void Zentroapi::ParseMessageExtraV1(const QJsonObject& object, extras_info* extras)
{
    ScopeTimer timer(QStringLiteral("Zentroapi::ParseMessageExtraV1"), 1000);
    // extras is written to at once and must not be null; ParseMessageExtras is the entry that
    // accepts null.
    readV1(JsonObjectMembers(object), extras);
}

void Zentroapi::ParseMessageExtraV2(const QJsonObject& object, extras_info* extras)
{
    ScopeTimer timer(QStringLiteral("Zentroapi::ParseMessageExtraV2"), 1000);
    readV2(JsonObjectMembers(object), extras);
}

void MessageReaders::ScanExtras(JsonScanner& s, extras_info& extras)
{
    if (s.Peek() == JsonScanner::Type::Array) {
        s.EnterArray();
        bool more = true;
        // The loop runs to the array's end even when more is false, since leaving early would
        // strand the scanner inside the array; NextElement skips each element left unread.
        while (s.NextElement()) {
            // The walk ends at a version-2 element; the rest is skipped.
            if (more) {
                const JsonTree element(s);
                more = readListElement(element.Root(), &extras);
            }
        }
        return;
    }
    // A value of any type is read into the tree, so the scanner moves past it even when it is a
    // string or null. The members refer back to tree, which has to stay alive until readKeyedForm
    // returns.
    const JsonTree tree(s);
    const JsonMembers object = tree.Root();
    if (!object.IsEmpty())
        extras.json = IndentedJsonText(object);
    readKeyedForm(object, &extras);
}
