/*
 * Asks for one of two service modes with a pair of radio buttons. OK stores 1 for full service or
 * 0 for Arimi only in mode_ and closes with result 1; Cancel closes with 0 and leaves mode_ alone,
 * so the result has to be looked at before the mode. Sizes are scaled while the widgets are built,
 * and the constructor then fixes the window's final size. The dialog paints its background and
 * logo itself, with an empty child widget reserving the logo's place.
 */
#include "customer/ArimiSelectModeDlg.h"

#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinRadioButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

void styleButton(QSkinButton* button, const QString& text)
{
    // With both flags off the dialog has no default button, so Return pressed on a radio button
    // does not confirm the choice.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->textColor = Qt::black;
    button->SetFontPointSize(9);
    button->sliceWidths[0] = 15;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 15;
    button->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_white_s.png")), false);
    button->setText(text);
}

QSizePolicy fixedHeightPolicy()
{
    // Rows with this policy keep the height they ask for, so a lack of height falls on the other
    // rows, above all the logo's.
    return QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

} // namespace

ArimiSelectModeDlg::ArimiSelectModeDlg(QWidget* parent) : QDialog(parent)
{
    SetupForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // One choice is set from the start, so OK finds a mode even when the user touches nothing.
    fullServiceButton_->setChecked(true);
    styleButton(okButton_, tr("Confirm"));
    styleButton(cancelButton_, tr("Cancel"));
    logo_ = ResourcePixmap(QStringLiteral("img_logo.png"));
    connect(okButton_, &QAbstractButton::clicked, this, &ArimiSelectModeDlg::OnOkClicked);
    connect(cancelButton_, &QAbstractButton::clicked, this, &ArimiSelectModeDlg::OnCancelClicked);
    // The design's size, or what the texts need where they are larger (a
    // larger type than the sizes grew by).
    ensurePolished();
    // expandedTo takes the larger value for each side: a design of 330 x 350 and a layout needing
    // 350 x 340 give 350 x 350. Polishing comes first so that the style's fonts count in the
    // layout's minimum. The result replaces the limits set in SetupForm.
    setFixedSize(size().expandedTo(layout()->totalMinimumSize()));
}

void ArimiSelectModeDlg::SetupForm()
{
    setObjectName(QStringLiteral("ArimiSelectModeDlg"));
    // Every size grows with the text, so that the words keep their room.
    const QSize size(DpiScaled(330), DpiScaled(350));
    resize(size);
    setMinimumSize(size);
    setMaximumSize(size);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Mode setting"));

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    {
        // Changes the bottom margin alone; the other three stay as the style gives them.
        const QMargins m = verticalLayout->contentsMargins();
        verticalLayout->setContentsMargins(m.left(), m.top(), m.right(), DpiScaled(3));
    }

    auto* verticalWidget = new QWidget(this);
    verticalWidget->setObjectName(QStringLiteral("verticalWidget"));
    auto* verticalLayout3 = new QVBoxLayout(verticalWidget);
    verticalLayout3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout3->setContentsMargins(DpiScaled(25), 0, DpiScaled(28),
                                        verticalLayout3->contentsMargins().bottom());

    logoWidget_ = new QWidget(verticalWidget);
    logoWidget_->setObjectName(QStringLiteral("logoWidget_"));
    // Down to half its height where the screen is short (a small screen
    // with the text enlarged twice over); the logo shrinks with it.
    logoWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    logoWidget_->setFixedWidth(DpiScaled(264));
    // Halved after scaling, so 116 gives a range of 58 to 116. The layout's minimum counts only
    // the 58, so taller texts first use up the logo's spare height before the constructor has to
    // make the window taller.
    logoWidget_->setMinimumHeight(DpiScaled(116) / 2);
    logoWidget_->setMaximumHeight(DpiScaled(116));
    auto* horizontalLayout = new QHBoxLayout(logoWidget_);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout3->addWidget(logoWidget_);

    auto* label2 = new QLabel(verticalWidget);
    label2->setObjectName(QStringLiteral("label_2"));
    QFont bold = label2->font();
    bold.setWeight(75);
    label2->setFont(bold);
    label2->setAlignment(Qt::AlignCenter);
    label2->setText(tr("Select the function you want to use."));
    verticalLayout3->addWidget(label2);

    auto* label = new QLabel(verticalWidget);
    label->setObjectName(QStringLiteral("label"));
    // Set before the wrapping and the text, because QLabel then adds its height-for-width flag to
    // the policy; a policy set afterwards would drop the flag.
    label->setSizePolicy(fixedHeightPolicy());
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setIndent(0);
    label->setText(tr("You can change the functions to be used at any time after selection."));
    verticalLayout3->addWidget(label);
    verticalLayout->addWidget(verticalWidget);

    borderWidget_ = new QWidget(this);
    borderWidget_->setObjectName(QStringLiteral("borderWidget_"));
    borderWidget_->setSizePolicy(fixedHeightPolicy());
    borderWidget_->setMinimumSize(0, DpiScaled(80));
    borderWidget_->setMaximumSize(16777215, DpiScaled(80));
    // The selector names this one widget, so the radio buttons inside get no border of their own.
    // It must match the object name set above.
    borderWidget_->setStyleSheet(QStringLiteral("QWidget#borderWidget_ {border: 1px solid #B7B7B7;}"));
    auto* verticalLayout2 = new QVBoxLayout(borderWidget_);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    // Both radio buttons have borderWidget_ as parent, which makes them exclusive; moved to
    // different parents they could both be checked.
    fullServiceButton_ = new QSkinRadioButton(borderWidget_);
    fullServiceButton_->setObjectName(QStringLiteral("fullServiceButton_"));
    fullServiceButton_->setText(tr("Use full service(QBMessenger + QBArimi)"));
    verticalLayout2->addWidget(fullServiceButton_);
    arimiServiceButton_ = new QSkinRadioButton(borderWidget_);
    arimiServiceButton_->setObjectName(QStringLiteral("arimiServiceButton_"));
    arimiServiceButton_->setText(tr("Use only QBArimi(except for QBMessenger)"));
    verticalLayout2->addWidget(arimiServiceButton_);
    verticalLayout->addWidget(borderWidget_);

    auto* bottomWidget = new QWidget(this);
    bottomWidget->setObjectName(QStringLiteral("bottomWidget_"));
    bottomWidget->setSizePolicy(fixedHeightPolicy());
    auto* hboxLayout = new QHBoxLayout(bottomWidget);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(DpiScaled(6));
    hboxLayout->setContentsMargins(0, DpiScaled(30), 0, DpiScaled(10));
    // This spacer and its twin after the buttons share the spare width equally and so centre the
    // pair.
    hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton_ = new QSkinButton(bottomWidget);
    okButton_->setObjectName(QStringLiteral("okButton_"));
    okButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    okButton_->setFixedSize(DpiScaled(70), DpiScaled(30));
    hboxLayout->addWidget(okButton_);
    cancelButton_ = new QSkinButton(bottomWidget);
    cancelButton_->setObjectName(QStringLiteral("cancelButton_"));
    cancelButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    cancelButton_->setFixedSize(DpiScaled(70), DpiScaled(30));
    hboxLayout->addWidget(cancelButton_);
    hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(bottomWidget);
}

void ArimiSelectModeDlg::OnOkClicked()
{
    // Stored before done(), which ends the dialog and lets the caller go on to read it.
    mode_ = fullServiceButton_->isChecked() ? 1 : 0;
    done(1);
}

void ArimiSelectModeDlg::OnCancelClicked()
{
    done(0);
}

void ArimiSelectModeDlg::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, Qt::white);
    painter.setPen(QColor(183, 183, 183, 255));
    painter.drawLine(all.topLeft(), all.topRight());
    if (!logo_.isNull()) {
        const QRect area = logoWidget_->rect();
        const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
        // The size in logical pixels: a picture 400 wide with a ratio of 2 counts as 200. A logo
        // that fits keeps this size and is not enlarged; one of 300 x 100 in an area of 264 x 116
        // shrinks to 264 x 88.
        const QSize own = logo_.size() / logo_.devicePixelRatio();
        QRect target(QPoint(0, 0),
                     own.width() <= area.width() && own.height() <= area.height()
                         ? own
                         : own.scaled(area.size(), Qt::KeepAspectRatio));
        // The centre is in the logo widget's coordinates but the painter uses the dialog's. The
        // widget sits inside another one, so the point is converted by way of the screen.
        target.moveCenter(mapFromGlobal(logoWidget_->mapToGlobal(centre)));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, logo_);
    }
    // Ended before the base call, because a widget can have only one active painter and the base
    // class may open its own.
    painter.end();
    QDialog::paintEvent(event);
}
