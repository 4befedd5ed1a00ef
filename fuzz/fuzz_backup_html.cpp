// A post's, a reply's or a note's record through the backup document
// builder: whatever the contents, markup, tags and names hold, the written
// HTML has no link but to the web or mail, no resource reference and no
// event attribute. The input is the fields as UTF-8, separated by NUL
// bytes: name, plain contents, markup, tag list, a reply's contents.

#include "FuzzKit.h"
#include "backup/BackupDocument.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& tag)
{
    std::fprintf(stderr, "%s: %s\n", what, tag.toUtf8().constData());
    std::abort();
}

// Service text is escaped by the export: what stands between "<" and ">"
// is the export's own markup, where a reference or handler would act.
void check(const QByteArray& html)
{
    static const QRegularExpression tagPattern(QStringLiteral("<[^>]*>"));
    static const QRegularExpression handler(QStringLiteral("\\son[a-z]+\\s*="),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression styleUrl(QStringLiteral("style\\s*=\\s*\"[^\"]*url\\("),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    static const QRegularExpression allowed(QStringLiteral("^\\s*(https?|mailto):"),
                                            QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator tags = tagPattern.globalMatch(QString::fromUtf8(html));
    while (tags.hasNext()) {
        const QString tag = tags.next().captured(0);
        // Attribute values are data: what they hold acts only as the value.
        QString bare = tag;
        bare.remove(quoted);
        if (bare.contains(handler))
            fail("an event attribute", tag);
        if (bare.contains(QLatin1String("src="), Qt::CaseInsensitive)
            || bare.contains(QLatin1String("background="), Qt::CaseInsensitive)
            || styleUrl.match(tag).hasMatch())
            fail("a resource reference", tag);
        if (tag.startsWith(QLatin1String("<img"), Qt::CaseInsensitive)
            || tag.startsWith(QLatin1String("<script"), Qt::CaseInsensitive))
            fail("a picture or script", tag);
        QRegularExpressionMatchIterator links = href.globalMatch(tag);
        while (links.hasNext()) {
            if (!allowed.match(links.next().captured(1)).hasMatch())
                fail("a link to neither the web nor mail", tag);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The markup goes through the HTML gate, whose page needs the widgets.
    StartFuzzWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QStringList fields;
    for (const QByteArray& part : bytes.split('\0'))
        fields << QString::fromUtf8(part);
    while (fields.size() < 5)
        fields << QString();
    BackupDocument document;
    document.AddHeaderLine(QStringLiteral("Post author"), fields.at(0));
    document.AddSection(QStringLiteral("Contents"));
    document.AddPlainContents(fields.at(1));
    document.AddHtmlContents(fields.at(2));
    document.ApplyTagFormats(fields.at(3));
    document.AddSection(QStringLiteral("reply"));
    document.AddPlainLine(QStringLiteral("1. Name : ") + fields.at(0));
    document.AddLiteralBlock(QStringLiteral("1. Contents : ") + fields.at(4), fields.at(3));
    check(document.ToHtml());
    return 0;
}
