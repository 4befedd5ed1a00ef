#pragma once

#include <QObject>
#include <QString>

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

private:
    // The forwarding page for the address.
    static QString IeModeRedirectPage(const QString& url);
    QBMessengerUtil() = delete;
};
