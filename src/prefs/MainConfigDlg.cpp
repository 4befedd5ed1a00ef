#include "prefs/MainConfigDlg.h"

#include "app/Application.h"
#include "app/HeaderLink.h"
#include "common/ConfigValues.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "prefs/MCPage.h"
#include "prefs/MCPageChat.h"
#include "prefs/MCPageFile.h"
#include "prefs/MCPageGeneral.h"
#include "prefs/MCPageNotice.h"
#include "widgets/DialogButtonStyles.h"
#include "widgets/DraftGuard.h"
#include "widgets/FGConfigTabButton.h"
#include "widgets/MsgBox.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QFrame* makeLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    MCPage::SetTextColour(line, QColor(QStringLiteral("lightgray")));
    return line;
}

QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(100, 30);
    button->setFixedHeight(30);
    QFont font = button->font();
    font.setWeight(75);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    return button;
}

} // namespace

MainConfigDlg::MainConfigDlg(QWidget* parent) : QDialog(parent)
{
    SetupForm();
    SetTexts();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    pageWidget_->installEventFilter(this);

    const auto addPage = [this](QAbstractButton* tab, MCPage* page) {
        pages_.insert(tab, page);
        page->move(0, 0);
        page->resize(pageWidget_->geometry().size());
    };
    addPage(generalButton_, new MCPageGeneral(pageWidget_));
    addPage(noticeButton_, new MCPageNotice(pageWidget_));
    addPage(chatButton_, new MCPageChat(pageWidget_));
    addPage(fileButton_, new MCPageFile(pageWidget_));

    connect(buttonGroup_, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MainConfigDlg::OnTabButtonClicked);
    generalButton_->setChecked(true);
    emit buttonGroup_->buttonClicked(generalButton_);

    connect(applyButton_, &QPushButton::clicked, this, &MainConfigDlg::OnApply);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    SetAccentButtonStyle(applyButton_);
    SetWhiteButtonStyle(closeButton_);

    auto* escape = new QAction(this);
    escape->setObjectName(QStringLiteral("escapeAction"));
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);

    if (auto* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &MainConfigDlg::OnLanguageChanged);
    // Changes not applied count as typed text: a sign-out the user asks
    // for asks about them as it asks every editor (the window closes then
    // without asking again), and so does closing the window.
    changes_ = new DraftGuard(
        this,
        [this] {
            QStringList changed;
            for (const MCPage* page : qAsConst(pages_)) {
                if (page->IsChanged())
                    changed << page->objectName();
            }
            return changed;
        },
        nullptr, DraftGuard::Watch::Manual);
    changes_->SetAnswer([this] { return AskToApply(); });
    // The session's windows close when it ends, without the question.
    Header()->OnClose(this, [this] {
        closingForSession_ = true;
        close();
    });
    ScaleWidgetTreeForDpi(this);
    FitPagesToTexts();
    FitWindowToScreenWhenShown(this);
}

// The form's 570 pixels hold the rows of one language at one resolution:
// the pages' texts widen their controls, and the window the widest page.
void MainConfigDlg::FitPagesToTexts()
{
    int width = minimumWidth();
    int height = 0;
    for (MCPage* page : qAsConst(pages_)) {
        page->FitToTexts();
        page->layout()->activate();
        const QSize needed = page->layout()->totalMinimumSize();
        width = qMax(width, needed.width());
        height = qMax(height, needed.height());
    }
    fittedWidth_ = width;
    FitWidthToScrollBar();
    // Below what a page needs the page area scrolls.
    pageWidget_->setMinimumHeight(height);
}

// A page that scrolls keeps its width beside the scroll bar.
void MainConfigDlg::FitWidthToScrollBar()
{
    const QScrollBar* bar = pageArea_->verticalScrollBar();
    setFixedWidth(fittedWidth_ + (bar->maximum() > 0 ? bar->sizeHint().width() : 0));
}

MainConfigDlg::~MainConfigDlg()
{
    // The pages are children of the page area and go with it.
    pages_.clear();
}

void MainConfigDlg::SetupForm()
{
    setObjectName(QStringLiteral("MainConfigDlg"));
    // Never taller than its design; lower where the screen has less room,
    // the page then scrolling between the tabs and the buttons.
    resize(570, 570);
    setMinimumSize(570, 300);
    setMaximumSize(570, 570);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MCPage::SetWhiteBackground(this);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    line_1 = makeLine(this, "line_1");
    layout->addWidget(line_1);

    tabWidget_ = new QWidget(this);
    tabWidget_->setObjectName(QStringLiteral("tabWidget_"));
    tabWidget_->setFixedHeight(50);
    tabWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* tabs = new QHBoxLayout(tabWidget_);
    tabs->setObjectName(QStringLiteral("horizontalLayout_3"));
    tabs->setSpacing(0);
    tabs->setContentsMargins(0, 0, 0, 0);
    buttonGroup_ = new QButtonGroup(this);
    buttonGroup_->setObjectName(QStringLiteral("buttonGroup_"));
    buttonGroup_->setExclusive(true);
    const auto makeTab = [this, tabs](const char* name) {
        auto* tab = new FGConfigTabButton(tabWidget_);
        tab->setObjectName(QLatin1String(name));
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        tabs->addWidget(tab);
        buttonGroup_->addButton(tab);
        return tab;
    };
    generalButton_ = makeTab("generalButton_");
    noticeButton_ = makeTab("noticeButton_");
    chatButton_ = makeTab("chatButton_");
    fileButton_ = makeTab("fileButton_");
    layout->addWidget(tabWidget_);

    pageArea_ = new QScrollArea(this);
    pageArea_->setObjectName(QStringLiteral("pageArea_"));
    pageArea_->setFrameShape(QFrame::NoFrame);
    pageArea_->setWidgetResizable(true);
    MCPage::SetWhiteBackground(pageArea_->viewport());
    pageWidget_ = new QWidget;
    pageWidget_->setObjectName(QStringLiteral("pageWidget_"));
    pageWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    MCPage::SetWhiteBackground(pageWidget_);
    pageArea_->setWidget(pageWidget_);
    connect(pageArea_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (fittedWidth_ > 0)
            FitWidthToScrollBar();
    });
    layout->addWidget(pageArea_, 1);

    line_2 = makeLine(this, "line_2");
    layout->addWidget(line_2);

    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget_->setFixedHeight(50);
    auto* buttons = new QHBoxLayout(buttonWidget_);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(7);
    buttons->setContentsMargins(10, 0, 10, 0);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    applyButton_ = makeButton(buttonWidget_, "applyButton_");
    closeButton_ = makeButton(buttonWidget_, "closeButton_");
    buttons->addWidget(applyButton_);
    buttons->addWidget(closeButton_);
    layout->addWidget(buttonWidget_);
    // The page area gets its size now, so that the pages are made at it.
    layout->activate();
}

void MainConfigDlg::SetTexts()
{
    setWindowTitle(tr("Settings"));
    generalButton_->setText(tr("General"));
    noticeButton_->setText(tr("Notifications"));
    chatButton_->setText(tr("Messages"));
    fileButton_->setText(tr("File"));
    applyButton_->setText(tr("Apply"));
    closeButton_->setText(tr("Close"));
}

QAbstractButton* MainConfigDlg::GeneralButton() const
{
    return generalButton_;
}

QAbstractButton* MainConfigDlg::NoticeButton() const
{
    return noticeButton_;
}

QAbstractButton* MainConfigDlg::ChatButton() const
{
    return chatButton_;
}

QAbstractButton* MainConfigDlg::FileButton() const
{
    return fileButton_;
}

void MainConfigDlg::OnTabButtonClicked(QAbstractButton* button)
{
    MCPage* page = button ? pages_.value(button) : nullptr;
    if (!page)
        return;
    page->resize(pageWidget_->size());
    page->show();
    page->raise();
    currentPage_ = page;
    for (MCPage* other : qAsConst(pages_)) {
        if (other != page)
            other->hide();
    }
}

void MainConfigDlg::OnLanguageChanged()
{
    SetTexts();
    FitPagesToTexts();
}

bool MainConfigDlg::HasUnappliedChanges() const
{
    for (const MCPage* page : qAsConst(pages_)) {
        if (page->IsChanged())
            return true;
    }
    return false;
}

bool MainConfigDlg::ApplyPages()
{
    // A page's store may wait for the service in a nested loop, in which
    // the window can go (a logout, the header closing).
    QPointer<MainConfigDlg> self(this);
    // In the tabs' order, whatever the map's.
    QList<QPointer<MCPage>> pages;
    for (QAbstractButton* tab :
         { static_cast<QAbstractButton*>(generalButton_), static_cast<QAbstractButton*>(noticeButton_),
           static_cast<QAbstractButton*>(chatButton_), static_cast<QAbstractButton*>(fileButton_) })
        pages << pages_.value(tab);
    for (MCPage* page : qAsConst(pages)) {
        if (!page || (page != currentPage_ && !page->IsChanged()))
            continue;
        WriteTraceLog(2, QStringLiteral("MainConfigDlg::ApplyPages"), "[page:%ls, changed:%d]",
                      qUtf16Printable(page->objectName()), int(page->IsChanged()));
        page->ApplySettings();
        if (!self)
            return false;
        page->ClearChanged();
    }
    MCPage::ReportUnwrittenSettings(this);
    return !self.isNull();
}

void MainConfigDlg::OnApply()
{
    if (ApplyPages())
        close();
}

bool MainConfigDlg::AskToApply()
{
    const QPointer<MainConfigDlg> self(this);
    const int answer
        = MsgBox::Question(this, ConfiguredApplicationName(), tr("Do you want to apply your changes?"),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (!self)
        return false;
    if (answer == QMessageBox::Yes)
        return ApplyPages();
    return answer == QMessageBox::No;
}

void MainConfigDlg::closeEvent(QCloseEvent* event)
{
    if (!closingForSession_ && !changes_->MayClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool MainConfigDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pageWidget_ && event->type() == QEvent::Resize && currentPage_)
        currentPage_->resize(static_cast<QResizeEvent*>(event)->size());
    return QDialog::eventFilter(watched, event);
}
