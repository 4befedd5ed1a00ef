#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

class QWidget;

// What the open editors held when the program signed the user out by itself
// (the service out of reach, the session refused or ended by the service):
// one entry per editor, its kind, what it was opened on and its texts, kept
// in a file of the account's own (0600) until the next sign-in of that
// account opens the editors again with their texts. A sign-out the user
// asked for asks each editor instead and keeps nothing here.
//
// The file is read as outside input: an entry that is not one of ours is
// left out with an error, the rest still opens, and a file that cannot be
// read at all is set aside as "<file>.damaged", never thrown away.
// GUI thread only.
class KeptDrafts
{
public:
    // Opens an editor of the kind on its context and shows it; null when it
    // cannot be opened now (its entry is then kept for a later sign-in). An
    // editor opened over another (a vote over the note it goes with) is given
    // that editor opened again, or null and the kind the other was of.
    using Opener
        = std::function<QWidget*(const QJsonObject& context, QWidget* owner, const QString& ownerKind)>;
    static void SetOpener(const QString& kind, Opener opener);
    // An editor over a stored item opens once the item has come from the
    // service: the opener calls done with it, or with null when it cannot be
    // opened (the item gone, its load failed).
    using Done = std::function<void(QWidget* editor)>;
    using LaterOpener = std::function<void(const QJsonObject& context, Done done)>;
    static void SetLaterOpener(const QString& kind, LaterOpener opener);

    // An entry for each open editor that names its kind and holds typed text.
    static QJsonArray Collect();

    // The entries of a file's bytes; error (when given) says what could not
    // be read. Bounded: a file past kMaxBytes is not read at all.
    static QJsonArray Parse(const QByteArray& data, QString* error);
    static QByteArray Serialise(const QJsonArray& drafts);

    // The entries of both lists, the second's owners named anew by their
    // place after the first.
    static QJsonArray Joined(const QJsonArray& first, const QJsonArray& second);
    // Adds the entries to the file (made 0600); false when it cannot be written.
    static bool Append(const QString& path, const QJsonArray& drafts);
    // The file's entries, taken out of it (the file goes). A file that cannot
    // be read is set aside and its error given; nothing of it is lost.
    static QJsonArray Take(const QString& path, QString* error);

    // Opens each entry's editor with its texts; the entries that could not be
    // opened are given back, and those of a later opener that then fails go
    // to leftLater (without it, they are dropped).
    static QJsonArray Reopen(const QJsonArray& drafts, int* opened = nullptr,
                             std::function<void(const QJsonArray&)> leftLater = nullptr);

    static constexpr int kMaxBytes = 16 * 1024 * 1024;
    static constexpr int kMaxEntries = 200;
    static constexpr int kMaxTexts = 32;
};
