/*
 * Answers every loadResource() call with an invalid QVariant, whatever the arguments.
 */
#include "chat/MessageTextDocument.h"

#include <QVariant>

MessageTextDocument::MessageTextDocument(QObject* parent) : QTextDocument(parent) { }

QVariant MessageTextDocument::loadResource(int, const QUrl&)
{
    return QVariant();
}
