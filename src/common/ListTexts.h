#pragma once

#include <QString>
#include <QStringList>

// Items of a list (names, options, kinds) joined with the catalogue's list
// separator: the one between the two places of "%0, %1" (context QObject),
// ", " in English, "、" in Japanese and Chinese. Every list a window shows
// goes through these two.
QString ListText(const QStringList& items);
QString ListSeparatorText();
