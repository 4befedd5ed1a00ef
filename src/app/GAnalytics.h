#pragma once

#include <QDataStream>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// Usage reports as hits of the analytics measurement protocol, version 1.
// Hits are queued in memory with the time they were made and posted one at
// a time, form-encoded, to the collect endpoint; a failed post stays at the
// head of the queue and is retried at the next tick of the send timer, until
// it is older than four hours. Exists only while analytics is switched on.
class GAnalytics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LogLevel logLevel READ logLevel WRITE setLogLevel NOTIFY logLevelChanged)
    Q_PROPERTY(QString viewportSize READ viewportSize WRITE setViewportSize NOTIFY viewportSizeChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString trackingID READ trackingID WRITE setTrackingID NOTIFY trackingIDChanged)
    Q_PROPERTY(int sendInterval READ sendInterval WRITE setSendInterval NOTIFY sendIntervalChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)

public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2 };
    Q_ENUM(LogLevel)

    explicit GAnalytics(const QString& trackingID, QObject* parent = nullptr);
    ~GAnalytics() override;

    LogLevel logLevel() const;
    void setLogLevel(LogLevel level);
    QString viewportSize() const;
    void setViewportSize(const QString& size);
    QString language() const;
    void setLanguage(const QString& language);
    QString trackingID() const;
    void setTrackingID(const QString& id);
    int sendInterval() const;
    void setSendInterval(int milliseconds);
    bool isSending() const;

    // Posts the oldest queued hit now unless a post is under way.
    void startSending();
    // Takes over the hits the other client has not sent yet (each keeps the
    // ids it was made with), ahead of its own; the other keeps none.
    void AdoptPendingHits(GAnalytics& other);
    int PendingHitCount() const;

    // The collect endpoint every client posts to.
    static QUrl CollectUrl();
    static void SetCollectUrl(const QUrl& url);
    // Hits older than this when their turn comes are dropped unsent.
    static qint64 MaxHitAge();
    static void SetMaxHitAge(qint64 milliseconds);
    // Where hits take the time they were made and their age from; the
    // system's clock when empty. Tests hand in a clock of their own.
    static void SetClock(std::function<QDateTime()> now);

public slots:
    void sendScreenView(const QString& screenName = QString(),
                        const QVariantMap& customValues = QVariantMap());
    void sendAppView(const QString& screenName = QString(), const QVariantMap& customValues = QVariantMap());
    void sendEvent(const QString& category = QString(), const QString& action = QString(),
                   const QString& label = QString(), const QVariant& value = QVariant(),
                   const QVariantMap& customValues = QVariantMap());
    void sendException(const QString& exceptionDescription, bool exceptionFatal = true,
                       const QVariantMap& customValues = QVariantMap());
    void startSession();
    void endSession();

signals:
    void logLevelChanged();
    void viewportSizeChanged();
    void languageChanged();
    void trackingIDChanged();
    void sendIntervalChanged();
    void isSendingChanged(bool sending);

public:
    class Private;

private:
    friend class Private;
    friend QDataStream& operator<<(QDataStream& out, const GAnalytics& analytics);
    friend QDataStream& operator>>(QDataStream& in, GAnalytics& analytics);
    Private* d;
};

// The queue of unsent hits as a string list, two entries a hit: its query
// and its time (AnalyticsDateTimeFormat). Reading appends to the queue; a
// time that does not read leaves the hit an invalid time, and a last query
// without its time is dropped.
QDataStream& operator<<(QDataStream& out, const GAnalytics& analytics);
QDataStream& operator>>(QDataStream& in, GAnalytics& analytics);
