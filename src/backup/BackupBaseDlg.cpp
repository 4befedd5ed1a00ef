#include "backup/BackupBaseDlg.h"

#include "app/HeaderLink.h"
#include "common/LocalFileName.h"
#include "common/LocalFiles.h"
#include "common/PaintHelpers.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 450;
constexpr int kHeight = 170;
constexpr int kStatusPointSize = 9;
constexpr int kMaxBackupNameBytes = 200;

void styleButton(QSkinButton* button, const char* image, const QColor& text)
{
    button->setFixedSize(110, 30);
    button->sliceWidths[0] = 15;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 15;
    button->SetSkinPixmap(ResourcePixmap(QLatin1String(image)), false);
    QFont font = button->font();
    font.setPixelSize(DpiScaled(10));
    button->setFont(font);
    button->textColor = text;
}

} // namespace

BackupBaseDlg::BackupBaseDlg(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(folder)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BackupBaseDlg"));
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kHeight);
    setMaximumSize(kWidth, kHeight);
    setWindowTitle(QStringLiteral("BackupBaseDlg"));

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(11, 11, 11, 11);
    infoWidget_ = new QWidget(this);
    infoWidget_->setObjectName(QStringLiteral("infoWidget_"));
    verticalLayout->addWidget(infoWidget_, 1);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("progressBar_"));
    progressBar_->setValue(24);
    progressBar_->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(progressBar_);
    buttonWidget_ = new QWidget(this);
    buttonWidget_->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget_->setMinimumHeight(45);
    buttonWidget_->setMaximumHeight(45);
    verticalLayout->addWidget(buttonWidget_);
    auto* horizontalLayout = new QHBoxLayout(buttonWidget_);
    horizontalLayout->setSpacing(20);
    horizontalLayout->setContentsMargins(0, 0, 0, 15);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    openButton_ = new QSkinButton(tr("OpenFolder"), buttonWidget_);
    openButton_->setObjectName(QStringLiteral("openButton_"));
    horizontalLayout->addWidget(openButton_);
    cancelButton_ = new QSkinButton(tr("Cancel"), buttonWidget_);
    cancelButton_->setObjectName(QStringLiteral("cancelButton_"));
    horizontalLayout->addWidget(cancelButton_);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    styleButton(openButton_, "btn_round_blue_s.png", Qt::white);
    openButton_->setEnabled(false);
    connect(openButton_, &QAbstractButton::clicked, this, [this] { ShowBackupFile(); });
    styleButton(cancelButton_, "btn_round_white_s.png", Qt::black);
    connect(cancelButton_, &QAbstractButton::clicked, this, &QWidget::close);
    infoWidget_->installEventFilter(this);

    setWindowFlags((windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint)
                   & ~Qt::WindowContextHelpButtonHint);
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    ScaleWidgetTreeForDpi(this);
}

void BackupBaseDlg::Finish(const QString& message)
{
    finished_ = true;
    message_ = message;
    openButton_->setEnabled(true);
    cancelButton_->setText(tr("Close"));
    WriteTraceLog(2, QStringLiteral("BackupBaseDlg::Finish"), "[failed:%d]", int(!message.isEmpty()));
    infoWidget_->repaint();
}

void BackupBaseDlg::SetProgressRange(int minimum, int maximum)
{
    progressBar_->setRange(minimum, maximum);
}

void BackupBaseDlg::SetProgressValue(int value)
{
    progressBar_->setValue(value);
    infoWidget_->repaint();
}

QString BackupBaseDlg::CurrentTimeText()
{
    return TimeText(QDateTime::currentDateTime());
}

QString BackupBaseDlg::TimeText(const QDateTime& time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%0-%1-%2-%3-%4-%5")
        .arg(QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')), two(d.month()), two(d.day()),
             two(t.hour()), two(t.minute()), two(t.second()));
}

QString BackupBaseDlg::BackupFileName(const QString& stem, const QString& extension)
{
    QString clean = stem;
    for (QChar& c : clean) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    // Spaces and dots at its start would leave the name, and a dot would hide it.
    while (!clean.isEmpty() && clean.at(0) == QLatin1Char(' '))
        clean.remove(0, 1);
    int dots = 0;
    while (dots < clean.size() && (clean.at(dots) == QLatin1Char('.') || clean.at(dots) == QLatin1Char(' ')))
        ++dots;
    if (dots > 0)
        clean.replace(0, dots, QString(dots, QLatin1Char('_')));
    const QString tail = QLatin1Char('.') + extension;
    clean = CutToUtf8Bytes(clean, kMaxBackupNameBytes - tail.toUtf8().size());
    // Without a stem the extension would read as a hidden name.
    if (clean.trimmed().isEmpty())
        clean = QStringLiteral("_");
    // What is left of other systems' rules (a lone surrogate, a trailing
    // space) the one local-name function settles.
    return LocalFileName(clean + tail);
}

const user_info& BackupBaseDlg::FindUser(qint64 team, qint64 user)
{
    return TeamPool::instance()->GetUser(quint64(team), quint64(user), 0, nullptr);
}

QString BackupBaseDlg::UserText(qint64 team, qint64 user)
{
    const user_info& record = FindUser(team, user);
    if (record.index == 0)
        return QString();
    return Header()->UserDetailText(record);
}

void BackupBaseDlg::LoadUsers(qint64 team, const QVector<qint64>& ids, const std::function<void()>& next)
{
    if (team == 0) {
        next();
        return;
    }
    QVector<quint64> wanted;
    wanted.reserve(ids.size());
    for (qint64 id : ids)
        wanted.append(quint64(id));
    TeamPool::LoadContext context;
    context.receiver = this;
    const QPointer<BackupBaseDlg> self(this);
    // The directory calls back once the users are answered, also when its
    // request failed or was not sent; the names of those missing are empty.
    TeamPool::instance()->LoadUsers(quint64(team), wanted, context, [self, next](TeamPool::LoadContext&) {
        if (self)
            next();
    });
}

void BackupBaseDlg::DrawStatus(QPainter* painter, const QRect& rect, const QString& fileName,
                               const QString& completed, const QString& running)
{
    const int m = DpiScaled(10);
    const int half = rect.height() / 2;
    const QRect upper = rect.adjusted(m, m, -m, -half);
    const QRect lower = rect.adjusted(m, half, -m, -m);
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    DrawTextInRect(painter, upper, flags, fileName, kStatusPointSize, true, Qt::black, true, false);
    if (!message_.isEmpty())
        DrawTextInRect(painter, lower, flags, message_, kStatusPointSize, true, Qt::red, true, false);
    else
        DrawTextInRect(painter, lower, flags, finished_ ? completed : running, kStatusPointSize, true,
                       AccentColor, true, false);
}

void BackupBaseDlg::ShowInFolder(const QString& filePath)
{
    if (filePath.isEmpty()) {
        OpenFolderInExplorer(folder_);
        return;
    }
    const QFileInfo info(filePath);
    ShowFileInExplorer(info.path(), info.fileName());
}

bool BackupBaseDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != infoWidget_)
        return QWidget::eventFilter(watched, event);
    if (event->type() != QEvent::Paint)
        return false;
    QPainter painter(infoWidget_);
    const QRect rect = infoWidget_->rect();
    painter.fillRect(rect, Qt::white);
    DrawProgress(&painter, rect);
    return true;
}

void BackupBaseDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void BackupBaseDlg::RemoveStaleFiles(const QString& folder)
{
    // A backup killed midway left its temporary file in the folder, or in
    // the time-stamped folder of a backup of several rooms.
    static const QRegularExpression stamp(QStringLiteral("^\\d{4}(-\\d{2}){5}$"));
    RemoveStaleNewFiles(folder);
    const QStringList stamped = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : stamped) {
        if (stamp.match(name).hasMatch())
            RemoveStaleNewFiles(folder + QLatin1Char('/') + name);
    }
}

void BackupBaseDlg::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        firstShow_ = false;
        RemoveStaleFiles(folder_);
        StartBackup();
    }
    QWidget::showEvent(event);
}
