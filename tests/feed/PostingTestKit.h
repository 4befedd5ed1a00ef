#pragma once

// What the tests of the composers that post files share: a drive file, the
// team's plan, the text of the last box shown, the QB edition's inspection
// switch and the Tarvo edition's agreement before the file dialog.

#include "ModalAnswer.h"
#include "api/records/file_records.h"
#include "api/records/server_records.h"
#include "customer/AgreementDlg.h"
#include "image/AttachFiles.h"
#include "org/TeamPool.h"
#include "platform/Registry.h"
#include "widgets/MsgBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

namespace postingkit {

// A file of the drive, as the drive picker hands it over.
inline file_info driveFile(const QString& id, qint64 owner, const QString& suffix = QStringLiteral(".pdf"))
{
    file_info f;
    f.id = id;
    f.owner = owner;
    f.name = id + suffix;
    f.type = 1;
    f.size = 10;
    return f;
}

inline void setPlan(qint64 team, qint64 capacity, qint64 perFile)
{
    license_info plan;
    plan.team_index = team;
    plan.user_disk_size = capacity;
    plan.upload_limit = perFile;
    plan.license_type = QStringLiteral("free");
    TeamPool::instance()->SetTeamPlan(plan);
}

inline QString lastBox()
{
    const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
    return boxes.isEmpty() ? QString() : boxes.last().text;
}

// The testers' switch that lets the QB edition's files through uninspected.
inline void setInspectionSkipped(bool on)
{
    platform::RegistryKey key(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlane\\%0").arg(QCoreApplication::applicationName()));
    if (on)
        key.setValue(QStringLiteral("test_disable_pii_check"), 1);
    else
        key.remove(QStringLiteral("test_disable_pii_check"));
    key.sync();
}

// The file button clicked with the usage agreement answered: how many times
// the file dialog was asked for (it offers `picked`), or -1 when the
// agreement was never shown.
inline int fileDialogsAfterAgreement(QAbstractButton* fileButton, bool accept, const QString& picked)
{
    int asked = 0;
    SetAttachFilePicker([picked, &asked](QWidget*, bool) {
        ++asked;
        return QStringList { picked };
    });
    bool shown = false;
    testkit::answerModal<AgreementDlg>([accept, &shown](AgreementDlg* dialog) {
        shown = true;
        dialog->done(accept ? 1 : 0);
    });
    QTest::mouseClick(fileButton, Qt::LeftButton);
    return shown ? asked : -1;
}

} // namespace postingkit
