#include "BenchDemo.h"

#include "BenchFigures.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"

const QString BenchDemo::kAccount = QStringLiteral("demo@zentro.example");
const QString BenchDemo::kPassword = QStringLiteral("zentro-demo-1");

std::unique_ptr<TestService> BenchDemo::MakeService(DemoService** demo)
{
    auto service = std::make_unique<TestService>();
    service->setRecording(false);
    auto* made = new DemoService(*service, service.get());
    made->colleague().setActInterval(0);
    made->colleague().setAnswerDelay(3600000);
    made->setLog([](const QString&) {}, false);
    service->moveToOwnThread();
    if (demo)
        *demo = made;
    return service;
}

BenchDemo::Tokens BenchDemo::SignIn(Zentroapi* client)
{
    struct Answer
    {
        bool done = false;
        Tokens tokens;
    } answer;
    std::unique_ptr<Zentroapi> own;
    if (!client) {
        own = std::make_unique<Zentroapi>();
        client = own.get();
    }
    post_token_password_Arg arg;
    arg.username = kAccount;
    arg.password = kPassword;
    arg.client_id = AppConfig::instance()->ClientId();
    arg.client_secret = AppConfig::instance()->ClientSecret();
    client->post_token_password(arg, &answer, [](void* data, post_token_password_Ret* r) {
        auto* a = static_cast<Answer*>(data);
        if (r->result == 0)
            a->tokens = { r->token_type, r->access_token, r->refresh_token };
        a->done = true;
    });
    benchfig::waitFor([&answer] { return answer.done; }, 10000);
    return answer.tokens;
}
