/*
 * Shows the names of the files to forward, one per line, and keeps the files and their team for
 * the caller.
 */
#include "storage/FileForwardDlg.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

FileForwardDlg::FileForwardDlg(qint64 team, QWidget* parent) : QDialog(parent), team_(team)
{
    setWindowTitle(tr("Forward"));
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(this);
    // Plain text, so markup in a file name is shown as typed.
    label_->setTextFormat(Qt::PlainText);
    layout->addWidget(label_);
}

void FileForwardDlg::SetFiles(const QVector<file_info>& files)
{
    files_ = files;
    QStringList names;
    for (const file_info& file : files_)
        names.append(file.name);
    label_->setText(names.join(QLatin1Char('\n')));
}
