#pragma once

#include "common/TagRange.h"
#include "widgets/ContextBrowser.h"

#include <QVector>

class Highlighter;
class QWheelEvent;

// The read-only view of posted contents in lists and cards, sized to its
// text: it knows the mention and feed-number tags of its text, highlights
// the one under the mouse, reports hovering and clicks on tags and clicks
// on the text, and carries a highlighter for search words. It never follows
// links and loads no resource but the document's own and the program's;
// its owner fills the document and hands over the tags.
class ContentsBrowser : public ContextBrowser
{
    Q_OBJECT
public:
    explicit ContentsBrowser(QWidget* parent = nullptr);

    void SetTagRanges(const QVector<TagRange>& tags);
    const QVector<TagRange>& TagRanges() const { return tags_; }
    void ClearHighlight();
    // The document laid out at the browser's width; its height.
    int DocumentHeight();
    // The tag under a viewport point, with its hit rectangles; out is left
    // as it was when none is hit.
    void FindTagAt(const QPoint& pos, TagRange* out) const;
    Highlighter* GetHighlighter() const { return highlighter_; }

    // For both contents views: Ctrl+wheel would zoom the text, so it is left
    // to the parent (true); the hovered tag's rectangles shaded on the viewport.
    static bool LeaveZoomWheel(QWheelEvent* event);
    static void PaintHoveredTag(QWidget* viewport, const QVector<QRect>& rects);

signals:
    // Over a tag (global position); an empty tag once the mouse left the tags.
    void sig_TagOver(const QPoint& pt, const TagRange& tag);
    void sig_TagClicked(const TagRange& tag);
    // A click anywhere, with the whole plain text.
    void sig_TextClicked(const QString& text);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint pressPoint_;
    QVector<TagRange> tags_;
    bool hovering_ = false;
    Highlighter* highlighter_ = nullptr;
};
