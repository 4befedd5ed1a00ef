// The readers of the schedule, holiday and to-do calls on fuzzed replies,
// with the to-do writes' refusals; the first byte picks the call. Every
// schedule a reader makes goes on to what the windows read of it: the
// detail window's repeat line and the editor's filling of its form (the
// repeat rule, its period and end); every holiday's day is read as the
// calendar reads it.

#include "FuzzKit.h"
#include "api/RefusalReaders.h"
#include "api/records/schedule_records.h"
#include "api/records/todo_records.h"
#include "api/records/user_presence_records.h"
#include "schedule/NewScheduleDlg.h"
#include "schedule/ScheduleDetailDlg.h"

#include <QDate>

namespace {

void Visit(const schedule_info& s)
{
    (void)ScheduleDetailDlg::RepeatText(s);
    NewScheduleDlg editor(s.teamSeq);
    editor.SetEditMode(1);
    editor.SetScheduleData(s);
}

void Visit(const get_schedule_Ret& r)
{
    Visit(r.schedule);
}

void Visit(const get_schedule_search_Ret& r)
{
    for (const schedule_info& s : r.schedules)
        Visit(s);
}

void Visit(const get_user_schedule_Ret& r)
{
    for (const QVector<schedule_info>& day : r.schedulesByDate)
        for (const schedule_info& s : day)
            Visit(s);
}

void Visit(const get_schedule_holiday_Ret& r)
{
    for (const holiday_info& h : r.holidays)
        (void)QDate::fromString(h.holiday, QStringLiteral("yyyyMMdd"));
}

// The reader of the call, then what the windows read of its records.
template<auto Reader, class Ret> void RunAndVisit(const FuzzReplyInput& input)
{
    FuzzReply reply(input.body, input.status, input.json, input.date);
    Ret record;
    if constexpr (kScansBody<Reader, Ret>) {
        const ReplyContext context(nullptr, &reply, input.body);
        RunReplyReader<Reader>(context, &record);
    } else {
        const QJsonDocument document = QJsonDocument::fromJson(input.body);
        const ReplyContext context(nullptr, &reply, input.body, document);
        RunReplyReader<Reader>(context, &record);
    }
    Visit(record);
}

#define ZENTRO_FUZZ_VISIT(name) &RunAndVisit<&Zentroapi::name##_finished, name##_Ret>

const CallRunner kCalls[] = {
    ZENTRO_FUZZ_VISIT(get_schedule),
    ZENTRO_FUZZ_VISIT(get_schedule_holiday),
    ZENTRO_FUZZ_CALL(get_schedule_inform),
    ZENTRO_FUZZ_VISIT(get_schedule_search),
    ZENTRO_FUZZ_CALL(put_schedule),
    ZENTRO_FUZZ_CALL(get_todo_box),
    ZENTRO_FUZZ_CALL(get_todo_changelog),
    ZENTRO_FUZZ_CALL(get_todo),
    ZENTRO_FUZZ_CALL(get_todo_inform),
    ZENTRO_FUZZ_REFUSAL_ONLY(post_todo, &RefusalReaders::Todo<post_todo_Ret>),
    ZENTRO_FUZZ_REFUSAL_ONLY(put_todo, &RefusalReaders::Todo<put_todo_Ret>),
    ZENTRO_FUZZ_VISIT(get_user_schedule),
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunChosenCall(kCalls, int(std::size(kCalls)), data, size);
    return 0;
}
