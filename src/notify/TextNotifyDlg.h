#pragma once

#include "notify/NotifyDlg.h"

#include <QStringList>

#include <functional>

// A toast of three texts (a caption strip, a headline and a body) for the
// kinds whose own toast is not built yet: notes and the notification
// centre's entries. A left click runs the click handler, then closes it.
class TextNotifyDlg : public NotifyDlg
{
    Q_OBJECT
public:
    TextNotifyDlg();

    void SetTexts(const QString& caption, const QString& headline, const QString& body);
    QString Caption() const { return caption_; }
    QString Headline() const { return headline_; }
    QString Body() const { return body_; }
    void SetClickHandler(const std::function<void()>& handler) { clicked_ = handler; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QString headline_;
    QString body_;
    std::function<void()> clicked_;
};
