#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QPropertyAnimation;

// Base of every toast: a small frameless window that slides into the
// bottom-right corner of the primary screen's work area, stays a while and
// collapses away. It never takes the focus. Subclasses paint their own
// contents; the base paints a caption strip, a headline and a body.
class NotifyDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int StayMs = 7000;

    explicit NotifyDlg(QWidget* parent = nullptr);

    // False keeps the toast until it is closed (reminders).
    void SetAutoClose(bool on) { autoClose_ = on; }
    bool AutoClose() const { return autoClose_; }
    void SetTexts(const QString& caption, const QString& headline, const QStringList& boldNames,
                  const QString& body);
    QString Caption() const { return caption_; }
    QString Headline() const { return headline_; }
    QString Body() const { return body_; }
    QStringList BoldNames() const { return boldNames_; }
    // Run on a left click, before the toast closes.
    void SetClickHandler(const std::function<void()>& handler) { clicked_ = handler; }
    // Where a toast of this size comes to rest.
    static QRect TargetRect(const QSize& size);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void StartRaising();
    void StartClosing();

    bool pendingRaise_ = true;
    bool autoClose_ = true;
    QString caption_;
    QString headline_;
    QStringList boldNames_;
    QString body_;
    std::function<void()> clicked_;
    QRect target_;
    QRect collapsed_;
};
