#include "api/records/note_records.h"

note_info::~note_info() = default;
