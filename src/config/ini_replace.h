#pragma once
// Replacing a file so that it is never torn and never lies: the new text is
// written whole to a file beside it, synced, given the old file's owner,
// group and mode, renamed over it, and the folder is synced. Any failure
// before the rename leaves the old file byte for byte.
#include <QByteArray>
#include <QString>

#include <optional>

// The reason it failed, short, for a message; nothing when the new text is
// on disk. A symbolic link is followed and the file it names replaced.
// A folder that takes no new file refuses the save: writing in place could
// tear the file.
std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes);
