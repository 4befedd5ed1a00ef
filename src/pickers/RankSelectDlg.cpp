/*
 * Loads two lists one after the other and hands back the ids ticked in them. The first show sends
 * the job title request; its callback fills the left list and sends the position request, whose
 * callback fills the right list and enables okButton_. A failure at either step ends the chain,
 * leaving just Cancel to use. jobTitleIds and positionIds serve both ways: they decide the ticks
 * when a reply arrives, and "Select" overwrites them with the result.
 */
#include "pickers/RankSelectDlg.h"

#include "api/records/search_records.h"
#include "app/AppConfig.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/TraceLog.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/SimpleCheckListWidget.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QFrame* line(QWidget* parent, const char* name, QFrame::Shape shape)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    frame->setStyleSheet(QStringLiteral("color: rgb(219,219,219)"));
    return frame;
}

QWidget* header(QWidget* parent, const char* name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setFixedHeight(50);
    return widget;
}

SimpleCheckListWidget* checkList(QWidget* parent, const char* name)
{
    auto* list = new SimpleCheckListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setFrameShape(QFrame::NoFrame);
    return list;
}

// Auto-default is switched off because push buttons in a QDialog have it by default, and Enter
// would then press one of them.
void skinButton(QSkinButton* button, const QColor& text, const char* skin)
{
    button->setAutoDefault(false);
    button->textColor = text;
    button->SetFontPointSize(10);
    button->sliceWidths[0] = 20;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 20;
    button->SetSkinPixmap(ResourcePixmap(QLatin1String(skin)), false);
}

// An empty title when there is no AppConfig, so a message can still be shown.
QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

// The entries sorted by name, comparing UTF-16 code units (capitals first),
// into the list, those of the ids ticked; the column's header repainted.
template<typename Rank>
void listRanks(SimpleCheckListWidget* list, QWidget* header, QVector<Rank> ranks,
               const QVector<qint64>& ticked)
{
    // The sort is stable, so entries of the same name keep the order of the reply. It works on the
    // by-value parameter and leaves the reply's own vector as it was.
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const Rank& a, const Rank& b) { return a.name < b.name; });
    // Rows are added without clearing the list first. That holds because each list is filled once,
    // by the single chain of requests that the first show starts.
    for (const Rank& rank : qAsConst(ranks))
        list->AddItem(rank.name, rank.index, ticked.contains(rank.index));
    header->update();
}

} // namespace

RankSelectDlg::RankSelectDlg(qint64 team, const QVector<qint64>& jobTitles, const QVector<qint64>& positions,
                             QWidget* parent)
    : QDialog(parent), teamId(team), jobTitleIds(jobTitles), positionIds(positions)
{
    SetupForm();
    skinButton(okButton_, Qt::white, "btn_round_blue.png");
    connect(okButton_, &QAbstractButton::clicked, this, &RankSelectDlg::OnOkButtonClicked);
    skinButton(cancelButton_, Qt::black, "btn_round_white.png");
    connect(cancelButton_, &QAbstractButton::clicked, this, &RankSelectDlg::OnCancelButtonClicked);
    // Until both lists are in, a "Select" would write the caller's ids away.
    okButton_->setEnabled(false);
    // The two header widgets have no paint code of their own: eventFilter draws them, and the
    // connections below repaint the count whenever a tick changes.
    jobtitleInfoWidget_->installEventFilter(this);
    positionInfoWidget_->installEventFilter(this);
    connect(jobtitleListWidget_, &SimpleCheckListWidget::sig_checkChanged, jobtitleInfoWidget_,
            QOverload<>::of(&QWidget::update));
    connect(positionListWidget_, &SimpleCheckListWidget::sig_checkChanged, positionInfoWidget_,
            QOverload<>::of(&QWidget::update));
    setWindowTitle(tr("Add JobTitle/Position"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The sizes in SetupForm are unscaled, so this comes once the whole widget tree stands; a
    // widget added after it would be left out.
    ScaleWidgetTreeForDpi(this);
}

// The dialog can go while a request is still out, with the wait cursor set by RequestJobTitles or
// RequestPositions.
RankSelectDlg::~RankSelectDlg()
{
    waitCursor_.Restore();
}

void RankSelectDlg::SetupForm()
{
    setObjectName(QStringLiteral("RankSelectDlg"));
    resize(600, 465);
    setMinimumSize(600, 465);
    setStyleSheet(QStringLiteral("QDialog#RankSelectDlg{ background-color: rgb(255, 255, 255); }"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(line(this, "line_5", QFrame::HLine));

    auto* columns = new QHBoxLayout;
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    columns->setSpacing(0);
    auto* left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("leftLayout_"));
    left->setSpacing(0);
    jobtitleInfoWidget_ = header(this, "jobtitleInfoWidget_");
    left->addWidget(jobtitleInfoWidget_);
    left->addWidget(line(this, "line_3", QFrame::HLine));
    jobtitleListWidget_ = checkList(this, "jobtitleListWidget_");
    left->addWidget(jobtitleListWidget_);
    columns->addLayout(left);
    columns->addWidget(line(this, "line_2", QFrame::VLine));
    auto* right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("rightLayout_"));
    right->setSpacing(0);
    // No margin at the left and the bottom.
    right->setContentsMargins(0, right->contentsMargins().top(), right->contentsMargins().right(), 0);
    positionInfoWidget_ = header(this, "positionInfoWidget_");
    right->addWidget(positionInfoWidget_);
    right->addWidget(line(this, "line_4", QFrame::HLine));
    positionListWidget_ = checkList(this, "positionListWidget_");
    right->addWidget(positionListWidget_);
    columns->addLayout(right);
    outer->addLayout(columns);
    outer->addWidget(line(this, "line", QFrame::HLine));

    auto* buttonWidget = new QWidget(this);
    buttonWidget->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget->setFixedHeight(60);
    auto* buttons = new QHBoxLayout(buttonWidget);
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->setSpacing(10);
    buttons->setContentsMargins(buttons->contentsMargins().left(), 10, buttons->contentsMargins().right(),
                                10);
    // This stretch and the one after the buttons share the spare width, which keeps the pair
    // centred as the dialog grows.
    buttons->addStretch();
    okButton_ = new QSkinButton(tr("Select"), buttonWidget);
    okButton_->setObjectName(QStringLiteral("okButton_"));
    okButton_->setFixedSize(120, 40);
    buttons->addWidget(okButton_);
    cancelButton_ = new QSkinButton(tr("Cancel"), buttonWidget);
    cancelButton_->setObjectName(QStringLiteral("cancelButton_"));
    cancelButton_->setFixedSize(120, 40);
    buttons->addWidget(cancelButton_);
    buttons->addStretch();
    outer->addWidget(buttonWidget);
}

void RankSelectDlg::showEvent(QShowEvent* event)
{
    // Showing the dialog again must not load again, as the rows would be added a second time.
    if (firstShow) {
        firstShow = false;
        RequestJobTitles();
    }
    QDialog::showEvent(event);
}

void RankSelectDlg::Inform(const QString& text)
{
    MsgBox::Information(this, applicationName(), text, QMessageBox::Ok, QMessageBox::NoButton);
}

// After a successful send the wait cursor stays on until Arrived takes it back. After a failed one
// nothing here tries again, and okButton_ stays disabled.
void RankSelectDlg::Sending(bool sent)
{
    if (sent)
        return;
    waitCursor_.Restore();
    Inform(tr("An error occurred while communicating with the server."));
}

bool RankSelectDlg::Arrived(int result, const char* caller)
{
    // Restored before the result is looked at, so that the error message does not come up under a
    // wait cursor.
    waitCursor_.Restore();
    if (result == 0)
        return true;
    WriteTraceLog(1, QString::fromLatin1(caller), "result [%d]", result);
    Inform(tr("unknown error."));
    return false;
}

void RankSelectDlg::RequestJobTitles()
{
    // Without a team nothing is requested and no message appears; both lists stay empty and
    // okButton_ stays disabled.
    if (teamId == 0)
        return;
    waitCursor_.Set();
    get_team_jobtitle_Arg arg;
    arg.teamIndex = teamId;
    Sending(api_.get_team_jobtitle(arg, this, &RankSelectDlg::_get_team_jobtitle_finished_callback));
}

// A static function, so the dialog comes back as the untyped pointer that RequestJobTitles passed
// along with the request. On an error it returns before RequestPositions, so the second list is
// not asked for.
void RankSelectDlg::_get_team_jobtitle_finished_callback(void* dialog, get_team_jobtitle_Ret* reply)
{
    auto* self = static_cast<RankSelectDlg*>(dialog);
    if (!self->Arrived(reply->result, "RankSelectDlg::_get_team_jobtitle_finished_callback"))
        return;
    listRanks(self->jobtitleListWidget_, self->jobtitleInfoWidget_, reply->jobTitles, self->jobTitleIds);
    self->RequestPositions();
}

void RankSelectDlg::RequestPositions()
{
    if (teamId == 0)
        return;
    waitCursor_.Set();
    get_team_position_Arg arg;
    arg.teamIndex = teamId;
    Sending(api_.get_team_position(arg, this, &RankSelectDlg::_get_team_position_finished_callback));
}

void RankSelectDlg::_get_team_position_finished_callback(void* dialog, get_team_position_Ret* reply)
{
    auto* self = static_cast<RankSelectDlg*>(dialog);
    if (!self->Arrived(reply->result, "RankSelectDlg::_get_team_position_finished_callback"))
        return;
    listRanks(self->positionListWidget_, self->positionInfoWidget_, reply->positions, self->positionIds);
    // The one place that enables the button. The position request goes out only after the job
    // titles were listed, so reaching this line proves that both lists are in.
    self->okButton_->setEnabled(true);
}

void RankSelectDlg::OnOkButtonClicked()
{
    QList<qint64> titles;
    QList<qint64> positions;
    jobtitleListWidget_->CheckedValues(titles);
    positionListWidget_->CheckedValues(positions);
    jobTitleIds = titles.toVector();
    positionIds = positions.toVector();
    // One tick in either list is enough: two job titles and no position end with SelectResult and
    // an empty positionIds. With no tick at all the dialog stays open after the message.
    if (!jobTitleIds.isEmpty() || !positionIds.isEmpty()) {
        done(SelectResult);
        return;
    }
    Inform(tr("No item selected. please try again."));
}

// Esc does not come through here: QDialog's own reject ends with 0. Callers should therefore
// compare with SelectResult rather than with CancelResult.
void RankSelectDlg::OnCancelButtonClicked()
{
    done(CancelResult);
}

QString RankSelectDlg::CountText(const SimpleCheckListWidget* list) const
{
    // The count passed to tr only selects the plural form, and tr fills in just %n, so %0 is
    // replaced by hand. Three ticks give "3 item selected" in the untranslated text.
    return tr("%0 item selected", nullptr, int(list->CheckedCount()))
        .replace(QLatin1String("%0"), QString::number(list->CheckedCount()));
}

// Paints both column headers in place of the widgets' own paint event; other events and other
// objects go on to QDialog. Returning true at the end keeps the widget from painting over the
// result.
bool RankSelectDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || (watched != jobtitleInfoWidget_ && watched != positionInfoWidget_))
        return QDialog::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    const bool titles = watched == jobtitleInfoWidget_;
    QPainter painter(widget);
    painter.fillRect(widget->rect(), Qt::white);
    const QRect area = widget->rect().adjusted(DpiScaled(10), 0, -DpiScaled(10), 0);
    QRect title
        = DrawTextInRect(&painter, area, Qt::AlignLeft | Qt::AlignVCenter,
                         titles ? tr("JobTitle") : tr("Position"), 10, false, DefaultTextColor, false, true);
    // A null rectangle has its right edge at -1, which would put the count at x 4, outside the
    // margin. The zero-width one at area.left() = 10 has its right edge at 9, so the count starts
    // at 14 at scale 1.
    if (title.isNull())
        title = QRect(area.left(), area.top(), 0, area.height());
    const QRect count(QPoint(title.right() + DpiScaled(5), area.top()), QPoint(area.right(), area.bottom()));
    DrawTextInRect(&painter, count, Qt::AlignLeft | Qt::AlignVCenter,
                   CountText(titles ? jobtitleListWidget_ : positionListWidget_), 10, false, AccentColor,
                   true, false);
    return true;
}
