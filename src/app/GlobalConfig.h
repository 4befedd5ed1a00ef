#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

// The desktop user's settings, shared by every account signed in on it: an
// INI file of group "Option". The saved token, account id and sign-in data
// are kept enciphered with keys built at run time.
class GlobalConfig : public QSettings
{
    Q_OBJECT
public:
    explicit GlobalConfig(QObject* parent = nullptr);
    ~GlobalConfig() override;

    // Null until the first one is created; a new one replaces the old.
    static GlobalConfig* instance();

    bool GetAutoLogin();
    void SetAutoLogin(bool on);
    // The "Automatically Login" refresh token: in the desktop's secret store
    // where one answers, else in the enciphered "Token" setting.
    QString GetAutoLoginToken();
    void SetAutoLoginToken(const QString& token);
    // The enciphered setting alone (the store's stand-in).
    QString GetEncipheredToken();
    void SetEncipheredToken(const QString& token);
    QString GetId();
    void SetId(const QString& id);
    QString GetData();
    void SetData(const QString& data);
    bool GetAutoRunOnBoot();
    void SetAutoRunOnBoot(bool on);
    void SetRunOnBoot(bool on);
    QString GetCHost();
    void SetCHost(const QString& host);
    quint16 GetCPort();
    void SetCPort(quint16 port);
    bool GetDebug();
    void SetDebug(bool on);
    bool GetGetVersionOnSplash();
    void SetGetVersionOnSplash(bool on);
    QString GetLanguage();
    void SetLanguage(const QString& code);
    bool GetPrevExecute();
    void SetPrevExecute(bool on);
    int GetTextScale();
    void SetTextScale(int percent);

    void Save_ConfigVal(const QString& group, const QString& key, int value);
    void Save_ConfigVal(const QString& group, const QString& key, const QByteArray& value);
    void Save_ConfigVal(const QString& group, const QString& key, const QString& value);
    void Save_ConfigVal(const QString& group, const QString& key, bool value);
    void Load_ConfigVal(const QString& group, const QString& key, int& value);
    void Load_ConfigVal(const QString& group, const QString& key, QByteArray& value);
    void Load_ConfigVal(const QString& group, const QString& key, QString& value);
    void Load_ConfigVal(const QString& group, const QString& key, bool& value);

    // The lock files a write looks at, the settings writer's own first.
    QStringList LockFileCandidates() const;

private:
    bool HasOption(const QString& key);
    void RemoveOption(const QString& key);
    void ClearStaleLockFiles(const QString& group, const QString& key);
    // The one write behind every Save_ConfigVal overload.
    void SaveValue(const QString& group, const QString& key, const QVariant& value);
    void SaveEnciphered(const QString& key, const QByteArray& cipher);
    QByteArray LoadEnciphered(const QString& key);

    bool keptPrivate_ = false; // the file and its folders made private before the first write
};
