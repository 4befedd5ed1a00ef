// skingen: draws the program's skin images, icons, emoji, emoticons and
// sounds from resources/skin/manifest.tsv into the resources folder, and
// writes the resource list zentro.qrc from the same manifest.

#include "EmojiSet.h"
#include "GifAnimation.h"
#include "GlyphSet.h"
#include "IcoFile.h"
#include "SkinManifest.h"
#include "SkinPainter.h"
#include "ToneFile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextStream>

namespace {

// One stream for the whole run, created at the first call.
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// mkpath also succeeds when the folder is already there, so this can be called before each file.
bool ensureFolderFor(const QString& file)
{
    return QDir().mkpath(QFileInfo(file).absolutePath());
}

// "image/..." and "sound/..." of the program folder live in the resources folder too.
QString diskTarget(const QString& resources, const SkinEntry& e)
{
    return resources + QLatin1Char('/') + e.diskPath();
}

bool savePng(const QImage& image, const QString& path, QString* error)
{
    // For PNG, quality 0 asks for the strongest compression, not for a poorer picture. The folder
    // comes first, since save does not create it.
    if (!ensureFolderFor(path) || !image.save(path, "PNG", 0)) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// Chooses the format from the entry and the target's ending: icon, animation or, for everything
// else, PNG.
bool drawResource(const SkinPainter& painter, const SkinEntry& e, const QString& target, QString* error)
{
    ensureFolderFor(target);
    if (e.isIco()) {
        // Each size is painted anew and not scaled down from a larger one, so lines and text stay
        // sharp in the small ones.
        QVector<QImage> images;
        for (int side : e.iconSizes)
            images.append(painter.Draw(e, QSize(side, side)));
        return IcoFile::Write(target, images, error);
    }
    if (target.endsWith(QLatin1String(".gif"))) {
        QVector<QImage> frames;
        // Text that is no number gives 0 and is raised to 1, so an animation has at least one
        // frame. The spinner and splash scenes expect the frame numbers to run from 0 as they do
        // here.
        const int count = qMax(1, e.options.value(QStringLiteral("frames"), QStringLiteral("8")).toInt());
        for (int i = 0; i < count; ++i)
            frames.append(painter.Draw(e, QSize(), i));
        return GifAnimation::Write(target, frames, e.options.value(QStringLiteral("delay"), "100").toInt(),
                                   error);
    }
    return savePng(painter.Draw(e), target, error);
}

// One album folder per row of faces; "<n>" in the path numbers the albums
// from 1, "<nn>" the pictures of an album.
bool drawAlbum(const SkinPainter& painter, const SkinEntry& e, const QString& resources, QString* error)
{
    const QString pattern = diskTarget(resources, e);
    const bool numbered = pattern.contains(QLatin1String("<n>"));
    // Without "<n>" there is only one folder to fill, so just the first row of faces is drawn.
    const int albums = numbered ? e.glyphs.size() : 1;
    for (int album = 0; album < albums; ++album) {
        const QString albumPattern
            = QString(pattern).replace(QLatin1String("<n>"), QString::number(album + 1));
        // Empties the album first, so pictures of faces dropped from the manifest do not linger.
        // This deletes the whole folder with its subfolders, so nothing else may be kept there.
        // savePng creates it again.
        QDir(QFileInfo(albumPattern).absolutePath()).removeRecursively();
        const QStringList faces = e.glyphs.value(album);
        for (int i = 0; i < faces.size(); ++i) {
            // Replacing "<n>" earlier left "<nn>" alone, as the one does not occur within the
            // other. The first face of the first album thus gets 1 for the album and 01 for the
            // picture. Both replacements work on copies, since replace changes its string.
            const QString file
                = QString(albumPattern).replace(QLatin1String("<nn>"), QString::asprintf("%02d", i + 1));
            if (!savePng(painter.DrawAlbumPicture(e, album, i), file, error))
                return false;
        }
    }
    return true;
}

bool writeSound(const SkinEntry& e, const QString& resources, QString* error)
{
    // An entry without tones leaves this list empty, and ToneFile::Write then refuses it with an
    // error.
    QVector<int> tones;
    for (const QString& t :
         e.options.value(QStringLiteral("tones")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        tones.append(t.toInt());
    const QString target = diskTarget(resources, e);
    ensureFolderFor(target);
    const int duration = e.options.value(QStringLiteral("ms"), QStringLiteral("200")).toInt();
    const int rate = e.options.value(QStringLiteral("rate"), QStringLiteral("22050")).toInt();
    return ToneFile::Write(target, tones, duration, rate, error);
}

// Draws the emoji the font supports and writes emoji.dat to match. The test file and the font are
// loaded before old pictures are deleted, so a failure there leaves the previous set untouched.
bool writeEmoji(const SkinEntry& e, const QString& resources, const QString& testFile,
                const QString& fontFile, QString* error)
{
    const QVector<EmojiSet::Emoji> all = EmojiSet::ReadTestFile(testFile, error);
    if (all.isEmpty())
        return false;
    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A font that fails to load has no families, so this check covers a missing file as well.
    if (families.isEmpty()) {
        *error = QStringLiteral("cannot load the emoji font %1").arg(fontFile);
        return false;
    }
    QFont font(families.first());
    font.setPixelSize(109); // the font's bitmap strike; smaller sizes are scaled from it
    // Without this, Qt would fill in characters the font lacks from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(font);

    const QString folder = QFileInfo(diskTarget(resources, e)).absolutePath();
    QDir dir(folder);
    dir.mkpath(QStringLiteral("."));
    // Clears pictures of emoji that are no longer drawn.
    for (const QString& old : dir.entryList({ QStringLiteral("*.png") }, QDir::Files))
        dir.remove(old);
    QVector<EmojiSet::Emoji> drawn;
    for (const EmojiSet::Emoji& emoji : all) {
        if (!raw.supportsCharacter(emoji.codePoint))
            continue;
        const QImage image = EmojiSet::Render(emoji.text, font, e.size.width());
        if (image.isNull())
            continue;
        // Files are named after the code point in lower-case hex, so U+1F600 becomes 1f600.png.
        if (!savePng(image, dir.filePath(QString::number(emoji.codePoint, 16) + QStringLiteral(".png")),
                     error))
            return false;
        // Added only after its picture is saved, so the list names no emoji without a file.
        drawn.append(emoji);
    }
    QFile list(dir.filePath(QStringLiteral("emoji.dat")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write %1").arg(list.fileName());
        return false;
    }
    list.write(EmojiSet::ListFile(drawn));
    err() << "emoji: " << drawn.size() << " of " << all.size() << " drawn\n";
    return true;
}

// Lists the entries that are compiled into the program and leaves out those kept as files on disk.
// It works from the manifest alone and does not check that the pictures exist.
bool writeQrc(const SkinManifest& manifest, const QString& path, QString* error)
{
    QStringList files;
    for (const SkinEntry& e : manifest.entries)
        if (e.isResource() && !e.isDiskFile())
            files.append(e.path);
    // Sorting keeps the output the same when manifest lines merely change places.
    files.sort();
    files.removeDuplicates();
    QByteArray out("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/Zentro/image\">\n");
    for (const QString& f : qAsConst(files))
        out += "    <file alias=\"" + f.toUtf8() + "\">image/" + f.toUtf8() + "</file>\n";
    out += "</qresource>\n</RCC>\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

} // namespace

// Returns 0 when everything was written, 1 for a bad manifest or failed entries, and 2 when
// --resources is missing. A failed entry does not stop the others.
int main(int argc, char** argv)
{
    // Qt reads this variable while the application object is being built, so it has to be set
    // before. "offscreen" lets the tool run without a display; a value set by the user wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the skin images of resources/skin/manifest.tsv."));
    parser.addHelpOption();
    const QCommandLineOption resourcesOption(
        QStringLiteral("resources"), QStringLiteral("The resources folder."), QStringLiteral("folder"));
    const QCommandLineOption onlyOption(
        QStringLiteral("only"), QStringLiteral("Draw only this manifest path."), QStringLiteral("path"));
    const QCommandLineOption emojiTestOption(
        QStringLiteral("emoji-test"), QStringLiteral("Unicode emoji-test.txt."), QStringLiteral("file"),
        QStringLiteral("/usr/share/unicode/emoji/emoji-test.txt"));
    const QCommandLineOption emojiFontOption(
        QStringLiteral("emoji-font"), QStringLiteral("Colour emoji font."), QStringLiteral("file"),
        QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"));
    const QCommandLineOption noEmojiOption(QStringLiteral("no-emoji"),
                                           QStringLiteral("Leave the emoji as they are."));
    parser.addOptions({ resourcesOption, onlyOption, emojiTestOption, emojiFontOption, noEmojiOption });
    parser.process(app);
    if (!parser.isSet(resourcesOption)) {
        err() << "skingen: --resources is required\n";
        return 2;
    }
    const QString resources = QDir(parser.value(resourcesOption)).absolutePath();
    const SkinManifest manifest = SkinManifest::Read(resources + QStringLiteral("/skin/manifest.tsv"));
    if (!manifest.error.isEmpty()) {
        err() << "skingen: " << manifest.error << "\n";
        return 1;
    }
    // skinFont asks for this family by name, so both weights are registered before the first
    // picture.
    for (const QString& font : { QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                                 QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf") })
        QFontDatabase::addApplicationFont(font);

    // Declared before the painter, which refers to it, and therefore destroyed after it.
    const GlyphSet glyphs(resources + QStringLiteral("/skin/glyphs"));
    const SkinPainter painter(glyphs);
    // --only can be given several times; an empty list means no restriction.
    const QStringList only = parser.values(onlyOption);
    int failures = 0, written = 0;
    for (const SkinEntry& e : manifest.entries) {
        if (!only.isEmpty() && !only.contains(e.path))
            continue;
        QString error;
        bool ok = true;
        if (e.kind == QLatin1String("emoji")) {
            if (parser.isSet(noEmojiOption))
                continue;
            ok = writeEmoji(e, resources, parser.value(emojiTestOption), parser.value(emojiFontOption),
                            &error);
        } else if (e.kind == QLatin1String("emojilist")) {
            continue; // written with the emoji pictures
        } else if (e.kind == QLatin1String("album")) {
            ok = drawAlbum(painter, e, resources, &error);
        } else if (e.kind == QLatin1String("sound")) {
            ok = writeSound(e, resources, &error);
        } else {
            const QString target
                = e.isDiskFile() ? diskTarget(resources, e) : resources + QStringLiteral("/image/") + e.path;
            ok = drawResource(painter, e, target, &error);
        }
        // The painter returns a picture even if a glyph or scene was unknown, so its message is
        // checked separately. The file may already be on disk by then, but the entry counts as
        // failed.
        if (ok && !painter.LastError().isEmpty())
            error = painter.LastError(), ok = false;
        if (!ok) {
            err() << "skingen: " << e.path << " (line " << e.line << "): " << error << "\n";
            ++failures;
        } else {
            ++written;
        }
    }
    // With --only the resource list stays as it is.
    if (only.isEmpty()) {
        QString error;
        if (!writeQrc(manifest, resources + QStringLiteral("/zentro.qrc"), &error)) {
            err() << "skingen: " << error << "\n";
            ++failures;
        }
    }
    err() << "skingen: " << written << " entries written, " << failures << " failed\n";
    return failures == 0 ? 0 : 1;
}
