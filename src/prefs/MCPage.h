#pragma once

#include <QDialog>

class QComboBox;

// Base of the preference pages: a borderless child of the preferences
// window's page area. A page loads its controls when it is built and stores
// them in ApplySettings, which the window calls for the page on display; a
// page that was never shown stores nothing. RequestServerSettings runs once,
// at the first show, for a page that shows values the service holds.
class MCPage : public QDialog
{
    Q_OBJECT
public:
    explicit MCPage(QWidget* parent = nullptr);

    virtual void ApplySettings() = 0;
    virtual void RequestServerSettings();

    bool WasShown() const { return !firstShow_; }

    // Writes both settings files out now; false, after telling the user,
    // when either could not be written (its folder missing or not writable).
    static bool ReportUnwrittenSettings(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    // The pages' own look of a plain combo box, for their event filters:
    // light blue under the pointer, a grey outline, the current text bold
    // and the arrow at the right.
    static void PaintComboBox(QComboBox* combo, const QPixmap& arrow);

    bool firstShow_ = true;
};
