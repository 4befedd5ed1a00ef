/*
 * Edits one change-log comment in a dialog: the caller fills the field, Update sends the text with
 * the ids of the to-do and the entry, and the dialog is accepted in the service's callback, not on
 * the click. The text stays in the field, where the caller reads it after acceptance. The draft
 * guard made in the constructor reads the same field, and KeepWithTeam adds the ids the text
 * belongs to.
 */
#include "todo/ChangeLogCommentEditor.h"

#include "api/records/todo_records.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DraftGuard.h"
#include "widgets/QSkinButton.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QVBoxLayout>

ChangeLogCommentEditor::ChangeLogCommentEditor(const qint64& todo, const qint64& entry, QWidget* parent)
    : QDialog(parent), todo_(todo), entry_(entry)
{
    resize(390, 503);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* main = new QWidget(this);
    main->setObjectName(QStringLiteral("mainWidget_"));
    main->setStyleSheet(QStringLiteral("#mainWidget_\n{\n\tborder-top: 1px solid lightgray;\n\tbackground-color: white;\n}"));
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    inputEdit_ = new ContentsEdit(main);
    inputEdit_->setObjectName(QStringLiteral("inputEdit_"));
    inputEdit_->setStyleSheet(QStringLiteral("#inputEdit_\n{\n\tborder: 1px solid lightgray;\n}"));
    inputEdit_->setFrameShape(QFrame::NoFrame);
    inputEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputEdit_->maxLength = 100;
    // Tab leaves the field, as in the other editors' plain fields.
    inputEdit_->setTabChangesFocus(true);
    mainLayout->addWidget(inputEdit_);
    layout->addWidget(main, 1);
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomWidget_"));
    bottom->setFixedHeight(50);
    bottom->setStyleSheet(
        QStringLiteral("#bottomWidget_\n{\n\tborder-top: 1px solid lightgray;\n\tbackground-color: white;\n}"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setObjectName(QStringLiteral("horizontalLayout"));
    bottomLayout->addStretch(1);
    updateButton_ = new QSkinButton(tr("Update"), bottom);
    updateButton_->setObjectName(QStringLiteral("updateButton_"));
    updateButton_->setFixedSize(100, 30);
    bottomLayout->addWidget(updateButton_);
    layout->addWidget(bottom);
    setWindowTitle(tr("Changelog Update"));
    // setWindowFlags hides a widget that is already visible, so the flags are set here, before the
    // first show.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    updateButton_->setFocusProxy(inputEdit_);
    updateButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_okay.png")), false);
    updateButton_->textColor = Qt::white;
    updateButton_->SetFontBold(true);
    updateButton_->SetFontPointSize(10);
    connect(updateButton_, &QPushButton::clicked, this, &ChangeLogCommentEditor::Update);
    // Has to exist before KeepWithTeam runs, which looks it up with DraftGuard::Of. The lambda
    // reads the field when it is called, so it gives the text of that moment.
    new DraftGuard(this, [this] { return QStringList { inputEdit_->toPlainText() }; });
}

void ChangeLogCommentEditor::KeepWithTeam(qint64 team)
{
    if (DraftGuard* guard = DraftGuard::Of(this))
        guard->SetKeptFields(
            QStringLiteral("todo comment edit"),
            [this, team] {
                // The ids go in as JSON numbers; a double holds whole numbers exactly up to 2^53,
                // that is 9007199254740992.
                return QJsonObject { { QStringLiteral("team"), double(team) },
                                     { QStringLiteral("todo"), double(todo_) },
                                     { QStringLiteral("entry"), double(entry_) } };
            },
            [this] { return QList<QWidget*> { inputEdit_ }; });
}

void ChangeLogCommentEditor::SetText(const QString& text)
{
    inputEdit_->SetContentsText(text, nullptr, true);
}

QString ChangeLogCommentEditor::Text() const
{
    return inputEdit_->toPlainText();
}

void ChangeLogCommentEditor::Update()
{
    const QString text = Text();
    // An empty text sends nothing and leaves the dialog open.
    if (text.isEmpty())
        return;
    put_todo_changelog_Arg arg;
    arg.todoSeq = todo_;
    arg.changeLogSeq = entry_;
    arg.detail = text;
    // The callback is static, so the dialog travels along as the user data that OnPut casts back.
    api_.put_todo_changelog(arg, this, &ChangeLogCommentEditor::OnPut);
}

void ChangeLogCommentEditor::OnPut(void* userData, put_todo_changelog_Ret* record)
{
    // Any other result leaves the dialog open with the text in place, so that Update can be
    // pressed again.
    if (record->result == 0)
        static_cast<ChangeLogCommentEditor*>(userData)->accept();
}

void ChangeLogCommentEditor::showEvent(QShowEvent* event)
{
    // A dialog gets a show event each time it is shown again; the flag keeps the styling to the
    // first one.
    if (firstShow_) {
        firstShow_ = false;
        SetScrollBarStyle(inputEdit_);
    }
    QDialog::showEvent(event);
}
