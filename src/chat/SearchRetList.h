#pragma once

#include "widgets/ResizeLayoutGuard.h"
#include "widgets/ScrollListWidget.h"

// What the search windows' hit lists share: the query the rows answer (their
// highlight word and the query of further pages), the end of the pages, and
// a Control-click on the current row that does not deselect it.
class SearchRetList : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit SearchRetList(QWidget* parent = nullptr);

    QString Keyword() const { return keyword_; }

    // Set when no further page is to be asked for (a short page, or a
    // single post opened by its number).
    bool lastPageReached = false;

protected:
    void SetKeywordText(const QString& text) { keyword_ = text; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool IsControlOnCurrent(QMouseEvent* event) const;

    QString keyword_;
    ResizeLayoutGuard resizeLayout_;
};
