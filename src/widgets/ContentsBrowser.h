#pragma once

#include "common/TagRange.h"
#include "widgets/ContextBrowser.h"

#include <QVector>

// The program's read-only rich-text view of posts and messages: it knows
// the mention and feed-number tags of its text, points at them, reports
// hovering and clicks on them, and never follows links or loads resources
// itself (its owner opens links; images are the document's own).
class ContentsBrowser : public ContextBrowser
{
    Q_OBJECT
public:
    explicit ContentsBrowser(QWidget* parent = nullptr);

    void SetTagRanges(const QVector<TagRange>& tags);
    const QVector<TagRange>& TagRanges() const { return tags_; }
    // The tag under a viewport point; kind 0 when there is none.
    TagRange TagAt(const QPoint& point) const;

signals:
    // Over a tag (its kind 0 once the pointer left the tag it was on).
    void sig_TagOver(const QPoint& globalPos, const TagRange& tag);
    void sig_TagClicked(const TagRange& tag);
    void sig_TextClicked(const QString& text);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QVector<TagRange> tags_;
    int hoveredTag_ = -1;
    QPoint pressPoint_ { -1, -1 };
};
