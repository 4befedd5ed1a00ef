/*
 * Turns each report call into a form query stamped with its time, and sends the queue head by head
 * in a loop driven by a signal and a timer. The send and session methods only build and enqueue; a
 * post starts at a timer tick, at startSending or when the post before it succeeds. postMessage
 * leaves the hit queued while it is on its way, and postMessageFinished dequeues after a 2xx
 * answer, so a failure loses nothing. The endpoint, the age limit and the clock are shared by all
 * clients of the process.
 */
#include "app/GAnalytics.h"

#include "api/ThreadNetworkManager.h"
#include "common/SystemFacts.h"
#include "constants/TimeFormats.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QOperatingSystemVersion>
#include <QPointer>
#include <QQueue>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <atomic>

namespace {

const char kClientIdKey[] = "GAnalytics-cid";
// Read once, when a client is built; a later change in the settings does not reach a running
// client.
const char kUserIdKey[] = "GAnalytics-uid";
// Milliseconds, so an idle client looks at its queue every 30 seconds.
constexpr int kDefaultSendInterval = 30000;

// Over TLS: every hit carries the client id and, once signed in, the user id.
QUrl& collectUrl()
{
    // A function-local static is built at its first use, so it is ready even for code that runs
    // during static initialisation.
    static QUrl url(QStringLiteral("https://www.google-analytics.com/collect"));
    return url;
}

std::atomic<qint64> maxHitAge { 14400000 }; // 4 hours

std::function<QDateTime()>& hitClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

QDateTime hitNow()
{
    return hitClock() ? hitClock()() : QDateTime::currentDateTime();
}

// An empty value still goes as "key=", which the collect endpoint expects.
void addItem(QUrlQuery& query, const QString& key, const QString& value)
{
    query.addQueryItem(key, value.isNull() ? QString::fromLatin1("") : value);
}

// The time stays apart from the query because the age sent with a hit is known only when it is
// posted.
struct QueuedHit
{
    QUrlQuery query;
    QDateTime time;
};

// "Windows; " and the version name Qt reports, as the service expects.
QString operatingSystemText()
{
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    if (os.type() == QOperatingSystemVersion::Windows) {
        // Major and minor become one number: 6.1 gives 6 * 100 + 1 = 601. Numbers outside the
        // table, such as 1000 for 10.0, leave the switch and are decided by IsWindows10 below.
        const int version = os.majorVersion() * 100 + os.minorVersion();
        switch (version) {
        case 400:
            return QStringLiteral("Windows; Win NT");
        case 410:
            return QStringLiteral("Windows; Win 98");
        case 490:
            return QStringLiteral("Windows; Win ME");
        case 500:
            return QStringLiteral("Windows; Win 2000");
        case 502:
            return QStringLiteral("Windows; Win Server 2003");
        case 600:
            return QStringLiteral("Windows; Win Vista");
        case 601:
            return QStringLiteral("Windows; Win 7");
        case 602:
            return QStringLiteral("Windows; Win 8");
        case 603:
            return QStringLiteral("Windows; Win 8.1");
        default:
            break;
        }
        // 5.1 gives 501 and is answered here, before IsWindows10 is asked.
        if (version == 501) // XP
            return QStringLiteral("Windows; unknown");
    }
    return IsWindows10() ? QStringLiteral("Windows; Win 10") : QStringLiteral("Windows; unknown");
}

} // namespace

// Holds the queue, the timer and the values every hit carries. The timer runs while the client is
// idle and stands still during a post; together with isSending this keeps a second post from
// starting.
class GAnalytics::Private : public QObject
{
    Q_OBJECT
public:
    explicit Private(GAnalytics* owner);
    ~Private() override;

    QUrlQuery StandardQuery(const QString& type) const;
    void Enqueue(const QUrlQuery& query);
    void SetSending(bool sending);
    void Log(GAnalytics::LogLevel level, const QString& message) const;

    // The owner, which deletes this object; used to emit its isSendingChanged.
    GAnalytics* q;
    // The post on its way (on the thread's shared manager), which goes
    // with the client.
    QPointer<QNetworkReply> posting;
    QQueue<QueuedHit> messageQueue;
    QTimer timer;
    // One request serves all posts; postMessage overwrites its Connection and Content-Length
    // headers each time.
    QNetworkRequest request;
    GAnalytics::LogLevel logLevel = GAnalytics::Error;
    QString trackingID;
    QString clientID;
    QString userID;
    QString appName;
    QString appVersion;
    QString language;
    QString screenResolution;
    QString viewportSize;
    bool isSending = false;

signals:
    void postNextMessage();

public slots:
    void postMessage();
    void postMessageFinished();
};

GAnalytics::Private::Private(GAnalytics* owner) : q(owner)
{
    // The address is copied here, so SetCollectUrl reaches only clients built after it.
    request.setUrl(collectUrl());

    // A QSettings without arguments finds its place by the application's organisation and name, so
    // these must be set before a client is built.
    QSettings settings;
    clientID = settings.value(QLatin1String(kClientIdKey)).toString();
    // The first run makes an id and stores it, so later runs report under the same one.
    if (clientID.isEmpty()) {
        clientID = QUuid::createUuid().toString();
        settings.setValue(QLatin1String(kClientIdKey), clientID);
    }
    userID = settings.value(QLatin1String(kUserIdKey)).toString();

    // "ko_KR" becomes "ko-kr".
    language = QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    // Without a primary screen the resolution stays null, and hits carry an empty "sr=".
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screenResolution = QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());

    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    appName = QCoreApplication::applicationName();
    appVersion = QCoreApplication::applicationVersion();
    // All five texts go in with one arg call, so a "%1" inside the application's name is not taken
    // for a placeholder.
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("%1/%2 (%3; %4) GAnalytics/1.0 (Qt/%5)")
                          .arg(appName, appVersion, operatingSystemText(), QLocale::system().name(),
                               QStringLiteral("5.4.1")));

    // Both objects live in one thread, so the connection is direct: emitting postNextMessage runs
    // postMessage before the emit returns.
    connect(this, &Private::postNextMessage, this, &Private::postMessage);
    timer.start(kDefaultSendInterval);
    connect(&timer, &QTimer::timeout, this, &Private::postMessage);
}

GAnalytics::Private::~Private()
{
    // A post still in flight must not call back into a half-destroyed client.
    if (posting) {
        // The pointer clears itself once a finished reply is deleted, so only a reply that still
        // exists gets here.
        posting->disconnect(this);
        delete posting.data();
    }
}

void GAnalytics::Private::Log(GAnalytics::LogLevel level, const QString& message) const
{
    // With the default level Error (2), Debug (0) and Info (1) messages are dropped.
    if (level < logLevel)
        return;
    qDebug().noquote() << "[Analytics]" << message;
}

// The ids, language and sizes are copied into the query now, so a later setter changes only hits
// made after it.
QUrlQuery GAnalytics::Private::StandardQuery(const QString& type) const
{
    QUrlQuery query;
    addItem(query, QStringLiteral("v"), QStringLiteral("1"));
    addItem(query, QStringLiteral("tid"), trackingID);
    addItem(query, QStringLiteral("cid"), clientID);
    // Before a user id is known the key is left out altogether, unlike the other values, which go
    // even when empty.
    if (!userID.isEmpty())
        addItem(query, QStringLiteral("uid"), userID);
    addItem(query, QStringLiteral("t"), type);
    addItem(query, QStringLiteral("ul"), language);
    addItem(query, QStringLiteral("vp"), viewportSize);
    addItem(query, QStringLiteral("sr"), screenResolution);
    return query;
}

void GAnalytics::Private::Enqueue(const QUrlQuery& query)
{
    messageQueue.enqueue({ query, hitNow() });
}

void GAnalytics::Private::SetSending(bool sending)
{
    // Listeners hear only real changes: a run of several posts gives one signal at its start and
    // one at its end.
    if (isSending == sending)
        return;
    isSending = sending;
    emit q->isSendingChanged(sending);
}

// One step of the send loop: drops expired hits, then posts the head or, with nothing left, goes
// back to waiting for the timer.
void GAnalytics::Private::postMessage()
{
    // Hits too old to be worth sending are dropped in turn, each without a post.
    while (!messageQueue.isEmpty() && messageQueue.head().time.msecsTo(hitNow()) > maxHitAge.load())
        messageQueue.dequeue();
    if (messageQueue.isEmpty()) {
        // Reached at an idle tick and at the end of a run alike; the timer must run again here, or
        // hits queued later would wait for startSending.
        timer.start();
        SetSending(false);
        return;
    }
    // No tick may start a second post. Each way out of postMessageFinished with a reply restarts
    // the timer or calls postMessage, which does so when the queue is empty.
    timer.stop();
    SetSending(true);

    // The size still counts the hit being sent, so more than one means another post follows on the
    // connection.
    const QByteArray connection = messageQueue.size() > 1 ? "keep-alive" : "close";
    const QueuedHit hit = messageQueue.head();
    // The "qt" age goes into a copy. The queued query stays without it, so a retry sends its new
    // age and not two of them.
    QUrlQuery query = hit.query;
    addItem(query, QStringLiteral("qt"), QString::number(hit.time.msecsTo(hitNow())));
    request.setRawHeader("Connection", connection);
    // Form bodies read "+" and a bare blank as spaces: both go encoded.
    const QByteArray body
        = query.query(QUrl::EncodeUnicode | QUrl::EncodeSpaces).toUtf8().replace('+', "%2B");
    // Measured after the "+" replacement, which lengthens the body: "C++" takes 7 bytes as
    // "C%2B%2B".
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    QNetworkReply* reply = ThreadNetworkManager::ForThisThread()->post(request, body);
    posting = reply;
    connect(reply, &QNetworkReply::finished, this, &Private::postMessageFinished);
}

void GAnalytics::Private::postMessageFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // When no HTTP answer came, the attribute is invalid and reads as 0, which falls into the
    // failure branch.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) {
        Log(GAnalytics::Error, QStringLiteral("Error posting message: ") + reply->errorString());
        // The hit stays queued and the run ends, so the hits behind it also wait a full interval
        // before the next try.
        timer.start();
        SetSending(false);
        // The reply is still emitting its finished signal, so it may be deleted only later, from
        // the event loop.
        reply->deleteLater();
        return;
    }
    Log(GAnalytics::Debug, QStringLiteral("Message sent"));
    // AdoptPendingHits may have emptied the queue while the post was under way.
    if (!messageQueue.isEmpty())
        messageQueue.dequeue();
    // Runs postMessage at once. isSending stays true from one post to the next and turns false
    // only when the queue is empty or a post fails.
    emit postNextMessage();
    reply->deleteLater();
}

// ---------------------------------------------------------------- GAnalytics

GAnalytics::GAnalytics(const QString& trackingID, QObject* parent) : QObject(parent), d(new Private(this))
{
    setTrackingID(trackingID);
}

GAnalytics::~GAnalytics()
{
    // Unsent hits go with the private object; to keep them, another client must adopt them or the
    // stream operator write them first.
    delete d;
}

QUrl GAnalytics::CollectUrl()
{
    return collectUrl();
}

void GAnalytics::SetCollectUrl(const QUrl& url)
{
    collectUrl() = url;
}

qint64 GAnalytics::MaxHitAge()
{
    return maxHitAge.load();
}

void GAnalytics::SetMaxHitAge(qint64 milliseconds)
{
    maxHitAge.store(milliseconds);
}

void GAnalytics::SetClock(std::function<QDateTime()> now)
{
    hitClock() = std::move(now);
}

GAnalytics::LogLevel GAnalytics::logLevel() const
{
    return d->logLevel;
}

void GAnalytics::setLogLevel(LogLevel level)
{
    if (d->logLevel == level)
        return;
    d->logLevel = level;
    emit logLevelChanged();
}

QString GAnalytics::viewportSize() const
{
    return d->viewportSize;
}

void GAnalytics::setViewportSize(const QString& size)
{
    if (d->viewportSize == size)
        return;
    d->viewportSize = size;
    emit viewportSizeChanged();
}

QString GAnalytics::language() const
{
    return d->language;
}

void GAnalytics::setLanguage(const QString& language)
{
    if (d->language == language)
        return;
    d->language = language;
    emit languageChanged();
}

QString GAnalytics::trackingID() const
{
    return d->trackingID;
}

void GAnalytics::setTrackingID(const QString& id)
{
    if (d->trackingID == id)
        return;
    d->trackingID = id;
    emit trackingIDChanged();
}

int GAnalytics::sendInterval() const
{
    return d->timer.interval();
}

void GAnalytics::setSendInterval(int milliseconds)
{
    if (d->timer.interval() == milliseconds)
        return;
    // A running timer begins its wait anew with the new interval; one stopped for a post stays
    // stopped until the post ends.
    d->timer.setInterval(milliseconds);
    emit sendIntervalChanged();
}

bool GAnalytics::isSending() const
{
    return d->isSending;
}

void GAnalytics::startSending()
{
    // With an empty queue this only restarts the timer's wait.
    if (!d->isSending)
        emit d->postNextMessage();
}

void GAnalytics::AdoptPendingHits(GAnalytics& other)
{
    if (&other == this)
        return;
    QQueue<QueuedHit> taken;
    taken.swap(other.d->messageQueue);
    // With A and B waiting in the other client and C here, the result is A, B, C.
    taken.append(d->messageQueue);
    d->messageQueue.swap(taken);
}

int GAnalytics::PendingHitCount() const
{
    // Counts a hit on its way too, since it leaves the queue only after success.
    return d->messageQueue.size();
}

void GAnalytics::sendScreenView(const QString& screenName, const QVariantMap& customValues)
{
    d->Log(Info, QStringLiteral("ScreenView: %1").arg(screenName));
    QUrlQuery query = d->StandardQuery(QStringLiteral("screenview"));
    if (!screenName.isEmpty())
        addItem(query, QStringLiteral("cd"), screenName);
    addItem(query, QStringLiteral("an"), d->appName);
    addItem(query, QStringLiteral("av"), d->appVersion);
    // Custom values are appended in key order. A key that is already in the query is added a
    // second time, not replaced.
    for (auto it = customValues.constBegin(); it != customValues.constEnd(); ++it)
        addItem(query, it.key(), it.value().toString());
    d->Enqueue(query);
}

void GAnalytics::sendAppView(const QString& screenName, const QVariantMap& customValues)
{
    sendScreenView(screenName, customValues);
}

void GAnalytics::sendEvent(const QString& category, const QString& action, const QString& label,
                           const QVariant& value, const QVariantMap& customValues)
{
    QUrlQuery query = d->StandardQuery(QStringLiteral("event"));
    addItem(query, QStringLiteral("an"), d->appName);
    addItem(query, QStringLiteral("av"), d->appVersion);
    if (!category.isEmpty())
        addItem(query, QStringLiteral("ec"), category);
    if (!action.isEmpty())
        addItem(query, QStringLiteral("ea"), action);
    if (!label.isEmpty())
        addItem(query, QStringLiteral("el"), label);
    // Only an invalid variant leaves the value out; a 0 is valid and goes as "ev=0".
    if (value.isValid())
        addItem(query, QStringLiteral("ev"), value.toString());
    for (auto it = customValues.constBegin(); it != customValues.constEnd(); ++it)
        addItem(query, it.key(), it.value().toString());
    d->Enqueue(query);
}

void GAnalytics::sendException(const QString& exceptionDescription, bool exceptionFatal,
                               const QVariantMap& customValues)
{
    QUrlQuery query = d->StandardQuery(QStringLiteral("exception"));
    // The description goes even when empty, as "exd=".
    addItem(query, QStringLiteral("exd"), exceptionDescription);
    addItem(query, QStringLiteral("exf"), exceptionFatal ? QStringLiteral("1") : QStringLiteral("0"));
    for (auto it = customValues.constBegin(); it != customValues.constEnd(); ++it)
        addItem(query, it.key(), it.value().toString());
    d->Enqueue(query);
}

void GAnalytics::startSession()
{
    QUrlQuery query = d->StandardQuery(QStringLiteral("event"));
    addItem(query, QStringLiteral("sc"), QStringLiteral("start"));
    d->Enqueue(query);
}

void GAnalytics::endSession()
{
    // Only queued, like any other hit: ending a session does not send it at once.
    QUrlQuery query = d->StandardQuery(QStringLiteral("event"));
    addItem(query, QStringLiteral("sc"), QStringLiteral("end"));
    d->Enqueue(query);
}

#include "GAnalytics.moc"

QDataStream& operator<<(QDataStream& out, const GAnalytics& analytics)
{
    QStringList list;
    list.reserve(analytics.d->messageQueue.size() * 2);
    for (const QueuedHit& hit : qAsConst(analytics.d->messageQueue)) {
        list << hit.query.toString();
        list << hit.time.toString(AnalyticsDateTimeFormat);
    }
    out << list;
    return out;
}

QDataStream& operator>>(QDataStream& in, GAnalytics& analytics)
{
    QStringList list;
    in >> list;
    // Takes whole pairs only: with five entries it reads 0 and 1, then 2 and 3, and stops because
    // 4 + 1 is not below 5.
    for (int i = 0; i + 1 < list.size(); i += 2) {
        const QDateTime time = QDateTime::fromString(list.at(i + 1), AnalyticsDateTimeFormat);
        // Qt measures the distance from an invalid time as 0, so such a hit does not expire and is
        // sent with an age of 0. Reading does not start a post; the timer or startSending does.
        analytics.d->messageQueue.enqueue({ QUrlQuery(list.at(i)), time });
    }
    return in;
}
