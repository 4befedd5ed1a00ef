#pragma once

#include <QString>

// A file link of the Tarvo edition's groupware, as a chat message carries it
// in four lines: the title, the download address, a bracketed line, and the
// address that opens the file for reading.
struct SsoFileLink
{
    QString title;
    QString downloadUrl;
    QString readOpenUrl;
};

// Whether content (a complete text message) is such a link; fills link when
// it is. Exactly four lines, a first line that is no address, both addresses
// on the groupware's host; letter case does not matter. Time linear in the
// length of content, however it is made.
bool ReadSsoFileLink(const QString& content, SsoFileLink* link = nullptr);
