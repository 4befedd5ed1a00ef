#pragma once

#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QStyledItemDelegate>

class QTextDocument;
struct noti_info;

// Paints a row of the feed notification list and gives it its height. The
// sentence of a row depends on the notification's kind, on how many users
// acted, and on whose post or comment it was; the names in it are bold.
class FeedInformListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FeedInformListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QRect CloseButtonRect(const QRect& row) const;
    QRect AvatarRect(const QModelIndex& index) const;
    QRect SentenceRect(const QRect& row) const;

    // The sentence of a notification, and the texts in it that are bold;
    // the names come from the organisation cache (a missing actor or post
    // author is fetched for the repaint widget).
    QString Sentence(const noti_info& info, QWidget* repaint, QStringList* bold) const;

private:
    // The sentence laid out at the width, with the bell's place when pushed.
    void LayoutSentence(QTextDocument* document, const noti_info& info, const QString& text,
                        const QFont& font, int width) const;

    QPixmap defaultPicture_;
    QPixmap bell_;
    QPixmap close_;
    QFont boldFont_;
    QFont normalFont_;
    QFont smallFont_;
};
