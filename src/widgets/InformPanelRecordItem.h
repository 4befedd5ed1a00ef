#pragma once

#include "widgets/InformPanelListWidgetItem.h"

// A notification panel's row holding a copy of its record; the fields every
// panel's record names alike are read here, the rest by the row class.
template <class Record>
class InformPanelRecordItem : public InformPanelListWidgetItem
{
public:
    explicit InformPanelRecordItem(const Record& info) : info_(info) { }

    Record& Info() { return info_; }
    const Record& Info() const { return info_; }

    qint64 NotifySeq() const override { return info_.notiSeq; }
    qint64 TeamSeq() const override { return info_.teamSeq; }
    int Type() const override { return info_.type; }
    int Status() const override { return info_.status; }
    void SetStatus(int status) override { info_.status = status; }
    qint64 Created() const override { return info_.created; }
    QString Title() const override { return info_.title; }
    QString MessageText(const QString& userName) const override { return info_.MessageText(userName); }
    QString DetailText() const override { return info_.DetailText(); }

protected:
    Record info_;
};
