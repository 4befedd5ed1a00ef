#pragma once

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QTextItem>
#include <QTransform>

// A paint device that keeps the text of every text item painted on it and
// draws nothing else: a widget rendered on it gives the texts its paint
// events draw, whichever helper draws them.
class PaintedTexts : public QPaintDevice
{
public:
    // At the dots per inch given, which set the size of a font's points: the
    // screen's, for the texts as a window shows them there.
    explicit PaintedTexts(const QSize& size, int dpi = 96) : size_(size), dpi_(dpi)
    {
        engine_.texts = &texts;
        engine_.runs = &runs;
        engine_.boxes = &boxes;
        engine_.marks = &marks;
    }

    // Each text item as it was painted.
    QStringList texts;
    // The items joined where one goes on where the one before ended, on its
    // line: one text comes in several items where its letters change
    // script or font (two texts painted end to end read as one here).
    QStringList runs;
    // The box of each item's ink (its glyphs as drawn) on the device, in
    // the order of texts.
    QList<QRectF> boxes;
    // Every text, picture (a pixmap or an image) and filled shape as it
    // went on the device, in the order painted: a shape or picture under a
    // text is the ground it stands on.
    struct Mark
    {
        enum Kind { Text, Picture, Ground } kind;
        QRectF box;
        int text; // the index in texts, -1 for the others
    };
    QList<Mark> marks;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(AllFeatures) { }
        QStringList* texts = nullptr;
        QStringList* runs = nullptr;
        QList<QRectF>* boxes = nullptr;
        QList<Mark>* marks = nullptr;

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& changed) override
        {
            if (changed.state() & DirtyTransform)
                transform_ = changed.transform();
            if (changed.state() & DirtyBrush)
                filled_ = changed.brush().style() != Qt::NoBrush && changed.brush().color().alpha() > 0;
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            texts->append(item.text());
            const QPointF start = transform_.map(at);
            if (!runs->isEmpty() && qAbs(start.y() - end_.y()) < 0.5 && qAbs(start.x() - end_.x()) < 1.0)
                runs->last() += item.text();
            else
                runs->append(item.text());
            end_ = transform_.map(at + QPointF(item.width(), 0));
            const QRectF ink = QFontMetricsF(item.font(), paintDevice()).tightBoundingRect(item.text());
            boxes->append(transform_.mapRect(ink.translated(at)));
            marks->append(Mark { Mark::Text, boxes->last(), int(texts->size()) - 1 });
        }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { mark(Mark::Picture, r); }
        void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
        {
            mark(Mark::Picture, r);
        }
        void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override
        {
            mark(Mark::Picture, r);
        }
        void drawPath(const QPainterPath& path) override { ground(path.boundingRect()); }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
        {
            ground(QPolygonF(QVector<QPointF>(points, points + count)).boundingRect());
        }
        void drawPolygon(const QPoint* points, int count, PolygonDrawMode) override
        {
            ground(QPolygon(QVector<QPoint>(points, points + count)).boundingRect());
        }
        void drawRects(const QRectF* rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                ground(rects[i]);
        }
        void drawRects(const QRect* rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                ground(rects[i]);
        }
        void drawLines(const QLineF*, int) override { }
        void drawLines(const QLine*, int) override { }
        void drawEllipse(const QRectF& r) override { ground(r); }
        void drawEllipse(const QRect& r) override { ground(r); }
        void drawPoints(const QPointF*, int) override { }
        void drawPoints(const QPoint*, int) override { }
        Type type() const override { return User; }

    private:
        void mark(Mark::Kind kind, const QRectF& r)
        {
            marks->append(Mark { kind, transform_.mapRect(r), -1 });
        }
        void ground(const QRectF& r)
        {
            if (filled_)
                mark(Mark::Ground, r);
        }

        QTransform transform_;
        QPointF end_ { -1e9, -1e9 };
        bool filled_ = false;
    };

    mutable Engine engine_;
    QSize size_;
    int dpi_;
};
