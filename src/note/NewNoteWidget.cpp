#include "note/NewNoteWidget.h"

#include "app/HeaderLink.h"
#include "common/ServiceText.h"
#include "org/TeamPool.h"
#include "people/AddUserDlg.h"
#include "people/JoinOtherDlg.h"
#include "widgets/ContentsEdit.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void appendOthers(QVector<qint64>& list, const QVector<qint64>& users)
{
    const qint64 me = Header()->MyUserId();
    for (qint64 user : users) {
        if (user != me)
            list.append(user);
    }
}

} // namespace

NewNoteWidget::NewNoteWidget(qint64 team, QWidget* parent) : QDialog(parent), teamId_(team)
{
    setObjectName(QStringLiteral("NewNoteWidget"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
    resize(623, 481);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(11, 11, 11, 11);
    auto* form = new QFormLayout;
    const QString labels[3] = { tr("Recipients"), tr("Cc"), tr("Bcc") };
    for (int i = 0; i < 3; ++i) {
        rows_[i] = new QLabel(this);
        rows_[i]->setWordWrap(true);
        rows_[i]->setCursor(Qt::PointingHandCursor);
        rows_[i]->installEventFilter(this);
        auto* label = new QLabel(labels[i], this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        form->addRow(label, rows_[i]);
    }
    layout->addLayout(form);
    titleEdit_ = new ContentsEdit(this);
    titleEdit_->setObjectName(QStringLiteral("titleEdit_"));
    titleEdit_->singleLine = true;
    titleEdit_->setFixedHeight(30);
    titleEdit_->setPlaceholderText(tr("Please enter a subject. (options)"));
    layout->addWidget(titleEdit_);
    inputEdit_ = new ContentsEdit(this);
    inputEdit_->setObjectName(QStringLiteral("inputEdit_"));
    inputEdit_->setPlaceholderText(tr("Leave a note for your colleagues."));
    // Mentions and feed numbers of the whole team.
    inputEdit_->tagSwitches = 0xFFFF;
    inputEdit_->teamId = teamId_;
    inputEdit_->SetTagPopupDisplayMode(0);
    inputEdit_->SetTagPopupParent(this);
    layout->addWidget(inputEdit_, 1);
    sendButton_ = new QPushButton(tr("Send"), this);
    sendButton_->setObjectName(QStringLiteral("sendButton_"));
    // Sending comes with the note calls of the composer.
    sendButton_->setEnabled(false);
    layout->addWidget(sendButton_, 0, Qt::AlignRight);
}

void NewNoteWidget::SetRecipients(const QVector<qint64>& users)
{
    appendOthers(toUsers_, users);
    ShowRows();
}

void NewNoteWidget::SetCcBcc(const QVector<qint64>& cc, const QVector<qint64>& bcc)
{
    appendOthers(ccUsers_, cc);
    appendOthers(bccUsers_, bcc);
    ShowRows();
}

void NewNoteWidget::SetSourceNote(const note_info* note, int mode)
{
    if (!note || note->note == 0 || mode == 0)
        return;
    sourceNote_ = *note;
    mode_ = mode;
    if (note->team != 0) {
        teamId_ = note->team;
        inputEdit_->teamId = teamId_;
    }
}

QString NewNoteWidget::RowText(int row) const
{
    return row >= 0 && row < 3 ? rows_[row]->text() : QString();
}

QWidget* NewNoteWidget::RowWidget(int row) const
{
    return row >= 0 && row < 3 ? rows_[row] : nullptr;
}

bool NewNoteWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 3; ++i) {
            if (watched == rows_[i]) {
                PickRecipients(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NewNoteWidget::OnAddUserButtonClicked()
{
    PickRecipients(0);
}

void NewNoteWidget::OnAddCcButtonClicked()
{
    PickRecipients(1);
}

void NewNoteWidget::OnAddBccButtonClicked()
{
    PickRecipients(2);
}

void NewNoteWidget::PickRecipients(int row)
{
    QVector<qint64>* lists[3] = { &toUsers_, &ccUsers_, &bccUsers_ };
    QVector<qint64>& list = *lists[row];
    const QString titles[3] = { tr("Recipients"), tr("Cc"), tr("Bcc") };
    QPointer<NewNoteWidget> self(this);
    QVector<qint64> chosen;
    if (list.isEmpty()) {
        chosen = JoinOtherDlg::PickUsers(teamId_, this, titles[row], false);
        if (!self || chosen.isEmpty())
            return;
    } else {
        QPointer<AddUserDlg> editor = new AddUserDlg(this);
        editor->SetUsers(teamId_, list);
        const int result = editor->exec();
        if (!self)
            return;
        if (!editor || result != QDialog::Accepted) {
            delete editor;
            return;
        }
        chosen = editor->users;
        delete editor;
    }
    list = chosen;
    TeamPool* pool = TeamPool::instance();
    for (qint64 user : qAsConst(list))
        pool->GetUser(quint64(teamId_), quint64(user), 0, rows_[row]);
    ShowRows();
}

void NewNoteWidget::ShowRows()
{
    TeamPool* pool = TeamPool::instance();
    const QVector<qint64>* lists[3] = { &toUsers_, &ccUsers_, &bccUsers_ };
    for (int i = 0; i < 3; ++i) {
        QStringList names;
        for (qint64 user : *lists[i]) {
            const QString name = pool->GetUserName(quint64(teamId_), quint64(user));
            names << (name.isEmpty() ? QString::number(user) : name);
        }
        SetPlainLabelText(rows_[i], names.join(QStringLiteral(", ")));
    }
}
