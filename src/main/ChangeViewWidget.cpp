#include "main/ChangeViewWidget.h"

#include "api/EdgeConfig.h"
#include "api/records/server_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/ServiceText.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "customer/user_extra.h"
#include "image/DpiScale.h"
#include "main/BannerWidget.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "org/DepartmentDlg.h"
#include "widgets/QSkinTabButton.h"
#include "widgets/TabCountButton.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <iterator>

namespace {

ChangeViewWidget::Clock pictureClock;
// One stamp for the whole program: the views' pictures load at most once a second.
qint64 pictureStamp = 0;
int pictureLoads = 0;

qint64 nowMs()
{
    return pictureClock ? pictureClock() : QDateTime::currentMSecsSinceEpoch();
}

void makeFramelessChild(QWidget* view)
{
    view->setWindowFlags((view->windowFlags() & ~Qt::Window) | Qt::FramelessWindowHint);
    view->setAttribute(Qt::WA_DeleteOnClose);
}

} // namespace

ChangeViewWidget::ChangeViewWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ChangeViewWidget"));
    resize(300, 570);
    // Lower than the lists' design: the main window's minimum holds on a
    // 720-pixel screen with a panel at one and a half times the size.
    setMinimumSize(280, 340);
    // Before the children: each is polished once under the menu sheet.
    SetMenuStyle(this);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    buttonGroupWidget_ = new QWidget(this);
    buttonGroupWidget_->setObjectName(QStringLiteral("buttonGroupWidget_"));
    buttonGroupWidget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    buttonGroupWidget_->setFixedHeight(49);
    auto* buttons = new QHBoxLayout(buttonGroupWidget_);
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    const QMargins margins = buttons->contentsMargins();
    buttons->setContentsMargins(margins.left(), 10, margins.right(), margins.bottom());
    viewButton1_ = new QSkinTabButton(buttonGroupWidget_);
    viewButton1_->setObjectName(QStringLiteral("viewButton1_"));
    viewButton1_->setMaximumSize(160, 30);
    viewButton1_->setMinimumHeight(30);
    viewButton1_->setCheckable(true);
    buttons->addWidget(viewButton1_);
    viewButton2_ = new TabCountButton(buttonGroupWidget_);
    viewButton2_->setObjectName(QStringLiteral("viewButton2_"));
    viewButton2_->setMaximumSize(160, 30);
    viewButton2_->setMinimumHeight(30);
    viewButton2_->setCheckable(true);
    buttons->addWidget(viewButton2_);
    verticalLayout->addWidget(buttonGroupWidget_);

    viewBaseWidget_ = new QWidget(this);
    viewBaseWidget_->setObjectName(QStringLiteral("viewBaseWidget_"));
    viewBaseWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    viewBaseWidgetLayout_ = new QVBoxLayout(viewBaseWidget_);
    viewBaseWidgetLayout_->setObjectName(QStringLiteral("viewBaseWidgetLayout_"));
    viewBaseWidgetLayout_->setSpacing(0);
    viewBaseWidgetLayout_->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(viewBaseWidget_);

    bannerWidget_ = new BannerWidget(this);
    bannerWidget_->setObjectName(QStringLiteral("bannerWidget_"));
    bannerWidget_->setFixedHeight(100);
    verticalLayout->addWidget(bannerWidget_);

    viewButton1_->installEventFilter(this);
    viewButton2_->installEventFilter(this);

    viewButtonGroup_ = new QButtonGroup(this);
    viewButtonGroup_->setObjectName(QStringLiteral("viewButtonGroup_"));
    viewButtonGroup_->addButton(viewButton1_, 0);
    viewButtonGroup_->addButton(viewButton2_, 1);
    connect(viewButtonGroup_, &QButtonGroup::idClicked, this, &ChangeViewWidget::OnSelectView);

    departmentView_ = new DepartmentDlg(viewBaseWidget_);
    departmentView_->setObjectName(QStringLiteral("departmentDlg_"));
    makeFramelessChild(departmentView_);
    roomList_ = new RoomListDlg(viewBaseWidget_);
    roomList_->setObjectName(QStringLiteral("roomListDlg_"));
    makeFramelessChild(roomList_);
    departmentView_->hide();
    roomList_->hide();

    if (Application* app = Application::instance())
        connect(app, SIGNAL(sig_languageChanged()), this, SLOT(OnLanguageChanged()));

    bannerWidget_->hide();
    FitViewButtons();

    QTimer::singleShot(500, this, [this] {
        HeadWidget* head = nullptr;
        for (QWidget* w = parentWidget(); w && !head; w = w->parentWidget())
            head = qobject_cast<HeadWidget*>(w);
        if (!head)
            return;
        connect(head, &HeadWidget::sig_get_edge_config_complete, this, [this, head] {
            const user_extra* extra = head->MyProfileInfo();
            if (extra && extra->loaded)
                ShowBanner();
        });
    });
}

void ChangeViewWidget::OnSelectView(int id)
{
    QAbstractButton* chosen = viewButtonGroup_->button(id);
    if (!chosen)
        return;
    for (QAbstractButton* b : viewButtonGroup_->buttons()) {
        b->setChecked(false);
        b->update();
    }
    chosen->setChecked(true);
    chosen->update();
    SetView(id == 0 ? departmentView_ : static_cast<QWidget*>(roomList_));
    FocusSearch(true);
    if (!firstShow_)
        RestartPictureTimer();
}

void ChangeViewWidget::SetView(QWidget* view)
{
    if (!view)
        return;
    if (placedView_ && placedView_ != view && viewBaseWidgetLayout_->indexOf(placedView_) >= 0) {
        viewBaseWidgetLayout_->removeWidget(placedView_);
        placedView_->hide();
    }
    if (viewBaseWidgetLayout_->indexOf(view) < 0)
        viewBaseWidgetLayout_->insertWidget(0, view);
    placedView_ = view;
    view->show();
}

void ChangeViewWidget::ToggleView()
{
    if (!departmentView_ || !roomList_)
        return;
    OnSelectView(departmentView_->isVisible() ? 1 : 0);
}

QLineEdit* ChangeViewWidget::SearchEditOf(const QWidget* view)
{
    // Each view carries one search field at its top.
    return view ? view->findChild<QLineEdit*>() : nullptr;
}

void ChangeViewWidget::FocusSearch(bool clear)
{
    for (QWidget* view : { departmentView_, static_cast<QWidget*>(roomList_) }) {
        if (!view || !view->isVisible())
            continue;
        if (QLineEdit* edit = SearchEditOf(view)) {
            if (clear)
                edit->clear();
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
    }
}

QLineEdit* ChangeViewWidget::CurrentSearchEdit() const
{
    if (roomList_ && roomList_->isVisible())
        return SearchEditOf(roomList_);
    if (departmentView_ && departmentView_->isVisible())
        return SearchEditOf(departmentView_);
    return nullptr;
}

bool ChangeViewWidget::ClearVisibleSearch()
{
    QLineEdit* edit = CurrentSearchEdit();
    if (!edit || edit->text().trimmed().isEmpty())
        return false;
    edit->clear();
    return true;
}

void ChangeViewWidget::RepaintViews()
{
    if (!MainWindow::SignedIn())
        return;
    departmentView_->update();
    roomList_->update();
}

void ChangeViewWidget::RefreshUserViews()
{
    if (!MainWindow::SignedIn())
        return;
    RepaintViews();
    for (ChattingDlg* dlg : roomList_->OpenChatWindows())
        dlg->update();
}

void ChangeViewWidget::ResetForLogout()
{
    firstShow_ = true;
    // The organisation view's favourites and tree are saved and cleared by
    // the main window's logout, before the header ends its session.
    if (roomList_)
        roomList_->CloseAllChats();
    WriteTraceLog(1, QStringLiteral("ChangeViewWidget::ResetForLogout"), "%s", "reset");
}

void ChangeViewWidget::RestartPictureTimer()
{
    if (pictureTimer_ != 0)
        killTimer(pictureTimer_);
    pictureTimer_ = startTimer(1000, Qt::CoarseTimer);
}

void ChangeViewWidget::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        roomList_->hide();
        emit viewButtonGroup_->idClicked(0);
        firstShow_ = false;
    } else {
        RestartPictureTimer();
    }
    QWidget::showEvent(event);
}

void ChangeViewWidget::timerEvent(QTimerEvent* event)
{
    if (pictureTimer_ != 0 && event->timerId() == pictureTimer_) {
        killTimer(pictureTimer_);
        pictureTimer_ = 0;
        LoadVisiblePictures();
    }
    QWidget::timerEvent(event);
}

void ChangeViewWidget::SetClock(const Clock& clock)
{
    pictureClock = clock;
    pictureStamp = 0;
}

int ChangeViewWidget::PictureLoads()
{
    return pictureLoads;
}

void ChangeViewWidget::LoadVisiblePictures()
{
    const qint64 now = nowMs();
    const qint64 since = now - pictureStamp;
    if (since >= 0 && since <= 999)
        return;
    pictureStamp = now;
    for (QWidget* view : { departmentView_, static_cast<QWidget*>(roomList_) }) {
        if (view && IsWidgetShown(view)) {
            // The views load their visible rows' pictures once they offer it.
            ++pictureLoads;
            view->update();
        }
    }
}

void ChangeViewWidget::OnLanguageChanged()
{
    viewButton1_->setText(tr("Partner"));
    viewButton2_->setText(tr("Conversation"));
    FitViewButtons();
}

// Each tab holds its icon, its words in the tab's font and, on the rooms'
// tab, the widest badge ("99+") beside them (PaintViewButton); the pane is
// never narrower than the two tabs.
void ChangeViewWidget::FitViewButtons()
{
    const QFontMetrics metrics(AppFont(this).SetPointSize(9, true).SetBold(true));
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&probe);
    painter.setFont(viewButton2_->font());
    const int badge = CountBadgeSize(&painter, 7, 100).width();
    painter.end();
    // The icon is the skin's, enlarged with the screen (PaintViewButton).
    const int icon = DpiScaled(22) + 3;
    const int edges = 2 * DpiScaled(4);
    const struct
    {
        QPushButton* button;
        QString text;
        int badge;
    } tabs[] = { { viewButton1_, tr("Partner"), 0 }, { viewButton2_, tr("Conversation"), badge } };
    // The widths are the pane's minimum, not the tabs' own: where the
    // splitter's panes give way on a small screen, the tabs narrow with
    // the pane (their words elided) instead of running past it. They share
    // the row in proportion to what each needs, so that at the pane's
    // minimum each has its own.
    auto* row = static_cast<QBoxLayout*>(buttonGroupWidget_->layout());
    const QMargins margins = row->contentsMargins();
    int needed = margins.left() + margins.right() + row->spacing() * (int(std::size(tabs)) - 1);
    for (const auto& tab : tabs) {
        const int width = edges + icon + metrics.horizontalAdvance(tab.text) + tab.badge;
        tab.button->setMinimumWidth(0);
        tab.button->setMaximumWidth(qMax(160, width));
        row->setStretch(row->indexOf(tab.button), width);
        needed += width;
    }
    setMinimumWidth(qMax(DpiScaled(280), needed));
}

bool ChangeViewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != viewButton1_ && watched != viewButton2_)
        return false;
    if (event->type() == QEvent::ToolTip) {
        // The title, elided on a narrow pane, shows whole on hover.
        const bool chat = watched == viewButton2_;
        return ShowCutTextTip(static_cast<QWidget*>(watched), event,
                              chat ? tr("Conversation") : tr("Partner"), titleCut_[chat]);
    }
    if (event->type() != QEvent::Paint)
        return false;
    PaintViewButton(static_cast<QPushButton*>(watched), watched == viewButton2_);
    return true;
}

void ChangeViewWidget::PaintViewButton(QPushButton* button, bool chat)
{
    static QFont fonts[2];
    static bool fontMade[2] = { false, false };
    if (!fontMade[chat]) {
        AppFont font(this);
        font.SetPointSize(9, true).SetBold(true);
        fonts[chat] = font;
        fontMade[chat] = true;
    }
    static QPixmap icons[2][2];
    static bool iconsMade = false;
    if (!iconsMade) {
        for (int b = 0; b < 2; ++b) {
            icons[b][0] = ResourcePixmap(QStringLiteral("btn_chat_menu.png"), QRect(0, b * 23, 22, 22));
            icons[b][1] = ResourcePixmap(QStringLiteral("btn_chat_menu.png"), QRect(69, b * 23, 22, 22));
        }
        iconsMade = true;
    }
    auto* countButton = qobject_cast<TabCountButton*>(button);
    if (chat && !countButton)
        return;
    const bool checked = button->isChecked();
    const QColor fill = checked ? AccentColor : QColor(Qt::white);
    const QColor textColour = checked ? QColor(Qt::white) : QColor(Qt::gray);
    const QString text = chat ? tr("Conversation") : tr("Partner");
    const QPixmap& icon = icons[chat][checked ? 0 : 1];
    const QFont& font = fonts[chat];

    QPainter painter(button);
    const QRect r = button->rect();
    painter.fillRect(r, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawRoundedRect(&painter, fill, 1, 2, r, fill);
    const QRect textBounds = TextBoundingRect(font, r, Qt::AlignLeft | Qt::AlignVCenter, text);
    const int gap = DpiScaled(5);
    int iconLeft = r.center().x() - (textBounds.width() + gap + icon.width()) / 2;
    // The badge follows the text and stays inside the button: where it
    // would pass the right edge, icon and text move left (not past the
    // left edge) to make room for it.
    const QSize badge = countButton ? CountBadgeSize(&painter, 7, countButton->count) : QSize(0, 0);
    if (badge.width() > 0) {
        const int textEnd = icon.width() + 3 + textBounds.width();
        iconLeft = qMax(r.left(), qMin(iconLeft, r.right() + 1 - badge.width() - textEnd));
    }
    const int iconTop = r.center().y() - icon.height() / 2;
    painter.drawPixmap(iconLeft, iconTop, icon);
    // A text too wide even then gives way to the badge and to the button's
    // edge (elided), never under them: on a small screen the pane gives way
    // and the tabs with it.
    const QRect textRect(QPoint(iconLeft + icon.width() + 3, r.top()),
                         QPoint(r.right() - badge.width(), r.bottom()));
    titleCut_[chat] = textBounds.width() > textRect.width();
    const QRect drawn = DrawTextInRectWithFont(&painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, text,
                                               font, textColour, true, true);
    if (countButton) {
        const int badgeLeft = qMax(r.left(), qMin(drawn.right(), r.right() + 1 - badge.width()));
        DrawCountBadge(&painter, 7, QPoint(badgeLeft, r.top()), countButton->count);
    }
}

void ChangeViewWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(LineColor);
    painter.drawLine(rect().topLeft(), rect().topRight());
    painter.end();
    QWidget::paintEvent(event);
}

void ChangeViewWidget::ShowBanner()
{
    AppConfig* config = AppConfig::instance();
    if (!config || config->customType != 4)
        return;
    HeadWidget* head = nullptr;
    for (QWidget* w = parentWidget(); w && !head; w = w->parentWidget())
        head = qobject_cast<HeadWidget*>(w);
    const user_extra* extra = head ? head->MyProfileInfo() : nullptr;
    const edge_config_info edge = GetEdgeConfig();
    if ((!extra || !extra->loaded) && edge.banner_footer.isEmpty())
        return;
    const bool member = extra && extra->regularUser;
    const QString company = extra ? extra->companyCode : QString();
    WriteTraceLog(1, QStringLiteral("ChangeViewWidget::ShowBanner"), "%ls",
                  qUtf16Printable(QStringLiteral("user_extra [company_member:%1] [company_code:%2]")
                                      .arg(QString::number(int(member)), company)));
    for (const config_banner_info& entry : edge.banner_footer) {
        WriteTraceLog(
            1, QStringLiteral("ChangeViewWidget::ShowBanner"), "%ls",
            qUtf16Printable(QStringLiteral("banner_footer [company_code:%1] [image_url:%2] [click_url:%3] "
                                           "[type:%4] [use:%5] [w:%6, h:%7]")
                                .arg(entry.company_code, entry.image_url, entry.url,
                                     QString::number(entry.type), QString::number(int(entry.is_use)),
                                     QString::number(entry.width), QString::number(entry.height))));
        const bool qualifies = entry.is_use && entry.type != 2 && !entry.image_url.isEmpty()
            && entry.width != 0 && entry.height != 0;
        if (!qualifies)
            continue;
        if ((!member && entry.company_code.isEmpty()) || entry.company_code == company) {
            bannerWidget_->SetBannerInfo(entry);
            return;
        }
    }
}
