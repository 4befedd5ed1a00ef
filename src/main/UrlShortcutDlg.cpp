#include "main/UrlShortcutDlg.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "main/UrlShortcutListWidget.h"
#include "main/UrlShortcutListWidgetItem.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QSize lastSize(-1, -1);
bool inReject = false;
bool inItemClick = false;

QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

QFrame* line(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Plain);
    frame->setMinimumHeight(1);
    frame->setMaximumHeight(1);
    frame->setStyleSheet(QStringLiteral("color: lightgray"));
    return frame;
}

// Clears the flag on every way out.
struct Guard
{
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
    bool& flag;
};

} // namespace

UrlShortcutDlg::UrlShortcutDlg(qint64 team, QWidget* parent)
    : QDialog(parent), api_(new Zentroapi(nullptr)), teamId_(team)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UrlShortcutDlg"));
    resize(350, 450);
    setMinimumSize(320, 400);
    setStyleSheet(QStringLiteral("QDialog#UrlShortcutDlg { background-color : white; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(line(this, "line1_"));
    auto* title = new QHBoxLayout;
    title->setObjectName(QStringLiteral("titleLayout"));
    title->setSpacing(6);
    title->setContentsMargins(15, 12, 15, 12);
    auto* titleLabel = new QLabel(tr("Shortcut"), this);
    titleLabel->setObjectName(QStringLiteral("titleLabel_"));
    QFont bold = titleLabel->font();
    bold.setWeight(75);
    titleLabel->setFont(bold);
    title->addWidget(titleLabel);
    title->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    addButton_ = new QSkinButton(this);
    addButton_->setObjectName(QStringLiteral("addButton_"));
    addButton_->setFixedSize(30, 30);
    addButton_->setAutoDefault(false);
    title->addWidget(addButton_);
    layout->addLayout(title);
    layout->addWidget(line(this, "line2_"));
    urlShortcutListWidget_ = new UrlShortcutListWidget(this);
    urlShortcutListWidget_->setObjectName(QStringLiteral("urlShortcutListWidget_"));
    urlShortcutListWidget_->setFrameShape(QFrame::NoFrame);
    urlShortcutListWidget_->setSpacing(0);
    urlShortcutListWidget_->SetTeam(team);
    layout->addWidget(urlShortcutListWidget_);

    const QKeySequence keys(Qt::CTRL | Qt::Key_A);
    addButton_->setShortcut(keys);
    addButton_->setToolTip(
        QStringLiteral("%1 (%2)").arg(tr("Add"), keys.toString(QKeySequence::PortableText)));
    addButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_shortcut_plus.png")), true);
    connect(addButton_, &QPushButton::clicked, urlShortcutListWidget_, &UrlShortcutListWidget::AddShortcut);
    connect(urlShortcutListWidget_, &QListWidget::itemClicked, this, &UrlShortcutDlg::OnItemClicked);
    connect(urlShortcutListWidget_, &QListWidget::itemActivated, this, &UrlShortcutDlg::OnItemClicked);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowCloseButtonHint);
    TeamPool* pool = TeamPool::instance();
    const QString teamName = pool->HasTeam(quint64(team)) ? pool->GetTeamName(quint64(team)) : QString();
    setWindowTitle(tr("Shortcut") + QStringLiteral(" [%1]").arg(teamName));
    ScaleWidgetTreeForDpi(this);
}

UrlShortcutDlg::~UrlShortcutDlg()
{
    delete api_;
}

QSize UrlShortcutDlg::LastSize()
{
    return lastSize;
}

void UrlShortcutDlg::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        setEnabled(false);
        urlShortcutListWidget_->SetLoading(true);
        get_user_direct_urls_Arg arg;
        arg.teamIndex = teamId_;
        if (!api_->get_user_direct_urls(arg, this, &UrlShortcutDlg::OnLoaded))
            urlShortcutListWidget_->SetLoading(false);
    }
    QDialog::showEvent(event);
    if (lastSize.width() >= 0 && lastSize.height() >= 0)
        resize(lastSize);
    FitWindowToScreen(this);
}

void UrlShortcutDlg::OnLoaded(void* self, get_user_direct_urls_Ret* record)
{
    auto* dialog = static_cast<UrlShortcutDlg*>(self);
    dialog->urlShortcutListWidget_->SetLoading(false);
    if (record->result != 0) {
        MsgBox::Information(dialog, applicationName(), tr("unknown error."), QMessageBox::Ok);
        return;
    }
    dialog->setEnabled(true);
    dialog->loadedShortcuts_ = record->direct_urls;
    dialog->urlShortcutListWidget_->SetShortcuts(record->direct_urls);
    dialog->loaded_ = true;
}

bool UrlShortcutDlg::SendSave()
{
    put_user_direct_urls_Arg arg;
    arg.teamIndex = teamId_;
    urlShortcutListWidget_->GetShortcuts(arg.direct_urls);
    saving_ = api_->put_user_direct_urls(arg, this, &UrlShortcutDlg::OnSaved);
    return saving_;
}

bool UrlShortcutDlg::AskRetryOrDiscard()
{
    setEnabled(true);
    const int answer = MsgBox::QuestionWithButtonTexts(
        this, applicationName(), tr("The shortcuts could not be saved. Try again, or discard the changes?"),
        tr("Retry"), tr("Discard"), false, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        setEnabled(false);
        if (SendSave())
            return false;
        // Not even sent: the same question again, the edits still on screen.
        return AskRetryOrDiscard();
    }
    if (answer == QMessageBox::No) {
        WriteTraceLog(1, QStringLiteral("UrlShortcutDlg::reject"), "%s", "changes discarded");
        return true;
    }
    // The box closed without an answer: the window stays with its edits.
    return false;
}

void UrlShortcutDlg::reject()
{
    if (inReject || saving_)
        return;
    Guard guard(inReject);
    setEnabled(false);
    if (!saved_ && !urlShortcutListWidget_->IsSameAs(loadedShortcuts_)) {
        if (SendSave())
            return;
        if (!AskRetryOrDiscard())
            return;
    }
    WriteTraceLog(2, QStringLiteral("UrlShortcutDlg::reject"), "%s", "reject");
    lastSize = size();
    QDialog::reject();
}

void UrlShortcutDlg::OnSaved(void* self, put_user_direct_urls_Ret* record)
{
    auto* dialog = static_cast<UrlShortcutDlg*>(self);
    dialog->saving_ = false;
    if (record->result == 0) {
        dialog->saved_ = true;
        dialog->reject();
        return;
    }
    WriteTraceLog(1, QStringLiteral("UrlShortcutDlg::OnSaved"), "[result:%d]", record->result);
    Guard guard(inReject);
    if (!dialog->AskRetryOrDiscard())
        return;
    dialog->saved_ = true;
    inReject = false;
    dialog->reject();
}

void UrlShortcutDlg::OnItemClicked(QListWidgetItem* item)
{
    if (inItemClick)
        return;
    Guard guard(inItemClick);
    WriteTraceLog(2, QStringLiteral("UrlShortcutDlg::OnItemClicked"), "%s", "OnItemClicked");
    if (!urlShortcutListWidget_->HandleItemClick(item))
        return;
    auto* shortcut = dynamic_cast<UrlShortcutListWidgetItem*>(item);
    if (!shortcut)
        return;
    OpenUrl(shortcut->url_);
    reject();
}

void UrlShortcutDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}
