#pragma once

#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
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
    explicit PaintedTexts(const QSize& size) : size_(size)
    {
        engine_.texts = &texts;
        engine_.runs = &runs;
        engine_.boxes = &boxes;
    }

    // Each text item as it was painted.
    QStringList texts;
    // The items joined where one goes on where the one before ended, on its
    // line: one text comes in several items where its letters change
    // script or font (two texts painted end to end read as one here).
    QStringList runs;
    // Where each text item went on the device: its advance, ascent and descent.
    QList<QRectF> boxes;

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
            return 96;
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

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& changed) override
        {
            if (changed.state() & DirtyTransform)
                transform_ = changed.transform();
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            texts->append(item.text());
            boxes->append(transform_.mapRect(
                QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent())));
            const QPointF start = transform_.map(at);
            if (!runs->isEmpty() && qAbs(start.y() - end_.y()) < 0.5 && qAbs(start.x() - end_.x()) < 1.0)
                runs->last() += item.text();
            else
                runs->append(item.text());
            end_ = transform_.map(at + QPointF(item.width(), 0));
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { }
        void drawPath(const QPainterPath&) override { }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override { }
        void drawRects(const QRectF*, int) override { }
        void drawRects(const QRect*, int) override { }
        void drawLines(const QLineF*, int) override { }
        void drawLines(const QLine*, int) override { }
        void drawEllipse(const QRectF&) override { }
        void drawEllipse(const QRect&) override { }
        void drawPoints(const QPointF*, int) override { }
        void drawPoints(const QPoint*, int) override { }
        Type type() const override { return User; }

    private:
        QTransform transform_;
        QPointF end_ { -1e9, -1e9 };
    };

    mutable Engine engine_;
    QSize size_;
};
