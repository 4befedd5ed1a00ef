#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;

// The window of a feature that the header opens before the feature itself
// exists: it names what it holds and lists what it was asked to do, so a
// user (and a test) sees that the request arrived.
class PlaceholderWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderWindow(const QString& title, QWidget* parent = nullptr);

    QStringList History() const { return history_; }

protected:
    void Record(const QString& line);

private:
    QLabel* label_ = nullptr;
    QStringList history_;
};
