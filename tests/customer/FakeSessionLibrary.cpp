// A stand-in for the customer's session library: its loop waits until it is
// closed, and the test makes it report a sign-in or a sign-out from a thread
// of its own, as the real one does.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace {

using LoginCallback = bool (*)(const char*, const char*, const char*);
using LogoutCallback = bool (*)();

std::mutex lock;
std::condition_variable changed;
bool closed = false;
bool running = false;
LoginCallback login = nullptr;
LogoutCallback logout = nullptr;
std::string appName;
std::string appId;

} // namespace

extern "C" {

__attribute__((visibility("default"))) void WebsocketClient_Run(char* name, char* id, char*, LoginCallback onLogin,
                                                                 LogoutCallback onLogout)
{
    std::unique_lock<std::mutex> guard(lock);
    appName = name;
    appId = id;
    login = onLogin;
    logout = onLogout;
    closed = false;
    running = true;
    changed.notify_all();
    changed.wait(guard, [] { return closed; });
    running = false;
    changed.notify_all();
}

__attribute__((visibility("default"))) void WebsocketClient_Close()
{
    std::lock_guard<std::mutex> guard(lock);
    closed = true;
    changed.notify_all();
}

// ---- the test's handles

__attribute__((visibility("default"))) bool Fake_WaitRunning(int ms)
{
    std::unique_lock<std::mutex> guard(lock);
    return changed.wait_for(guard, std::chrono::milliseconds(ms), [] { return running; });
}

__attribute__((visibility("default"))) const char* Fake_AppId()
{
    return appId.c_str();
}

// Reports from a thread of the library's own, and waits for it.
__attribute__((visibility("default"))) void Fake_Login(const char* user, const char* password)
{
    LoginCallback callback = nullptr;
    {
        std::lock_guard<std::mutex> guard(lock);
        callback = login;
    }
    std::string u = user;
    std::string p = password;
    std::thread([callback, u, p] {
        if (callback)
            callback(u.c_str(), p.c_str(), "session-token");
    }).join();
}

__attribute__((visibility("default"))) void Fake_Logout()
{
    LogoutCallback callback = nullptr;
    {
        std::lock_guard<std::mutex> guard(lock);
        callback = logout;
    }
    std::thread([callback] {
        if (callback)
            callback();
    }).join();
}
}
