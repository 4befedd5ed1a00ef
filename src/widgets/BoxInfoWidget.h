#pragma once

#include "api/records/vote_records.h"

#include <QPixmap>
#include <QWidget>

class QFrame;
class QLabel;
class QSkinButton;

// The strip that sums up a vote attached to a post or a note: its title
// with the vote icon, its deadline and options, and (while editable) an X
// that takes the attachment away. It keeps a copy of the vote and its texts.
class BoxInfoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BoxInfoWidget(QWidget* parent = nullptr);

    void SetVoteInfo(const vote_info& vote);
    // Only a non-empty text replaces the title.
    void SetTitle(const QString& text);
    void SetDeadline(const qint64& endTime);
    void SetOptionsText(const QString& text);
    void SetReadOnly(bool readOnly);

    // What the box paints and shows, for tests.
    QString TitleText() const;
    QString InfoText() const { return infoText; }
    QLabel* DeadlineLabel() const { return deadlineLabel_; }
    QLabel* OptionsLabel() const { return optionsLabel_; }
    QFrame* SeparateLine() const { return separateLine_; }
    QWidget* InfoWidget() const { return infoWidget_; }
    QWidget* CloseWidget() const { return closeWidget_; }
    QSkinButton* CloseButton() const { return closeButton_; }

signals:
    void sig_close();
    void sig_click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetupForm();

    QWidget* titleWidget_ = nullptr;
    QWidget* infoWidget_ = nullptr;
    QLabel* deadlineLabel_ = nullptr;
    QFrame* separateLine_ = nullptr;
    QLabel* optionsLabel_ = nullptr;
    QWidget* closeWidget_ = nullptr;
    QSkinButton* closeButton_ = nullptr;
    QString title;
    QString infoText;
    QPixmap votePixmap;
    QPixmap closedPixmap;
    vote_info vote;
    bool readOnly = true;
};
