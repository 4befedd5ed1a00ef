#pragma once

#include <QDialog>
#include <QListWidget>

// A small frameless pop-up list: it reports the row the user clicks and
// closes, and closes as soon as it loses activation. The owner fills List().
class PopupListWidget : public QDialog
{
    Q_OBJECT
public:
    explicit PopupListWidget(QWidget* parent = nullptr);
    ~PopupListWidget() override;

    QListWidget* List() { return &list_; }
    // A disabled row ignores clicks.
    void SetItemDisabled(int row, bool disabled);

signals:
    void sig_itemClicked(int index);

public slots:
    void OnItemClicked(QListWidgetItem* item);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QListWidget list_;
};
