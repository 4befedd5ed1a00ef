#pragma once

#include <QString>

// Base of every response record. A callback tests `result` first: 0 is
// success, anything else a result code of the service client.
class common_Ret
{
public:
    virtual ~common_Ret();

    int result = 0;
    bool timedOut = false;
    int max_usercount = -1; // a limit the service reported with a refusal; -1 when none
    int errorCode = 1000; // the service's "errorCode"; 1000 when none
};

// The two fields every parameter record begins with. In the caller's record
// they stay empty; the response record's copy holds the URL that was sent and
// how many times this request went out.
struct common_Arg
{
    QString requestUrl;
    int requestCount = 0;
};
