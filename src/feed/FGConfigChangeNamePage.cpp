#include "feed/FGConfigChangeNamePage.h"

#include "api/records/feed_group_records.h"
#include "app/HeaderLink.h"
#include "common/ConfigValues.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "feed/FGConfigDlg.h"
#include "feed/GroupFeedWidget.h"
#include "image/DpiScale.h"
#include "widgets/ContextEdit.h"
#include "widgets/PixPool.h"
#include "widgets/ToolTipHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kMaxLength = 60;
constexpr int kCoverSide = 80;
constexpr int kCoverLimit = 1024; // a chosen cover is sent no larger than this

QString counterText(const QString& text)
{
    return QStringLiteral("%0/%1").arg(text.length()).arg(kMaxLength);
}

} // namespace

FGConfigChangeNamePage::FGConfigChangeNamePage(feedgroup_info* group, QWidget* parent)
    : FGConfigPage(group, parent)
{
    defaultCover = ResourcePixmap(QStringLiteral("cover_01.png"));
    closeIcon = ResourcePixmap(QStringLiteral("btn_close.png"));
    // Each state cut from the skin in its own pixels, then scaled.
    for (int i = 0; i < 3; ++i)
        changePhotoIcons[i] = ResourcePixmap(QStringLiteral("btn_change_photo.png"), QRect(i * 31, 0, 30, 30));
    BuildForm();
    for (ContextEdit* edit : { nameEdit_, descriptionEdit_ }) {
        SetWidgetFont(edit, 9, false, true);
        SetLineEditStyle(edit, Qt::white, 5, 0, 5, 0, QColor(217, 217, 217));
        edit->setMaxLength(kMaxLength);
    }
    for (QLabel* counter : { nameLabel_, descriptionLabel_ }) {
        SetWidgetFont(counter, 9, false, false);
        SetWidgetColors(counter, Qt::gray, Qt::white);
        counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    connect(nameEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { nameLabel_->setText(counterText(text)); });
    connect(descriptionEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { descriptionLabel_->setText(counterText(text)); });
    if (groupRecord) {
        nameEdit_->setText(groupRecord->groupname);
        descriptionEdit_->setText(groupRecord->description);
        // Only what the caches hold: nothing is downloaded here.
        const QPixmap cached = PixPool::Instance()->GetPixmap(
            PixPool::ImageUrl(groupRecord->host, groupRecord->path, 720));
        if (!cached.isNull())
            cover = ScalePixmapToFill(cached, DpiScaled(kCoverSide), DpiScaled(kCoverSide));
        hadCover = !cover.isNull();
    }
    nameLabel_->setText(counterText(nameEdit_->text()));
    descriptionLabel_->setText(counterText(descriptionEdit_->text()));
    imageWidget_->setMouseTracking(true);
    imageWidget_->installEventFilter(this);
    connect(cancelButton_, &QAbstractButton::clicked, this, &FGConfigChangeNamePage::OnCancelButtonClicked);
    connect(applyButton_, &QAbstractButton::clicked, this, &FGConfigChangeNamePage::OnApplyButtonClicked);
    BecomeChild();
}

FGConfigChangeNamePage::~FGConfigChangeNamePage()
{
    waitCursor.Restore();
}

void FGConfigChangeNamePage::BuildForm()
{
    setObjectName(QStringLiteral("FGConfigChangeNamePage"));
    setStyleSheet(QStringLiteral("QDialog#FGConfigChangeNamePage{ background-color: rgb(255, 255, 255); }"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 30, 0, 0);
    imageWidget_ = new QWidget(this);
    imageWidget_->setObjectName(QStringLiteral("imageWidget_"));
    imageWidget_->setMinimumSize(kCoverSide, kCoverSide);
    layout->addWidget(imageWidget_);

    auto* input = new QWidget(this);
    input->setObjectName(QStringLiteral("inputWidget_"));
    auto* column = new QVBoxLayout(input);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(6);
    column->setContentsMargins(150, 11, 150, 11);
    auto line = [&](const char* widgetName, const char* layoutName, int margin, ContextEdit** edit,
                    const char* editName, QLabel** counter, const char* counterName) {
        auto* widget = new QWidget(input);
        widget->setObjectName(QLatin1String(widgetName));
        auto* row = new QHBoxLayout(widget);
        row->setObjectName(QLatin1String(layoutName));
        row->setSpacing(6);
        if (margin >= 0)
            row->setContentsMargins(margin, margin, margin, margin);
        *edit = new ContextEdit(widget);
        (*edit)->setObjectName(QLatin1String(editName));
        (*edit)->setFixedHeight(30);
        *counter = new QLabel(widget);
        (*counter)->setObjectName(QLatin1String(counterName));
        (*counter)->setFixedWidth(35);
        row->addWidget(*edit);
        row->addWidget(*counter);
        column->addWidget(widget);
    };
    line("nameWidget_", "horizontalLayout", 9, &nameEdit_, "nameEdit_", &nameLabel_, "nameLabel_");
    line("descriptionWidget_", "horizontalLayout_3", -1, &descriptionEdit_, "descriptionEdit_", &descriptionLabel_,
         "descriptionLabel_");
    layout->addWidget(input);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(MakeButtonBar("buttonWidget_", 0, &applyButton_, "applyButton_", &cancelButton_,
                                    "cancelButton_"));

    applyButton_->setText(tr("Change"));
    cancelButton_->setText(tr("Close"));
    nameEdit_->setPlaceholderText(tr("Input GroupFeed Name."));
    descriptionEdit_->setPlaceholderText(tr("Enter the introduction to the group feed. (options)"));
}

void FGConfigChangeNamePage::showEvent(QShowEvent* event)
{
    if (firstShow) {
        firstShow = false;
        nameEdit_->setFocus();
        nameEdit_->selectAll();
    }
    QDialog::showEvent(event);
}

QRect FGConfigChangeNamePage::CoverRect() const
{
    const int side = DpiScaled(kCoverSide);
    return QRect((imageWidget_->width() - side) / 2, (imageWidget_->height() - side) / 2, side, side);
}

QRect FGConfigChangeNamePage::RemoveButtonRect() const
{
    const int side = DpiScaled(kCoverSide);
    const QRect box((imageWidget_->width() - side) / 2, 0, side, side);
    QRect mark(QPoint(0, 0), closeIcon.size());
    mark.moveTopRight(box.topRight());
    return mark;
}

QRect FGConfigChangeNamePage::ChangeButtonRect() const
{
    const int side = DpiScaled(kCoverSide);
    const QRect box((imageWidget_->width() - side) / 2, 0, side, side);
    QRect button(0, 0, DpiScaled(30), DpiScaled(30));
    button.moveBottomRight(box.bottomRight());
    return button;
}

void FGConfigChangeNamePage::PaintCover()
{
    QPainter painter(imageWidget_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawRoundPixmap(&painter, CoverRect(), cover.isNull() ? defaultCover : cover);
    painter.drawPixmap(RemoveButtonRect().topLeft(), closeIcon);
    const QPoint pointer = imageWidget_->mapFromGlobal(QCursor::pos());
    const QRect change = ChangeButtonRect();
    int state = 0;
    if (change.contains(pointer))
        state = (QApplication::mouseButtons() & Qt::LeftButton) ? 2 : 1;
    painter.drawPixmap(change, changePhotoIcons[state]);
}

bool FGConfigChangeNamePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != imageWidget_)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        PaintCover();
        return true;
    case QEvent::MouseButtonPress: {
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        if (RemoveButtonRect().contains(pos) || ChangeButtonRect().contains(pos))
            pressPos = pos;
        imageWidget_->update();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        // A press that moved before the release is no click.
        if (pos != pressPos || inputsLocked)
            break;
        if (RemoveButtonRect().contains(pos)) {
            coverState = hadCover ? 1 : 0;
            cover = QPixmap();
            imageWidget_->update();
        } else if (ChangeButtonRect().contains(pos)) {
            QString path;
            const QPointer<FGConfigChangeNamePage> guard(this);
            const bool chosen = Header()->SelectImageFiles(this, &path);
            if (!guard || !chosen)
                break;
            const QPixmap picked = LoadPixmapFromFile(path);
            if (picked.isNull())
                break;
            cover = ScalePixmapToFill(picked, DpiScaled(kCoverSide), DpiScaled(kCoverSide));
            coverPath = path;
            coverState = 2;
            imageWidget_->update();
        }
        break;
    }
    case QEvent::MouseMove: {
        imageWidget_->update();
        auto* move = static_cast<QMouseEvent*>(event);
        if (ChangeButtonRect().contains(move->pos()))
            ShowToolTipThrottled(move->globalPos(), tr("Set groupfeed cover image"));
        break;
    }
    default:
        break;
    }
    return false;
}

void FGConfigChangeNamePage::SetInputsLocked(bool locked)
{
    inputsLocked = locked;
    for (QWidget* w : std::initializer_list<QWidget*> { imageWidget_, nameEdit_, descriptionEdit_, applyButton_,
                                                        cancelButton_ })
        w->setEnabled(!locked);
}

void FGConfigChangeNamePage::OnCancelButtonClicked()
{
    CloseSettings();
}

void FGConfigChangeNamePage::OnApplyButtonClicked()
{
    if (waitCursor.IsActive() || !groupRecord)
        return;
    const QString name = nameEdit_->text().trimmed().replace(QChar(0xFFFC), QLatin1Char(' '));
    if (name.isEmpty()) {
        Inform(tr("Please enter a groupfeed name."));
        return;
    }
    const QString description = descriptionEdit_->text().trimmed();
    // Exactly: a rename that changes only letter case is a change.
    if (coverState == 0 && name == groupRecord->groupname && description == groupRecord->description) {
        Inform(tr("There is no change. Please try again."));
        return;
    }
    put_feedgroup_base_Arg arg;
    arg.feedgroup = groupRecord->feedgroup;
    arg.name = name;
    arg.description = description;
    arg.clearDescription = description.isEmpty();
    if (coverState == 1) {
        arg.coverimage = QStringLiteral("delete_image");
    } else if (coverState == 2) {
        const QPixmap picked
            = ShrinkPixmapToFit(LoadPixmapFromFile(coverPath), QSize(kCoverLimit, kCoverLimit));
        if (picked.isNull()) {
            Inform(tr("unkown error. try again."));
            return;
        }
        arg.coverimage = ImageToBase64Jpg(picked.toImage());
    }
    waitCursor.Set();
    SetInputsLocked(true);
    if (!api.put_feedgroup_base(arg, this, &FGConfigChangeNamePage::OnGroupBaseSaved)) {
        waitCursor.Restore();
        SetInputsLocked(false);
    }
}

void FGConfigChangeNamePage::OnGroupBaseSaved(void* userData, put_feedgroup_base_Ret* record)
{
    auto* page = static_cast<FGConfigChangeNamePage*>(userData);
    page->waitCursor.Restore();
    if (record->result == 0) {
        FGConfigDlg* settings = page->SettingsDialog();
        if (auto* pane = settings ? qobject_cast<GroupFeedWidget*>(settings->parentWidget()) : nullptr) {
            pane->RequestFeedGroup();
            pane->update();
        }
        Header()->UpdateGroupName(record->arg.feedgroup, record->arg.name);
        page->FinishSettings();
        return;
    }
    QString text;
    switch (record->result) {
    case 9:
        text = tr("You can not upload capacity is insufficient.");
        break;
    case 400:
        text = tr("groupFeed name can be entered only text.");
        break;
    case 409:
        text = tr("The group name is already registered. Please re-enter.");
        break;
    default:
        text = tr("unkown error. try again.");
    }
    const QPointer<FGConfigChangeNamePage> guard(page);
    page->Inform(text);
    if (guard)
        page->SetInputsLocked(false);
}
