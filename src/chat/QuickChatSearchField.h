#pragma once

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

#include "widgets/SearchGuide.h"

class QEvent;
class QLineEdit;

// The painting and the clear icon of a search field watched by its owner's
// event filter (the quick chat and the room list search): a magnifier and a
// grey hint while the field is empty, a round clear icon while it holds
// text. The owner keeps its own key handling. It belongs to the field.
class QuickChatSearchField : public QObject
{
public:
    explicit QuickChatSearchField(QLineEdit* edit);

    // Handles paint, mouse and input-method events of the field; true when
    // the event is consumed (painting only). The hint is the first of the
    // wordings that fits (SearchGuide), the full one first.
    bool Filter(QEvent* event, const QStringList& hints);
    // Where the empty field's hint goes, and how it fits there.
    QRect HintRect() const;
    SearchGuide Hint(const QStringList& hints) const;

    // Where the clear icon was last painted; null until then.
    QRect ClearIconRect() const { return clearIconRect_; }
    // The text the input method is composing, kept from its last event.
    QString PreeditText() const { return preedit_; }

private:
    void PaintOver(bool clearIcon, const QStringList& hints);

    QLineEdit* edit_ = nullptr;
    QPixmap clearIcon_;
    QPixmap searchIcon_;
    QRect clearIconRect_ { 0, 0, -1, -1 };
    bool pressedOnClear_ = false;
    QString preedit_;
};
