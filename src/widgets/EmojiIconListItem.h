#pragma once

#include <QListWidgetItem>
#include <QString>

// One emoji of the emoji picker: its image as icon and its code point as
// the hexadecimal text of the emoji list (for example "1f600").
class EmojiIconListItem : public QListWidgetItem
{
public:
    EmojiIconListItem(const QIcon& icon, const QString& codePointText, QListWidget* list);
    ~EmojiIconListItem() override;

    QString CodePointText() const { return codePointText_; }

private:
    QString codePointText_;
};
