#pragma once

#include "TestReply.h"
#include "TestRequest.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

class TestService;

// The customer directory web service of the Kessatalk edition, written from
// the protocol as a second reading: SOAP requests read with Qt Xml, data
// sets answered in SOAP 1.2 (or 1.1) envelopes, faults and odd answers on
// request. Safe to use from the service's thread.
class KessatalkDirectory
{
public:
    using Row = QMap<QString, QString>; // column element name to text

    enum Mode {
        Normal,
        Fault12, // a SOAP 1.2 fault
        Fault11, // a SOAP 1.1 fault in a 1.1 envelope
        MustUnderstand, // a header block for this receiver it must understand
        OtherRoleHeader, // a must-understand block for another role: skipped
        Silent, // the request is never answered
        NoResult, // a response element without its result
        SchemaOnly, // a result without its data element
        DataFirst, // the data element before the schema
        ExtraChildren, // unknown elements around the result, a second result, one after the data
        Envelope11, // the normal answer in a SOAP 1.1 envelope
        RawBody // rawBody as the body of a 1.2 envelope
    };

    explicit KessatalkDirectory(const QString& ns = QString());

    void SetRows(const QList<Row>& rows);
    void SetMode(Mode mode);
    void SetRawBody(const QByteArray& body);
    // Rows under "Table1" instead of "Table" from this index on (both are rows).
    void SetTable1From(int index);
    QString Namespace() const { return ns_; }

    // POST of the endpoint's path answers from here.
    void Install(TestService& service, const QString& path = QStringLiteral("/service/zentro.asmx"));
    TestReply Answer(const TestRequest& request);

    // The demo organisation's directory (the names of the demo seed).
    static QList<Row> DemoRows();

    // What the last request asked: the operation's local name and its children.
    QString LastOperation() const;
    QMap<QString, QString> LastChildren() const;

    static const char* const kSoap12;
    static const char* const kSoap11;

private:
    QByteArray DataSet(const QString& operation, const QList<Row>& rows) const;

    QString ns_;
    mutable QMutex mutex_;
    QList<Row> rows_;
    Mode mode_ = Normal;
    QByteArray rawBody_;
    int table1From_ = -1;
    QString lastOperation_;
    QMap<QString, QString> lastChildren_;
};
