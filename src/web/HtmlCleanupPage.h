#pragma once

#include "widgets/HtmlCleanupRules.h"

#include <QWebElement>
#include <QWebPage>

class RefusingNetworkManager;

// The off-screen page on which outside HTML is parsed and cleaned. Nothing
// on it runs or loads: no scripts, Java or plugins, no images, no DNS
// prefetch, no storage; every request fails before it leaves and every
// navigation is refused.
class HtmlCleanupPage : public QWebPage
{
    Q_OBJECT
public:
    explicit HtmlCleanupPage(QObject* parent = nullptr);

    // See HtmlCleanupEntry.
    bool Clean(const HtmlCleanupRules& rules, const QString& html, bool final, QString* out);
    int RefusedRequests() const;

protected:
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request,
                                 NavigationType type) override;
    QWebPage* createWindow(WebWindowType type) override;

private:
    RefusingNetworkManager* network_ = nullptr;
};

// The steps, on the parsed document.
// Keeps the allowed attributes of one element (filtering its style and
// checking its link); the rest go.
void CleanHtmlElementAttributes(QWebElement element, const HtmlCleanupRules& rules);
// The declarations of a style value whose property is listed (compared
// exactly, comments removed), each followed by ";", their lengths within
// lengthLimit pixels (0: as written).
QString FilterStyleAttribute(const QString& value, const QStringList& properties, int lengthLimit);
// A style element's rules without comments, imports, addresses or escapes,
// their lengths within lengthLimit pixels (0: as written).
QString CleanStyleSheetText(const QString& css, int lengthLimit);
// True for an address whose scheme, read as a browser reads it and decoded, is one of schemes.
bool IsAllowedLink(const QString& href, const QStringList& schemes);
// Links whose text is their address become plain text.
void UnlinkSelfNamedLinks(QWebElement root);
