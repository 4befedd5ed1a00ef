#pragma once

#include <QList>
#include <QListWidget>

// A vertical list of cards, each a check box and a one-line label standing
// for one 64-bit value; the user ticks any number of rows by clicking their
// check box (a click on the label does not tick).
class SimpleCheckListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit SimpleCheckListWidget(QWidget* parent = nullptr);

    void AddItem(const QString& label, qint64 value, bool ticked);
    int CheckedCount() const;
    // Appends the values of the ticked rows in row order; values is not emptied first.
    void CheckedValues(QList<qint64>& values) const;
    // Whether the viewport point lies in the check box of the row under it.
    bool IsOnCheckBox(const QPoint& point) const;
    QStyleOptionViewItem ViewOptions() const { return viewOptions(); }

signals:
    // The user changed a row's tick.
    void sig_checkChanged();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
