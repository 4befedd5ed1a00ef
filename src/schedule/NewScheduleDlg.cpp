#include "schedule/NewScheduleDlg.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

NewScheduleDlg::NewScheduleDlg(qint64 team, QWidget* parent) : QDialog(parent), team_(team)
{
    setObjectName(QStringLiteral("NewScheduleDlg"));
    auto* layout = new QVBoxLayout(this);
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("titleEdit_"));
    content_ = new QPlainTextEdit(this);
    content_->setObjectName(QStringLiteral("contentEdit_"));
    layout->addWidget(title_);
    layout->addWidget(content_);
    SetEditMode(0);
}

void NewScheduleDlg::SetEditMode(int mode)
{
    mode_ = mode;
    if (mode == 0)
        setWindowTitle(tr("Schedule Create"));
}

void NewScheduleDlg::SetScheduleData(const schedule_info& entry)
{
    entry_ = entry;
    title_->setText(entry.title);
    content_->setPlainText(entry.description);
}
