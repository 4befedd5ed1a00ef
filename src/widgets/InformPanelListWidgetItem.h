#pragma once

#include <QListWidgetItem>
#include <QString>

// One row of a notification panel, seen through what every panel's record
// has: the shared panel, list and row painter work on this, each panel's row
// class answers it from its own record.
class InformPanelListWidgetItem : public QListWidgetItem
{
public:
    virtual qint64 NotifySeq() const = 0;
    virtual qint64 TeamSeq() const = 0;
    // The schedule, to-do... the notification is about.
    virtual qint64 SubjectSeq() const = 0;
    virtual int Type() const = 0;
    virtual int Status() const = 0;
    virtual void SetStatus(int status) = 0;
    virtual qint64 Created() const = 0;
    virtual QString Title() const = 0;
    virtual QString MessageText(const QString& userName) const = 0;
    virtual QString DetailText() const = 0;
    // Whose name and picture the row shows.
    virtual qint64 RowUser() const = 0;
};
