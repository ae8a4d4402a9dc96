#pragma once
// Why a save failed, in the words of the sentences that report it: the three
// save sentences of the configuration page are Spanish in every interface
// language, so their reasons are Spanish too.
#include <QString>

#include "config/ini_failure.h"

// The program's own reasons, and the system's for the errors that a save
// meets in practice; any other error by its number, "error del sistema
// número 71", never in the system's English.
QString spanishFailureText(const IniFailure& failure);
