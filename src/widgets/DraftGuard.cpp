/*
 * Keeps a window from closing over changed text until the user agrees to discard it. The texts
 * held at first show are the baseline, and a close event makes the guard compare and, if they
 * differ, ask. Guards register themselves in one process-wide list, through which the windows can
 * be asked in turn, released together or held again; a released guard no longer asks. Separately,
 * a guard can read out a form's fields and fill them back, once SetKeptFields has supplied the
 * callbacks.
 */
#include "widgets/DraftGuard.h"

#include "common/ConfigValues.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "widgets/MsgBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

namespace {

// Raw pointers: the constructor adds and the destructor removes, so a listed guard is one that
// still exists.
QList<DraftGuard*>& openGuards()
{
    static QList<DraftGuard*> guards;
    return guards;
}

QString questionTitle()
{
    const QString name = ConfiguredApplicationName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

} // namespace

DraftGuard::DraftGuard(QWidget* window, std::function<QStringList()> content,
                       std::function<QString()> question, Watch watch)
    : QObject(window),
      window_(window),
      content_(std::move(content)),
      question_(std::move(question)),
      watch_(watch)
{
    // window must not be null here; as the parent it also deletes the guard.
    window_->installEventFilter(this);
    openGuards().append(this);
}

DraftGuard::~DraftGuard()
{
    openGuards().removeAll(this);
}

QStringList DraftGuard::Held() const
{
    QStringList held;
    if (!content_)
        return held;
    // Empty texts are dropped, so adding a blank row does not count as a change.
    for (const QString& text : content_()) {
        if (!text.isEmpty())
            held << text;
    }
    return held;
}

bool DraftGuard::HoldsTyped() const
{
    // Before a baseline is taken the comparison is with an empty list, so a non-empty text counts
    // as typed.
    return Held() != (started_ ? start_ : QStringList());
}

void DraftGuard::TakeAsStart()
{
    start_ = Held();
    started_ = true;
}

bool DraftGuard::MayClose()
{
    if (released_ || !HoldsTyped())
        return true;
    // A second close while the question is open is refused instead of asking twice.
    if (asking_)
        return false;
    asking_ = true;
    // The guard goes with its window, so members may be touched after the question only if this
    // pointer is still set.
    const QPointer<DraftGuard> self(this);
    const bool discard = answer_
        ? answer_()
        : MsgBox::ConfirmDiscard(window_, questionTitle(),
                                 question_ ? question_() : tr("Do you want to discard your changes?"));
    // The window may have gone while the question was open.
    if (!self)
        return false;
    asking_ = false;
    WriteTraceLog(2, QStringLiteral("DraftGuard::MayClose"), "[window:%ls, discard:%d]",
                  qUtf16Printable(window_->objectName()), int(discard));
    // Stays released, so the close that follows does not ask again.
    if (discard)
        released_ = true;
    return discard;
}

// Asks without closing: the first refusal ends the round, and windows already agreed to stay
// released.
bool DraftGuard::MayCloseAll()
{
    // A copy: an answer's loop may close editors, which leave the list.
    QList<QPointer<DraftGuard>> guards;
    for (DraftGuard* guard : qAsConst(openGuards()))
        guards << guard;
    for (const QPointer<DraftGuard>& guard : qAsConst(guards)) {
        // A dialog its caller hid (applied, about to go) holds nothing left
        // to lose; a window hidden with the main window in the tray does.
        if (!guard || guard->released_ || guard->window_->isHidden() || !guard->HoldsTyped())
            continue;
        BringWindowToFront(guard->window_->window(), true);
        if (!guard->MayClose())
            return false;
    }
    return true;
}

void DraftGuard::ReleaseAll()
{
    for (DraftGuard* guard : qAsConst(openGuards())) {
        // Read before released_ is overwritten: a guard the user had already let go must not be
        // held again later.
        guard->releasedBySession_ = !guard->released_;
        guard->released_ = true;
    }
}

void DraftGuard::HoldAgainWhereShown()
{
    for (DraftGuard* guard : qAsConst(openGuards())) {
        if (guard->releasedBySession_ && guard->window_ && guard->window_->isVisible())
            guard->released_ = false;
        guard->releasedBySession_ = false;
    }
}

void DraftGuard::CloseWithoutAsking(QWidget* window)
{
    if (!window)
        return;
    // The release comes first because close() sends the event that eventFilter answers through
    // MayClose.
    for (DraftGuard* guard : qAsConst(openGuards())) {
        if (guard->window_ == window)
            guard->released_ = true;
    }
    window->close();
}

void DraftGuard::SetKeptFields(const QString& kind, std::function<QJsonObject()> context,
                               std::function<QList<QWidget*>()> fields, std::function<void(int)> grow)
{
    kind_ = kind;
    context_ = std::move(context);
    fields_ = std::move(fields);
    grow_ = std::move(grow);
}

// One entry per field, empty for an unsupported widget, so indexes still match the fields when
// FillKeptTexts puts the texts back.
QStringList DraftGuard::KeptTexts() const
{
    QStringList texts;
    if (!fields_)
        return texts;
    for (QWidget* field : fields_()) {
        if (auto* line = qobject_cast<QLineEdit*>(field))
            texts << line->text();
        else if (auto* edit = qobject_cast<QTextEdit*>(field))
            texts << edit->toPlainText();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
            texts << plain->toPlainText();
        else
            texts << QString();
    }
    return texts;
}

void DraftGuard::FillKeptTexts(const QStringList& texts)
{
    if (!fields_)
        return;
    // Growing comes before fields_() is called, so that fields it adds are in the list being
    // filled.
    if (grow_)
        grow_(texts.size());
    const QList<QWidget*> fields = fields_();
    for (int i = 0; i < fields.size() && i < texts.size(); ++i) {
        QWidget* field = fields.at(i);
        if (texts.at(i).isEmpty())
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->setText(texts.at(i));
        else if (auto* edit = qobject_cast<QTextEdit*>(field))
            edit->setPlainText(texts.at(i));
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
            plain->setPlainText(texts.at(i));
    }
}

QList<DraftGuard*> DraftGuard::OpenGuards()
{
    return openGuards();
}

DraftGuard* DraftGuard::Of(const QWidget* window)
{
    for (DraftGuard* guard : qAsConst(openGuards())) {
        if (guard->window_ == window)
            return guard;
    }
    return nullptr;
}

bool DraftGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShowToParent:
        // Sent once the window's own show handling ran, which may fill the
        // form (the rows of a new vote, the post being changed).
        if (!started_)
            TakeAsStart();
        break;
    case QEvent::Close:
        // Ignoring the event makes close() fail, and returning true keeps it from the window's own
        // handler.
        if (watch_ == Watch::CloseEvents && !MayClose()) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        // A dialog rejects on Escape without a close event.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watch_ == Watch::CloseEvents && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier
            && qobject_cast<QDialog*>(window_)) {
            // Going through close() brings Escape to the Close case above, question included.
            window_->close();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
