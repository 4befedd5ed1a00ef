#pragma once

#include <QMenu>
#include <QVector>

// The main menu's "link" sub-menu: one entry per team that has a team link.
class TeamLinkMenu : public QMenu
{
    Q_OBJECT
public:
    struct Link
    {
        qint64 team = 0;
        QString teamName;
        QString account;
        QString url;
        int width = 0;
        int height = 0;
    };

    explicit TeamLinkMenu(QWidget* parent = nullptr);

    void AddLink(qint64 team, const QString& teamName, const QString& account, const QString& url, int width,
                 int height);
    void ClearLinks();
    const QVector<Link>& Links() const { return links_; }
    // Closes the web views the links opened.
    void CloseWebViews();

private:
    QVector<Link> links_;
};
