#pragma once

#include <QtGlobal>

class QNetworkReply;

// The length of the whole file a download's answer announces: the total of
// its Content-Range when it names one (a part carries the file's length
// there, its own in Content-Length), else the Content-Length of a body sent
// as it stands (a decoded body has another length than the one sent); -1
// when the answer announces none. A body that is the whole file holds
// exactly this many bytes.
qint64 AnnouncedFileLength(const QNetworkReply* reply);

// Whether the answer's body comes in a content coding (a Content-Encoding
// that names any coding but "identity"): then it is not the file as the
// server keeps it, whatever the coding turns out to hold.
bool AnnouncesContentCoding(const QNetworkReply* reply);
