/*
 * Defines the shared strings for reading error replies and marking aborted ones. They are built
 * during static initialisation, so a global in another source file must not use them in its own
 * initialiser.
 */
#include "constants/ApiErrorCodes.h"

const QString ApiErrorExpiredAccount = QStringLiteral("expired_account");
const QString ApiErrorExpiredPassword = QStringLiteral("expired_password");
const QString ApiErrorIdPwNotMatch = QStringLiteral("id_pw_not_match");
const QString ApiErrorInactiveAccount = QStringLiteral("inactive_account");
const QString ApiErrorInvalidAccount = QStringLiteral("invalid_account");
const QString ApiErrorInvalidClient = QStringLiteral("invalid_client");
const QString ApiErrorInvalidToken = QStringLiteral("invalid_token");
const QString ApiErrorInvalidUsers = QStringLiteral("invalid_users");
// Here and in the file size name the text has a single underscore, unlike what the constant's name
// suggests; because comparison is exact, the text must not be adapted to the name.
const QString ApiErrorMaxUserCount = QStringLiteral("max_usercount");
const QString ApiErrorMaxFileSize = QStringLiteral("max_filesize");
const QString ApiErrorOtpExpired = QStringLiteral("otp_expired");
const QString ApiErrorOtpMismatch = QStringLiteral("otp_mismatch");
const QString ApiErrorOtpRequired = QStringLiteral("otp_required");
const QString ApiErrorOverflowPasswordMatchCount = QStringLiteral("overflow_password_match_count");
const QString ApiErrorPrivacyPolicyRequired = QStringLiteral("privacy_policy_required");
const QString ApiErrorSizeLimitExceeded = QStringLiteral("size_limit_exceeded");
const QString ApiErrorTempPassword = QStringLiteral("temp_password");
const QString ApiErrorCanceledByNetworkReset = QStringLiteral("canceled_by_network_reset");
