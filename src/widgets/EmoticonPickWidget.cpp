/*
 * Shows picture albums, one per subfolder of albumFolder, and reports the path of a double-clicked
 * picture before hiding. The first show event has LoadAlbums make a list and a tab for each album;
 * the tab carries its list, folder path and shown name as properties. Pictures are read only once
 * a tab is clicked: OnTabButtonClicked fills that list and hides the others. The title and the Tab
 * stepping go by the checked tab, so code that selects a tab must check it first and then emit
 * clicked.
 */
#include "widgets/EmoticonPickWidget.h"

#include "app/AppConfig.h"
#include "common/PaintHelpers.h"
#include "common/ServiceText.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "platform/DataFolders.h"
#include "widgets/PickerPopups.h"
#include "widgets/PopupKeyboardKeeper.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The album folder names two editions translate; QB's are built in and
// shown as pictures.
const char* const kTarvoAlbums[] = {
    QT_TRANSLATE_NOOP("EmoticonPickWidget", "tarvo_1"), QT_TRANSLATE_NOOP("EmoticonPickWidget", "tarvo_2"),
    QT_TRANSLATE_NOOP("EmoticonPickWidget", "tarvo_3"), QT_TRANSLATE_NOOP("EmoticonPickWidget", "tarvo_4"),
    QT_TRANSLATE_NOOP("EmoticonPickWidget", "tarvo_5"), QT_TRANSLATE_NOOP("EmoticonPickWidget", "tarvo_6"),
};
// The albums every installation ships, named in English on disk: shown in
// the user's language.
const char* const kProgramAlbums[] = {
    QT_TRANSLATE_NOOP("EmoticonPickWidget", "Smileys"),
    QT_TRANSLATE_NOOP("EmoticonPickWidget", "Moods"),
};
// The order matters: a name's place gives the number by which AlbumThumbnail finds its picture.
const char* const kQbAlbums[] = {
    QT_TRANSLATE_NOOP("EmoticonPickWidget", "qb_1"), QT_TRANSLATE_NOOP("EmoticonPickWidget", "qb_2"),
    QT_TRANSLATE_NOOP("EmoticonPickWidget", "qb_3"), QT_TRANSLATE_NOOP("EmoticonPickWidget", "qb_4"),
    QT_TRANSLATE_NOOP("EmoticonPickWidget", "qb_5"), QT_TRANSLATE_NOOP("EmoticonPickWidget", "qb_6"),
    QT_TRANSLATE_NOOP("EmoticonPickWidget", "qb_7"), QT_TRANSLATE_NOOP("EmoticonPickWidget", "qb_8"),
};

template<size_t N> bool isOneOf(const QString& name, const char* const (&names)[N])
{
    for (const char* candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

// 1 to 8 for "qb_1" to "qb_8", else 0.
int qbAlbumNumber(const QString& folderName)
{
    // The 8 is the length of kQbAlbums and has to change with it.
    for (int n = 0; n < 8; ++n) {
        if (folderName == QLatin1String(kQbAlbums[n]))
            return n + 1;
    }
    return 0;
}

// Names compared as Qt strings: case-sensitive, by UTF-16 code unit.
QStringList sortedEntries(const QString& folder, QDir::Filters filters)
{
    // QDir need not sort, as the next step sets the order: "set10" comes before "set2", and "Zoo"
    // before "apple".
    QStringList names = QDir(folder).entryList(filters | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Only the empty frame is built here; the albums are read from albumFolder at the first show.
EmoticonPickWidget::EmoticonPickWidget(QWidget* parent)
    : QWidget(parent), albumFolder(platform::ProgramDataPath(QStringLiteral("image/custom")))
{
    SetupForm();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Esc closes it from the window it serves; Tab stays that window's.
    keeper_ = new PopupKeyboardKeeper(this, PopupKeyboardKeeper::Away::Hide);
    setWindowTitle(tr("EmoticonPickWidget"));

    tabWidget_->installEventFilter(this);
    // The album lists and tabs do not exist yet, so this scaling misses them and the methods that
    // make them call DpiScaled themselves.
    ScaleWidgetTreeForDpi(this);
}

EmoticonPickWidget::~EmoticonPickWidget() = default;

void EmoticonPickWidget::SetOpener(QWidget* opener)
{
    keeper_->SetOpener(opener);
}

void EmoticonPickWidget::SetupForm()
{
    setObjectName(QStringLiteral("EmoticonPickWidget"));
    setFixedSize(430, 450);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(1, 38, 1, 1);

    listWidget_ = new QWidget(this);
    listWidget_->setObjectName(QStringLiteral("listWidget_"));
    verticalLayout->addWidget(listWidget_);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("scrollArea"));
    scrollArea_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    scrollArea_->setFixedHeight(50);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The tab row fills the width while it fits and scrolls sideways beyond that: unscaled, with
    // tabs at least 50 wide and margins of 1, eight need 402 of the 428, nine need 452.
    scrollArea_->setWidgetResizable(true);
    // Made without a parent because setWidget hands it to the scroll area.
    tabWidget_ = new QWidget;
    tabWidget_->setObjectName(QStringLiteral("tabWidget_"));
    tabWidget_->resize(428, 50);
    scrollArea_->setWidget(tabWidget_);
    verticalLayout->addWidget(scrollArea_);
}

bool EmoticonPickWidget::LoadAlbums(const QString& folder)
{
    // Refuses, before any layout is made, when there are tabs already or the folder is missing.
    if (!albumTabs_.isEmpty() || !QDir(folder).exists())
        return false;

    auto* listLayout = new QVBoxLayout(listWidget_);
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(0, 0, 0, 0);
    tabGroup_ = new QButtonGroup(tabWidget_);
    tabGroup_->setExclusive(true);
    auto* tabLayout = new QHBoxLayout(tabWidget_);
    tabLayout->setSpacing(0);
    tabLayout->setContentsMargins(1, 1, 1, 1);

    QStringList albums = sortedEntries(folder, QDir::Dirs);
    // Cut after sorting, so the albums last by name are the ones dropped.
    if (albums.size() > MaxAlbums)
        albums = albums.mid(0, MaxAlbums);

    // Without a configuration the edition is 0, and only the names in kProgramAlbums are
    // translated.
    const int edition = AppConfig::instance() ? AppConfig::instance()->customType : 0;
    const QDir root(folder);
    for (const QString& album : albums) {
        QListWidget* list = CreateAlbumList(listWidget_);
        listLayout->addWidget(list);
        QString name = album;
        bool builtIn = false;
        // The edition decides which names are translated: "tarvo_2" is looked up in edition 3 but
        // shown as it stands in edition 4. An album that matches no branch keeps its folder name.
        if (edition == 3 && isOneOf(album, kTarvoAlbums)) {
            name = tr(album.toUtf8().constData());
        } else if (edition == 4 && isOneOf(album, kQbAlbums)) {
            name = tr(album.toUtf8().constData());
            builtIn = true;
        } else if (isOneOf(album, kProgramAlbums)) {
            name = tr(album.toUtf8().constData());
        }
        // The path keeps the folder's name on disk even when the shown name is translated;
        // PaintTab needs it to find the thumbnail.
        QPushButton* tab = CreateAlbumTab(tabWidget_, list, name, builtIn, root.filePath(album));
        tabLayout->addWidget(tab);
        tabGroup_->addButton(tab);
    }
    return true;
}

QListWidget* EmoticonPickWidget::CreateAlbumList(QWidget* parent)
{
    if (!parent)
        return nullptr;
    auto* list = new QListWidget(parent);
    SetScrollBarStyle(list);
    // setStyleSheet replaces the whole sheet, so the rules already on the list are put in front.
    list->setStyleSheet(list->styleSheet() + QStringLiteral("QListView::item:selected { border: 0px; }\n")
                        + QStringLiteral("QListView::item:hover { background: transparent }\n"));
    // Icon mode by default lets items be dragged about; a movement set explicitly is kept when the
    // view mode changes.
    list->setMovement(QListView::Static);
    list->setGridSize(QSize(DpiScaled(100), DpiScaled(100)));
    list->setIconSize(QSize(DpiScaled(100), DpiScaled(100)));
    list->setViewMode(QListView::IconMode);
    list->setFrameShape(QFrame::NoFrame);
    list->setFrameShadow(QFrame::Plain);
    connect(list, &QListWidget::itemDoubleClicked, this, &EmoticonPickWidget::OnListItemDoubleClicked);
    return list;
}

QPushButton* EmoticonPickWidget::CreateAlbumTab(QWidget* parent, QListWidget* list, const QString& name,
                                                bool builtIn, const QString& path)
{
    if (!parent)
        return nullptr;
    // A built-in album's tab gets no text, since PaintTab draws its picture.
    auto* tab = builtIn ? new QPushButton(parent) : new QPushButton(name, parent);
    albumTabs_.append(tab);
    tab->setCheckable(true);
    tab->installEventFilter(this);
    // Stored as QObject* because OnTabButtonClicked reads that very type back and then casts it to
    // the list.
    tab->setProperty("list", QVariant::fromValue(static_cast<QObject*>(list)));
    tab->setProperty("path", path);
    tab->setMinimumWidth(DpiScaled(50));
    tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A folder's name: the title paints it, the tip shows it as text.
    tab->setProperty("albumName", name);
    if (!name.isEmpty())
        tab->setToolTip(PlainToolTip(name));
    connect(tab, &QAbstractButton::clicked, this, &EmoticonPickWidget::OnTabButtonClicked);
    return tab;
}

void EmoticonPickWidget::FillAlbumList(QListWidget* list, const QString& folder)
{
    const QDir dir(folder);
    for (const QString& file : sortedEntries(folder, QDir::Files)) {
        const QString path = dir.filePath(file);
        // Anything that gives no picture is skipped, whatever its extension.
        const QPixmap picture = LoadPixmapFromFile(path);
        if (picture.isNull())
            continue;
        auto* item = new QListWidgetItem(QIcon(picture), QString(), list);
        item->setData(Qt::UserRole, path);
    }
}

QPixmap EmoticonPickWidget::AlbumThumbnail(const QString& folderName)
{
    const int n = qbAlbumNumber(folderName);
    if (n == 0)
        return QPixmap();
    QPixmap& cell = thumbnails_[n - 1];
    // A cell that came out null is tried again next time.
    if (cell.isNull()) {
        // The pictures stand side by side every 41 pixels, each 40 wide because both corners of
        // the QRect count: "qb_3" gives n = 3 and columns 82 to 121.
        const int left = 41 * (n - 1);
        cell = ResourcePixmap(QStringLiteral("img_emoticon_thumbnail.png"),
                              QRect(QPoint(left, 0), QPoint(left + 39, 39)));
    }
    return cell;
}

QPushButton* EmoticonPickWidget::CheckedTab() const
{
    for (QPushButton* tab : albumTabs_) {
        if (tab->isChecked())
            return tab;
    }
    return nullptr;
}

QString EmoticonPickWidget::Title() const
{
    QPushButton* tab = CheckedTab();
    // Read from the property and not from the tab's text, which is empty for built-in albums.
    return tab ? tab->property("albumName").toString() : QString();
}

void EmoticonPickWidget::OnTabButtonClicked()
{
    // sender() is null when this is called directly instead of through a signal, and nothing
    // happens then.
    auto* clicked = qobject_cast<QPushButton*>(sender());
    if (!clicked)
        return;
    for (QPushButton* tab : albumTabs_) {
        auto* list = qobject_cast<QListWidget*>(tab->property("list").value<QObject*>());
        const QString path = tab->property("path").toString();
        if (path.isEmpty() || !list)
            continue;
        if (tab == clicked) {
            // An album that gave no pictures is still empty and is read again at its next click.
            if (list->count() == 0)
                FillAlbumList(list, path);
            list->show();
        } else {
            list->hide();
        }
    }
    update();
}

void EmoticonPickWidget::OnTabKey()
{
    if (albumTabs_.isEmpty())
        return;
    const int checked = albumTabs_.indexOf(CheckedTab());
    // Of three tabs, 0 leads to 1 and 2 wraps to 0; with none checked (-1) the first is taken.
    const int next = checked < 0 || checked == albumTabs_.size() - 1 ? 0 : checked + 1;
    QPushButton* tab = albumTabs_.at(next);
    tab->setChecked(true);
    // setChecked does not emit clicked, so the signal is sent by hand to fill and show the list;
    // the exclusive group has unchecked the old tab.
    emit tab->clicked(true);
}

void EmoticonPickWidget::OnListItemDoubleClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const QVariant path = item->data(Qt::UserRole);
    if (!path.isNull())
        emit sig_EmoticonPixmap(path.toString());
    // Hides even when the item carries no path; only a null item leaves the pop-up open.
    hide();
}

void EmoticonPickWidget::PaintTab(QPushButton* tab)
{
    QPainter painter(tab);
    painter.fillRect(tab->rect(), tab->isChecked() ? AccentLightColor : QColor(Qt::white));
    const QString path = tab->property("path").toString();
    // The last part of the path is the folder name; only names in kQbAlbums have a picture, and
    // the others are drawn as text.
    const QPixmap picture = path.isEmpty() ? QPixmap() : AlbumThumbnail(QFileInfo(path).fileName());
    if (picture.isNull()) {
        painter.setPen(Qt::black);
        painter.drawText(tab->rect(), Qt::AlignCenter, tab->text());
        return;
    }
    const QRect target(QPoint(0, 0), picture.size() / picture.devicePixelRatio());
    // Centres the picture: in a tab of 50 by 48, one of 40 by 40 is shifted by (24, 23) less (19,
    // 19), so by (5, 4).
    painter.drawPixmap(target.translated(tab->rect().center() - target.center()), picture);
}

bool EmoticonPickWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* tab = qobject_cast<QPushButton*>(watched);
    if (tab && albumTabs_.contains(tab)) {
        switch (event->type()) {
        case QEvent::Enter:
            // The cursor is set on the pop-up, and a tab without one of its own shows it; false
            // lets the tab handle the event too.
            setCursor(Qt::PointingHandCursor);
            return false;
        case QEvent::Leave:
            setCursor(Qt::ArrowCursor);
            return false;
        case QEvent::Paint:
            PaintTab(tab);
            // True keeps QPushButton from painting over what PaintTab drew.
            return true;
        default:
            return false;
        }
    }
    if (watched == tabWidget_ && event->type() == QEvent::Paint) {
        PaintPopupTabBar(tabWidget_);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void EmoticonPickWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->buttons() != Qt::NoButton)
        pressPos_ = event->pos();
}

void EmoticonPickWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (event->buttons() != Qt::NoButton)
        move(event->pos() + pos() - pressPos_);
}

void EmoticonPickWidget::paintEvent(QPaintEvent* event)
{
    PaintTitledPopup(this, Title());
    QWidget::paintEvent(event);
}

void EmoticonPickWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later shows keep the albums and the checked tab and only fit the window to the screen.
    if (!firstShow_) {
        FitWindowToScreen(this, pos());
        return;
    }
    // Cleared whatever LoadAlbums returns, so a folder missing now is not looked for at the next
    // show.
    firstShow_ = false;
    LoadAlbums(albumFolder);
    SetScrollBarStyle(scrollArea_);
    // Bound to the pop-up, so a pop-up destroyed first drops the step.
    QTimer::singleShot(10, this, [this]() {
        if (!albumTabs_.isEmpty()) {
            QPushButton* first = albumTabs_.first();
            first->setChecked(true);
            emit first->clicked(true);
        }
        FitWindowToScreen(this, pos());
    });
}
