#include "constants/TimeFormats.h"

const QString AnalyticsDateTimeFormat = QStringLiteral("yyyy,MM,dd-hh:mm::ss:zzz");
const QVector<QString> TimePickerInputFormats {
    QStringLiteral("AP hh:mm"), QStringLiteral("AP h:mm"),  QStringLiteral("AP hh:m"),
    QStringLiteral("AP h:m"),   QStringLiteral("ap hh:mm"), QStringLiteral("ap h:mm"),
    QStringLiteral("ap hh:m"),  QStringLiteral("ap h:m"),
};
const QString TimePickerDisplayFormat = QStringLiteral("AP hh:mm");
