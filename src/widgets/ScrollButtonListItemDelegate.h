#pragma once

#include <QFont>
#include <QStyledItemDelegate>

// Paints an item of the button row as an outlined rounded box with its
// label centred, sized to the label.
class ScrollButtonListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The label font is the parent's at 10 points x the text scale, fixed here.
    explicit ScrollButtonListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The first non-empty line, cut to 30 characters; "..." marks a cut or
    // further lines.
    static QString LabelText(const QString& text);
    const QFont& LabelFont() const { return font_; }

private:
    QString ItemLabel(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QFont font_;
};
