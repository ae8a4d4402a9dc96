#pragma once
// Replacing a file so that it is never torn and never lies: the new text is
// written whole to a file beside it, synced, given the old file's owner,
// group and mode, and renamed over it. Any failure before the rename leaves
// the old file byte for byte; once the rename is done, the file is saved.
#include <QByteArray>
#include <QString>

#include <optional>

#include "config/ini_failure.h"

// Why it failed; nothing when the file holds the new text. A symbolic link is followed and the file it names replaced;
// a link that names no file is refused, so that no file is ever made where
// a link points. A file its saver may not write is refused: read-only means
// "do not change". A folder that takes no new file refuses the save:
// writing in place could tear the file.
//
// The folder is synced after the rename where it can be opened; where it
// cannot (a folder that can be written but not read), the file is saved
// all the same: its text was synced before the rename, so a power cut
// leaves the old text or the new one, whole.
//
// A save's temporary file, named "." + the file's name + "." + hex digits,
// is locked while it is written. A save that was killed leaves one behind,
// unlocked: each save that succeeds removes those, and never a file of any
// other name or one another save holds.
std::optional<IniFailure> replaceFile(const QString& path, const QByteArray& bytes);
