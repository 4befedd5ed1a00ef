#include "app/VersionDlg.h"

#include "app/HeaderLink.h"
#include "app/LicenseDlg.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

VersionDlg::VersionDlg(QWidget* parent) : QDialog(parent, Qt::WindowFlags())
{
    SetupForm();
    background_ = ResourcePixmap(QStringLiteral("bg_program_info.png"));

    licenseButton_->installEventFilter(this);
    connect(licenseButton_, &QPushButton::clicked, this, &VersionDlg::OpenLicenseWindow);

    auto* developerAction = new QAction(this);
    developerAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    addAction(developerAction);
    connect(developerAction, &QAction::triggered, this, &VersionDlg::OpenDeveloperDialog);

    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Program Info"));
    // Esc ends a dialog without closing it; closing is what releases it
    // (it is deleted on close) and lets its owner open a new one.
    connect(this, &QDialog::finished, this, &QWidget::close);
    ScaleWidgetTreeForDpi(this);
}

VersionDlg::~VersionDlg() = default;

void VersionDlg::SetupForm()
{
    setObjectName(QStringLiteral("VersionDlg"));
    resize(320, 240);
    setMinimumSize(320, 240);
    setMaximumSize(320, 240);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    verticalLayout_ = new QVBoxLayout(this);
    verticalLayout_->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout_->setSpacing(6);
    QMargins margins = verticalLayout_->contentsMargins();
    margins.setBottom(20);
    verticalLayout_->setContentsMargins(margins);
    verticalSpacer_ = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_->addItem(verticalSpacer_);

    widget_ = new QWidget(this);
    widget_->setObjectName(QStringLiteral("widget"));
    horizontalLayout_ = new QHBoxLayout(widget_);
    horizontalLayout_->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout_->setSpacing(6);
    margins = horizontalLayout_->contentsMargins();
    margins.setLeft(9);
    margins.setRight(9);
    horizontalLayout_->setContentsMargins(margins);
    leftSpacer_ = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_->addItem(leftSpacer_);
    licenseButton_ = new QPushButton(widget_);
    licenseButton_->setObjectName(QStringLiteral("licenseButton_"));
    licenseButton_->setMinimumWidth(30);
    licenseButton_->setText(tr("Open Source Licenses"));
    horizontalLayout_->addWidget(licenseButton_);
    rightSpacer_ = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_->addItem(rightSpacer_);
    verticalLayout_->addWidget(widget_);
}

void VersionDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), background_);
    const QRect band(QPoint(0, DpiScaled(153)), QPoint(rect().right(), DpiScaled(190)));
    DrawTextInRect(&painter, band, Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("ver %1").arg(QCoreApplication::applicationVersion()), 11, true, Qt::white,
                   false, false);
}

bool VersionDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != licenseButton_)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        setCursor(Qt::PointingHandCursor);
        break;
    case QEvent::Leave:
        setCursor(Qt::ArrowCursor);
        break;
    case QEvent::Paint: {
        // Drawn as a white underlined link, without the button's own face.
        QPainter painter(licenseButton_);
        const QRect area = licenseButton_->rect();
        DrawTextInRect(&painter, area, Qt::AlignCenter, licenseButton_->text(), 9, false, Qt::white, false,
                       false);
        painter.setPen(Qt::white);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void VersionDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!firstShow_)
        return;
    firstShow_ = false;
    licenseButton_->setText(tr("opensource license"));
    const QRect measured
        = TextBoundingRectBySize(9, false, licenseButton_->rect(), Qt::AlignCenter, licenseButton_->text());
    // Never narrower than the text as the button paints it: the button's own
    // font on its own device can come out wider than the measuring font.
    AppFont paintFont(licenseButton_);
    paintFont.SetPointSize(9, true).SetBold(false);
    const int painted = QFontMetrics(paintFont.ToFont(), licenseButton_)
                            .boundingRect(licenseButton_->rect(), Qt::AlignCenter, licenseButton_->text())
                            .width();
    // Placed by hand in the dialog from now on, so that no later layout pass
    // (of the dialog or of its container) moves it.
    horizontalLayout_->removeWidget(licenseButton_);
    const int height = licenseButton_->height();
    licenseButton_->setParent(this);
    licenseButton_->resize(qMax(measured.width(), painted) + 2, height);
    const QRect area = rect();
    const int x = (area.left() + area.right()) / 2 - licenseButton_->width() / 2;
    licenseButton_->move(x, area.top() + 185);
    licenseButton_->show();
}

LicenseDlg* VersionDlg::LicenseWindow() const
{
    return licenseDlg_.data();
}

void VersionDlg::OpenLicenseWindow()
{
    if (licenseDlg_)
        return;
    auto* window = new LicenseDlg(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    licenseDlg_ = window;
    connect(window, &QObject::destroyed, this, [this] { licenseDlg_ = nullptr; });
    window->show();
}

void VersionDlg::OpenDeveloperDialog()
{
    Header()->ShowDebugDlg();
    close();
}

void VersionDlg::closeEvent(QCloseEvent* event)
{
    if (licenseDlg_) {
        licenseDlg_->close();
        licenseDlg_ = nullptr;
    }
    QDialog::closeEvent(event);
}
