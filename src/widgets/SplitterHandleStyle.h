#pragma once

#include <QIcon>
#include <QProxyStyle>

// A splitter's handles drawn as a ground, a 1-px border and a picture
// centred in what the border leaves, shrunk to fit (as the style-sheet rule
// "QSplitter::handle { background-color; border: 1px solid; image }" draws
// them), without a style sheet: under one every widget of the splitter is
// polished and drawn through Qt's style-sheet style. Set with setStyle on
// the splitter alone; its children keep the application style. Everything
// else goes to the application's style.
class SplitterHandleStyle : public QProxyStyle
{
    Q_OBJECT
public:
    SplitterHandleStyle(const QColor& ground, const QColor& border, const QString& picturePath,
                        QObject* parent = nullptr);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // A handle is the splitter's handle width and the border on each side.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;

private:
    QColor ground_;
    QColor border_;
    QString picturePath_;
    // Read with the first handle drawn.
    mutable QIcon picture_;
};
