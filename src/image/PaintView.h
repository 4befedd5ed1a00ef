#pragma once

#include <QColor>
#include <QGraphicsView>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSize>

class DrawingItem;
class QGraphicsScene;

// The canvas on which a picture is marked up before it is sent: the picture
// is the view's background, scaled down to fit (never up), and every mark
// is a drawing item of the scene. The eraser takes marks out of the scene;
// undo and redo reverse both drawing and erasing. ExportImage draws the
// marks into the picture at its own resolution.
class PaintView : public QGraphicsView
{
    Q_OBJECT
public:
    enum Tool { Eraser = 0, Pen = 1, Line = 2, Arrow = 3, Rectangle = 4, Ellipse = 5 };

    explicit PaintView(QWidget* parent = nullptr);

    void SetImage(const QPixmap& pixmap);
    // The colour of the marks made from now on.
    void SetPenColor(const QColor& colour);
    // A code outside 1..5 is the eraser.
    void SetTool(int code);
    void Undo();
    void Redo();
    QPixmap ExportImage();

    int CurrentTool() const { return tool; }
    QColor Color() const { return penColor; }
    double Scale() const { return scale; }
    // The marks now in the scene, and the lengths of the two histories.
    int ShapeCount() const;
    int UndoCount() const { return doneItems.size(); }
    int RedoCount() const { return undoneItems.size(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    DrawingItem* CreateItem(int code, const QRectF& sceneRect);
    void FitToView();
    DrawingItem* ItemAt(int x, int y) const;
    void EraseAt(const QPoint& viewPos);
    // Takes a mark out of the scene when it is in it, else puts it back.
    void Toggle(DrawingItem* item);
    bool Drawing() const { return tool >= Pen && tool <= Ellipse; }

    QGraphicsScene* scene_ = nullptr;
    QPixmap image;
    double scale = 1.0;
    QColor penColor = Qt::red;
    int penWidth = 2;
    int tool = Pen;
    QPoint pressPos { -1, -1 };
    QPoint lastPos { -1, -1 };
    DrawingItem* currentItem = nullptr;
    QList<DrawingItem*> doneItems;
    QList<DrawingItem*> undoneItems;
    // The picture scaled to the widget, for a widget smaller than it.
    QPixmap fitted_;
    QSize fittedFor_;
};
