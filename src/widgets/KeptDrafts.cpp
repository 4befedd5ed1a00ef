/*
 * Carries unsent text over a sign-out: Collect gathers it from the open editors, Append writes it
 * to a file as JSON, Take reads that file and uses it up, and Reopen opens editors again and fills
 * them. Which editor belongs to a kind comes from two tables that SetOpener and SetLaterOpener
 * fill, so kinds must be registered before Reopen. An entry may name its owner by position in the
 * same array, which is why Joined shifts that number and Reopen removes it from entries it hands
 * back.
 */
#include "widgets/KeptDrafts.h"

#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "widgets/DraftGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QSaveFile>
#include <QWidget>

#include <memory>

namespace {

QHash<QString, KeptDrafts::Opener>& openers()
{
    static QHash<QString, KeptDrafts::Opener> table;
    return table;
}

QHash<QString, KeptDrafts::LaterOpener>& laterOpeners()
{
    static QHash<QString, KeptDrafts::LaterOpener> table;
    return table;
}

// These names are the keys in the saved file, so changing kind, texts or drafts makes files saved
// earlier unreadable.
const QString kKind = QStringLiteral("kind");
const QString kContext = QStringLiteral("context");
const QString kTexts = QStringLiteral("texts");
const QString kDrafts = QStringLiteral("drafts");
const QString kOwner = QStringLiteral("owner");
const QString kOwnerKind = QStringLiteral("ownerKind");

QString readError()
{
    return QCoreApplication::translate("KeptDrafts",
                                       "Part of what you were writing before the sign-out could not be "
                                       "read back.");
}

// One entry as ours are written: a short kind, a context of numbers and
// texts, and a list of texts. Null when it is not one.
QJsonObject checkedEntry(const QJsonValue& value)
{
    if (!value.isObject())
        return {};
    const QJsonObject entry = value.toObject();
    const QString kind = entry.value(kKind).toString();
    if (kind.isEmpty() || kind.size() > 64 || !entry.value(kTexts).isArray())
        return {};
    const QJsonArray texts = entry.value(kTexts).toArray();
    if (texts.size() > KeptDrafts::kMaxTexts)
        return {};
    for (const QJsonValue& text : texts) {
        if (!text.isString())
            return {};
    }
    const QJsonValue contextValue = entry.value(kContext);
    if (!contextValue.isUndefined() && !contextValue.isObject())
        return {};
    const QJsonObject context = contextValue.toObject();
    if (context.size() > 16)
        return {};
    for (auto it = context.constBegin(); it != context.constEnd(); ++it) {
        if (!it.value().isDouble() && !it.value().isString())
            return {};
    }
    QJsonObject checked { { kKind, kind }, { kContext, context }, { kTexts, texts } };
    const QJsonValue owner = entry.value(kOwner);
    // An absent owner is fine, while one that is negative, not a number, or at the entry limit or
    // above rejects the whole entry.
    if (owner.isDouble() && owner.toDouble() >= 0 && owner.toDouble() < KeptDrafts::kMaxEntries)
        checked.insert(kOwner, owner.toInt());
    else if (!owner.isUndefined())
        return {};
    const QString ownerKind = entry.value(kOwnerKind).toString();
    if (ownerKind.size() > 64)
        return {};
    if (!ownerKind.isEmpty())
        checked.insert(kOwnerKind, ownerKind);
    return checked;
}

} // namespace

void KeptDrafts::SetOpener(const QString& kind, Opener opener)
{
    openers().insert(kind, std::move(opener));
}

void KeptDrafts::SetLaterOpener(const QString& kind, LaterOpener opener)
{
    laterOpeners().insert(kind, std::move(opener));
}

// Skips guards that are released, have no kind or hold nothing typed, and those whose texts are
// all blank. Blank texts beside a filled one stay, so each text keeps its place in the list
// FillKeptTexts gets back.
QJsonArray KeptDrafts::Collect()
{
    QJsonArray drafts;
    QList<const QWidget*> windows;
    for (DraftGuard* guard : DraftGuard::OpenGuards()) {
        if (guard->Released() || guard->KeptKind().isEmpty() || !guard->HoldsTyped())
            continue;
        const QStringList texts = guard->KeptTexts();
        bool any = false;
        for (const QString& text : texts)
            any = any || !text.trimmed().isEmpty();
        if (!any)
            continue;
        QJsonObject entry { { kKind, guard->KeptKind() },
                            { kContext, guard->KeptContext() },
                            { kTexts, QJsonArray::fromStringList(texts) } };
        // The editor it was opened over, kept before it when it held text.
        QWidget* parent = guard->Window()->parentWidget();
        const QWidget* owner = parent ? parent->window() : nullptr;
        // windows and drafts grow together, so a window's place is also its entry's place. With
        // one editor kept as entry 0 and a second opened over it, the second gets owner 0. An
        // owner not kept so far gives -1, and at most its kind is noted.
        const int ownerIndex = owner ? windows.indexOf(owner) : -1;
        if (ownerIndex >= 0)
            entry.insert(kOwner, ownerIndex);
        if (DraftGuard* ownerGuard = owner ? DraftGuard::Of(owner) : nullptr)
            entry.insert(kOwnerKind, ownerGuard->KeptKind());
        windows << guard->Window();
        drafts.append(entry);
    }
    WriteTraceLog(1, QStringLiteral("KeptDrafts::Collect"), "[drafts:%d]", int(drafts.size()));
    return drafts;
}

// Returns the entries that pass and still sets error when others were skipped, so a caller can get
// both drafts and an error. Without trouble error is left untouched; it may be null.
QJsonArray KeptDrafts::Parse(const QByteArray& data, QString* error)
{
    QJsonArray drafts;
    if (data.size() > kMaxBytes) {
        if (error)
            *error = readError();
        return drafts;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()
        || !document.object().value(kDrafts).isArray()) {
        if (error)
            *error = readError();
        return drafts;
    }
    const QJsonArray entries = document.object().value(kDrafts).toArray();
    bool skipped = entries.size() > kMaxEntries;
    for (int i = 0; i < entries.size() && i < kMaxEntries; ++i) {
        const QJsonObject entry = checkedEntry(entries.at(i));
        if (entry.isEmpty())
            skipped = true;
        else
            drafts.append(entry);
    }
    if (skipped && error)
        *error = readError();
    return drafts;
}

QByteArray KeptDrafts::Serialise(const QJsonArray& drafts)
{
    return QJsonDocument(QJsonObject { { kDrafts, drafts } }).toJson(QJsonDocument::Compact);
}

QJsonArray KeptDrafts::Joined(const QJsonArray& first, const QJsonArray& second)
{
    QJsonArray all = first;
    for (const QJsonValue& draft : second) {
        QJsonObject entry = draft.toObject();
        // Owners count from the start of their own array, so they move by the length of first:
        // owner 0 behind three earlier entries becomes 3.
        if (entry.contains(kOwner))
            entry.insert(kOwner, entry.value(kOwner).toInt() + first.size());
        all.append(entry);
    }
    return all;
}

bool KeptDrafts::Append(const QString& path, const QJsonArray& drafts)
{
    if (drafts.isEmpty())
        return true;
    QString error;
    const QJsonArray all = Joined(Take(path, &error), drafts);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The chain stops at the first failure. Permissions are narrowed to the owner before text is
    // written, and QSaveFile puts the file at the path only at commit, so a partly written one
    // does not appear there.
    const bool written = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(Serialise(all)) >= 0 && file.commit();
    WriteTraceLog(1, QStringLiteral("KeptDrafts::Append"), "[drafts:%d, written:%d]", int(all.size()),
                  int(written));
    return written;
}

// Reading uses the file up: it is removed, or moved aside when any of it was unreadable. A missing
// file is not an error, and one that cannot be opened stays where it is.
QJsonArray KeptDrafts::Take(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = readError();
        return {};
    }
    QString parseError;
    // Reads at most one byte over the limit: should the file grow after the size test, Parse still
    // sees that it is too big.
    const QJsonArray drafts
        = file.size() > kMaxBytes ? QJsonArray() : Parse(file.read(kMaxBytes + 1), &parseError);
    if (file.size() > kMaxBytes)
        parseError = readError();
    file.close();
    if (!parseError.isEmpty()) {
        // What could not be read stays on disk beside the account's files.
        const QString aside = path + QStringLiteral(".damaged");
        // QFile::rename does not overwrite, so an earlier set-aside file has to go first.
        QFile::remove(aside);
        QFile::rename(path, aside);
        WriteTraceLog(1, QStringLiteral("KeptDrafts::Take"), "[unreadable, set aside, read:%d]",
                      int(drafts.size()));
        if (error)
            *error = parseError + QLatin1Char(' ')
                + QCoreApplication::translate("KeptDrafts", "What the file held is kept in %1.")
                      .arg(QDir::toNativeSeparators(aside));
    } else {
        QFile::remove(path);
    }
    return drafts;
}

// Entries of a later kind are handed over and answered through the callback; the others open at
// once. opened counts both, though a later one may still fail and then comes back through
// leftLater, not in the result. Entries that fail checkedEntry are neither counted nor returned.
QJsonArray KeptDrafts::Reopen(const QJsonArray& drafts, int* opened,
                              std::function<void(const QJsonArray&)> leftLater)
{
    QJsonArray left;
    int count = 0;
    QList<QPointer<QWidget>> windows;
    for (const QJsonValue& value : drafts) {
        const QJsonObject entry = checkedEntry(value);
        // One slot for each entry, added before anything can skip it, so slots and entries keep
        // the same positions. A later entry's slot stays null, so drafts over it open without an
        // owner window.
        windows << nullptr;
        if (entry.isEmpty())
            continue;
        QStringList texts;
        for (const QJsonValue& text : entry.value(kTexts).toArray())
            texts << text.toString();
        const LaterOpener later = laterOpeners().value(entry.value(kKind).toString());
        if (later) {
            QJsonObject kept = entry;
            kept.remove(kOwner);
            // Copies of the callback share this flag, so only the first answer counts and the text
            // is not filled in or handed back twice.
            auto answered = std::make_shared<bool>(false);
            later(entry.value(kContext).toObject(), [kept, texts, leftLater, answered](QWidget* window) {
                if (*answered)
                    return;
                *answered = true;
                DraftGuard* guard = window ? DraftGuard::Of(window) : nullptr;
                WriteTraceLog(1, QStringLiteral("KeptDrafts::Reopen"), "[later:%ls, opened:%d]",
                              qUtf16Printable(kept.value(kKind).toString()), int(guard != nullptr));
                if (guard) {
                    guard->FillKeptTexts(texts);
                    // It opens once its item has come, after the main window
                    // took the front: the text the user gets back is in front.
                    BringWindowToFront(window->window(), true);
                } else if (leftLater)
                    leftLater(QJsonArray { kept });
            });
            ++count;
            continue;
        }
        const int ownerIndex = entry.value(kOwner).toInt(-1);
        // Only earlier entries can be owners, as the last slot is the entry's own. At the third
        // entry windows has 3 slots, so 0 and 1 are looked up and 2 gives null, as does a window
        // destroyed meanwhile.
        QWidget* owner
            = ownerIndex >= 0 && ownerIndex < windows.size() - 1 ? windows.at(ownerIndex) : nullptr;
        const Opener opener = openers().value(entry.value(kKind).toString());
        QWidget* window = opener
            ? opener(entry.value(kContext).toObject(), owner, entry.value(kOwnerKind).toString())
            : nullptr;
        windows.last() = window;
        DraftGuard* guard = window ? DraftGuard::Of(window) : nullptr;
        // An unknown kind, an opener that gives no window and a window without a guard all end
        // here, and the draft goes back to the caller.
        if (!guard) {
            QJsonObject kept = entry;
            kept.remove(kOwner);
            left.append(kept);
            continue;
        }
        guard->FillKeptTexts(texts);
        ++count;
    }
    WriteTraceLog(1, QStringLiteral("KeptDrafts::Reopen"), "[opened:%d, left:%d]", count, int(left.size()));
    if (opened)
        *opened = count;
    return left;
}
