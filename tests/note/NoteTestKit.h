#pragma once

// Shared pieces of the note composer tests: the texts of the boxes shown,
// the requests of a kind the service received, and Send pressed.

#include "SentRequests.h"
#include "Settle.h"
#include "TestService.h"
#include "note/NewNoteWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace notekit {

inline QStringList shownTexts()
{
    QStringList texts;
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
        texts << box.text;
    return texts;
}

// The posted notes.
inline QList<TestRequest> notePosts(const TestService& service)
{
    return testkit::requestsMatching(service, "POST", QStringLiteral("^/v3/note/\\d+/\\d+$"));
}

// Send clicked; true once the client has gone quiet and every box shown is in the record.
inline bool send(NewNoteWidget* w, TestService& service)
{
    QTest::mouseClick(w->SendButton(), Qt::LeftButton);
    return testkit::settle(service);
}

} // namespace notekit
