// A save whose system calls fail, one step at a time, as on a full disk, a
// file server that has gone away or a file system without locks: the file
// stays as it was, nothing is left beside it, and the reason names its
// cause in Spanish, never by a bare number.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "config/configuration.h"
#include "config/ini_file.h"
#include "config/save_failure_text.h"
#include "ini_failure_print.h"
#include "ini_saves.h"
#include "refusals.h"
#include "syscall_filter.h"
#include "test_support.h"

namespace {

using Kind = IniFailure::Kind;

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

#ifdef SYS_renameat
constexpr long kRename = SYS_renameat;
#else
constexpr long kRename = SYS_renameat2;
#endif

// One step of a read and its save, as the system calls it makes, and the
// errors that the system may give at that step.
struct Step {
  const char* name;
  SystemCall call;
  std::vector<int> errors;
  int nth = 1;                 // the step's call among those that `call` picks out
  bool keepsTheOwner = false;  // the failure says that the owner could not be kept
};

// The read and the save go through a link to a file of another user's. The
// read looks at the link and at the file, and at the file opened; the save
// looks at the file's name and at the file again, then at its temporary.
const Step kSteps[] = {
    {"opening the working folder",
     {SYS_openat, 2, O_PATH | O_DIRECTORY, O_PATH | O_DIRECTORY},
     {EACCES, ENOENT, ENOTDIR, ELOOP, ENAMETOOLONG, EMFILE, ENFILE, ENOMEM, EIO, ESTALE}},
    {"looking at the link", {SYS_newfstatat, 3, AT_SYMLINK_NOFOLLOW, AT_SYMLINK_NOFOLLOW},
     {EACCES, ENOMEM, EIO, ESTALE, ETIMEDOUT}},
    {"reading the link", {SYS_readlinkat}, {EACCES, ENOMEM, EIO, ESTALE}},
    {"looking at the file", {SYS_newfstatat, 3, AT_SYMLINK_NOFOLLOW, AT_SYMLINK_NOFOLLOW}, {EACCES, ENOMEM, EIO},
     2},
    {"opening the file",
     {SYS_openat, 2, O_RDONLY | O_NOFOLLOW, O_ACCMODE | O_CREAT | O_DIRECTORY | O_NOFOLLOW | O_PATH},
     {EACCES, EAGAIN, EINTR, EMFILE, ENFILE, ENOMEM, EIO, ESTALE}},
    {"looking at the file opened", {SYS_newfstatat, 3, AT_EMPTY_PATH, AT_EMPTY_PATH}, {ENOMEM, EIO}},
    {"reading the file", {SYS_read}, {EIO, ESTALE}},
    {"looking whether its name still holds the file read",
     {SYS_newfstatat, 3, AT_SYMLINK_NOFOLLOW, AT_SYMLINK_NOFOLLOW},
     {EACCES, ENOMEM, EIO, ESTALE},
     3},
    {"looking at the file opened again", {SYS_newfstatat, 3, AT_EMPTY_PATH, AT_EMPTY_PATH}, {ENOMEM, EIO}, 2},
    // Asked of the file opened, never of whatever bears its name by now.
    {"asking whether the file opened may be written",
     {SYS_faccessat2, 3, AT_EMPTY_PATH, AT_EMPTY_PATH},
     {EROFS, ETXTBSY, ENOMEM, EIO, ESTALE}},
    {"reading the file's ACL", {SYS_fgetxattr}, {ENOMEM, EIO, ESTALE}},
    {"making the temporary file",
     {SYS_openat, 2, O_CREAT, O_CREAT},
     {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EEXIST, EINTR, EMFILE, ENFILE, ENOMEM, ENAMETOOLONG, EIO, ESTALE,
      ETIMEDOUT}},
    // Made by then: it goes again.
    {"locking the temporary file", {SYS_flock}, {EINVAL}},
    {"looking at the temporary file", {SYS_newfstatat, 3, AT_EMPTY_PATH, AT_EMPTY_PATH}, {ENOMEM, EIO}, 3},
    {"giving it the file's owner", {SYS_fchown}, {EPERM, EROFS, EDQUOT, EIO}, 1, true},
    {"taking away the ACL that the folder gave it", {SYS_fremovexattr}, {EPERM, EROFS, ENOSPC, EDQUOT, EIO}},
    {"giving it the file's mode", {SYS_fchmod}, {EPERM, EROFS, EIO}},
    // The text is 330 bytes, written at once.
    {"writing the text", {SYS_write, 2, 330}, {ENOSPC, EDQUOT, EFBIG, EIO}},
    {"syncing it to the disk", {SYS_fsync}, {ENOSPC, EDQUOT, EROFS, EINVAL, EIO, ESTALE, ETIMEDOUT}},
    {"renaming it over the file",
     {kRename},
     {EACCES, EPERM, EBUSY, EISDIR, ELOOP, EMLINK, ENOENT, ENOTDIR, ENOSPC, EDQUOT, ENOMEM, EROFS, EIO, ESTALE}},
};

// A working folder of its own; placeTheFile() puts a file of another user's
// there, which the configuration is a link to.
class IniFileSystemFailure : public testing::Test {
 protected:
  void placeTheFile() {
    ASSERT_EQ(geteuid(), 0u) << "a file of another user can only be made as root";
    struct stat st {};
    if (lstat(kConfigFileName, &st) != 0) {
      ASSERT_EQ(symlink("r.ini", kConfigFileName), 0);
    }
    dir_.writeFile(kLinked, kSavedFile);
    ASSERT_EQ(chown(path_.constData(), nobody_.uid, nobody_.gid), 0);
    ASSERT_EQ(chmod(path_.constData(), 0644), 0);
  }
  void expectTheFileAsItWas() {
    EXPECT_EQ(dir_.readFile(kLinked), kSavedFile);
    EXPECT_EQ(entriesBesideTheConfiguration(dir_.path()), QStringList{kLinked});
    struct stat st {};
    ASSERT_EQ(stat(path_.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, nobody_.uid);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
  }

  const QString kLinked = QStringLiteral("r.ini");
  const ChildUser nobody_ = unprivilegedUser();
  ScopedWorkingDirectory dir_;
  const QByteArray path_ = encoded(dir_.filePath(kLinked));
};

TEST_F(IniFileSystemFailure, EachStepThatFailsLeavesTheFileAndNamesItsCauseInSpanish) {
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.name);
    for (const int error : step.errors) {
      SCOPED_TRACE(testing::Message() << "error " << error);
      placeTheFile();
      if (HasFatalFailure()) return;
      const IniFailure expected =
          step.keepsTheOwner ? IniFailure{Kind::OwnerNotKept, error} : IniFailure::system(error);
      EXPECT_EQ(runFailingFromSystemCall(step.call, step.nth, error,
                                         [&] {
                                           IniFile ini(kConfigFileName);
                                           kSaves[2].put(ini);
                                           return expectFailure(ini, expected);
                                         }),
                kRefusedAsExpected);
      EXPECT_FALSE(spanishFailureText(expected).contains(QStringLiteral("error del sistema número")))
          << spanishFailureText(expected).toStdString();
      expectTheFileAsItWas();
    }
  }
}

TEST_F(IniFileSystemFailure, AFolderThatCannotBeSyncedAfterTheRenameStillSaves) {
  // The file is replaced by then, its text synced before the rename.
  placeTheFile();
  if (HasFatalFailure()) return;
  IniFile ini(kConfigFileName);
  kSaves[2].put(ini);
  EXPECT_EQ(runFailingFromSystemCall({SYS_fsync}, 2, EIO, [&] { return savedAsExitCode(ini); }), 0);
  EXPECT_EQ(dir_.readFile(kLinked), ini.toBytes());
  EXPECT_EQ(entriesBesideTheConfiguration(dir_.path()), QStringList{kLinked});
}

TEST_F(IniFileSystemFailure, OnAFileSystemWithoutLocksASaveGoesOnAndLeavesNoTemporaryFile) {
  // As on NFS with no lock service. A temporary file that a killed save
  // left stays: without a lock, nothing tells it from one being written.
  dir_.writeFile(kConfigFileName, kSavedFile);
  const QString stale = QStringLiteral(".Miravanta_Vision.INI.5eed");
  dir_.writeFile(stale, "half a file");
  for (const SaveCase& save : kSaves) {
    SCOPED_TRACE(save.name);
    IniFile ini(kConfigFileName);
    save.put(ini);
    EXPECT_EQ(runUnderSystemCallRules({{{SYS_flock}, ENOLCK}}, [&] { return savedAsExitCode(ini); }), 0);
    EXPECT_EQ(dir_.readFile(kConfigFileName), ini.toBytes());
    EXPECT_EQ(entriesBesideTheConfiguration(dir_.path()), QStringList{stale});
  }
}

}  // namespace
