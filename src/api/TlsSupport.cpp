/*
 * Asks a replaceable probe whether TLS is available, afresh at each check. A no is traced and,
 * where a widget application runs on a visible platform, shown in a box before false is returned.
 */
#include "api/TlsSupport.h"

#include "common/ConfigValues.h"
#include "common/MessageBoxes.h"
#include "common/TraceLog.h"

#include <QApplication>
#include <QSslSocket>

namespace {

bool platformProbe()
{
    return QSslSocket::supportsSsl();
}

// Called without a null check: SetTlsSupportProbe puts platformProbe here in place of null.
bool (*tlsProbe)() = &platformProbe;

bool canShowBox()
{
    // Comes first, so platformName() is asked only once a widget application exists.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

bool CheckTlsSupport()
{
    if (tlsProbe())
        return true;
    WriteTraceLog(1, QStringLiteral("CheckTlsSupport"), "no TLS support (%ls)",
                  qUtf16Printable(QSslSocket::sslLibraryVersionString()));
    if (canShowBox()) {
        const QString title
            = ConfigPresent() ? ConfiguredApplicationName() : QCoreApplication::applicationName();
        ShowMessageBox(nullptr, title,
                       QCoreApplication::translate("Zentroapi", "This system does not support SSL."),
                       QMessageBox::Ok);
    }
    return false;
}

void SetTlsSupportProbe(bool (*probe)())
{
    tlsProbe = probe ? probe : &platformProbe;
}
