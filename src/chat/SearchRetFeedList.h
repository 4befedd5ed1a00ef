#pragma once

#include "widgets/ScrollListWidget.h"

#include <QString>

class SearchRetFeedListItemDelegate;

// The feed search hits. keyword is the query the rows answer: their
// highlight word and the query of further pages.
class SearchRetFeedList : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit SearchRetFeedList(QWidget* parent = nullptr);

    // The list's and its painter's keyword.
    void SetKeyword(const QString& text);
    QString Keyword() const { return keyword_; }
    SearchRetFeedListItemDelegate* Delegate() const { return delegate_; }

    // Set by a short page or a post-number result: no further page then.
    bool lastPageReached = false;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool IsControlOnCurrent(QMouseEvent* event) const;

    QString keyword_;
    SearchRetFeedListItemDelegate* delegate_ = nullptr;
};
