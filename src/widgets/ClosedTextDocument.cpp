/*
 * Answers a text document's requests for images and style sheets from the compiled-in resources
 * alone; the virtual loader only forwards to a static function, so that a view overriding its own
 * loader can give the same answers.
 */
#include "widgets/ClosedTextDocument.h"

#include <QFile>
#include <QUrl>

ClosedTextDocument::ClosedTextDocument(QObject* parent) : QTextDocument(parent) { }

QVariant ClosedTextDocument::loadResource(int type, const QUrl& name)
{
    return LoadOwnResource(type, name);
}

QVariant ClosedTextDocument::LoadOwnResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return QVariant();
    // Only the resource system: "qrc:/..." or ":/..." as it was written.
    QString path;
    // "qrc:/img/a.png" has the path "/img/a.png" and becomes ":/img/a.png", the form that QFile
    // opens.
    if (name.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + name.path();
    else if (name.scheme().isEmpty() && name.path().startsWith(QLatin1String(":/")))
        path = name.path();
    if (path.isEmpty() || path.contains(QLatin1String("..")))
        return QVariant();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QVariant();
    return file.readAll();
}
