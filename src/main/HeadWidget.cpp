#include "main/HeadWidget.h"

#include "app/AppConfig.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<HeadWidget> theHeader;
}

HeadWidget* HeadWidget::instance()
{
    if (!theHeader)
        theHeader = new HeadWidget;
    return theHeader;
}

HeadWidget::HeadWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HeadWidget"));
    setAutoFillBackground(true);
    SetWidgetColors(this, DefaultTextColor, Qt::white);

    iconLabel_ = new QLabel(this);
    iconLabel_->setAlignment(Qt::AlignCenter);
    const QPixmap icon = QIcon(ResourceImagePath(QStringLiteral("icon_main.ico"))).pixmap(DpiScaled(80));
    iconLabel_->setPixmap(icon);

    AppConfig* config = AppConfig::instance();
    nameLabel_ = new QLabel(config ? config->ApplicationName() : QCoreApplication::applicationName(), this);
    nameLabel_->setAlignment(Qt::AlignCenter);
    SetWidgetFont(nameLabel_, 16, true, true);
    SetWidgetColors(nameLabel_, AccentColor, Qt::white);

    versionLabel_ = new QLabel(tr("Version %1").arg(QCoreApplication::applicationVersion()), this);
    versionLabel_->setAlignment(Qt::AlignCenter);
    SetWidgetFont(versionLabel_, 10, false, true);
    SetWidgetColors(versionLabel_, SecondaryTextColor, Qt::white);

    stateLabel_ = new QLabel(tr("Not signed in"), this);
    stateLabel_->setAlignment(Qt::AlignCenter);
    SetWidgetFont(stateLabel_, 10, false, true);
    SetWidgetColors(stateLabel_, SecondaryTextColor, Qt::white);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(iconLabel_);
    layout->addSpacing(DpiScaled(12));
    layout->addWidget(nameLabel_);
    layout->addWidget(versionLabel_);
    layout->addSpacing(DpiScaled(24));
    layout->addWidget(stateLabel_);
    layout->addStretch(1);
}

HeadWidget::~HeadWidget() = default;

void HeadWidget::StartChatWithAccount(qint64 team, const QString& account)
{
    if (team == 0 || account.isEmpty())
        return;
    // The team cache and the room list that open the chat come with the
    // signed-in session.
    WriteTraceLog(1, QStringLiteral("HeadWidget::StartChatWithAccount"), "[team:%lld, account:%ls]", team,
                  qUtf16Printable(account));
}
