#pragma once
// Replacing a file so that it is never torn and never lies: the new text is
// written whole to a file beside it, synced, and renamed over it. Any failure
// before the rename leaves the old file byte for byte; once the rename is
// done, the file is saved.
#include <QByteArray>

#include <optional>

#include "config/ini_failure.h"
#include "config/ini_place.h"

// How a replacement ended.
struct Replacement {
  // The folder holds another file under the name than the one read (or one
  // where none was, or none where one was): nothing was done, and the text,
  // made from what was read, is not to be written there.
  bool notTheFileRead = false;
  // Why it failed; nothing when the file holds the new text.
  std::optional<IniFailure> failure;
};

// Replaces the file that `place` found and read (ini_place.h) with `bytes`,
// in the folder that holds it, and only while the name there still holds
// that file: the same one, unchanged since it was read.
//
// A file with none of its three write bits set (mode 0444, 0400, 0555 …) is
// read-only, and refused whoever saves, root included: that is how a
// technician locks the calibration. A file with a write bit is replaced by
// root, and by its owner when the bits let the owner write and the owner is
// in the file's group; any other user is refused, whatever the bits let
// that user do, since the new file could not be given the old one's owner
// and group. Each of these checks, and the owner, mode and access ACL that
// the new file gets, are of the file opened when it was read. A folder that
// takes no new file refuses the save: writing in place could tear the file.
//
// The temporary file of an existing file is made 0600, which lets no one
// else in whatever the folder's default ACL gives a new file, then gets the
// old file's owner and group, and only then its access ACL (or none) and
// its mode, before its first byte is written: until it has the file's owner
// and group it is the saver's alone, even in a folder that gives new files
// its own group, so its text is never open to more readers than the file's
// is. A new file's temporary is made as any program makes a new file: 0666
// less the umask, or the folder's default ACL, which is its final access.
//
// After the rename the folder is synced at best effort, as databases do:
// the file is replaced by then and its text was synced before the rename,
// so a power cut leaves the old text or the new one, whole; where the
// folder cannot be opened (one that can be written but not read) or its
// sync fails, the save is still a save.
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
Replacement replaceFile(const IniPlace& place, const QByteArray& bytes);
