#pragma once
// The whole interface text table: the area pieces in the order the language
// switch applies them.
#include <vector>

#include "languages/text_rows.h"

const std::vector<TextRow>& textTable();

// The saved-data message of language 1..9; empty for any other index.
const char* savedDataMessage(int language);
