#include "todo/AddNewTodoDlg.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

AddNewTodoDlg::AddNewTodoDlg(qint64 team, QWidget* parent) : QDialog(parent), team_(team)
{
    setObjectName(QStringLiteral("AddNewTodoDlg"));
    auto* layout = new QVBoxLayout(this);
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("titleEdit_"));
    content_ = new QPlainTextEdit(this);
    content_->setObjectName(QStringLiteral("contentEdit_"));
    createButton_ = new QPushButton(tr("Create"), this);
    createButton_->setObjectName(QStringLiteral("createButton_"));
    layout->addWidget(title_);
    layout->addWidget(content_);
    layout->addWidget(createButton_);
}

void AddNewTodoDlg::SetMode(int mode)
{
    mode_ = mode;
    createButton_->setVisible(mode != 1);
}

void AddNewTodoDlg::SetTodo(const todo_info& todo)
{
    todo_ = todo;
    if (todo_.deadline == 0) {
        const QDateTime due(QDate::currentDate().addDays(7), QTime(18, 0));
        todo_.deadline = due.toSecsSinceEpoch();
    }
    title_->setText(todo_.title);
    content_->setPlainText(todo_.describe);
}
