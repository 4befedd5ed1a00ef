#pragma once

#include "api/Zentroapi.h"
#include "api/records/todo_records.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QVector>

#include <functional>

class ContentsEdit;
class DatePickWidget;
class DraftGuard;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSkinButton;
class QSkinComboBox;
class TimePicker;

// The to-do editor: writes a new to-do of a team (mode 0, or 2 when made
// from a message, post or note) or changes a stored one (mode 1), then tells
// the header's to-do windows and closes.
class AddNewTodoDlg : public QDialog
{
    Q_OBJECT
public:
    explicit AddNewTodoDlg(qint64 team, QWidget* parent = nullptr);
    ~AddNewTodoDlg() override;

    void SetMode(int mode);
    // Without a deadline the to-do is due in 7 days at 18:00.
    void SetTodo(const todo_info& todo);

    qint64 Team() const { return team_; }
    int Mode() const { return mode_; }
    const todo_info& Todo() const { return todo_; }
    const QVector<qint64>& Managers() const { return managers_; }
    void SetManagers(const QVector<qint64>& users);
    // The deadline the form shows: the chosen date at the picker's time.
    QDateTime ChosenDeadline() const;
    void SetDeadline(const QDateTime& deadline);
    bool IsRequestPending() const { return pending_; }

    // The clock the deadline's range is checked against; null: the real one.
    static void SetNow(const std::function<QDateTime()>& now);

public slots:
    void OnCreateAction();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void FitToTexts();
    // The kind a sign-out the program makes keeps the title and description as.
    void KeepFieldsAs(const QString& kind);
    void Create();
    void Modify();
    bool DeadlineInRange(const QDateTime& deadline);
    bool WithinLimit(int count);
    void Message(const QString& text);
    void SetPending(bool pending);
    void PickManagers();
    void ShowDatePicker();
    void ShowFailure(const common_Ret& record);
    void SetDeadlineDate(const QDate& date);
    static void OnPosted(void* userData, post_todo_Ret* record);
    static void OnPut(void* userData, put_todo_Ret* record);

    qint64 team_ = 0;
    int mode_ = 0;
    todo_info todo_;
    QDate deadlineDate_;
    QVector<qint64> managers_;
    QPointer<DatePickWidget> datePicker_;
    DraftGuard* draftGuard_ = nullptr;
    QAction* saveAction_ = nullptr;
    Zentroapi api_;
    bool pending_ = false;

    QLineEdit* titleLineEdit_ = nullptr;
    QSkinComboBox* statusComboBox_ = nullptr;
    QWidget* deadlineDateWidget_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLabel* dateImageLabel_ = nullptr;
    TimePicker* timePickWidget_ = nullptr;
    QSkinButton* addUserButton_ = nullptr;
    ContentsEdit* descriptionEdit_ = nullptr;
    QPushButton* createButton_ = nullptr;
};
