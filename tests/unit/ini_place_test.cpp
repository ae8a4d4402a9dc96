// Where a save puts the file: through a link, in a working folder that is
// renamed, exchanged with another, or has a link to another folder put in
// its place, while the save runs; into the file read, or one that another
// program put in its place since; in a working folder whose path is longer
// than any path the system takes; and for a file whose name leaves no room
// for a longer one.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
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

// Two folders of one file name each, and the configuration a link into the
// first; each file has a line of its own.
class TwoRooms : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("a")) && QDir(dir_.path()).mkdir(QStringLiteral("b")));
    dir_.writeFile(QStringLiteral("a/settings.ini"), kRoomA);
    dir_.writeFile(QStringLiteral("b/settings.ini"), kRoomB);
    ASSERT_EQ(symlink("a/settings.ini", kConfigFileName), 0);
  }
  static bool exchange() { return renameat2(AT_FDCWD, "a", AT_FDCWD, "b", RENAME_EXCHANGE) == 0; }
  QByteArray inA() const { return dir_.readFile(QStringLiteral("a/settings.ini")); }
  QByteArray inB() const { return dir_.readFile(QStringLiteral("b/settings.ini")); }

  const QByteArray kRoomA = "; room A\n[Idioma]\nGLO_Idioma_Activo=1\n";
  const QByteArray kRoomB = "; room B\n[Idioma]\nGLO_Idioma_Activo=1\n";
  ScopedWorkingDirectory dir_;
};

TEST_F(TwoRooms, FoldersExchangedBetweenTheReadAndTheSaveEachKeepTheirFile) {
  IniFile ini(kConfigFileName);
  putLanguage(ini, 3);
  ASSERT_TRUE(exchange());
  ASSERT_EQ(ini.save(), std::nullopt);
  // The folder read is named b by now.
  EXPECT_EQ(inB(), "; room A\n[Idioma]\nGLO_Idioma_Activo=3\n");
  EXPECT_EQ(inA(), kRoomB);
}

TEST_F(TwoRooms, FoldersExchangedAgainAndAgainDuringTheSavesEachKeepTheirOwnLines) {
  std::atomic<bool> stop{false};
  std::thread exchanger([&] {
    while (!stop) exchange();
  });
  std::string refusals;
  for (int save = 0; save < 300; ++save)
    if (const std::optional<IniFailure> reason = writeAndSave(kConfigFileName, 3 + save % 2))
      refusals += "save " + std::to_string(save) + ": " + describe(*reason) + "\n";
  stop = true;
  exchanger.join();

  EXPECT_EQ(refusals, "");
  QList<QByteArray> rooms = {inA().left(8), inB().left(8)};
  std::sort(rooms.begin(), rooms.end());
  EXPECT_EQ(rooms, (QList<QByteArray>{"; room A", "; room B"}));
  EXPECT_EQ(bytesBesideTheConfiguration("a"), QList<QByteArray>{"settings.ini"});
  EXPECT_EQ(bytesBesideTheConfiguration("b"), QList<QByteArray>{"settings.ini"});
}

TEST_F(TwoRooms, AFileThatAnotherSavePutInPlaceSinceTheReadIsReadAgain) {
  // Another program saved between the read and the save: its lines stay,
  // and the key the save writes is written into them.
  IniFile ini(kConfigFileName);
  putLanguage(ini, 3);
  dir_.writeFile(QStringLiteral("a/other.ini"), "; saved by another program\n[Idioma]\nGLO_Idioma_Activo=5\n");
  ASSERT_EQ(rename("a/other.ini", "a/settings.ini"), 0);
  ASSERT_EQ(ini.save(), std::nullopt);
  EXPECT_EQ(inA(), "; saved by another program\n[Idioma]\nGLO_Idioma_Activo=3\n");
  EXPECT_EQ(ini.toBytes(), inA());
  EXPECT_EQ(inB(), kRoomB);
}

TEST_F(TwoRooms, AFileThatKeepsBeingReplacedRefusesTheSaveAsInUse) {
  // Another program puts a file of its own in place each time the save
  // looks at the name: no text read is ever the one there.
  const QByteArray other = "; saved by another program\n[Idioma]\nGLO_Idioma_Activo=5\n";
  const auto replace = [&](int) {
    dir_.writeFile(QStringLiteral("a/other.ini"), other);
    (void)rename("a/other.ini", "a/settings.ini");
    return 0;
  };
  EXPECT_EQ(runAnsweringSystemCalls({{SYS_newfstatat, 3, AT_SYMLINK_NOFOLLOW, AT_SYMLINK_NOFOLLOW}}, replace,
                                    [] {
                                      IniFile ini(kConfigFileName);
                                      putLanguage(ini, 3);
                                      return expectFailure(ini, IniFailure::system(EAGAIN));
                                    }),
            kRefusedAsExpected);
  EXPECT_EQ(inA(), other);
  EXPECT_EQ(bytesBesideTheConfiguration("a"), QList<QByteArray>{"settings.ini"});
}

TEST(IniFilePlace, AFolderThatTakesALinksPlaceDuringTheWalkIsNamedForWhatItIs) {
  // Between the look at the link and the reading of it, a folder takes its
  // place: the reason is that a folder stands there, not that the link
  // could not be read.
  ScopedWorkingDirectory dir;
  ASSERT_TRUE(placeHere(kLink, kSeed));
  const auto folderInPlace = [] {
    if (rename(kConfigFileName, "link.moved") == 0) (void)mkdir(kConfigFileName, 0700);
  };
  bool reached = false;
  EXPECT_EQ(runActingAtSystemCall({SYS_readlinkat}, 1, folderInPlace,
                                  [] {
                                    IniFile ini(kConfigFileName);
                                    putLanguage(ini, 3);
                                    return expectFailure(ini, IniFailure::of(IniFailure::Kind::FolderInPlace));
                                  },
                                  reached),
            kRefusedAsExpected);
  EXPECT_TRUE(reached);
  EXPECT_EQ(readHere(kLinked), kSeed);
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
