// The desktop user's settings file as another program may have left it:
// every getter reads it. The first byte picks what the rest is: the file
// itself, the deciphered text of one enciphered value (the account id,
// the outer layer of the saved token or of the sign-in data), or the
// start-with-the-session entry as the desktop's settings left it.

#include "FuzzKit.h"
#include "FuzzSettings.h"
#include "app/GlobalConfig.h"
#include "platform/Autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const QString path = [] {
        GlobalConfig probe;
        return probe.fileName();
    }();
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));
    static const QString entry = platform::AutostartEntryPath(QCoreApplication::applicationName());
    const QByteArray id = "Id=" + StoredCipher("fuzz@zentro.example") + "\n";
    QFile::remove(entry);
    switch (data[0] % 5) {
    case 0:
        WriteSettingsFile(path, rest);
        break;
    case 1:
        WriteSettingsFile(path, "[Option]\nId=" + StoredCipher(rest) + "\n");
        break;
    case 2:
        WriteSettingsFile(path, "[Option]\n" + id + "Token=" + StoredCipher(rest) + "\n");
        break;
    case 3:
        WriteSettingsFile(path, "[Option]\n" + id + "Data=" + StoredCipher(rest) + "\n");
        break;
    default: {
        WriteSettingsFile(path, "[Option]\nAutoRunOnBoot=true\n");
        QDir().mkpath(QFileInfo(entry).absolutePath());
        QFile file(entry);
        if (file.open(QIODevice::WriteOnly))
            file.write(rest);
        break;
    }
    }
    GlobalConfig config;
    (void)config.GetAutoLogin();
    (void)config.GetAutoLoginToken();
    (void)config.GetId();
    (void)config.GetData();
    (void)config.GetAutoRunOnBoot();
    (void)config.GetCHost();
    (void)config.GetCPort();
    (void)config.GetDebug();
    (void)config.GetGetVersionOnSplash();
    (void)config.GetLanguage();
    (void)config.GetPrevExecute();
    (void)config.GetTextScale();
    int number = 0;
    bool on = false;
    QByteArray bytes;
    QString text;
    for (const QString& key : config.allKeys()) {
        const int slash = key.indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QString() : key.left(slash);
        const QString name = key.mid(slash + 1);
        config.Load_ConfigVal(group, name, number);
        config.Load_ConfigVal(group, name, on);
        config.Load_ConfigVal(group, name, bytes);
        config.Load_ConfigVal(group, name, text);
    }
    return 0;
}
