#include "CPellamApp.h"

#include "CPellamDlg.h"
#include "TrayLog.h"

namespace {

constexpr int CommandLineLimit = 260;

} // namespace

CPellamApp::CPellamApp(const TrayServerFactory& factory) : factory_(factory) { }

QString CPellamApp::MatchTextOf(const QStringList& arguments)
{
    const QString commandLine = arguments.join(QLatin1Char(' '));
    if (commandLine.isEmpty() || commandLine.size() >= CommandLineLimit) {
        TrayLog("[Pellam] PellamApp InitInstance no arg\n");
        return QString();
    }
    QString text = commandLine;
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    TrayLog("[Pellam] PellamApp InitInstance [m_lpCmdLine:%s]\n", commandLine.toUtf8().constData());
    return text;
}

bool CPellamApp::InitInstance(const QStringList& arguments)
{
    {
        CPellamDlg dialog(MatchTextOf(arguments), factory_);
        dialog.Exec();
    }
    CNotificationCallback::DestroyGlobal();
    return false;
}
