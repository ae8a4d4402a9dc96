#pragma once
// Replacing a file so that it is never torn and never lies: the new text is
// written whole to a file beside it, synced, and renamed over it. Any failure
// before the rename leaves the old file byte for byte; once the rename is
// done, the file is saved.
#include <QByteArray>
#include <QString>

#include <optional>

#include "config/ini_failure.h"

// Why it failed; nothing when the file holds the new text.
//
// The file's folder is opened once and every step after that is taken in
// it: whatever bytes its name holds (a name that is not UTF-8 included),
// and wherever it is moved during the save, the temporary file is made,
// renamed and removed there. A symbolic link is followed and the file it
// names replaced; a link that names no file is refused, so that no file is
// ever made where a link points.
//
// A file with none of its three write bits set (mode 0444, 0400, 0555 …) is
// read-only, and refused whoever saves, root included: that is how a
// technician locks the calibration. A file with a write bit is replaced
// when the system lets the saver write it (root always; another user as the
// bits that apply to that user say). A folder that takes no new file refuses
// the save: writing in place could tear the file.
//
// The temporary file of an existing file is made 0600 and given the old
// file's owner, group and mode before its first byte is written, so that
// its text is never open to more readers than the file's is. A new file's
// temporary is made with the mode any program gives a new file, 0666 less
// the umask, which is its final mode.
//
// The folder is synced after the rename where it can be opened; where it
// cannot (a folder that can be written but not read), the file is saved
// all the same: its text was synced before the rename, so a power cut
// leaves the old text or the new one, whole.
//
// A save's temporary file, named "." + the file's name + "." + hex digits,
// is locked while it is written. A save that was killed leaves one behind,
// unlocked: each save that succeeds in a folder it can list removes those,
// and never a file of any other name, one another save holds, or anything
// but a regular file (a pipe or a device of that name is looked at, never
// opened).
std::optional<IniFailure> replaceFile(const QString& path, const QByteArray& bytes);
