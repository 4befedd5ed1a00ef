/*
 * Chooses the captions that some customer editions give certain profile rows and sizes the caption
 * column to the longest of them; an edition or row without a name of its own yields an empty
 * string, on which Apply leaves the caption as it is.
 */
#include "people/ProfileCaptions.h"

#include "image/DpiScale.h"

#include <QLabel>

#include <cmath>

namespace {

constexpr int kRosbiEdition = 1;
constexpr int kTarvoEdition = 3;
constexpr int kQbEdition = 4;
constexpr int kMorvEdition = 6;

} // namespace

QString ProfileCaptions::EditionCaption(int edition, Row row)
{
    switch (edition) {
    case kRosbiEdition:
        if (row == StatusMessage)
            return tr("Main business");
        if (row == Birthday)
            return tr("Birthday/Holiday");
        if (row == Etc)
            return tr("Memo");
        break;
    case kTarvoEdition:
        if (row == StatusMessage)
            return tr("Business history");
        if (row == WorkPhone)
            return tr("CompanyPhone");
        break;
    case kQbEdition:
        if (row == JobTitle)
            return tr("JobName");
        if (row == WorkPhone)
            return tr("Hotline phone");
        break;
    case kMorvEdition:
        if (row == UserStatus)
            return tr("working status");
        break;
    default:
        break;
    }
    return QString();
}

void ProfileCaptions::Apply(int edition, Row row, QLabel* caption)
{
    const QString text = EditionCaption(edition, row);
    if (caption && !text.isEmpty())
        caption->setText(text);
}

void ProfileCaptions::FitWidth(const QList<QLabel*>& captions)
{
    int widest = 0;
    for (QLabel* caption : captions)
        widest = qMax(widest, caption->fontMetrics().horizontalAdvance(caption->text()) + 6);
    // The widest text is measured in scaled pixels, and dividing by the scale turns it back into
    // the form's own units. At scale 1.5 a widest of 150 gives 100, and one of 105 gives 70,
    // raised to 80. The floor of 0.1 keeps a scale of zero out of the division.
    const int width = qMax(80, int(std::ceil(widest / qMax(0.1f, DpiScaleFactor()))));
    for (QLabel* caption : captions)
        caption->setFixedWidth(width);
}
