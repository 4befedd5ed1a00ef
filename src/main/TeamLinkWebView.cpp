#include "main/TeamLinkWebView.h"

#include "image/DpiScale.h"

#include <QUrlQuery>

TeamLinkWebView::TeamLinkWebView(QWidget* parent) : WebView(parent)
{
    SetLinkDelegation();
    SetScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
    SetScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
}

QUrl TeamLinkWebView::LinkUrl(const QString& address, const QString& account)
{
    const int at = account.indexOf(QLatin1Char('@'));
    const QString id = at < 0 ? account : account.left(at);
    QUrl url(address.endsWith(QLatin1Char('/')) ? address : address + QLatin1Char('/'));
    // Encoded here, so that "&", "=", "+" or "#" in the name stay part of it.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), QString::fromLatin1(QUrl::toPercentEncoding(id)));
    url.setQuery(query);
    return url;
}

void TeamLinkWebView::Open(qint64 team, const QString& title, const QString& account, const QString& address,
                           int width, int height)
{
    team_ = team;
    setWindowTitle(title);
    const QSize size(DpiScaled(width), DpiScaled(height));
    setFixedSize(size);
    SetPreferredContentsSize(size);
    WebView::Open(LinkUrl(address, account));
}
