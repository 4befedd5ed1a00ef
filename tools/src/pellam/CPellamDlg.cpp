#include "CPellamDlg.h"

#include <QMetaObject>

CPellamDlg::CPellamDlg(const QString& matchText, const TrayServerFactory& factory)
    : matchText_(matchText), factory_(factory)
{
}

CPellamDlg::~CPellamDlg()
{
    CNotificationCallback::DestroyGlobal();
}

void CPellamDlg::Exec()
{
    OnInitDialog();
    loop_.exec();
}

void CPellamDlg::Cancel()
{
    QMetaObject::invokeMethod(&loop_, "quit", Qt::QueuedConnection);
}

void CPellamDlg::OnInitDialog()
{
    if (!matchText_.isEmpty())
        callback_ = CreateNotificationCallback(matchText_, this, factory_);
    if (!callback_)
        Cancel();
}
