#pragma once

// The room list tests' session: the demo account signed in with its room
// list up. The demo's news badges are refused: they land whenever their
// reply comes and would overwrite the totals the tests script.

#include "../login/LoginFixture.h"
#include "chat/RoomListDlg.h"
#include "main/HeadWidget.h"

namespace roomkit {

// Fails the running test (and returns) when the session does not come up.
inline void startRoomListSession(login_test::Fixture& f, QObject* owner)
{
    new AppConfig(owner);
    new GlobalConfig(owner);
    SetTraceLevel(2);
    f.startSignedOut();
    f.service->route("GET", "/v3/news/team/245", TestReply::json(QJsonObject {}, 500));
    f.signInToDemoSession();
    QTRY_VERIFY_WITH_TIMEOUT(HeadWidget::instance()->MyUserId() != 0, 15000);
    // The session loads the rooms at its start; a test's own load comes after.
    QTRY_VERIFY_WITH_TIMEOUT(HeadWidget::instance()->GetRoomListDlg()->RoomsLoaded(), 15000);
}

} // namespace roomkit
