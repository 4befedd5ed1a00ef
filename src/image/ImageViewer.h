#pragma once

#include "api/records/file_records.h"

#include <QDialog>
#include <QMenu>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>

class QAction;
class QHBoxLayout;
class QSkinButton;
class QSkinCheckButton;

// The window every picture viewer of the program is: one file at a time,
// fitted to the window or at its own size, zoomed in 140-pixel steps,
// rotated, dragged, copied; paging strips at the sides and a tool bar at the
// bottom that show while the mouse is over them. Where the files come from
// is the derived classes' business: they hand a picture and its record to
// SetImage. A file that is no picture, or is gone, shows as a card.
class ImageViewer : public QDialog
{
    Q_OBJECT
public:
    explicit ImageViewer(QWidget* parent = nullptr);
    ~ImageViewer() override;

    // Progress of a download into a viewer (user data); the text is unused.
    static void OnDownloadProgress(void* viewer, QString unused, qint64 received, qint64 total, bool* cancel);

    // The size the next viewer opens at: the last one closed unmaximised.
    static QSize LastSize();
    static void ResetLastSize();

    const file_info& File() const { return file_; }
    QPixmap Pixmap() const { return pixmap_; }
    // The message of the card shown; empty for a picture as it is.
    QString CardMessage() const { return cardMessage_; }
    bool IsFitMode() const { return fitMode_ != 0; }
    // Whether the zoom buttons changed the view since its mode was set.
    bool IsZoomed() const { return zoomed_; }
    double Scale() const { return scale_; }
    int Percent() const { return percent_; }
    bool IsDraggable() const { return draggable_; }
    QRect OpenRect() const { return openRect_; }
    bool HasOpenLabel() const;
    QWidget* Canvas() const { return canvas_; }
    QMenu* ContextMenu() { return &contextMenu_; }
    QSkinButton* PrevButton() const { return prevButton_; }
    QSkinButton* NextButton() const { return nextButton_; }
    QSkinButton* OriginalButton() const { return originalButton_; }
    QSkinButton* FitButton() const { return fitButton_; }
    QSkinButton* ZoomInButton() const { return zoominButton_; }
    QSkinButton* ZoomOutButton() const { return zoomoutButton_; }
    QSkinButton* RotateButton() const { return rotationButton_; }
    QSkinButton* SaveToPcButton() const { return downButton_; }
    QSkinButton* SaveToDriveButton() const { return cloudButton_; }
    QSkinButton* FileViewButton() const { return fileViewButton_; }
    QWidget* ToolBar() const { return buttonWidget_; }
    QSkinCheckButton* ShowAlwaysBox() const { return showCheckBox_; }

public slots:
    void OnButtonCheckShowAlways();
    void OnButtonViewOriginal();
    void OnButtonViewFit();
    void OnImageZoomIn();
    void OnImageZoomOut();
    void OnImageRotate();
    void OnImageCopy();

protected:
    // The view's mode for the title: the mode's text, or after a zoom the
    // picture's size on the screen ("140%").
    QString ModeText(const QString& fitText, const QString& originalText) const;
    virtual void BuildContextMenu();
    virtual void UpdateView() = 0;
    virtual void OpenCurrentFile() = 0;
    virtual void OnNextClicked() = 0;
    virtual void OnPrevClicked() = 0;

    void SetImage(const file_info& file, QPixmap picture);
    // "caption ( place ) [ mode ] - name"; the caption alone without a name.
    static QString ViewerTitle(const QString& caption, const QString& place, const QString& mode,
                               const QString& name);
    void SetPercent(int percent) { percent_ = percent; }
    // The owner's name on the next file card.
    void SetOwnerName(const QString& name) { ownerName_ = name; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

    // Zoom and the view modes are offered: the file is a picture still held.
    void SetImageControlsEnabled(bool enabled);

    QAction* zoomInAction_ = nullptr;
    QAction* zoomInCtrlAction_ = nullptr;
    QAction* zoomOutAction_ = nullptr;
    QAction* zoomOutCtrlAction_ = nullptr;
    QAction* rotateAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* originalAction_ = nullptr;
    QAction* fitAction_ = nullptr;
    QMenu contextMenu_;

    QSkinButton* prevButton_ = nullptr;
    QSkinButton* nextButton_ = nullptr;
    QWidget* buttonWidget_ = nullptr;
    QWidget* showCheckWidget_ = nullptr;
    QSkinCheckButton* showCheckBox_ = nullptr;
    QSkinButton* originalButton_ = nullptr;
    QSkinButton* fitButton_ = nullptr;
    QSkinButton* zoomoutButton_ = nullptr;
    QSkinButton* zoominButton_ = nullptr;
    QSkinButton* rotationButton_ = nullptr;
    QSkinButton* downButton_ = nullptr;
    QSkinButton* cloudButton_ = nullptr;
    QSkinButton* fileViewButton_ = nullptr;

    file_info file_;
    QPixmap pixmap_;

private:
    void SetupForm();
    QSkinButton* MakeToolButton(const QRect& crop, int width, const QString& text, const QString& tip);
    QPixmap ComposeMessageCard(const QPixmap& picture, const QString& message) const;
    QPixmap ComposeFileCard(const file_info& file, const QPixmap& icon, const QString& message) const;
    void LayoutFit();
    void LayoutOriginal();
    void Relayout();
    bool CanZoomOut() const;
    QRect Interior() const;
    // The canvas's top-left corrected so no gap opens at the interior's edges
    // where it is larger, centred where it is not.
    QPoint ClampedCanvasPos(const QPoint& topLeft, const QSize& size) const;
    void PaintCanvas();
    void PaintToolBar();
    bool IsOverControls(const QPoint& pos) const;
    void SetControlsVisible(bool visible);
    void StoreLastSize();

    int fitMode_ = 1;
    bool zoomed_ = false;
    int firstShow_ = 1;
    double scale_ = 1.0;
    int percent_ = 0;
    bool draggable_ = false;
    QString cardMessage_;
    QString ownerName_;
    QPixmap loadingPixmap_;
    QPixmap itemBgPixmap_;
    QWidget* canvas_ = nullptr;
    QRect openRect_;
    QPoint pressPos_;
    QTransform rotation_;
    // Each viewer drags its own canvas: one viewer's grab never moves another's.
    bool dragging_ = false;
    QPoint grabOffset_;

    static QSize lastSize;
};
