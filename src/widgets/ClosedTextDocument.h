#pragma once

#include <QTextDocument>

// A document that loads nothing by name but the program's own resources
// (":/..."): images are those added to the document. The text document's
// own fallback would read local files, and a view's would follow any name.
class ClosedTextDocument : public QTextDocument
{
    Q_OBJECT
public:
    explicit ClosedTextDocument(QObject* parent = nullptr);

    // The program's own resource of that name; an empty value for any other.
    static QVariant LoadOwnResource(int type, const QUrl& name);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
