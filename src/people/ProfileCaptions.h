#pragma once

#include <QCoreApplication>
#include <QString>
#include <QList>

class QLabel;

// The names the customer editions give the rows of a profile. The profile
// dialog and one's own profile editor share them, so a colleague's card and
// one's own read alike.
class ProfileCaptions
{
    Q_DECLARE_TR_FUNCTIONS(ProfileCaptions)
public:
    enum Row { StatusMessage, UserStatus, JobTitle, WorkPhone, Birthday, Etc };

    // The edition's name of the row; empty where the window's own stays.
    static QString EditionCaption(int edition, Row row);
    // Puts the edition's name, if it has one, on the row's caption.
    static void Apply(int edition, Row row, QLabel* caption);
    // Makes the captions as wide as the widest text among them needs, at
    // least 80 (before scaling): called before the form is scaled for the
    // screen, in the fonts already scaled.
    static void FitWidth(const QList<QLabel*>& captions);
};
