#pragma once

#include "api/records/server_records.h"

#include <QDialog>

class ContentsBrowser;
class QLabel;
class QSkinCheckButton;

// The service's notice pop-up: the notice's title and date on the accent
// band, its content as plain text, and one "Do not show" box whose meaning
// the notice's view type gives. It decides nothing and stores nothing: its
// caller shows it, reads the two answers when it is finished and deletes it.
class PopupNoticeDlg : public QDialog
{
    Q_OBJECT
public:
    PopupNoticeDlg(const popup_notice_info& notice, QWidget* parent = nullptr);
    ~PopupNoticeDlg() override;

    bool IsDoNotShowAgainChecked() const;
    bool IsDoNotShowTodayChecked() const;

    QLabel* TitleLabel() const { return titleLabel_; }
    QLabel* DateLabel() const { return dateLabel_; }
    ContentsBrowser* Contents() const { return contentsBrowser_; }
    QSkinCheckButton* CheckBox() const { return checkBox1_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitOnFirstShow();

    QWidget* titleWidget_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    ContentsBrowser* contentsBrowser_ = nullptr;
    QSkinCheckButton* checkBox1_ = nullptr;
    bool initialised_ = false;
    popup_notice_info notice_;
};
