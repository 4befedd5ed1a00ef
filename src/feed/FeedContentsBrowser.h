#pragma once

#include "common/TagRange.h"
#include "widgets/ContextBrowser.h"

#include <QVector>

class Highlighter;

// The contents of one post in the feed detail view. It keeps the post's
// tags, hit-tests each by one rectangle per visual line, highlights the one
// under the mouse and reports hovering (viewport position) and clicks on
// tags. It follows no link and loads no resource but the document's own and
// the program's; HTML from the service reaches it only through the HTML
// gate. The detail view sets up the rest of the document.
class FeedContentsBrowser : public ContextBrowser
{
    Q_OBJECT
public:
    explicit FeedContentsBrowser(QWidget* parent = nullptr);

    // The post's HTML through the gate, or its plain text, as the
    // document's contents: as much of it as the layout can take, with a line
    // saying the rest is not shown.
    void SetContentsHtml(const QString& html);
    void SetContentsText(const QString& text);
    void SetTagRanges(const QVector<TagRange>& tags);
    const QVector<TagRange>& TagRanges() const { return tags_; }
    void ClearHighlight();
    bool FindTagAt(const QPoint& pos, TagRange* out) const;
    Highlighter* GetHighlighter() const { return highlighter_; }

signals:
    void sig_TagOver(const QPoint& pt, const TagRange& tag);
    void sig_TagClicked(const TagRange& tag);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool hovering_ = false;
    QPoint pressPoint_;
    QVector<TagRange> tags_;
    Highlighter* highlighter_ = nullptr;
};
