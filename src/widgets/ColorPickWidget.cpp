/*
 * Builds a fixed-size pop-up of 15 colour buttons: the constructor lays out a grid, makes each
 * button through the base class's AddSwatch and calls FinishSetup last, once all swatches exist.
 */
#include "widgets/ColorPickWidget.h"

#include "widgets/QSkinButton.h"

#include <QGridLayout>
#include <QVBoxLayout>

ColorPickWidget::ColorPickWidget(QWidget* parent) : SwatchPickWidget(parent)
{
    setObjectName(QStringLiteral("ColorPickWidget"));
    setFixedSize(150, 100);
    setWindowTitle(QString());
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto* gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(widget);

    const QColor palette[15] = {
        QColor(Qt::black),   QColor(Qt::darkGray), QColor(Qt::red),      QColor(255, 192, 0),
        QColor(Qt::yellow),  QColor(146, 208, 80), QColor(0, 176, 80),   QColor(0, 176, 240),
        QColor(0, 112, 192), QColor(112, 48, 160), QColor(42, 46, 67),   QColor(255, 174, 201),
        QColor(136, 0, 21),  QColor(185, 122, 87), QColor(128, 128, 64),
    };
    // The index gives the name, the colour and the cell: n = 7 is btnColor08_ with palette[7], in
    // row 7 / 5 = 1 and column 7 % 5 = 2, both counted from 0.
    for (int n = 0; n < 15; ++n) {
        const QString name = QStringLiteral("btnColor%1_").arg(n + 1, 2, 10, QLatin1Char('0'));
        gridLayout->addWidget(AddSwatch(widget, name, 17, palette[n]), n / 5, n % 5);
    }
    FinishSetup();
}
