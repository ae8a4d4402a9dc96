#pragma once
// Who made the program, what it is for and how to reach its makers: one rich
// text (for QTextBrowser::setHtml) per interface language, written in it.

// The profile of language 1..9 (1 Spanish … 9 Arabic); nullptr outside.
const char* aboutProfile(int languageIndex);
