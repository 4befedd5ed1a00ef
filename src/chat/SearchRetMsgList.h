#pragma once

#include "widgets/ScrollListWidget.h"

class SearchRetMsgListItemDelegate;

// The hits of a message search, newest first as the service sends them,
// with the query they answer: it is the rows' highlight word and the query
// of further pages. A Control-click on the current row does not deselect it.
class SearchRetMsgList : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit SearchRetMsgList(QWidget* parent = nullptr);

    // The list's and its painter's keyword.
    void SetKeyword(const QString& text);
    QString Keyword() const { return keyword_; }
    SearchRetMsgListItemDelegate* Delegate() const { return delegate_; }

    // Set when a reply held fewer hits than asked for: no further page then.
    bool lastPageReached = false;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool IsControlOnCurrent(QMouseEvent* event) const;

    QString keyword_;
    SearchRetMsgListItemDelegate* delegate_ = nullptr;
};
