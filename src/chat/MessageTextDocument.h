#pragma once

#include <QTextDocument>

// The text document of a chat message, an answer block or a bot button:
// it holds only what its builder put in (emoji images are added as its own
// resources) and never loads a resource by name, so no text can make it
// read a local file or reach the network.
class MessageTextDocument : public QTextDocument
{
    Q_OBJECT
public:
    explicit MessageTextDocument(QObject* parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
