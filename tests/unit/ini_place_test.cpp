// Where a save puts the file: through a link, in a working folder that is
// renamed, or has a link to another folder put in its place, while the
// save runs; in a working folder whose path is longer than any path the
// system takes; and for a file whose name leaves no room for a longer one.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "config/configuration.h"
#include "config/ini_file.h"
#include "ini_failure_print.h"
#include "ini_saves.h"
#include "refusals.h"
#include "syscall_filter.h"
#include "test_support.h"

namespace {

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// The configuration as a link to a file beside it.
const Placement& kLink = kPlacements[1];
const char* const kLinked = kLink.file();
const QByteArray kSeed = "[Idioma]\nGLO_Idioma_Activo=1\n";

TEST(IniFilePlace, AFolderRenamedToAndFroDuringTheSavesTakesEachOfThem) {
  ScopedWorkingDirectory dir;
  const QByteArray room = encoded(dir.filePath(QStringLiteral("room")));
  const QByteArray moved = encoded(dir.filePath(QStringLiteral("room.moved")));
  const ScopedBytesFolder inRoom("room");
  ASSERT_TRUE(placeHere(kLink, kSeed));

  std::atomic<bool> stop{false};
  std::thread mover([&] {
    while (!stop) {
      if (rename(room.constData(), moved.constData()) == 0) rename(moved.constData(), room.constData());
    }
  });
  std::string refusals;
  for (int save = 0; save < 40; ++save)
    if (const std::optional<IniFailure> reason = writeAndSave(kConfigFileName, 3 + save % 2))
      refusals += "save " + std::to_string(save) + ": " + describe(*reason) + "\n";
  stop = true;
  mover.join();

  EXPECT_EQ(refusals, "");
  EXPECT_EQ(readHere(kLinked), "[Idioma]\nGLO_Idioma_Activo=4\n");
  EXPECT_EQ(bytesBesideTheConfiguration("."), kLink.beside());
}

// Every system call that looks a name up.
const std::vector<long> kNameLookups = {
#ifdef SYS_open
    SYS_open,
#endif
#ifdef SYS_stat
    SYS_stat,
#endif
#ifdef SYS_lstat
    SYS_lstat,
#endif
#ifdef SYS_readlink
    SYS_readlink,
#endif
#ifdef SYS_rename
    SYS_rename,
#endif
#ifdef SYS_renameat
    SYS_renameat,
#endif
#ifdef SYS_unlink
    SYS_unlink,
#endif
#ifdef SYS_access
    SYS_access,
#endif
    SYS_openat,       SYS_openat2,   SYS_newfstatat, SYS_statx,   SYS_readlinkat, SYS_renameat2,
    SYS_unlinkat,     SYS_faccessat, SYS_faccessat2, SYS_getcwd,  SYS_chdir,      SYS_fchmodat,
    SYS_fchownat,     SYS_getxattr,  SYS_lgetxattr,  SYS_setxattr, SYS_lsetxattr,
};

TEST(IniFilePlace, AFolderSwappedForALinkToAnotherAtAnyStepOfTheSaveTakesTheSaveWithIt) {
  // Before each call of the save that looks a name up, in turn, the working
  // folder is renamed and a link to another folder put in its place: the
  // save replaces the file in the folder it began in, wherever that is by
  // now, and the other folder's file of the same name stays as it was.
  ScopedWorkingDirectory dir;
  const QByteArray other = "[Idioma]\nGLO_Idioma_Activo=7\n";
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("other")));
  const QByteArray room = encoded(dir.filePath(QStringLiteral("room")));
  const QByteArray moved = encoded(dir.filePath(QStringLiteral("room.moved")));
  const ScopedBytesFolder inRoom("room");
  ASSERT_TRUE(placeHere(kLink, kSeed));
  const auto swap = [&] {
    if (rename(room.constData(), moved.constData()) == 0) (void)symlink("other", room.constData());
  };

  int steps = 0;
  for (int nth = 1; nth <= 500; ++nth) {
    SCOPED_TRACE(testing::Message() << "before call " << nth);
    ASSERT_TRUE(writeHere(kLinked, kSeed));
    dir.writeFile(QStringLiteral("other/settings.ini"), other);
    // Read before the child starts: only the save's own calls count.
    IniFile ini(kConfigFileName);
    putLanguage(ini, 3);
    bool reached = false;
    const int code = runActingAtSystemCall(kNameLookups, nth, swap, [&] { return savedAsExitCode(ini); }, reached);
    if (reached) {
      ASSERT_EQ(unlink(room.constData()), 0);
      ASSERT_EQ(rename(moved.constData(), room.constData()), 0);
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readHere(kLinked), "[Idioma]\nGLO_Idioma_Activo=3\n");
    EXPECT_EQ(dir.readFile(QStringLiteral("other/settings.ini")), other);
    EXPECT_EQ(bytesBesideTheConfiguration("."), kLink.beside());
    if (!reached || HasFailure()) break;
    ++steps;
  }
  // The save looked names up: each of those steps was tried.
  EXPECT_GT(steps, 3);
  EXPECT_LT(steps, 500);
}

TEST(IniFilePlace, AWorkingFolderWhosePathIsLongerThanAnyPathSaves) {
  for (const Placement& placement : kPlacements) {
    SCOPED_TRACE(placement.name);
    ScopedWorkingDirectory dir;
    // In a child: it leaves the test's working folder where it is.
    const int code = runInChild([&] {
      // Twenty folders of 250 bytes: a path of more than 5000, past PATH_MAX.
      const std::string step(250, 'd');
      int depth = 0;
      while (depth < 20 && mkdir(step.c_str(), 0700) == 0 && chdir(step.c_str()) == 0) ++depth;
      int result = depth == 20 ? 0 : 10;
      if (result == 0 && !placeHere(placement, kSavedFile)) result = 11;
      if (result == 0) {
        IniFile ini(kConfigFileName);
        putLanguage(ini, 3);
        result = savedAsExitCode(ini);
        if (result == 0 && readHere(placement.file()) != ini.toBytes()) result = 2;
        if (result == 0 && bytesBesideTheConfiguration(".") != placement.beside()) result = 3;
      }
      // Taken away one folder at a time: no path names the deepest.
      unlink(kConfigFileName);
      unlink(placement.file());
      for (; depth > 0; --depth)
        if (chdir("..") != 0 || rmdir(step.c_str()) != 0) return 20;
      return result;
    });
    EXPECT_EQ(code, 0);
  }
}

TEST(IniFilePlace, ALinkToAFileWhoseNameLeavesNoRoomSavesAndItsStaleTemporariesGo) {
  // The longest name a folder takes is 255 bytes here: a temporary file
  // named after the file's whole name, with dots and digits, would not fit.
  for (const int length : {245, 246, 250, 255}) {
    SCOPED_TRACE(length);
    ScopedWorkingDirectory dir;
    const QByteArray name(length, 'n');
    ASSERT_TRUE(writeHere(name.constData(), kSavedFile));
    ASSERT_EQ(symlink(name.constData(), kConfigFileName), 0);
    IniFile ini(kConfigFileName);
    putLanguage(ini, 3);
    ASSERT_EQ(ini.save(), std::nullopt);
    EXPECT_EQ(readHere(name.constData()), ini.toBytes());
    EXPECT_EQ(bytesBesideTheConfiguration("."), QList<QByteArray>{name});

    // A save killed as it writes the text leaves its temporary file; the
    // next save takes it away.
    putLanguage(ini, 4);
    const unsigned long size = static_cast<unsigned long>(ini.toBytes().size());
    EXPECT_EQ(runUnderSystemCallRules({{{SYS_write, 2, size}}},
                                      [&] {
                                        (void)ini.save();
                                        return 2;
                                      }),
              diedAtSystemCall());
    EXPECT_EQ(bytesBesideTheConfiguration(".").size(), 2);
    ASSERT_EQ(ini.save(), std::nullopt);
    EXPECT_EQ(readHere(name.constData()), ini.toBytes());
    EXPECT_EQ(bytesBesideTheConfiguration("."), QList<QByteArray>{name});
  }
}

}  // namespace
