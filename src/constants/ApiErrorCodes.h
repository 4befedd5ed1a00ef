#pragma once

#include <QString>

// The words of the service's error replies ("error" member), the two member
// names of error replies that the client reads, and the mark the client puts
// on the replies it aborts at a network reset. Compared exactly.
extern const QString ApiErrorExpiredAccount; // result 23
extern const QString ApiErrorExpiredPassword; // 15
extern const QString ApiErrorIdPwNotMatch; // 10
extern const QString ApiErrorInactiveAccount; // 13
extern const QString ApiErrorInvalidAccount; // 14
extern const QString ApiErrorInvalidClient; // 12
extern const QString ApiErrorInvalidToken; // 401
// An error word (403) and the member that lists the rejected user ids.
extern const QString ApiErrorInvalidUsers;
// A member name only: the member limit of a 413 answer.
extern const QString ApiErrorMaxUserCount;
// A member name only: the largest file in bytes an upload's 413 answer takes.
extern const QString ApiErrorMaxFileSize;
extern const QString ApiErrorOtpExpired; // 18
extern const QString ApiErrorOtpMismatch; // 19
extern const QString ApiErrorOtpRequired; // 17
extern const QString ApiErrorOverflowPasswordMatchCount; // 16
extern const QString ApiErrorPrivacyPolicyRequired; // 22
extern const QString ApiErrorSizeLimitExceeded; // 9
extern const QString ApiErrorTempPassword; // 21
// The name of the reply property that marks an abort by the network reset
// (result 20 in place of 6); never an error word.
extern const QString ApiErrorCanceledByNetworkReset;
