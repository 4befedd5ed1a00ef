#pragma once

#include <QString>
#include <QStringList>

// The install helper program: "-Close" with a program's path closes every
// running process of that program, first by asking and then by force, so
// that its files can be replaced; "-IconRefresh" has the desktop read its
// menu entries and icons again. It prints nothing: the exit code is its
// only result.
class Mostrin
{
public:
    struct Timings
    {
        int closeWaitMs = 5000; // for each asked process to end
        int passPauseMs = 1000; // between passes
        int maxPasses = 10;
    };

    explicit Mostrin(const Timings& timings);
    Mostrin();

    // The program's run on its arguments (the program name left out): 1
    // without an option or when "-Close" lacks its path, else 0. Options in
    // any letter case; further arguments are ignored.
    int Run(const QStringList& arguments);

    // One pass over the running processes: true when a process of the
    // program ended or was ended. A candidate is a process whose name holds
    // the file name (in any letter case); only one whose program resolves
    // to exactly the path given is closed.
    bool CloseProcessesByPath(const QString& fileName, const QString& fullPath);

    // The passes the last "-Close" ran.
    int Passes() const { return passes_; }

    // The text after the last backslash, or without one after the last
    // slash; the whole path when there is neither or it ends in one.
    static QString FileNameOfPath(const QString& path);

    // The installation's data folder that "-IconRefresh" refreshes; by
    // default share/ of the installation the program lies in (lib/zentro/).
    void SetDataFolder(const QString& folder) { dataFolder_ = folder; }
    QString DataFolder() const;

private:
    void CloseProcesses(const QString& path);
    void RefreshIcons() const;

    Timings timings_;
    int passes_ = 0;
    QString dataFolder_;
};
