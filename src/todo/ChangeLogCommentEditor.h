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
