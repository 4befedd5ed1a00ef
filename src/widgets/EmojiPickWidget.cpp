/*
 * Shows emojis in seven lists, of which ShowCategory makes one visible at a time, and reports a
 * clicked emoji by its code point. Callers number the categories from 1 to 7, while the arrays
 * count from 0. SetupForm has to run first, as the constructor then configures the lists and
 * buttons it made; the first show event picks category 1. The shown category is not stored:
 * ShownCategory reads it from the visibility of the lists, and the button colours and the Tab
 * stepping follow from that.
 */
#include "widgets/EmojiPickWidget.h"

#include "common/PaintHelpers.h"
#include "common/StyleSheets.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/EmojiIconListItem.h"
#include "widgets/PickerPopups.h"
#include "widgets/PixPool.h"
#include "widgets/PopupKeyboardKeeper.h"
#include "widgets/QSkinButton.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

struct Category
{
    const char* codePoint; // the emoji the category's button shows
    const char* title;
};

// The index is the category number less one: entry 0 is category 1. Moving an entry changes a
// category's button and title but not its emojis, which are asked from PixPool by number.
const Category kCategories[EmojiPickWidget::CategoryCount] = {
    { "1f600", QT_TRANSLATE_NOOP("EmojiPickWidget", "people") },
    { "1f332", QT_TRANSLATE_NOOP("EmojiPickWidget", "nature") },
    { "1f354", QT_TRANSLATE_NOOP("EmojiPickWidget", "food") },
    { "1f389", QT_TRANSLATE_NOOP("EmojiPickWidget", "celebration") },
    { "1f3c0", QT_TRANSLATE_NOOP("EmojiPickWidget", "activity") },
    { "1f3e2", QT_TRANSLATE_NOOP("EmojiPickWidget", "travel") },
    { "1f197", QT_TRANSLATE_NOOP("EmojiPickWidget", "Objects") },
};

} // namespace

const QColor EmojiPickWidget::MarkerColor(123, 209, 255);

EmojiPickWidget::EmojiPickWidget(QWidget* parent) : QWidget(parent)
{
    SetupForm();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    keeper_ = new PopupKeyboardKeeper(this, PopupKeyboardKeeper::Away::Close);
    setWindowTitle(tr("EmojiPickWidget"));
    // tabWidget_ is a plain QWidget, so its painting is done from eventFilter instead of a
    // subclass.
    tabWidget_->installEventFilter(this);

    for (QListWidget* list : iconLists_) {
        list->setFocusPolicy(Qt::NoFocus);
        list->setDragEnabled(false);
        SetScrollBarStyle(list);
        list->setGridSize(QSize(DpiScaled(30), DpiScaled(30)));
        list->setDropIndicatorShown(false);
        connect(list, &QListWidget::itemClicked, this, &EmojiPickWidget::OnListItemClicked);
        // All lists start hidden, so ShownCategory gives 0 until ShowCategory has run.
        list->hide();
    }

    for (int n = 0; n < CategoryCount; ++n) {
        QSkinButton* button = emojiButtons_[n];
        // The text is hexadecimal: "1f600" becomes 128512.
        const uint codePoint = QString::fromLatin1(kCategories[n].codePoint).toUInt(nullptr, 16);
        button->SetSkinPixmap(PixPool::Instance()->EmojiPixmap(codePoint, QSize(18, 18)), true);
        button->bgColor = Qt::white;
        button->hoverBgColor = AccentLightColor;
        button->imageSize = QSize(DpiScaled(18), DpiScaled(18));
        button->setFocusPolicy(Qt::NoFocus);
        // n is captured by value, so each button keeps its own category: the first has n = 0 and
        // shows category 1.
        connect(button, &QAbstractButton::clicked, this, [this, n]() { ShowCategory(n + 1); });
    }

    ScaleWidgetTreeForDpi(this);
}

EmojiPickWidget::~EmojiPickWidget() = default;

void EmojiPickWidget::SetOpener(QWidget* opener)
{
    keeper_->SetOpener(opener);
}

void EmojiPickWidget::SetupForm()
{
    setObjectName(QStringLiteral("EmojiPickWidget"));
    resize(282, 282);
    setMinimumSize(282, 282);
    // Equal minimum and maximum widths fix the width; only the height can vary, from 282 to 586
    // before scaling.
    setMaximumSize(282, 586);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    // The 38 at the top stays free of child widgets, so presses there reach the pop-up's own mouse
    // handlers and drag it.
    verticalLayout->setContentsMargins(1, 38, 1, 1);

    listWidget_ = new QWidget(this);
    listWidget_->setObjectName(QStringLiteral("listWidget_"));
    auto* verticalLayout_2 = new QVBoxLayout(listWidget_);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(4);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    for (int n = 0; n < CategoryCount; ++n) {
        auto* list = new QListWidget(listWidget_);
        list->setObjectName(QStringLiteral("iconList%1_").arg(n + 1));
        list->setViewMode(QListView::IconMode);
        list->setFrameShape(QFrame::NoFrame);
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        verticalLayout_2->addWidget(list);
        iconLists_[n] = list;
    }
    verticalLayout->addWidget(listWidget_);

    tabWidget_ = new QWidget(this);
    tabWidget_->setObjectName(QStringLiteral("tabWidget_"));
    tabWidget_->setFixedHeight(40);
    auto* horizontalLayout = new QHBoxLayout(tabWidget_);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 1, 0, 0);
    buttonGroup_ = new QButtonGroup(this);
    buttonGroup_->setObjectName(QStringLiteral("buttonGroup"));
    for (int n = 0; n < CategoryCount; ++n) {
        auto* button = new QSkinButton(tabWidget_);
        button->setObjectName(QStringLiteral("emojiButton%1_").arg(n + 1));
        button->setMinimumHeight(40);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        horizontalLayout->addWidget(button);
        buttonGroup_->addButton(button);
        emojiButtons_[n] = button;
    }
    verticalLayout->addWidget(tabWidget_);
}

// Takes the number counted from 1: 7 gives iconLists_[6], while 0 and 8 give null.
QListWidget* EmojiPickWidget::CategoryList(int category) const
{
    return category >= 1 && category <= CategoryCount ? iconLists_[category - 1] : nullptr;
}

QSkinButton* EmojiPickWidget::CategoryButton(int category) const
{
    return category >= 1 && category <= CategoryCount ? emojiButtons_[category - 1] : nullptr;
}

int EmojiPickWidget::ShownCategory() const
{
    for (int n = 0; n < CategoryCount; ++n) {
        // isVisibleTo asks whether the list would show along with the pop-up, so the answer holds
        // while the pop-up itself is hidden.
        if (iconLists_[n]->isVisibleTo(this))
            return n + 1;
    }
    return 0;
}

void EmojiPickWidget::ShowCategory(int category)
{
    QListWidget* shown = CategoryList(category);
    // A number outside 1 to 7 ends here, before it could index kCategories.
    if (!shown)
        return;
    // Filled on demand; a list that got no pictures is still empty and is tried again next time.
    if (shown->count() == 0)
        FillCategoryList(category, shown);
    for (QListWidget* list : iconLists_)
        list->setVisible(list == shown);
    title_ = QCoreApplication::translate("EmojiPickWidget", kCategories[category - 1].title);
    // Must follow the visibility change above, since it reads the shown category from the lists.
    UpdateCategoryButtons();
    update();
}

void EmojiPickWidget::FillCategoryList(int category, QListWidget* list)
{
    if (!list)
        return;
    const QStringList codes = PixPool::Instance()->EmojiList(category);
    const int side = DpiScaled(18);
    // The list comes last line first; walked backwards it is in file order.
    for (int i = codes.size() - 1; i >= 0; --i) {
        bool ok = false;
        const uint codePoint = codes.at(i).toUInt(&ok, 16);
        if (!ok)
            continue;
        QPixmap image = PixPool::Instance()->RawEmojiPixmap(codePoint);
        if (image.isNull())
            continue;
        // Brings the longer side to the wanted length: with a side of 18, a 36 by 18 picture
        // becomes 18 by 9.
        if (image.width() != side || image.height() != side)
            image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        new EmojiIconListItem(QIcon(image), codes.at(i), list);
    }
}

void EmojiPickWidget::UpdateCategoryButtons()
{
    for (QSkinButton* button : emojiButtons_) {
        button->bgColor = Qt::white;
        button->hoverBgColor = AccentLightColor;
    }
    const int shown = ShownCategory();
    if (shown > 0) {
        // Both colours are set so that the mark stays while the mouse is over the button.
        emojiButtons_[shown - 1]->bgColor = MarkerColor;
        emojiButtons_[shown - 1]->hoverBgColor = MarkerColor;
    }
    for (QSkinButton* button : emojiButtons_)
        button->update();
}

void EmojiPickWidget::OnListItemClicked(QListWidgetItem* item)
{
    // List items are not QObjects, hence dynamic_cast; null or an item of another type is ignored.
    auto* emoji = dynamic_cast<EmojiIconListItem*>(item);
    if (!emoji)
        return;
    bool ok = false;
    const uint codePoint = emoji->CodePointText().toUInt(&ok, 16);
    if (ok)
        emit sig_InsertEmojiPixmap(codePoint);
}

void EmojiPickWidget::OnTabKey()
{
    const int shown = ShownCategory();
    // Steps on and wraps at the end: 3 % 7 + 1 is 4, and 7 % 7 + 1 is 1.
    if (shown > 0)
        ShowCategory(shown % CategoryCount + 1);
}

bool EmojiPickWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabWidget_ && event->type() == QEvent::Paint) {
        PaintPopupTabBar(tabWidget_);
        // True ends the event here, so the widget does not go on to paint itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void EmojiPickWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        pressPos_ = event->pos();
    QWidget::mousePressEvent(event);
}

void EmojiPickWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Moves the window by the mouse's distance from the pressed point: pressed at (50, 10) and now
    // at (60, 15), a window at (200, 100) goes to (210, 105).
    if (event->buttons() != Qt::NoButton)
        move(event->pos() + pos() - pressPos_);
    QWidget::mouseMoveEvent(event);
}

void EmojiPickWidget::paintEvent(QPaintEvent* event)
{
    PaintTitledPopup(this, title_);
    QWidget::paintEvent(event);
}

void EmojiPickWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later shows keep the category chosen last and are not fitted again.
    if (!firstShow_)
        return;
    firstShow_ = false;
    FitWindowToScreen(this, pos());
    OnButton1();
}
