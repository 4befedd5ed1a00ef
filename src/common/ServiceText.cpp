/*
 * Passes text to Qt's widgets either escaped or with markup switched off; both tool-tip setters go
 * through PlainToolTip.
 */
#include "common/ServiceText.h"

#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // pre-wrap keeps runs of spaces and line feeds as the plain text had
    // them.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}

QString EscapedHtmlText(const QString& text)
{
    // Escaping comes first, or the break tags added below would be escaped too.
    QString escaped = text.toHtmlEscaped();
    // Makes a CR LF pair one line feed, so it yields one break and leaves no carriage return.
    escaped.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return escaped;
}

void SetPlainLabelText(QLabel* label, const QString& text)
{
    if (!label)
        return;
    // Set before the text, so the label never interprets the new text as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

void SetPlainToolTip(QWidget* widget, const QString& text)
{
    if (widget)
        widget->setToolTip(PlainToolTip(text));
}

bool ShowCutTextTip(QWidget* widget, QEvent* event, const QString& text, bool cut)
{
    if (!widget || !event)
        return false;
    if (!cut) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The cast requires a help event (QEvent::ToolTip); callers must pass no other kind.
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), PlainToolTip(text), widget);
    return true;
}
