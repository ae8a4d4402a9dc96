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

// One step of a save, as the system calls it makes, and the errors that
// the system may give at that step.
struct Step {
  const char* name;
  SystemCall call;
  std::vector<int> errors;
  bool keepsTheOwner = false;  // the failure says that the owner could not be kept
};

// The first call of its kind in a save is the step's: the save goes
// through a link to a file of another user's.
const Step kSteps[] = {
    {"opening the working folder",
     {SYS_openat, 2, O_PATH | O_DIRECTORY, O_PATH | O_DIRECTORY},
     {EACCES, ENOENT, ENOTDIR, ELOOP, ENAMETOOLONG, EMFILE, ENFILE, ENOMEM, EIO, ESTALE}},
    {"looking at the link", {SYS_newfstatat, 3, AT_SYMLINK_NOFOLLOW, AT_SYMLINK_NOFOLLOW},
     {EACCES, ENOMEM, EIO, ESTALE, ETIMEDOUT}},
    {"reading the link", {SYS_readlinkat}, {EACCES, ENOMEM, EIO, ESTALE}},
    {"asking whether the file may be written", {SYS_faccessat2}, {EROFS, ETXTBSY, ENOMEM, EIO, ESTALE}},
    {"opening the file for its ACL",
     {SYS_openat, 2, O_RDONLY | O_NOFOLLOW, O_ACCMODE | O_CREAT | O_DIRECTORY | O_NOFOLLOW | O_PATH},
     {EACCES, EAGAIN, EINTR, EMFILE, ENFILE, ENOMEM, EIO, ESTALE}},
    {"looking at the file opened", {SYS_newfstatat, 3, AT_EMPTY_PATH, AT_EMPTY_PATH}, {ENOMEM, EIO}},
    {"reading the file's ACL", {SYS_fgetxattr}, {ENOMEM, EIO, ESTALE}},
    {"making the temporary file",
     {SYS_openat, 2, O_CREAT, O_CREAT},
     {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EEXIST, EINTR, EMFILE, ENFILE, ENOMEM, ENAMETOOLONG, EIO, ESTALE,
      ETIMEDOUT}},
    {"taking away the ACL that the folder gave it", {SYS_fremovexattr}, {EPERM, EROFS, ENOSPC, EDQUOT, EIO}},
    {"giving it the file's owner", {SYS_fchown}, {EPERM, EROFS, EDQUOT, EIO}, true},
    {"giving it the file's mode", {SYS_fchmod}, {EPERM, EROFS, EIO}},
    // The text is 330 bytes, written at once.
    {"writing the text", {SYS_write, 2, 330}, {ENOSPC, EDQUOT, EFBIG, EIO}},
    {"syncing it to the disk", {SYS_fsync}, {ENOSPC, EDQUOT, EROFS, EINVAL, EIO, ESTALE, ETIMEDOUT}},
    {"renaming it over the file",
     {kRename},
     {EACCES, EPERM, EBUSY, EISDIR, ELOOP, EMLINK, ENOENT, ENOTDIR, ENOSPC, EDQUOT, ENOMEM, EROFS, EIO, ESTALE}},
};

TEST(IniFileSystemFailure, EachStepThatFailsLeavesTheFileAndNamesItsCauseInSpanish) {
  ASSERT_EQ(geteuid(), 0u) << "a file of another user can only be made as root";
  const ChildUser nobody = unprivilegedUser();
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.name);
    ScopedWorkingDirectory dir;
    const QString linked = QStringLiteral("r.ini");
    const QByteArray path = encoded(dir.filePath(linked));
    ASSERT_EQ(symlink("r.ini", kConfigFileName), 0);
    for (const int error : step.errors) {
      SCOPED_TRACE(testing::Message() << "error " << error);
      dir.writeFile(linked, kSavedFile);
      ASSERT_EQ(chown(path.constData(), nobody.uid, nobody.gid), 0);
      ASSERT_EQ(chmod(path.constData(), 0644), 0);
      const IniFailure expected =
          step.keepsTheOwner ? IniFailure{Kind::OwnerNotKept, error} : IniFailure::system(error);
      IniFile ini(kConfigFileName);
      kSaves[2].put(ini);
      EXPECT_EQ(runUnderSystemCallRules({{step.call, error}}, [&] { return expectFailure(ini, expected); }),
                kRefusedAsExpected);
      EXPECT_FALSE(spanishFailureText(expected).contains(QStringLiteral("error del sistema número")))
          << spanishFailureText(expected).toStdString();

      EXPECT_EQ(dir.readFile(linked), kSavedFile);
      EXPECT_EQ(entriesBesideTheConfiguration(dir.path()), QStringList{linked});
      struct stat st {};
      ASSERT_EQ(stat(path.constData(), &st), 0);
      EXPECT_EQ(st.st_uid, nobody.uid);
      EXPECT_EQ(st.st_mode & 07777, 0644u);
    }
  }
}

TEST(IniFileSystemFailure, OnAFileSystemWithoutLocksASaveGoesOnAndLeavesNoTemporaryFile) {
  // As on NFS with no lock service. A temporary file that a killed save
  // left stays: without a lock, nothing tells it from one being written.
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName, kSavedFile);
  const QString stale = QStringLiteral(".Miravanta_Vision.INI.5eed");
  dir.writeFile(stale, "half a file");
  for (const SaveCase& save : kSaves) {
    SCOPED_TRACE(save.name);
    IniFile ini(kConfigFileName);
    save.put(ini);
    EXPECT_EQ(runUnderSystemCallRules({{{SYS_flock}, ENOLCK}}, [&] { return savedAsExitCode(ini); }), 0);
    EXPECT_EQ(dir.readFile(kConfigFileName), ini.toBytes());
    EXPECT_EQ(entriesBesideTheConfiguration(dir.path()), QStringList{stale});
  }
}

}  // namespace
