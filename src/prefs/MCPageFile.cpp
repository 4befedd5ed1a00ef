/*
 * Lets the user choose where downloads go, what happens when one ends and whether files are
 * accepted automatically, and empties the temporary folders. Check boxes, radio buttons and the
 * groupware folder wait for ApplySettings, whereas a picked download folder is stored and written
 * out at once and the cache is emptied on the click. The folder dialog runs an event loop of its
 * own, in which the page may be destroyed, so code after it checks a guard before it touches a
 * member. The size on the cache button is measured at the first show and after each change of its
 * text.
 */
#include "prefs/MCPageFile.h"

#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/UserConfig.h"
#include "common/ConfigValues.h"
#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/QSkinRadioButton.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

// Adds an empty row to the page and hands back its widget, with its layout through rowLayout.
// SetupForm passes the same variable each time, so a row's controls must all be added before the
// next call.
QWidget* makeRow(QWidget* page, QVBoxLayout* pageLayout, const char* name, const char* layoutName,
                 QHBoxLayout** rowLayout)
{
    auto* row = new QWidget(page);
    row->setObjectName(QLatin1String(name));
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    pageLayout->addWidget(row);
    *rowLayout = layout;
    return row;
}

} // namespace

MCPageFile::MCPageFile(QWidget* parent) : MCPage(parent)
{
    SetupForm();
    SetTexts();
    SetRowFonts({ downPathLabel_, closeDownWndLabel_, autoAcceptLabel_, cacheLabel_, dovraPathLabel_ },
                { routingPathButton_, targetPathButton_, closeDownWndCheck_, downFolderOpenCheck_,
                  autoAcceptCheck_ });

    // May be null; the checks below then start unchecked, and the path and the radio buttons take
    // their defaults further down.
    UserConfig* settings = UserConfig::instance();
    closeDownWndCheck_->setChecked(settings && settings->GetCloseDownWnd());
    downFolderOpenCheck_->setChecked(settings && settings->GetDownFolderOpen());
    autoAcceptCheck_->setChecked(settings && settings->GetP2PAutoAccept());

    cacheClearButton_->textColor = DefaultTextColor;
    cacheClearButton_->SetFontPointSize(10);
    // The states lie side by side in one image, 30 wide and 31 apart: they start at 0, 31 and 62,
    // with one column skipped between them. The middle one serves for two of the four states.
    const QPixmap hover = ResourcePixmap(QStringLiteral("btn_line_h30.png"), QRect(31, 0, 30, 30));
    cacheClearButton_->SetSkinPixmaps(
        ResourcePixmap(QStringLiteral("btn_line_h30.png"), QRect(0, 0, 30, 30)), hover,
        ResourcePixmap(QStringLiteral("btn_line_h30.png"), QRect(62, 0, 30, 30)), hover);
    cacheClearButton_->sliceWidths[0] = 5;
    cacheClearButton_->sliceWidths[1] = 1;
    cacheClearButton_->sliceWidths[2] = 5;
    connect(cacheClearButton_, &QPushButton::clicked, this, &MCPageFile::OnClearCache);

    // The filter draws the field's outline, since SetupForm turns its own frame off.
    downPathEdit_->installEventFilter(this);
    // Frameless under the window's style sheet: its own rule keeps the
    // skin's white, whatever the desktop's palette.
    SetLineEditStyle(downPathEdit_, Qt::white, 10, 5, 10, 5, QColor());
    connect(downPathButton_, &QPushButton::clicked, this, &MCPageFile::OnPathPickButton);

    // The folder is shown even when each download asks for its own path; the field is merely
    // disabled then, so the choice is not lost from view.
    downPathEdit_->setText(settings ? settings->GetDownPathTarget() : DefaultDownloadPath());
    // Without settings the page starts with asking for each download.
    if (!settings || settings->GetDownPathRouting()) {
        routingPathButton_->setChecked(true);
        downPathEdit_->setEnabled(false);
    } else {
        targetPathButton_->setChecked(true);
        downPathEdit_->setEnabled(true);
    }
    // Connected to clicked, which setChecked does not send; that is why the field's enabled state
    // is set by hand above.
    connect(routingPathButton_, &QAbstractButton::clicked, this, &MCPageFile::OnRoutingPath);
    connect(targetPathButton_, &QAbstractButton::clicked, this, &MCPageFile::OnTargetPath);

    // The Tarvo edition's groupware folder; the other editions have none.
    const bool dovra = ConfiguredEdition() == 3;
    // This visibility also decides what is stored: ApplySettings skips the folder when the field
    // is hidden.
    dovraPathLabel_->setVisible(dovra);
    dovraPathEdit_->setVisible(dovra);
    // ApplySettings compares against a read with the same argument, so a field left alone counts
    // as unchanged.
    if (dovra && settings)
        dovraPathEdit_->setText(settings->GetDovraPathTarget(QString()));

    if (auto* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &MCPageFile::OnLanguageChanged);
}

MCPageFile::~MCPageFile() = default;

void MCPageFile::SetupForm()
{
    setObjectName(QStringLiteral("MCPageFile"));
    resize(560, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(20, 20, 20, 20);

    // row and rowLayout are set anew by each makeRow call below; the rows stand on the page in the
    // order of these calls.
    QHBoxLayout* rowLayout = nullptr;
    QWidget* row = makeRow(this, layout, "widget_1", "horizontalLayout_1", &rowLayout);
    downPathLabel_ = RowLabel(row, "downPathLabel_", true);
    rowLayout->addWidget(downPathLabel_);
    auto* choices = new QVBoxLayout;
    choices->setObjectName(QStringLiteral("verticalLayout_4"));
    choices->setSpacing(6);
    routingPathButton_ = new QSkinRadioButton(row);
    routingPathButton_->setObjectName(QStringLiteral("routingPathButton_"));
    routingPathButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    targetPathButton_ = new QSkinRadioButton(row);
    targetPathButton_->setObjectName(QStringLiteral("targetPathButton_"));
    targetPathButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Exclusive by default, so one of the two ways is chosen at a time and storing the first
    // button's state is enough.
    buttonGroupDownPath_ = new QButtonGroup(this);
    buttonGroupDownPath_->setObjectName(QStringLiteral("buttonGroupDownPath_"));
    buttonGroupDownPath_->addButton(routingPathButton_);
    buttonGroupDownPath_->addButton(targetPathButton_);
    choices->addWidget(routingPathButton_);
    choices->addWidget(targetPathButton_);
    // Only a layout: the field and its button are children of row, and the line is nested under
    // the two radio buttons.
    auto* pathLine = new QHBoxLayout;
    pathLine->setObjectName(QStringLiteral("horizontalLayout_3"));
    pathLine->setSpacing(6);
    downPathEdit_ = new QLineEdit(row);
    downPathEdit_->setObjectName(QStringLiteral("downPathEdit_"));
    downPathEdit_->setFixedHeight(30);
    // The path can be changed only through the folder dialog, where OnPathPickButton tests that it
    // can be written to; a typed path would skip that test.
    downPathEdit_->setReadOnly(true);
    downPathEdit_->setFrame(false);
    downPathEdit_->setContextMenuPolicy(Qt::NoContextMenu);
    downPathButton_ = new QSkinButton(row);
    downPathButton_->setObjectName(QStringLiteral("downPathButton_"));
    downPathButton_->setFixedSize(40, 30);
    downPathButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_directory.png")), false);
    pathLine->addWidget(downPathEdit_);
    pathLine->addWidget(downPathButton_);
    choices->addLayout(pathLine);
    rowLayout->addLayout(choices);

    row = makeRow(this, layout, "widget_2", "horizontalLayout_4", &rowLayout);
    closeDownWndLabel_ = RowLabel(row, "closeDownWndLabel_", true);
    rowLayout->addWidget(closeDownWndLabel_);
    auto* checks = new QVBoxLayout;
    checks->setObjectName(QStringLiteral("verticalLayout_3"));
    checks->setSpacing(6);
    closeDownWndCheck_ = NewCheck(row, "closeDownWndCheck_");
    downFolderOpenCheck_ = NewCheck(row, "downFolderOpenCheck_");
    checks->addWidget(closeDownWndCheck_);
    checks->addWidget(downFolderOpenCheck_);
    rowLayout->addLayout(checks);

    row = makeRow(this, layout, "widget_3", "horizontalLayout_5", &rowLayout);
    autoAcceptLabel_ = RowLabel(row, "autoAcceptLabel_", false);
    autoAcceptCheck_ = NewCheck(row, "autoAcceptCheck_");
    rowLayout->addWidget(autoAcceptLabel_);
    rowLayout->addWidget(autoAcceptCheck_);

    row = makeRow(this, layout, "widget_4", "horizontalLayout_6", &rowLayout);
    cacheLabel_ = RowLabel(row, "cacheLabel_", false);
    // Replaces the free height from RowLabel with the button's 30, so the text is centred against
    // the button.
    cacheLabel_->setFixedSize(150, 30);
    cacheClearButton_ = new QSkinButton(row);
    cacheClearButton_->setObjectName(QStringLiteral("cacheClearButton_"));
    cacheClearButton_->setFixedSize(200, 30);
    rowLayout->addWidget(cacheLabel_);
    rowLayout->addWidget(cacheClearButton_);
    rowLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    row = makeRow(this, layout, "widget_5", "horizontalLayout_9", &rowLayout);
    dovraPathLabel_ = RowLabel(row, "dovraPathLabel_", false);
    // Unlike the download path this field can be typed in, and its text is stored only by
    // ApplySettings.
    dovraPathEdit_ = new QLineEdit(row);
    SetSkinPalette(dovraPathEdit_);
    dovraPathEdit_->setObjectName(QStringLiteral("dovraPathEdit_"));
    rowLayout->addWidget(dovraPathLabel_);
    rowLayout->addWidget(dovraPathEdit_);

    // Takes the spare height and so keeps the rows at the top of the page.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// With top set, the label lines up with the first line of a row whose right side holds several
// lines; otherwise it keeps QLabel's vertical centring, which suits rows of a single line.
QLabel* MCPageFile::RowLabel(QWidget* row, const char* name, bool top)
{
    QLabel* label = NewLabel(row, name, 150);
    if (top) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(1);
    }
    return label;
}

// The cache button is missing here on purpose of its size figure: UpdateCacheButtonText sets its
// text, and OnLanguageChanged calls both.
void MCPageFile::SetTexts()
{
    downPathLabel_->setText(tr("Download Path"));
    routingPathButton_->setText(tr("Specify download path for each download"));
    targetPathButton_->setText(tr("Download to specified download path"));
    closeDownWndLabel_->setText(tr("Download Window"));
    closeDownWndCheck_->setText(tr("close window after file download"));
    downFolderOpenCheck_->setText(tr("Folder auto open after file download"));
    autoAcceptLabel_->setText(tr("Auto Accept"));
    autoAcceptCheck_->setText(tr("Receiving automatically when receiving files"));
    cacheLabel_->setText(tr("Cache"));
    dovraPathLabel_->setText(tr("DOVRA folder path"));
    dovraPathEdit_->setPlaceholderText(tr("DovraDefaultPath"));
}

QString MCPageFile::CacheButtonText() const
{
    return cacheClearButton_->text();
}

void MCPageFile::UpdateCacheButtonText()
{
    // Both texts go in with one arg call, so a percent sign and digit in the first could not be
    // taken for the place of the second. The folders are measured anew on each call.
    cacheClearButton_->setText(
        QStringLiteral("%0 (%1)").arg(tr("clear cache"), FileSizeText(TempFoldersSize())));
}

void MCPageFile::showEvent(QShowEvent* event)
{
    // Measured when the page is first seen, not with the window: a large
    // cache takes a while to walk.
    if (firstShow_)
        UpdateCacheButtonText();
    // Clears firstShow_, so it has to come after the test above; the other way round the size
    // would never be measured here.
    MCPage::showEvent(event);
}

// Changes only the field's look; the choice itself is stored by ApplySettings, which reads the
// radio button.
void MCPageFile::OnRoutingPath()
{
    downPathEdit_->setEnabled(false);
}

void MCPageFile::OnTargetPath()
{
    downPathEdit_->setEnabled(true);
}

void MCPageFile::OnClearCache()
{
    const bool all = ClearTempFolders();
    WriteTraceLog(2, QStringLiteral("MCPageFile::OnClearCache"), "[all:%d]", int(all));
    // Measured again rather than shown as zero, so whatever could not be removed still appears in
    // the figure.
    UpdateCacheButtonText();
}

// Returns the chosen folder, or an empty string when the user cancels or when the page or the
// dialog goes while it is open. The caller therefore needs its own guard before it uses the page
// again.
QString MCPageFile::ChooseFolder(const QString& start)
{
    // On the heap and guarded: the page may go while the dialog runs, and a
    // dialog on the stack would then be deleted twice.
    QPointer<MCPageFile> self(this);
    // The page is the dialog's parent and deletes it when it goes itself; the guarded pointer then
    // turns null instead of dangling.
    QPointer<QFileDialog> dialog = new QFileDialog(this, tr("Select Directory"), start);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // exec() handles other events while it waits, so anything may have happened to the page by the
    // time it returns.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!self || !dialog)
        return QString();
    // value(0) gives an empty string for an empty list, where an index would be out of range.
    const QString chosen = accepted ? dialog->selectedFiles().value(0) : QString();
    // The dialog would otherwise live on as a child of the page, one more for each click.
    delete dialog;
    return chosen;
}

void MCPageFile::OnPathPickButton()
{
    UserConfig* settings = UserConfig::instance();
    QString start = settings ? settings->GetDownPathTarget() : QString();
    // An empty stored path falls back to the default folder, so the dialog has somewhere to start.
    if (start.isEmpty())
        start = DefaultDownloadPath();
    QPointer<MCPageFile> self(this);
    // A missing folder would be offered as the folder's name and, chosen at
    // once, refused as unwritable.
    const QString chosen = ChooseFolder(NearestExistingFolder(start));
    // Covers a cancelled dialog as well as a page that is gone; in both cases nothing is stored.
    if (!self || chosen.isEmpty())
        return;
    if (IsFolderWritable(chosen)) {
        downPathEdit_->setText(chosen);
        // Fetched again, since the settings may have been replaced or dropped while the dialog was
        // open.
        if ((settings = UserConfig::instance()))
            settings->SetDownPathTarget(chosen);
        WriteTraceLog(2, QStringLiteral("MCPageFile::OnPathPickButton"), "stored");
        // Writes the files out now, so a failure is reported at the moment of the choice.
        // ApplySettings does not store this path.
        ReportUnwrittenSettings(this);
        return;
    }
    // A refused folder changes neither the field nor the stored path.
    MsgBox::Information(this, applicationName(), tr("The folder does not have write permissions."),
                        QMessageBox::Ok);
}

void MCPageFile::ApplySettings()
{
    if (firstShow_)
        return;
    UserConfig* settings = UserConfig::instance();
    if (!settings)
        return;
    settings->SetCloseDownWnd(closeDownWndCheck_->checkState() == Qt::Checked);
    settings->SetDownFolderOpen(downFolderOpenCheck_->checkState() == Qt::Checked);
    settings->SetP2PAutoAccept(autoAcceptCheck_->checkState() == Qt::Checked);
    // True means asking for a path at each download; false means the fixed folder shown in the
    // field.
    settings->SetDownPathRouting(routingPathButton_->isChecked());
    // Only where the field is shown, and only a change: an empty field
    // leaves the folder at its default.
    if (!dovraPathEdit_->isHidden()) {
        // Blanks at the ends do not count: a stored "D:\docs" and a typed "D:\docs " compare equal
        // and nothing is written, and a field of blanks alone is taken as empty.
        const QString folder = dovraPathEdit_->text().trimmed();
        if (settings->GetDovraPathTarget(QString()) != folder)
            settings->SetDovraPathTarget(folder);
    }
}

void MCPageFile::OnLanguageChanged()
{
    SetTexts();
    // The button's caption holds a translated word and is not part of SetTexts, so it is rebuilt
    // here, which measures the folders again.
    UpdateCacheButtonText();
}

// Handles only the paint events of the download field; everything else goes on to the base class.
bool MCPageFile::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == downPathEdit_ && event->type() == QEvent::Paint) {
        // The field paints itself first; the frame goes over it.
        downPathEdit_->removeEventFilter(this);
        // The filter is off during this call, because the event sent here would otherwise come
        // straight back into this method and never end.
        QCoreApplication::sendEvent(downPathEdit_, event);
        downPathEdit_->installEventFilter(this);
        // Opened only after the field has finished its own painting, as a widget takes one painter
        // at a time, and while its paint event is still being handled, as Qt requires.
        QPainter painter(downPathEdit_);
        painter.setPen(LineColor);
        painter.drawRect(downPathEdit_->rect().adjusted(0, 0, -1, -1));
        // Stops the normal delivery: the field has already been painted, and a second pass would
        // cover the outline.
        return true;
    }
    return MCPage::eventFilter(watched, event);
}
