#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QSkinButton;

// The speech bubble that introduces the header's profile card to a new
// user. Closing it records that it was seen, so it never returns.
class CoachMarkWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CoachMarkWidget(QWidget* parent = nullptr);

    // Which background is painted; the header's placing repaints.
    void SetMiniMode(bool on);
    bool MiniMode() const { return miniMode_; }
    QLabel* TitleLabel() const { return titleLabel_; }
    QLabel* TextLabel() const { return textLabel_; }
    QSkinButton* CloseButton() const { return closeButton_; }

public slots:
    void OnLanguageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnClose();

    QLabel* titleLabel_ = nullptr;
    QLabel* textLabel_ = nullptr;
    QSkinButton* closeButton_ = nullptr;
    QPixmap background_;
    QPixmap miniBackground_;
    QPixmap closePicture_;
    bool miniMode_ = false;
    bool firstShow_ = true;
};
