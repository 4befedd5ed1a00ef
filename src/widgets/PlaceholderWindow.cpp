/*
 * Shows a bold title above a text area that collects recorded lines, each of which also goes to
 * the trace log.
 */
#include "widgets/PlaceholderWindow.h"

#include "common/TraceLog.h"
#include "image/DpiScale.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderWindow::PlaceholderWindow(const QString& title, QWidget* parent) : QWidget(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);
    label_ = new QLabel(this);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setWordWrap(true);
    // The stretch of 1 gives spare height to the text, so the heading stays at the top.
    layout->addWidget(label_, 1);
    resize(DpiScaled(420), DpiScaled(300));
}

void PlaceholderWindow::Record(const QString& line)
{
    // Lines are kept for the window's lifetime, and the label is rebuilt from all of them each
    // time, newest at the bottom.
    history_.append(line);
    label_->setText(history_.join(QLatin1Char('\n')));
    WriteTraceLog(2, metaObject()->className(), "%ls", qUtf16Printable(line));
}
