#include "api/records/feed_records.h"
#include "api/records/feed_response_records.h"

#include <QtGlobal>

void reply_info::Clear()
{
    reply = 0;
    parent = 0;
    user = 0;
    len = 0;
    likecount = 0;
    created = 0;
    isTruncated = false;
    removable = false;
    contain = false;
    liked = false;
    content.clear();
    tagfeeds.clear();
    tagusers.clear();
    // A fresh vector: copies made before keep the files they share.
    files = QVector<file_info>();
}

int NotiTypeFromText(const QString& text)
{
    static const char* const kTypes[] = { "feed",     "reply", "like", "likereply", "tagfeed", "tagreply",
                                          "autojoin", "join",  "exit", "admin",     "rename" };
    for (int i = 0; i < int(sizeof kTypes / sizeof *kTypes); ++i) {
        if (text == QLatin1String(kTypes[i]))
            return i;
    }
    return -1;
}

namespace {

// The reply widgets' signals carry these by value through queued connections,
// and a summary is kept in a QVariant by name.
void registerFeedTypes()
{
    qRegisterMetaType<reply_info>("reply_info");
    qRegisterMetaType<people_info>("people_info");
    qRegisterMetaType<QList<people_info>>("QList<people_info>");
    qRegisterMetaType<get_feed_summary_Ret>("get_feed_summary_Ret");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerFeedTypes)
