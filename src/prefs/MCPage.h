#pragma once

#include <QDialog>
#include <QList>

#include <cstddef>

class QColor;
class QComboBox;
class QLabel;
class QSkinCheckButton;

// Base of the preference pages: a borderless child of the preferences
// window's page area. A page loads its controls when it is built and stores
// them in ApplySettings, which the window calls for every page the user
// changed and for the page on display; a page that was never shown stores
// nothing. RequestServerSettings runs once, at the first show, for a page
// that shows values the service holds. From that show on the page notes a
// change the user makes to one of its choices (a check box or option
// clicked, a list's entry picked, a field edited); what the page or the
// service sets does not count.
class MCPage : public QDialog
{
    Q_OBJECT
public:
    explicit MCPage(QWidget* parent = nullptr);

    virtual void ApplySettings() = 0;
    virtual void RequestServerSettings();

    bool WasShown() const { return !firstShow_; }
    // A choice changed since the page was shown or last stored.
    bool IsChanged() const { return changed_; }
    void MarkChanged() { changed_ = true; }
    void ClearChanged() { changed_ = false; }

    // Widens the controls whose texts the form's widths do not hold, in the
    // fonts they have; the window calls it once the form is scaled for the
    // screen, so that a width from a text is not scaled twice.
    virtual void FitToTexts();

    // A choice of a combo box: the text a translation source of its page.
    struct Choice
    {
        const char* text;
        int value;
    };

    // Writes both settings files out now; false, after telling the user,
    // when either could not be written (its folder missing or not writable).
    static bool ReportUnwrittenSettings(QWidget* parent);

    // Colours through the palette, never a style sheet, which would restyle
    // every control below the widget (and make the window slow to build).
    static void SetWhiteBackground(QWidget* widget);
    static void SetTextColour(QWidget* widget, const QColor& colour);

protected:
    void showEvent(QShowEvent* event) override;
    // The pages' own look of a plain combo box, for their event filters:
    // light blue under the pointer, a grey outline, the current text bold
    // and the arrow at the right.
    static void PaintComboBox(QComboBox* combo, const QPixmap& arrow);

    // The controls of the pages' forms, with their object names; a width
    // of 0 leaves the label's free.
    static QLabel* NewLabel(QWidget* parent, const char* name, int width = 0);
    static QSkinCheckButton* NewCheck(QWidget* parent, const char* name);
    // 100 x 30, its list in the program's skin (MCPageComboBox).
    static QComboBox* NewCombo(QWidget* parent, const char* name);
    // 10 points times the text scale, antialiased: the titles bold, the rest not.
    static void SetRowFonts(const QList<QWidget*>& titles, const QList<QWidget*>& controls);

    static void AddChoices(QComboBox* combo, const char* context, const Choice* choices, std::size_t count);
    static void RetranslateChoices(QComboBox* combo, const char* context, const Choice* choices,
                                   std::size_t count);
    // Wide enough for its longest choice in the closed box's bold font, and
    // never narrower than the form's 100 design pixels.
    static void FitComboToChoices(QComboBox* combo);

    bool firstShow_ = true;

private:
    void WatchUserChanges();

    bool changed_ = false;
};
