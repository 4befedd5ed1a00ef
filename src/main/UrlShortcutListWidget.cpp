#include "main/UrlShortcutListWidget.h"

#include "app/AppConfig.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "feed/DropStyle.h"
#include "main/UrlInputDlg.h"
#include "main/UrlShortcutListWidgetItem.h"
#include "main/UrlShortcutListWidgetItemDelegate.h"
#include "widgets/MsgBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

// Kept for the run: the proxy adopts the application style and would take
// it down with itself.
DropStyle* dropStyle()
{
    static DropStyle* style = new DropStyle(QApplication::style());
    return style;
}

} // namespace

UrlShortcutListWidget::UrlShortcutListWidget(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new UrlShortcutListWidgetItemDelegate(this));
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::TargetMoveAction);
    setDragDropMode(QAbstractItemView::InternalMove);
    setStyle(dropStyle());
    loadingPixmap_ = ResourcePixmap(QStringLiteral("loading.png"));
    SetScrollBarStyle(this);
}

void UrlShortcutListWidget::AddShortcut()
{
    if (count() >= MaxShortcuts) {
        MsgBox::Information(this, applicationName(), tr("You can add up to %0 shortcuts.").arg(MaxShortcuts),
                            QMessageBox::Ok);
        return;
    }
    QString name;
    QString url = QStringLiteral("https://");
    if (!RunEditor(tr("Add"), QStringLiteral("shortcut"),
                   QJsonObject { { QStringLiteral("team"), double(team_) } }, &name, &url))
        return;
    addItem(new UrlShortcutListWidgetItem(name, url));
    scrollToBottom();
}

bool UrlShortcutListWidget::RunEditor(const QString& action, const QString& kind, const QJsonObject& context,
                                      QString* name, QString* url)
{
    // The editor runs a nested loop that the list may not outlive (a
    // sign-out closes its window): it is made on the heap and both are
    // checked after it.
    const QPointer<UrlShortcutListWidget> self(this);
    QPointer<UrlInputDlg> editor = new UrlInputDlg(this);
    editor->setWindowTitle(QStringLiteral("%1 %2").arg(tr("Shortcut"), action));
    editor->SetData(*name, *url);
    editor->SetPlaceholderTexts(tr("Please enter the name."), tr("Please enter the URL."));
    editor->KeepAs(kind, context);
    editor_ = editor;
    const int result = editor->exec();
    if (!self || !editor)
        return false;
    *name = editor->GetName();
    *url = editor->GetUrl();
    delete editor;
    return result == QDialog::Accepted;
}

bool UrlShortcutListWidget::HandleItemClick(QListWidgetItem* item)
{
    auto* shortcut = dynamic_cast<UrlShortcutListWidgetItem*>(item);
    auto* delegate = qobject_cast<UrlShortcutListWidgetItemDelegate*>(itemDelegate());
    if (!shortcut || !delegate)
        return false;
    const QRect row = visualItemRect(item);
    if (!row.isValid())
        return false;
    const QPoint point = viewport()->mapFromGlobal(QCursor::pos());
    if (delegate->EditIconRect(row).contains(point)) {
        EditShortcut(item);
        return false;
    }
    if (delegate->DeleteIconRect(row).contains(point)) {
        DeleteShortcut(item);
        return false;
    }
    return true;
}

void UrlShortcutListWidget::EditShortcut(QListWidgetItem* item)
{
    auto* shortcut = dynamic_cast<UrlShortcutListWidgetItem*>(item);
    if (!shortcut)
        return;
    QString name = shortcut->name_;
    QString url = shortcut->url_;
    // Shortcuts have no id of their own: the row is found again by what it held.
    if (!RunEditor(tr("Modify"), QStringLiteral("shortcut edit"),
                   QJsonObject { { QStringLiteral("team"), double(team_) },
                                 { QStringLiteral("name"), name },
                                 { QStringLiteral("url"), url } },
                   &name, &url))
        return;
    shortcut->name_ = name;
    shortcut->url_ = url;
    viewport()->update();
}

void UrlShortcutListWidget::DeleteShortcut(QListWidgetItem* item)
{
    if (!item)
        return;
    if (MsgBox::Question(this, applicationName(), tr("Are you sure you want to delete the item?"),
                         QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    delete takeItem(row(item));
}

void UrlShortcutListWidget::GetShortcuts(QVector<direct_url_info>& shortcuts) const
{
    for (int i = 0; i < count(); ++i) {
        if (const auto* shortcut = dynamic_cast<const UrlShortcutListWidgetItem*>(item(i)))
            shortcuts.append({ shortcut->name_, shortcut->url_ });
    }
}

bool UrlShortcutListWidget::IsSameAs(const QVector<direct_url_info>& shortcuts) const
{
    if (count() != shortcuts.size())
        return false;
    for (int i = 0; i < count(); ++i) {
        const auto* shortcut = dynamic_cast<const UrlShortcutListWidgetItem*>(item(i));
        if (!shortcut)
            continue;
        if (shortcut->name_ != shortcuts[i].name || shortcut->url_ != shortcuts[i].url)
            return false;
    }
    return true;
}

void UrlShortcutListWidget::SetShortcuts(const QVector<direct_url_info>& shortcuts)
{
    for (const direct_url_info& entry : shortcuts)
        addItem(new UrlShortcutListWidgetItem(entry.name, entry.url));
    if (count() > 0) {
        setFocus(Qt::OtherFocusReason);
        setCurrentRow(0);
    }
}

UrlInputDlg* UrlShortcutListWidget::Editor() const
{
    return editor_.data();
}

QListWidgetItem* UrlShortcutListWidget::FindShortcut(const QString& name, const QString& url) const
{
    for (int i = 0; i < count(); ++i) {
        auto* shortcut = dynamic_cast<UrlShortcutListWidgetItem*>(item(i));
        if (shortcut && shortcut->name_ == name && shortcut->url_ == url)
            return shortcut;
    }
    return nullptr;
}

void UrlShortcutListWidget::SetLoading(bool loading)
{
    loading_ = loading;
    viewport()->update();
}

void UrlShortcutListWidget::mouseMoveEvent(QMouseEvent* event)
{
    QListWidget::mouseMoveEvent(event);
    if (itemAt(event->pos())) {
        setCursor(Qt::PointingHandCursor);
        viewport()->update();
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void UrlShortcutListWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        painter.fillRect(rect(), Qt::white);
        if (loading_) {
            const QRect r = rect();
            painter.drawPixmap((r.left() + r.right()) / 2 - loadingPixmap_.width() / 2,
                               (r.top() + r.bottom()) / 2 - loadingPixmap_.height() / 2, loadingPixmap_);
            return;
        }
    }
    QListWidget::paintEvent(event);
}
