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
// The path is walked one name at a time from the working folder, held open,
// and a symbolic link is read and walked on from the folder that holds it:
// the file a link names is replaced in the folder that holds that file,
// whatever bytes the names hold (a name that is not UTF-8 included), however
// long the working folder's path, and wherever a folder is moved, or a link
// put in its place, during the save; the temporary file is made, renamed
// and removed there. A link that names no file is refused, so that no file
// is ever made where a link points.
//
// A file with none of its three write bits set (mode 0444, 0400, 0555 …) is
// read-only, and refused whoever saves, root included: that is how a
// technician locks the calibration. A file with a write bit is replaced by
// root, and by its owner when the bits let the owner write and the owner is
// in the file's group; any other user is refused, whatever the bits let
// that user do, since the new file could not be given the old one's owner
// and group. A folder that takes no new file refuses the save: writing in
// place could tear the file.
//
// The temporary file of an existing file is made 0600, which lets no one
// else in whatever the folder's default ACL gives a new file, and then gets
// the old file's access ACL (or none), owner, group and mode before its
// first byte is written, so that its text is never open to more readers
// than the file's is. A new file's temporary is made as any program makes a
// new file: 0666 less the umask, or the folder's default ACL, which is its
// final access.
//
// The folder is synced after the rename where it can be opened; where it
// cannot (a folder that can be written but not read), the file is saved
// all the same: its text was synced before the rename, so a power cut
// leaves the old text or the new one, whole.
//
// A save's temporary file, named "." + the file's name (cut short where the
// whole would pass the folder's limit on names) + "." + hex digits, is
// locked while it is written. A save that was killed leaves one behind,
// unlocked: each save that succeeds in a folder it can list removes those,
// and never a file of any other name, one another save holds, or anything
// but a regular file (a pipe or a device of that name is looked at, never
// opened). One that the saver cannot open (another user's) stays. On a file
// system without locks a save goes on unlocked, and no temporary file is
// removed: none can be told from one that another save is writing.
std::optional<IniFailure> replaceFile(const QString& path, const QByteArray& bytes);
