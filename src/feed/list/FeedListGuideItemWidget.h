#pragma once

#include <QIcon>
#include <QTextDocument>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSkinButton;
class QTextBrowser;
class QVBoxLayout;

// The card an empty feed list shows in its guide row, drawn like a post of
// the program itself: its icon, "<name> Support", a short guide, one action
// button and greyed sample counters. In an empty news feed it invites to
// create a group feed; in an empty group it invites to write the first post.
class FeedListGuideItemWidget : public QWidget
{
    Q_OBJECT
public:
    enum GuideMode { GroupFeedGuide = 0, FirstFeedGuide = 1 };

    explicit FeedListGuideItemWidget(QWidget* parent);
    ~FeedListGuideItemWidget() override;

    // Set by the creator before the first show.
    int mode = GroupFeedGuide;
    qint64 teamId = 0;

    // Lines separated by "\n"; the group-feed guide may end in a link.
    QString GuideText() const;
    void UpdateGuide();

    QTextBrowser* Contents() const { return contents_; }
    QPushButton* CreateButton() const { return createBtn_; }
    QTextDocument* Document() { return &document_; }

public slots:
    void OnCreatedBtnClicked();
    void OnLanguageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupForm();
    void SetMarkerTexts();
    // The card as tall as its text plus 150 pixels, give or take 5.
    void AdjustHeight();

    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* iconWidget_ = nullptr;
    QWidget* widget_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* titleWiget_ = nullptr;
    QTextBrowser* contents_ = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* createBtn_ = nullptr;
    QWidget* buttonsWiget_ = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QSkinButton* likeBtn_ = nullptr;
    QLabel* likeLabel_ = nullptr;
    QSkinButton* replyBtn_ = nullptr;
    QLabel* replyLabel_ = nullptr;
    QSkinButton* numberBtn_ = nullptr;
    QLabel* numberLabel_ = nullptr;

    bool textsSet_ = false;
    QIcon icon_;
    QTextDocument document_;
};
