#pragma once

#include <QDialog>

class FGConfigDlg;
class QHBoxLayout;
class QPushButton;
class QWidget;
struct feedgroup_info;

// What the pages of a group feed's settings share: each is a frameless
// child of the settings window's page area, edits the window's copy of the
// group, and closes the whole window (Escape, its Close button, a save).
class FGConfigPage : public QDialog
{
    Q_OBJECT
public:
    FGConfigPage(feedgroup_info* group, QWidget* parent);

    // The settings window the page sits in; null outside one.
    FGConfigDlg* SettingsDialog() const;
    // The box that tells a save or a leave went through (the default icon).
    // It runs the event loop: the caller checks its page is still there.
    static void InformDone(QWidget* parent, const QString& text);

public slots:
    void reject() override;

protected:
    // Makes the page a frameless child; the constructor of a page calls it
    // once its form is built.
    void BecomeChild();
    // Closes the settings window (or the page outside one).
    void CloseSettings();
    // Ends the settings window with done(0) after a save or a leave.
    void FinishSettings();
    // An information box titled with the application name.
    void Inform(const QString& text);
    // The bottom bar: a spacer, then the accent Apply button and the white
    // Close button, 100 x 30 and bold, neither auto-default.
    QWidget* MakeButtonBar(const char* name, int left, QPushButton** apply, const char* applyName,
                           QPushButton** cancel, const char* cancelName);

    feedgroup_info* groupRecord = nullptr;
};
