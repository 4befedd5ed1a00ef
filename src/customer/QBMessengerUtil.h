#pragma once

#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

// The QB edition's utility class: static operations only, the meta-object
// serving its translations.
class QBMessengerUtil : public QObject
{
    Q_OBJECT
public:
    // http, https and "www." addresses (the last given https) open through a
    // local page that forwards to them in the edition's browser; any other
    // address goes to the desktop's handler.
    static void OpenUrlInIeMode(const QString& url);
    // Only in edition 4: a text beginning with "CS" or "NM" (case-sensitive).
    static bool IsPartnerNumber(const QString& text);
    // Edition 4 with addresses: the start-up splash finds one that answers;
    // true at once otherwise. False when the user gave up.
    static bool ConnectWithSplash(const QVector<QPair<QString, quint16>>& addresses);
    // Only in edition 4: true when the text holds a registration or passport
    // number, after the warning for the kind of content (0 and 1 posts, 2 and
    // 3 messages) on the parent's window. False at once elsewhere.
    static bool ContainsPersonalInfo(QWidget* parent, const QString& text, int kind);
    // The edition-4 attachment permission; granted in this build.
    static bool IsFileAttachAllowed();
    // Only in edition 4: executables and extensions outside the list (when
    // it is not empty) are refused after a message; true elsewhere.
    static bool CheckAttachFileTypes(QWidget* parent, const QStringList& paths, const QStringList& extensions);
    // Only in edition 4: false, after the warning, when a small text file
    // holds personal information; true elsewhere.
    static bool InspectAttachments(QWidget* parent, const QStringList& paths);

private:
    // The forwarding page for the address.
    static QString IeModeRedirectPage(const QString& url);
    QBMessengerUtil() = delete;
};
