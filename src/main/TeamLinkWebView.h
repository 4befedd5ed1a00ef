#pragma once

#include "widgets/WebView.h"

// A team's own web page, at the size the team's settings give, without
// scroll bars; its links go to the browser.
class TeamLinkWebView : public WebView
{
    Q_OBJECT
public:
    explicit TeamLinkWebView(QWidget* parent = nullptr);

    qint64 TeamId() const { return team_; }
    // The address with the account's name (the part before "@") as "id".
    static QUrl LinkUrl(const QString& address, const QString& account);
    void Open(qint64 team, const QString& title, const QString& account, const QString& address, int width,
              int height);

private:
    qint64 team_ = 0;
};
