/*
 * Builds a pop-up of two headed colour grids, stacked in one column without spacing. One table
 * holds the colours of both grids, and a single loop turns each entry into a swatch through the
 * base class's AddSwatch, which also wires the click. The base class then handles choosing,
 * closing and painting, so only the form is made here.
 */
#include "widgets/SkinPickWidget.h"

#include "common/StyleSheets.h"
#include "widgets/QSkinButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

SkinPickWidget::SkinPickWidget(QWidget* parent) : SwatchPickWidget(parent)
{
    setObjectName(QStringLiteral("SkinPickWidget"));
    resize(171, 220);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(3, 5, 3, 5);

    // The order matters: the first 15 entries fill the basic grid, the last 10 the recommended
    // one, and Swatches() returns the buttons in this same order. Moving an entry also changes the
    // object name its colour gets.
    static const char* const colours[25] = {
        "#2A2E43", "#FFAFC8", "#880014", "#BA7A56", "#808040", //
        "#000000", "#929292", "#FE0001", "#FEC100", "#FFFE00", //
        "#92D050", "#00B050", "#00A8FF", "#0070C0", "#7030A0", //
        "#00A7B1", "#3B3E79", "#3E71C7", "#236B5E", "#6A9986", //
        "#C74B5A", "#A07792", "#DF5C33", "#7E4635", "#967E7D",
    };

    verticalLayout->addWidget(MakeHeading(QStringLiteral("label_1"), tr("Basic color")));
    auto* widget_1 = new QWidget(this);
    widget_1->setObjectName(QStringLiteral("widget_1"));
    widget_1->setFixedHeight(100);
    auto* gridLayout_2 = new QGridLayout(widget_1);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(widget_1);

    verticalLayout->addWidget(MakeHeading(QStringLiteral("label_2"), tr("Recommended color")));
    auto* widget_2 = new QWidget(this);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setFixedHeight(70);
    auto* gridLayout = new QGridLayout(widget_2);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(widget_2);

    for (int n = 0; n < 25; ++n) {
        // Numbered from 1 with two digits: n = 0 gives btnColor01_, n = 24 gives btnColor25_.
        const QString name = QStringLiteral("btnColor%1_").arg(n + 1, 2, 10, QLatin1Char('0'));
        const bool basic = n < 15;
        QWidget* area = basic ? widget_1 : widget_2;
        QGridLayout* grid = basic ? gridLayout_2 : gridLayout;
        // Counted anew within each grid, five to a row: n = 7 lands in basic row 2, column 2; n =
        // 17 becomes index 2, in recommended row 0, column 2.
        const int index = basic ? n : n - 15;
        // The basic grid leaves its row 0 empty.
        const int row = index / 5 + (basic ? 1 : 0);
        grid->addWidget(AddSwatch(area, name, 18, QColor(QLatin1String(colours[n]))), row, index % 5);
    }
    // Comes last, as the DPI scaling in it is applied to the tree of children built above.
    FinishSetup();
}

QLabel* SkinPickWidget::MakeHeading(const QString& name, const QString& text)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setFixedHeight(20);
    label->setIndent(10);
    SetWidgetFont(label, 9, false, true);
    SetWidgetColors(label, QColor(100, 100, 100), Qt::white);
    label->setText(text);
    return label;
}
