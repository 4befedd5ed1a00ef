#pragma once

// The source texts for as long as the object lives: the English catalogue
// the test main installed taken out, and put back when it goes, also after
// a failed check. For the checks whose point is a text's source form (the
// key the other catalogues translate) beside the English one users see.

#include "TestMain.h"

namespace testkit {

class SourceTexts
{
public:
    SourceTexts() { useSourceTexts(); }
    ~SourceTexts() { useEnglish(); }
    SourceTexts(const SourceTexts&) = delete;
    SourceTexts& operator=(const SourceTexts&) = delete;
};

} // namespace testkit
