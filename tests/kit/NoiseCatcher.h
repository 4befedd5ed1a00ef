#pragma once

// Catches, for its lifetime, the messages Qt prints to the terminal that a
// user would have to puzzle over: a style sheet it could not read, a
// painter on a device it cannot paint. Everything else goes on to the
// handler before it (QtTest's log).

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testkit {

class NoiseCatcher
{
public:
    NoiseCatcher()
    {
        caught().clear();
        previous() = qInstallMessageHandler(&NoiseCatcher::handle);
    }
    ~NoiseCatcher() { qInstallMessageHandler(previous()); }
    NoiseCatcher(const NoiseCatcher&) = delete;
    NoiseCatcher& operator=(const NoiseCatcher&) = delete;

    // What was caught, one message a line.
    QString text() const { return caught().join(QLatin1Char('\n')); }
    bool quiet() const { return caught().isEmpty(); }

private:
    static QStringList& caught()
    {
        static QStringList messages;
        return messages;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.startsWith(QLatin1String("QPainter")) || message.startsWith(QLatin1String("QCssParser"))
            || message.contains(QLatin1String("Could not parse"))
            || message.startsWith(QLatin1String("QWidget::paintEngine")))
            caught() << message;
        if (previous())
            previous()(type, context, message);
    }
};

} // namespace testkit
