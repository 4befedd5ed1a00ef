// A user record's birthday and status texts as the profile windows read
// them: the first byte picks the birthday mode, the rest is the record's
// JSON. The readers never fail; a birthday they accept is made of positive
// numbers, and its shown text exists exactly when it was accepted and is a
// day of the calendar.

#include "FuzzKit.h"
#include "api/records/org_records.h"
#include "people/ProfileDlg.h"
#include "people/UserBirthday.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& birthday)
{
    std::fprintf(stderr, "%s: [%s]\n", what, qPrintable(birthday));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int mode = data[0] % 3;
    const QJsonObject json
        = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data + 1), int(size - 1)))
              .object();
    user_info user;
    user.birthday = json.value(QStringLiteral("birthday")).toString();
    user.message = json.value(QStringLiteral("message")).toString();
    user.status = json.value(QStringLiteral("status")).toString();
    user.is_active = json.value(QStringLiteral("is_active")).toBool(true);

    for (const bool withYear : { true, false }) {
        int year = -1;
        int month = -1;
        int day = -1;
        const bool read = ParseUserBirthday(user.birthday, withYear, &year, &month, &day);
        if (read && (month < 1 || day < 1 || (withYear && year < 1)))
            fail("accepted a birthday part below 1", user.birthday);
        if (!read && (year != -1 || month != -1 || day != -1))
            fail("wrote a refused birthday", user.birthday);
        const QString shown = ProfileDlg::BirthdayText(user.birthday, withYear ? 0 : mode == 0 ? 1 : mode);
        // A day no calendar has (30 February) is read but shows nothing.
        const bool onCalendar = read && QDate(withYear ? year : 2000, month, day).isValid();
        if (shown.isEmpty() == onCalendar)
            fail("shown text disagrees with the reader", user.birthday);
    }
    const QString status = ProfileDlg::StatusMessageText(user);
    if (user.is_active && user.status == QLatin1String("approval") && status != user.message)
        fail("an approved member's status is not the message", user.message);
    return 0;
}
