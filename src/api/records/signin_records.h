#pragma once

#include "api/records/common_Ret.h"

#include <QString>

// Records of the token calls and of the password reset and one-time-code
// proxy calls. Texts start empty and numbers 0.

// ---- tokens by password, one-time code and single sign-on ----

struct post_token_password_Arg : common_Arg
{
    QString username;
    QString password;
    QString client_id;
    QString client_secret;
};

class post_token_password_Ret : public common_Ret
{
public:
    qint64 expires_in = 0;
    QString access_token;
    QString token_type;
    QString refresh_token;
    QString otp_to; // result 17: where the one-time code was sent
    int expires = 0; // result 17: seconds the code stays valid
    QString account; // result 22: the account that must accept the privacy policy
    post_token_password_Arg arg;
};

struct post_token_otp_Arg : common_Arg
{
    QString client_id;
    QString client_secret;
    QString username;
    QString password;
    QString otp;
};

class post_token_otp_Ret : public common_Ret
{
public:
    QString access_token;
    qint64 expires_in = 0;
    QString token_type;
    QString refresh_token;
    post_token_otp_Arg arg;
};

struct post_token_sso_Arg : common_Arg
{
    QString username;
    QString client_id;
    QString client_secret;
};

class post_token_sso_Ret : public common_Ret
{
public:
    qint64 expires_in = 0;
    QString access_token;
    QString token_type;
    QString refresh_token;
    QString otp_to;
    int expires = 0;
    QString account;
    post_token_sso_Arg arg;
};

// ---- renewal and checks ----

struct post_token_refresh_Arg : common_Arg
{
    QString account; // not sent: the account the refresh token belongs to
    QString refresh_token; // empty refuses the call
};

class post_token_refresh_Ret : public common_Ret
{
public:
    qint64 expires_in = 0;
    QString access_token;
    QString token_type;
    QString refresh_token;
    QString account; // result 22
    post_token_refresh_Arg arg;
};

struct post_token_validation_Arg : common_Arg
{
    QString username;
    QString password; // empty refuses the call
};

// The outcome is `result` alone.
class post_token_validation_Ret : public common_Ret
{
public:
    post_token_validation_Arg arg;
};

struct get_token_Arg : common_Arg
{
};

class get_token_Ret : public common_Ret
{
public:
    qint64 userIdx = 0;
    qint64 expires_in = 0;
    get_token_Arg arg;
};

// None of the fields is sent: the caller builds the web address with them.
struct get_sso_token_Arg : common_Arg
{
    qint64 team = 0;
    QString baseUrl;
    QString redirectUrl;
};

class get_sso_token_Ret : public common_Ret
{
public:
    QString sso_token;
    get_sso_token_Arg arg;
};

// ---- one-time-code proxy: a temporary password by text message ----

struct get_password_proxy_otp_Arg : common_Arg
{
    QString account;
    QString phoneNumber;
};

// Filled from every reply, also a failed one.
class get_password_proxy_otp_Ret : public common_Ret
{
public:
    QString otp_expire; // seconds as decimal text, or the proxy's reason when no code was sent
    get_password_proxy_otp_Arg arg;
};

struct get_password_proxy_otp_account_Arg : common_Arg
{
    QString account;
    QString verificationCode;
};

// Filled from every reply, also a failed one.
class get_password_proxy_otp_account_Ret : public common_Ret
{
public:
    QString status; // "success" when a password was issued, else the reason
    QString resultText;
    QString temp_password;
    get_password_proxy_otp_account_Arg arg;
};

// ---- password reset by the manager in charge ----

struct post_user_password_reset_req_Arg : common_Arg
{
    QString account;
};

class post_user_password_reset_req_Ret : public common_Ret
{
public:
    int resetResult = 0; // -101: no manager is designated for the account
    QString account;
    QString password;
    QString name; // of the manager handling the request
    QString department;
    QString position;
    post_user_password_reset_req_Arg arg;
};

struct post_user_password_simple_reset_req_Arg : common_Arg
{
    QString account;
};

class post_user_password_simple_reset_req_Ret : public common_Ret
{
public:
    int resetResult = 0;
    QString account;
    QString password; // never filled by the simple form
    QString name;
    QString department;
    QString position;
    post_user_password_simple_reset_req_Arg arg;
};
