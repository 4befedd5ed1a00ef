#pragma once

#include "api/records/server_records.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QNetworkReply;

// The advertisement strip at the bottom of the view switcher: the entry's
// picture, sharp and centred at the entry's size over a blurred stretched
// copy of itself; a click opens the entry's address.
class BannerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BannerWidget(QWidget* parent = nullptr);

    // Stores the entry and downloads its picture; the last answer wins.
    void SetBannerInfo(const config_banner_info& info);
    void PlaceContent();
    // A downloaded body: the picture shown over its blurred copy.
    void ApplyPicture(const QByteArray& body);
    const config_banner_info& BannerInfo() const { return info_; }
    const QPixmap& Picture() const { return picture_; }
    QLabel* ImageLabel() const { return imageBanner_; }
    // Where a click on the picture goes; tests replace the system's handler.
    using Opener = void (*)(const QString& address);
    static void SetOpener(Opener opener);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnReply(QNetworkReply* reply);

    QLabel* imageBanner_ = nullptr;
    QWidget* webBanner_ = nullptr;
    config_banner_info info_;
    QPixmap picture_;
    // Made once per picture; paints reuse it.
    QPixmap blurred_;
};
