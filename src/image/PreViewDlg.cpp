/*
 * Shows a picture under a row of drawing tools and sends it on with the marks drawn in. The
 * constructor builds the widgets in SetupForm, gives them their images and slots, and restores the
 * saved tool and colour. From then on the dialog only passes input along: tool clicks, colours,
 * undo and redo go to the PaintView, which holds the marks and both histories. Tool and colour
 * changes are also written to UserConfig at once, so they last even when the dialog is closed
 * without sending.
 */
#include "image/PreViewDlg.h"

#include "app/UserConfig.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "image/PaintView.h"
#include "widgets/ColorPickWidget.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinColorButton.h"
#include "widgets/QSkinToggleButton.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QString kWhite = QStringLiteral("background-color: rgb(255, 255, 255);");

// A cell of a skin strip given by its inclusive corners, less 2 pixels on
// every side, as the tool buttons show it.
QPixmap toolCell(const QString& image, int left, int top, int right, int bottom)
{
    // For the second tool row, corners (0, 31) and (29, 60) become (2, 33) and (27, 58), a 26 by
    // 26 piece of a 30 by 30 cell.
    return ResourcePixmap(image, QRect(QPoint(left + 2, top + 2), QPoint(right - 2, bottom - 2)));
}

QSkinToggleButton* makeTool(QWidget* parent, const char* name, int width)
{
    auto* button = new QSkinToggleButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 30);
    return button;
}

} // namespace

PreViewDlg::PreViewDlg(QWidget* parent, const QPixmap& pixmap) : QDialog(parent)
{
    // Must come first: the rest of the constructor uses the widgets it creates.
    SetupForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);

    auto* undo = new QAction(tr("Undo"), this);
    undo->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Z));
    connect(undo, &QAction::triggered, this, &PreViewDlg::OnUndo);
    // No menu holds these actions; adding them to the dialog is what makes their shortcuts work.
    addAction(undo);
    auto* redo = new QAction(tr("Redo"), this);
    redo->setShortcuts(
        { QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z), QKeySequence(Qt::CTRL + Qt::Key_Y) });
    connect(redo, &QAction::triggered, this, &PreViewDlg::OnRedo);
    addAction(redo);

    colorButton_->setCheckable(false);
    colorButton_->SetImage(
        ResourcePixmap(QStringLiteral("btn_html_editor.png"), QRect(QPoint(0, 0), QPoint(162, 23))), false);
    colorButton_->SetColor(Qt::red);
    colorButton_->setToolTip(tr("Pen Color"));
    connect(colorButton_, &QPushButton::clicked, this, &PreViewDlg::OnToolColor);

    toolGroup = new QButtonGroup(this);
    // Exclusive, so checking one tool unchecks the previous one, both here and on a click.
    toolGroup->setExclusive(true);
    const QString tools = QStringLiteral("btn_paint_edit_tool.png");
    struct Row
    {
        QSkinToggleButton* button;
        int top;
        QString tip;
    };
    // The tops are 31 apart for cells 30 pixels high, which leaves one pixel between rows. Each
    // button takes two cells of its row, at columns 0 and 62.
    const Row rows[] = { { penButton_, 0, tr("Pen") },
                         { lineButton_, 31, tr("Line") },
                         { arrowButton_, 62, tr("Arrow") },
                         { rectangleButton_, 93, tr("Rectangle") },
                         { circleButton_, 124, tr("Circle") } };
    for (const Row& row : rows) {
        row.button->setCheckable(true);
        row.button->SetSkinPixmaps(toolCell(tools, 0, row.top, 29, row.top + 29),
                                   toolCell(tools, 62, row.top, 91, row.top + 29));
        row.button->setToolTip(row.tip);
        connect(row.button, &QPushButton::clicked, this, &PreViewDlg::OnToolSelectShape);
        toolGroup->addButton(row.button);
    }
    const QString eraser = QStringLiteral("btn_paint_edit_eraser.png");
    eraserButton_->setCheckable(true);
    // The eraser's cells are 31 pixels wide instead of 30, matching the wider button made in
    // SetupForm.
    eraserButton_->SetSkinPixmaps(toolCell(eraser, 0, 0, 30, 29), toolCell(eraser, 98, 0, 128, 29));
    eraserButton_->setToolTip(tr("Eraser"));
    connect(eraserButton_, &QPushButton::clicked, this, &PreViewDlg::OnToolSelectShape);
    toolGroup->addButton(eraserButton_);

    sendButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_blue_s.png")), false);
    sendButton_->sliceWidths[0] = 15;
    sendButton_->sliceWidths[1] = 1;
    sendButton_->sliceWidths[2] = 15;
    sendButton_->SetFontPointSize(9);
    sendButton_->SetFontBold(true);
    sendButton_->textColor = Qt::white;
    connect(sendButton_, &QPushButton::clicked, this, &PreViewDlg::OnSendButtonClicked);

    graphicsView_->SetImage(pixmap);

    UserConfig* config = UserConfig::instance();
    // Without a configuration the preview starts with a red pen.
    const int tool = config ? config->GetPreviewPaintShape() : PaintView::Pen;
    // ToolButton answers an unknown number with the pen button, whereas SetTool would take it as
    // the eraser. A stored 9 therefore has to become Pen before it reaches the canvas, or button
    // and canvas would disagree.
    QSkinToggleButton* checked = ToolButton(tool);
    // A stored number the canvas does not know draws with the pen.
    graphicsView_->SetTool(checked == penButton_ ? int(PaintView::Pen) : tool);
    // Checking in code emits no clicked signal, so OnToolSelectShape does not run and the stored
    // tool is not rewritten.
    checked->setChecked(true);
    const QColor colour = config ? config->GetPreviewPaintColor() : QColor(Qt::red);
    colorButton_->SetColor(colour);
    graphicsView_->SetPenColor(colour);

    // Called last, when the whole widget tree exists and has its fixed sizes.
    ScaleWidgetTreeForDpi(this);
}

// Stacks three strips without gaps: tools, canvas and send bar. Only creates, names and places the
// widgets; images and connections follow in the constructor, except that the send button gets its
// text here.
void PreViewDlg::SetupForm()
{
    setObjectName(QStringLiteral("PreViewDlg"));
    resize(600, 500);
    setMinimumSize(500, 400);
    setMouseTracking(false);
    setWindowTitle(tr("PreViewDlg"));

    verticalLayout_ = new QVBoxLayout(this);
    verticalLayout_->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout_->setSpacing(0);
    verticalLayout_->setContentsMargins(0, 0, 0, 0);

    tooWidget_ = new QWidget(this);
    tooWidget_->setObjectName(QStringLiteral("tooWidget_"));
    tooWidget_->setFixedHeight(40);
    tooWidget_->setStyleSheet(kWhite);
    tooWidget_->setAcceptDrops(false);
    horizontalLayout_2_ = new QHBoxLayout(tooWidget_);
    horizontalLayout_2_->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2_->setSpacing(10);
    horizontalLayout_2_->setContentsMargins(9, 0, 9, 0);
    colorButton_ = new QSkinColorButton(tooWidget_);
    colorButton_->setObjectName(QStringLiteral("colorButton_"));
    colorButton_->setFixedSize(40, 24);
    horizontalLayout_2_->addWidget(colorButton_);
    penButton_ = makeTool(tooWidget_, "penButton_", 30);
    lineButton_ = makeTool(tooWidget_, "lineButton_", 30);
    arrowButton_ = makeTool(tooWidget_, "arrowButton_", 30);
    rectangleButton_ = makeTool(tooWidget_, "rectangleButton_", 30);
    circleButton_ = makeTool(tooWidget_, "circleButton_", 30);
    eraserButton_ = makeTool(tooWidget_, "eraserButton_", 31);
    for (QWidget* button :
         { penButton_, lineButton_, arrowButton_, rectangleButton_, circleButton_, eraserButton_ })
        horizontalLayout_2_->addWidget(button);
    // Takes up the spare width, which keeps the tools together at the left.
    horizontalLayout_2_->addItem(new QSpacerItem(60, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_->addWidget(tooWidget_);

    graphicsView_ = new PaintView(this);
    graphicsView_->setObjectName(QStringLiteral("graphicsView_"));
    graphicsView_->setFrameShape(QFrame::NoFrame);
    // The only strip with a stretch factor, so it gets all the height the fixed bars leave: 500 -
    // 40 - 60 = 400 at the initial size.
    verticalLayout_->addWidget(graphicsView_, 1);

    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget_->setFixedHeight(60);
    buttonWidget_->setStyleSheet(kWhite);
    horizontalLayout_ = new QHBoxLayout(buttonWidget_);
    horizontalLayout_->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout_->setSpacing(6);
    horizontalLayout_->setContentsMargins(11, 11, 11, 11);
    sendButton_ = new QSkinButton(buttonWidget_);
    sendButton_->setObjectName(QStringLiteral("sendButton_"));
    sendButton_->setFixedSize(100, 30);
    sendButton_->setText(tr("send"));
    // Enter presses Send unless another auto-default button has the focus.
    sendButton_->setDefault(true);
    horizontalLayout_->addWidget(sendButton_);
    verticalLayout_->addWidget(buttonWidget_);

    setTabOrder(colorButton_, penButton_);
    setTabOrder(penButton_, arrowButton_);
    setTabOrder(arrowButton_, rectangleButton_);
    setTabOrder(rectangleButton_, sendButton_);
}

// The inverse of ToolOf for the six known tools; the default branch covers Pen as well as unknown
// numbers, so the result is never null once SetupForm has run.
QSkinToggleButton* PreViewDlg::ToolButton(int tool) const
{
    switch (tool) {
    case PaintView::Eraser:
        return eraserButton_;
    case PaintView::Line:
        return lineButton_;
    case PaintView::Arrow:
        return arrowButton_;
    case PaintView::Rectangle:
        return rectangleButton_;
    case PaintView::Ellipse:
        return circleButton_;
    default:
        return penButton_;
    }
}

int PreViewDlg::ToolOf(QObject* button) const
{
    if (button == eraserButton_)
        return PaintView::Eraser;
    if (button == arrowButton_)
        return PaintView::Arrow;
    if (button == lineButton_)
        return PaintView::Line;
    if (button == circleButton_)
        return PaintView::Ellipse;
    if (button == rectangleButton_)
        return PaintView::Rectangle;
    // Also the answer for a null sender, so calling OnToolSelectShape directly selects the pen.
    return PaintView::Pen;
}

void PreViewDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The canvas is masked to the picture's area, so this grey is what shows around a picture
    // smaller than the space.
    painter.fillRect(rect(), Qt::gray);
}

void PreViewDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show fits the window, so hiding and showing it again keeps the size and place
    // the user gave it.
    if (firstShow) {
        firstShow = false;
        FitWindowToScreen(this);
    }
}

void PreViewDlg::OnToolSelectShape()
{
    const int tool = ToolOf(sender());
    graphicsView_->SetTool(tool);
    if (UserConfig* config = UserConfig::instance())
        config->SetPreviewPaintShape(tool);
}

void PreViewDlg::OnToolColor()
{
    // One picker at a time: a further click does nothing until the open one is destroyed.
    if (colorPicker)
        return;
    auto* picker = new ColorPickWidget(nullptr);
    // The picker has no parent to delete it, so it deletes itself on closing. Its destroyed signal
    // then clears colorPicker, which lets the next click open a new one.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &ColorPickWidget::sig_ApplyColor, this, &PreViewDlg::OnApplyColor);
    connect(picker, &QObject::destroyed, this, &PreViewDlg::OnDestroyedColorPickWidget);
    // The picker is a top-level window, so the button's lower left corner is converted to screen
    // coordinates.
    picker->move(colorButton_->mapToGlobal(colorButton_->rect().bottomLeft()));
    colorPicker = picker;
    picker->show();
}

void PreViewDlg::OnApplyColor(QColor col)
{
    // Keeps the button, the canvas and the stored colour in step; marks already drawn keep theirs.
    colorButton_->SetColor(col);
    graphicsView_->SetPenColor(col);
    if (UserConfig* config = UserConfig::instance())
        config->SetPreviewPaintColor(col);
}

void PreViewDlg::OnDestroyedColorPickWidget(QObject* obj)
{
    // Compares addresses only, because the object is already being destroyed and must not be used
    // as a picker any more.
    if (obj == static_cast<QObject*>(colorPicker))
        colorPicker = nullptr;
}

void PreViewDlg::OnUndo()
{
    graphicsView_->Undo();
}

void PreViewDlg::OnRedo()
{
    graphicsView_->Redo();
}

void PreViewDlg::OnSendButtonClicked()
{
    // Taken before closing, so the signal carries a finished picture that no longer depends on the
    // canvas.
    const QPixmap picture = graphicsView_->ExportImage();
    WriteTraceLog(2, QStringLiteral("PreViewDlg::OnSendButtonClicked"), "[%dx%d]", picture.width(),
                  picture.height());
    // Closed first: the receiver may open another preview.
    close();
    emit sig_Send(picture);
}
