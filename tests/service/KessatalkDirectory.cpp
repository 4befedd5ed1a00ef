#include "KessatalkDirectory.h"

#include "TestService.h"

#include <QDomDocument>
#include <QMutexLocker>

const char* const KessatalkDirectory::kSoap12 = "http://www.w3.org/2003/05/soap-envelope";
const char* const KessatalkDirectory::kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";

namespace {

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QByteArray envelope(const char* envNs, const QByteArray& header, const QByteArray& body)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                     "<soap:Envelope xmlns:soap=\"";
    out += envNs;
    out += "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">";
    if (!header.isEmpty())
        out += "<soap:Header>" + header + "</soap:Header>";
    out += "<soap:Body>" + body + "</soap:Body></soap:Envelope>";
    return out;
}

TestReply soapReply(const QByteArray& bytes, bool soap11, int status = 200)
{
    return TestReply::raw(bytes, status,
                          soap11 ? "text/xml; charset=utf-8" : "application/soap+xml; charset=utf-8");
}

} // namespace

KessatalkDirectory::KessatalkDirectory(const QString& ns)
    : ns_(ns.isEmpty() ? QStringLiteral("http://directory.kessatalk.example/") : ns)
{
}

void KessatalkDirectory::SetRows(const QList<Row>& rows)
{
    QMutexLocker lock(&mutex_);
    rows_ = rows;
}

void KessatalkDirectory::SetMode(Mode mode)
{
    QMutexLocker lock(&mutex_);
    mode_ = mode;
}

void KessatalkDirectory::SetRawBody(const QByteArray& body)
{
    QMutexLocker lock(&mutex_);
    rawBody_ = body;
}

void KessatalkDirectory::SetTable1From(int index)
{
    QMutexLocker lock(&mutex_);
    table1From_ = index;
}

QString KessatalkDirectory::LastOperation() const
{
    QMutexLocker lock(&mutex_);
    return lastOperation_;
}

QMap<QString, QString> KessatalkDirectory::LastChildren() const
{
    QMutexLocker lock(&mutex_);
    return lastChildren_;
}

void KessatalkDirectory::Install(TestService& service, const QString& path)
{
    service.route("POST", path, [this](const TestRequest& request) { return Answer(request); });
}

QByteArray KessatalkDirectory::DataSet(const QString& operation, const QList<Row>& rows) const
{
    QByteArray data = "<NewDataSet xmlns=\"\">";
    for (int i = 0; i < rows.size(); ++i) {
        const QByteArray tag = table1From_ >= 0 && i >= table1From_ ? "Table1" : "Table";
        data += "<" + tag + " diffgr:id=\"" + tag + QByteArray::number(i + 1)
            + "\" xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\">";
        for (auto it = rows[i].constBegin(); it != rows[i].constEnd(); ++it)
            data += "<" + it.key().toUtf8() + ">" + escaped(it.value()).toUtf8() + "</" + it.key().toUtf8() + ">";
        data += "</" + tag + ">";
    }
    data += "</NewDataSet>";
    const QByteArray schema = "<xs:schema id=\"NewDataSet\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                              "<xs:element name=\"NewDataSet\"/></xs:schema>";
    const QByteArray result = operation.toUtf8() + "Result";
    const QByteArray open = "<" + operation.toUtf8() + "Response xmlns=\"" + ns_.toUtf8() + "\">";
    const QByteArray close = "</" + operation.toUtf8() + "Response>";
    switch (mode_) {
    case NoResult:
        return open + close;
    case SchemaOnly:
        return open + "<" + result + ">" + schema + "</" + result + ">" + close;
    case DataFirst:
        return open + "<" + result + ">" + data + schema + "</" + result + ">" + close;
    case ExtraChildren:
        // Unknown elements around the result, and after the data element in it.
        return open + "<Unknown><Deep>1</Deep></Unknown><" + result + ">" + schema + data
            + "<After>x</After></" + result + "><" + result + ">second</" + result + "><Later/>" + close;
    default:
        return open + "<" + result + ">" + schema + data + "</" + result + ">" + close;
    }
}

TestReply KessatalkDirectory::Answer(const TestRequest& request)
{
    QDomDocument document;
    if (!document.setContent(request.body, true))
        return soapReply(envelope(kSoap12, {}, "<soap:Fault><soap:Code><soap:Value>soap:Sender</soap:Value>"
                                                 "</soap:Code><soap:Reason><soap:Text xml:lang=\"en\">"
                                                 "Bad XML</soap:Text></soap:Reason></soap:Fault>"),
                         false, 400);
    const QDomElement env = document.documentElement();
    const QDomElement body = env.firstChildElement();
    QDomElement op = body.firstChildElement();
    QMap<QString, QString> children;
    for (QDomElement child = op.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.insert(child.localName(), child.text());

    QMutexLocker lock(&mutex_);
    lastOperation_ = op.namespaceURI() == ns_ ? op.localName() : QString();
    lastChildren_ = children;
    const bool ok = env.namespaceURI() == QLatin1String(kSoap12) && env.localName() == QLatin1String("Envelope")
        && body.localName() == QLatin1String("Body") && !lastOperation_.isEmpty();
    switch (mode_) {
    case Silent:
        return TestReply::never();
    case Fault12:
        return soapReply(envelope(kSoap12, {},
                                  "<soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code>"
                                  "<soap:Reason><soap:Text xml:lang=\"en\">Directory unavailable</soap:Text>"
                                  "</soap:Reason><soap:Detail><info>down</info></soap:Detail></soap:Fault>"),
                         false, 500);
    case Fault11:
        return soapReply(envelope(kSoap11, {},
                                  "<soap:Fault><faultcode>soap:Server</faultcode>"
                                  "<faultstring>Directory unavailable</faultstring></soap:Fault>"),
                         true, 500);
    case RawBody:
        return soapReply(envelope(kSoap12, {}, rawBody_), false);
    default:
        break;
    }
    if (!ok)
        return soapReply(envelope(kSoap12, {}, "<soap:Fault><soap:Code><soap:Value>soap:Sender</soap:Value>"
                                                 "</soap:Code><soap:Reason><soap:Text xml:lang=\"en\">"
                                                 "Unknown operation</soap:Text></soap:Reason></soap:Fault>"),
                         false, 500);
    QList<Row> rows;
    if (lastOperation_ == QLatin1String("Get_ZENTRO_Member")) {
        const QString id = children.value(QStringLiteral("ID"));
        for (const Row& row : qAsConst(rows_)) {
            if (row.value(QStringLiteral("ID")).compare(id, Qt::CaseInsensitive) == 0)
                rows.append(row);
        }
    } else {
        rows = rows_;
    }
    const QByteArray data = DataSet(lastOperation_, rows);
    QByteArray header;
    if (mode_ == MustUnderstand)
        header = "<x:Session xmlns:x=\"urn:x\" soap:mustUnderstand=\"true\">1</x:Session>";
    else if (mode_ == OtherRoleHeader)
        header = "<x:Session xmlns:x=\"urn:x\" soap:mustUnderstand=\"true\" soap:role=\"urn:other\">1</x:Session>"
                 "<x:Plain xmlns:x=\"urn:x\">2</x:Plain>";
    if (mode_ == Envelope11)
        return soapReply(envelope(kSoap11, header, data), true);
    return soapReply(envelope(kSoap12, header, data), false);
}

QList<KessatalkDirectory::Row> KessatalkDirectory::DemoRows()
{
    // Bluefield Ltd's people by their sign-in accounts; the extensions
    // follow their desk phones. Ahmed Karim's extension is one the demo
    // telephone system cannot reach.
    struct Person
    {
        const char* account;
        const char* hotline;
        const char* mobile;
    };
    static const Person people[] = {
        { "demo@zentro.example", "4101", "010-0000-0000" },
        { "mina.park@bluefield.example", "4102", "010-2000-1002" },
        { "jonas.weber@bluefield.example", "4103", "010-2000-1003" },
        { "priya.natarajan@bluefield.example", "4104", "010-2000-1004" },
        { "lucas.moreau@bluefield.example", "4105", "010-2000-1005" },
        { "elena.rossi@bluefield.example", "4110", "010-2000-1010" },
        { "kenji.tanaka@bluefield.example", "4111", "010-2000-1011" },
        { "sofia.lindqvist@bluefield.example", "4112", "010-2000-1012" },
        { "daniel.kim@bluefield.example", "4115", "010-2000-1015" },
        { "ahmed.karim@bluefield.example", "4999", "010-2000-1027" },
    };
    QList<Row> rows;
    for (const Person& person : people) {
        Row r;
        r.insert(QStringLiteral("ID"), QString::fromUtf8(person.account));
        r.insert(QStringLiteral("내선"), QString::fromUtf8(person.hotline));
        r.insert(QStringLiteral("핸드폰"), QString::fromUtf8(person.mobile));
        r.insert(QStringLiteral("근무형태"), QStringLiteral("office"));
        rows.append(r);
    }
    Row& mina = rows[1];
    mina.insert(QStringLiteral("부재"), QStringLiteral("on annual leave until Friday"));
    mina.insert(QStringLiteral("인수인계자"), QStringLiteral("Jonas Weber"));
    mina.insert(QStringLiteral("인수인계자직위"), QStringLiteral("Director"));
    mina.insert(QStringLiteral("인수인계자내선"), QStringLiteral("4103"));
    return rows;
}
