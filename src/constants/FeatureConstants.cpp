#include "constants/FeatureConstants.h"

const QString EmptyCommandMarker = QStringLiteral("dummy");
const QString CollapsedTagsSeparator = QStringLiteral("||");
