#pragma once

#include "api/records/feed_records.h"

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVector>

#include <memory>

class QTextDocument;

// The HTML backup file of a post or a note, built through one cursor from
// the start: bold header lines, section lines, the contents (plain with
// links and coloured names, or the service's markup), attachment lines.
// The service's text never runs or loads anything: the document loads no
// resource while it is built, and before it is written every link but
// http, https and mailto becomes plain text and every picture or other
// outside reference goes. Texts come translated by the caller.
class BackupDocument
{
public:
    BackupDocument();
    ~BackupDocument();
    Q_DISABLE_COPY(BackupDocument)

    // HeaderLineText and a line break, bold.
    void AddHeaderLine(const QString& label, const QString& value);
    // A header line of a backup file, a label and its value, as the
    // language writes them ("%0 : %1", context BackupDocument).
    static QString HeaderLineText(const QString& label, const QString& value);
    // An empty line, the label between twenty hyphens each side, bold.
    void AddSection(const QString& label);
    // Plain text, its line breaks kept; links made of its web addresses.
    void AddPlainContents(const QString& text);
    // The service's markup as rich text, through the gate of outside HTML
    // first (see CleanOutsideHtml), as the windows show it. GUI thread.
    void AddHtmlContents(const QString& html);
    // A line in the plain format.
    void AddPlainLine(const QString& text);
    // Text taken literally in a document of its own, with links and names,
    // then joined as rich text: a reply's contents.
    void AddLiteralBlock(const QString& text, const QString& tagUsers);
    void AddText(const QString& text);
    // Mentions and post tags rendered over the whole document so far.
    void ApplyTagFormats(const QString& tagUsers);

    // The document as UTF-8 HTML, made safe first.
    QByteArray ToHtml();
    QTextDocument* Document() const;

    // "name (1.50KB)", or "name (Deleted file)" for an attachment whose
    // owner is gone; deletedText is the translated " (Deleted file)".
    static QString AttachmentText(const file_info& file, const QString& deletedText);
    // Every link but http, https and mailto made plain text, every picture
    // and background reference removed (of blocks, text, frames, tables and
    // their cells), and the spacing, padding and borders of frames, tables
    // and cells kept to at most 100 pixels.
    static void MakeSafe(QTextDocument* document);
    static void ApplyTagFormats(QTextDocument* document, const QString& tagUsers);

private:
    std::unique_ptr<QTextDocument> document_;
    QTextCursor cursor_;
    QTextCharFormat plain_;
    QTextCharFormat bold_;
};
