#pragma once

// Answers for the modal dialogs a test's code runs: the dialog is found once
// it shows, from within its own event loop.

#include <QApplication>
#include <QTimer>

#include <functional>

namespace testkit {

// Answers the next modal dialog of the class with answer(dialog), once it shows.
template<class Dialog> void answerModal(const std::function<void(Dialog*)>& answer)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

} // namespace testkit
