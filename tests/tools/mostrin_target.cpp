// A stand-in for a running program that the install helper is to close: it
// says "ready" and sleeps until it is ended. With --ignore-term it ignores
// the polite request to end; with --zombie it leaves behind a child that has
// ended and is never collected (a process whose program cannot be read).

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ignore-term") == 0)
            std::signal(SIGTERM, SIG_IGN);
        else if (std::strcmp(argv[i], "--zombie") == 0 && fork() == 0)
            _exit(0);
    }
    std::puts("ready");
    std::fflush(stdout);
    for (;;)
        pause();
}
