#pragma once

#include "api/Zentroapi.h"

#include <QDialog>

class ContentsEdit;
class QSkinButton;
class put_todo_changelog_Ret;

// Changes the text of one of the user's comments on a to-do; accepted once
// the service has stored it.
class ChangeLogCommentEditor : public QDialog
{
    Q_OBJECT
public:
    ChangeLogCommentEditor(const qint64& todo, const qint64& entry, QWidget* parent = nullptr);

    // The to-do's team: a sign-out the program makes by itself keeps the
    // changed text with the to-do and the comment, for the next sign-in.
    void KeepWithTeam(qint64 team);
    void SetText(const QString& text);
    QString Text() const;
    void Update();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static void OnPut(void* userData, put_todo_changelog_Ret* record);

    qint64 todo_ = 0;
    qint64 entry_ = 0;
    bool firstShow_ = true;
    Zentroapi api_;
    ContentsEdit* inputEdit_ = nullptr;
    QSkinButton* updateButton_ = nullptr;
};
