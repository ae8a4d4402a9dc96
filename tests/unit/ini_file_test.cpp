#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <functional>
#include <new>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "refusals.h"
#include "syscall_filter.h"
#include "config/configuration.h"
#include "config/ini_file.h"
#include "ini_failure_print.h"
#include "ini_saves.h"
#include "number_formats.h"
#include "test_support.h"

namespace {

using Kind = IniFailure::Kind;

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

QStringList filesBeside(const ScopedWorkingDirectory& dir) { return entriesBesideTheConfiguration(dir.path()); }

struct ReadCase {
  const char* name;
  QByteArray text;
  const char* section;
  const char* key;
  int32_t expected;  // the default is -1
};

TEST(IniFileRead, FindsValuesAndFallsBackToTheDefault) {
  const QByteArray longLine(512 * 1024, 'x');
  const ReadCase cases[] = {
      {"plain", "[S]\nk=5\n", "S", "k", 5},
      {"names in another case", "[pANTALLA]\nglo_pantalla_tamano_h=400\n", "Pantalla",
       "GLO_PANTALLA_Tamano_H", 400},
      {"blanks around key and value", "[S]\n  k  =   +7  \n", "S", "k", 7},
      {"windows line ends", "[S]\r\nk=8\r\n", "S", "k", 8},
      {"byte order mark", "\xEF\xBB\xBF[S]\nk=9\n", "S", "k", 9},
      {"first of a key given twice", "[S]\nk=1\nK=2\n", "S", "k", 1},
      {"key missing", "[S]\nother=1\n", "S", "k", -1},
      {"empty file", "", "S", "k", -1},
      {"empty value", "[S]\nk=\n", "S", "k", -1},
      {"not a number", "[S]\nk=five\n", "S", "k", -1},
      {"hex", "[S]\nk=0x10\n", "S", "k", -1},
      {"beyond 32 bits", "[S]\nk=2147483648\n", "S", "k", -1},
      {"header with no end bracket", "[S\nk=3\n", "S", "k", -1},
      {"one long line", longLine, "S", "k", -1},
      {"long line, then a section", longLine + "\n[S]\nk=6\n", "S", "k", 6},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedWorkingDirectory dir;
    dir.writeFile(kConfigFileName, c.text);
    const IniFile fromFile(kConfigFileName);
    const IniFile fromBytes = IniFile::fromBytes(c.text);
    for (const IniFile* ini : {&fromFile, &fromBytes}) {
      EXPECT_FALSE(ini->isUnreadable());
      EXPECT_EQ(ini->readInteger(c.section, c.key, -1), c.expected);
    }
  }
}

TEST(IniFileRead, FloatWithEitherSeparatorOrDefault) {
  const IniFile ini = IniFile::fromBytes("[S]\npoint=6.5\ncomma=6,5\nbad=6.5.1\nnan=nan\n");
  EXPECT_EQ(ini.readFloat("S", "point", -1, kPoint), 6.5);
  EXPECT_EQ(ini.readFloat("S", "comma", -1, kPoint), 6.5);
  EXPECT_EQ(ini.readFloat("S", "bad", -1, kPoint), -1);
  EXPECT_EQ(ini.readFloat("S", "missing", -1, kPoint), -1);
  EXPECT_TRUE(std::isnan(ini.readFloat("S", "nan", -1, kPoint)));
}

TEST(IniFileRead, BinaryBytesNeverCrash) {
  QByteArray noise(64 * 1024, '\0');
  QRandomGenerator generator(1234);
  for (char& byte : noise) byte = static_cast<char>(generator.bounded(1, 256));
  EXPECT_EQ(IniFile::fromBytes(noise + "\n[S]\nk=5\n").readInteger("S", "k", -1), 5);
}

TEST(IniFileRead, MissingFileReadsEmptyAndIsNotCreated) {
  ScopedWorkingDirectory dir;
  const IniFile ini(kConfigFileName);
  EXPECT_FALSE(ini.isUnreadable());
  EXPECT_EQ(ini.readInteger("S", "k", 3), 3);
  EXPECT_FALSE(QFile::exists(dir.filePath(kConfigFileName)));
}

TEST(IniFileRead, AMebibyteIsTheLargestFileRead) {
  ScopedWorkingDirectory dir;
  const QByteArray key = "[S]\nk=5\n";
  const QByteArray largest = key + QByteArray(1024 * 1024 - key.size() - 1, ';') + '\n';
  ASSERT_EQ(largest.size(), 1048576);
  dir.writeFile(kConfigFileName, largest);
  EXPECT_EQ(IniFile(kConfigFileName).readInteger("S", "k", -1), 5);
  dir.writeFile(kConfigFileName, largest + '\n');
  EXPECT_TRUE(IniFile(kConfigFileName).isUnreadable());
}

TEST(IniFileMemory, WritesReachNoFile) {
  ScopedWorkingDirectory dir;
  IniFile ini = IniFile::fromBytes("; top\n[S]\nk=1\n");
  ini.writeInteger("S", "k", 2);
  ini.writeFloat("T", "r", 6.5, kComma);
  EXPECT_EQ(ini.toBytes(), "; top\n[S]\nk=2\n\n[T]\nr=6,5\n");
  EXPECT_EQ(ini.save(), IniFailure::of(Kind::NoFile));
  EXPECT_TRUE(filesBeside(dir).isEmpty());
}

TEST(IniFileWrite, CreatesTheFileOnlyAtTheSave) {
  ScopedWorkingDirectory dir;
  IniFile ini(kConfigFileName);
  ini.writeInteger("B", "one", 1);
  ini.writeInteger("A", "two", -2);
  ini.writeFloat("B", "ratio", 6.5, kComma);
  EXPECT_EQ(ini.readInteger("b", "ONE", 0), 1);
  EXPECT_FALSE(QFile::exists(dir.filePath(kConfigFileName)));
  ASSERT_EQ(ini.save(), std::nullopt);
  EXPECT_EQ(dir.readFile(kConfigFileName), "[B]\none=1\nratio=6,5\n\n[A]\ntwo=-2\n");
  EXPECT_TRUE(filesBeside(dir).isEmpty());
  // Whoever created it, it gets the mode any new file gets: 0666 less the umask.
  const mode_t mask = umask(0);
  umask(mask);
  struct stat st {};
  ASSERT_EQ(stat(encoded(dir.filePath(kConfigFileName)).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST(IniFileWrite, KeepsEveryLineItDoesNotWrite) {
  ScopedWorkingDirectory dir;
  const QByteArray handWritten =
      "Screen replaced 2026-03-02, do not touch\r\n"
      "[Pantalla]\r\n"
      "a line without an equals sign\r\n"
      "=novalue\r\n"
      "Glo_Idioma_Activo=5\r\n"
      "[Idioma]\r\n"
      "glo_idioma_activo = 4 \r\n"
      "[Notes\r\n"
      "free text\r\n";
  dir.writeFile(kConfigFileName, handWritten);
  ASSERT_EQ(writeAndSave(kConfigFileName, 2), std::nullopt);
  QByteArray expected = handWritten;
  expected.replace("glo_idioma_activo = 4 ", "glo_idioma_activo = 2 ");
  EXPECT_EQ(dir.readFile(kConfigFileName), expected);
}

TEST(IniFileWrite, ALinkedFileIsReplacedAndTheLinkKept) {
  ScopedWorkingDirectory dir;
  dir.writeFile("settings.ini", "[Idioma]\nGLO_Idioma_Activo=1\n");
  ASSERT_TRUE(QFile::link(QStringLiteral("settings.ini"), dir.filePath(kConfigFileName)));
  ASSERT_EQ(writeAndSave(kConfigFileName, 3), std::nullopt);
  EXPECT_TRUE(QFileInfo(dir.filePath(kConfigFileName)).isSymLink());
  EXPECT_EQ(dir.readFile("settings.ini"), "[Idioma]\nGLO_Idioma_Activo=3\n");
  EXPECT_EQ(filesBeside(dir), QStringList{QStringLiteral("settings.ini")});
}

TEST(IniFileWrite, MissingFolderFailsAndKeepsTheValue) {
  ScopedWorkingDirectory dir;
  IniFile ini(QStringLiteral("absent/") + kConfigFileName);
  ini.writeInteger("S", "k", 4);
  EXPECT_EQ(ini.save(), IniFailure::system(ENOENT));
  EXPECT_EQ(ini.readInteger("S", "k", -1), 4);
}

TEST(IniFileWrite, NoSaveMakesAFileTheNextStartWouldRefuse) {
  ScopedWorkingDirectory dir;
  const QByteArray key = "[Idioma]\nGLO_Idioma_Activo=2\n";
  const QByteArray largest = key + ';' + QByteArray(1024 * 1024 - key.size() - 2, 'x') + '\n';
  ASSERT_EQ(largest.size(), 1048576);
  dir.writeFile(kConfigFileName, largest);
  // The same size again is still read: it is saved.
  ASSERT_EQ(writeAndSave(kConfigFileName, 3), std::nullopt);
  QByteArray saved = largest;
  saved.replace("GLO_Idioma_Activo=2", "GLO_Idioma_Activo=3");
  EXPECT_EQ(dir.readFile(kConfigFileName), saved);
  // One byte more, and it would not be.
  EXPECT_EQ(writeAndSave(kConfigFileName, 10), IniFailure::of(Kind::WouldBeTooLarge));
  EXPECT_EQ(dir.readFile(kConfigFileName), saved);
  EXPECT_TRUE(filesBeside(dir).isEmpty());
}

TEST(IniFileWrite, ALinkThatNamesNoFileIsNeitherReadNorFollowed) {
  ScopedWorkingDirectory dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("room")) && QDir(dir.path()).mkdir(QStringLiteral("real")));
  const QString path = QStringLiteral("room/") + kConfigFileName;
  ASSERT_TRUE(QFile::link(QStringLiteral("../real/missing.ini"), path));
  IniFile ini(path);
  EXPECT_TRUE(ini.isUnreadable());
  ini.writeInteger("Idioma", "GLO_Idioma_Activo", 3);
  EXPECT_EQ(ini.save(), IniFailure::of(Kind::DanglingLink));
  EXPECT_EQ(QFileInfo(path).symLinkTarget(), dir.filePath(QStringLiteral("real/missing.ini")));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("real/missing.ini"))));
  EXPECT_EQ(QDir(dir.filePath(QStringLiteral("room"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QString::fromLatin1(kConfigFileName)});
}

TEST(IniFileWrite, ASaveTakesAwayOnlyOurOwnStaleTemporaryFiles) {
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName, "[Idioma]\nGLO_Idioma_Activo=2\n");
  // Left by saves that were killed half way.
  const QStringList ours = {QStringLiteral(".Miravanta_Vision.INI.0"), QStringLiteral(".Miravanta_Vision.INI.9f3a2c41")};
  // Names of others, however close.
  const QStringList others = {QStringLiteral(".Miravanta_Vision.INI.tmp"), QStringLiteral(".Miravanta_Vision.INI.9F3A"),
                              QStringLiteral(".Miravanta_Vision.INI.123456789"), QStringLiteral(".Miravanta_Vision.INI."),
                              QStringLiteral("Miravanta_Vision.INI.1a2b"), QStringLiteral(".settings.ini.1a2b"),
                              QStringLiteral(".Miravanta_Vision.INI.1a2b.bak")};
  for (const QString& name : ours + others) dir.writeFile(name, "half a file");
  // Another program's save in progress holds a lock on its temporary file.
  const QString busy = QStringLiteral(".Miravanta_Vision.INI.5eed");
  dir.writeFile(busy, "being written");
  QFile held(dir.filePath(busy));
  ASSERT_TRUE(held.open(QIODevice::ReadOnly));
  ASSERT_EQ(flock(held.handle(), LOCK_EX | LOCK_NB), 0);

  ASSERT_EQ(writeAndSave(kConfigFileName, 3), std::nullopt);
  QStringList left = others;
  left.append(busy);
  left.sort();
  QStringList found = filesBeside(dir);
  found.sort();
  EXPECT_EQ(found, left);
  EXPECT_EQ(dir.readFile(kConfigFileName), "[Idioma]\nGLO_Idioma_Activo=3\n");
}

struct OddCase {
  const char* name;
  std::function<void(const QString& path)> make;
  IniFailure reason;
};

// Things that may stand where the file should: none is read, none waits, and
// none is replaced by a save.
TEST(IniFileOdd, NothingButARegularTextFileIsReadOrReplaced) {
  const OddCase cases[] = {
      {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, IniFailure::of(Kind::FolderInPlace)},
      {"a named pipe",
       [](const QString& path) { ASSERT_EQ(mkfifo(encoded(path).constData(), 0644), 0); },
       IniFailure::of(Kind::NotRegularFile)},
      {"a link to /dev/zero",
       [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); },
       IniFailure::of(Kind::NotRegularFile)},
      {"a link to /dev/urandom",
       [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/urandom"), path)); },
       IniFailure::of(Kind::NotRegularFile)},
      {"a sparse file of 3 GiB",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(3LL << 30));
       },
       IniFailure::of(Kind::TooLarge)},
      {"a NUL byte",
       [](const QString& path) {
         QFile file(path);
         const QByteArray text = QByteArray("[S]\nk=5\n") + '\0' + "[T]\nj=1\n";
         ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
       },
       IniFailure::of(Kind::NotText)},
  };
  for (const OddCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedWorkingDirectory dir;
    const QString path = dir.filePath(kConfigFileName);
    c.make(path);
    if (HasFatalFailure()) return;
    const QFileInfo before(path);
    const QString linkTarget = before.symLinkTarget();
    const qint64 size = before.size();

    IniFile ini(kConfigFileName);
    EXPECT_TRUE(ini.isUnreadable());
    EXPECT_EQ(ini.readInteger("S", "k", -1), -1);
    ini.writeInteger("S", "k", 6);
    EXPECT_EQ(ini.save(), c.reason);

    const QFileInfo after(path);
    EXPECT_EQ(after.symLinkTarget(), linkTarget);
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.isFile(), before.isFile());
    if (before.isFile() && linkTarget.isEmpty()) {
      EXPECT_EQ(after.size(), size);
    }
    EXPECT_TRUE(filesBeside(dir).isEmpty());
  }
}

TEST(IniFileFullDisk, NoSaveReportsSuccessAndTheFileStaysWhole) {
  ASSERT_EQ(kSavedFile.size(), 330);
  for (const SaveCase& save : kSaves) {
    SCOPED_TRACE(save.name);
    IniFile inMemory = IniFile::fromBytes(kSavedFile);
    save.put(inMemory);
    ASSERT_EQ(inMemory.toBytes().size(), 330);
    ScopedWorkingDirectory dir;
    dir.writeFile(kConfigFileName, kSavedFile);
    // Room for a part of the new file only, as on a nearly full disk.
    for (long room : {0L, 100L, 329L}) {
      SCOPED_TRACE(room);
      const FileSizeLimit limit(room);
      EXPECT_EQ(saveExpectingFailure(save, IniFailure::system(EFBIG)), kRefusedAsExpected);
      EXPECT_EQ(dir.readFile(kConfigFileName), kSavedFile);
      EXPECT_TRUE(filesBeside(dir).isEmpty());
    }
  }
}

// As a user whom the permission bits stop: the folder and the file are that
// user's own, so only the bits refuse.
class IniFilePermissions : public testing::Test {
 protected:
  void own(const QString& path, mode_t mode) {
    const ChildUser user = unprivilegedUser();
    ASSERT_EQ(chown(encoded(path).constData(), user.uid, user.gid), 0);
    ASSERT_EQ(chmod(encoded(path).constData(), mode), 0);
  }
  void TearDown() override { chmod(encoded(dir_.path()).constData(), 0700); }
  ScopedWorkingDirectory dir_;
};

TEST_F(IniFilePermissions, AFileThatCannotBeReadIsNeverReplaced) {
  dir_.writeFile(kConfigFileName, kSavedFile);
  own(dir_.path(), 0700);
  own(dir_.filePath(kConfigFileName), 0200);
  EXPECT_EQ(runInChild(
                [] {
                  if (!IniFile(kConfigFileName).isUnreadable()) return kOtherReason;
                  return saveExpectingFailure(kSaves[2], IniFailure::system(EACCES));
                },
                true),
            kRefusedAsExpected);
  EXPECT_EQ(dir_.readFile(kConfigFileName), kSavedFile);
}

TEST_F(IniFilePermissions, AReadOnlyFolderRefusesEverySave) {
  // With no file, and with a writable file: writing that in place could
  // tear it, so it is refused too.
  for (bool withFile : {false, true}) {
    SCOPED_TRACE(withFile ? "writable file" : "no file");
    chmod(encoded(dir_.path()).constData(), 0700);
    QFile::remove(dir_.filePath(kConfigFileName));
    if (withFile) {
      dir_.writeFile(kConfigFileName, kSavedFile);
      own(dir_.filePath(kConfigFileName), 0644);
    }
    own(dir_.path(), 0500);
    for (const SaveCase& save : kSaves) {
      SCOPED_TRACE(save.name);
      EXPECT_EQ(runInChild([&] { return saveExpectingFailure(save, IniFailure::system(EACCES)); },
                           true),
                kRefusedAsExpected);
      EXPECT_EQ(dir_.readFile(kConfigFileName), withFile ? kSavedFile : QByteArray());
      EXPECT_TRUE(filesBeside(dir_).isEmpty());
    }
  }
}

TEST_F(IniFilePermissions, AReadOnlyFileIsNeverReplaced) {
  dir_.writeFile(kConfigFileName, kSavedFile);
  own(dir_.path(), 0700);
  own(dir_.filePath(kConfigFileName), 0444);
  for (const SaveCase& save : kSaves) {
    SCOPED_TRACE(save.name);
    EXPECT_EQ(runInChild([&] { return saveExpectingFailure(save, IniFailure::of(Kind::ReadOnly)); }, true),
              kRefusedAsExpected);
    EXPECT_EQ(dir_.readFile(kConfigFileName), kSavedFile);
    EXPECT_TRUE(filesBeside(dir_).isEmpty());
  }
  struct stat st {};
  ASSERT_EQ(stat(encoded(dir_.filePath(kConfigFileName)).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
}

TEST_F(IniFilePermissions, AFolderThatCannotBeListedTakesTheSaveAndSaysSo) {
  // It can be written but not read: the folder itself cannot be opened to
  // be synced, yet the file is replaced, and the save says it saved.
  dir_.writeFile(kConfigFileName, kSavedFile);
  own(dir_.filePath(kConfigFileName), 0644);
  own(dir_.path(), 0300);
  EXPECT_EQ(runInChild(
                [] {
                  const std::optional<IniFailure> reason = writeAndSave(kConfigFileName, 3);
                  if (reason) std::fprintf(stderr, "the save failed: %s\n", describe(*reason).c_str());
                  return reason ? 1 : 0;
                },
                true),
            0);
  QByteArray saved = kSavedFile;
  saved.replace("GLO_Idioma_Activo=2", "GLO_Idioma_Activo=3");
  EXPECT_EQ(dir_.readFile(kConfigFileName), saved);
  EXPECT_TRUE(filesBeside(dir_).isEmpty());
}

TEST_F(IniFilePermissions, AnotherUsersFileIsNotTakenOver) {
  // The folder lets anyone write, the file too; a rename would still give
  // the file to whoever saves.
  ASSERT_EQ(geteuid(), 0u) << "a file of another user can only be made as root";
  dir_.writeFile(kConfigFileName, kSavedFile);
  ASSERT_EQ(chmod(encoded(dir_.path()).constData(), 0777), 0);
  ASSERT_EQ(chmod(encoded(dir_.filePath(kConfigFileName)).constData(), 0666), 0);
  EXPECT_EQ(runInChild(
                [] {
                  return saveExpectingFailure(kSaves[2], {Kind::OwnerNotKept, EPERM});
                },
                true),
            kRefusedAsExpected);
  EXPECT_EQ(dir_.readFile(kConfigFileName), kSavedFile);
  EXPECT_TRUE(filesBeside(dir_).isEmpty());
}

TEST(IniFileOwner, ASaveKeepsOwnerGroupAndMode) {
  ASSERT_EQ(geteuid(), 0u) << "a file of another user can only be made as root";
  const ChildUser nobody = unprivilegedUser();
  struct Case {
    uid_t uid;
    gid_t gid;
    mode_t mode;
  };
  const Case cases[] = {{nobody.uid, nobody.gid, 0640}, {nobody.uid, 0, 0604}, {0, nobody.gid, 0660},
                        {0, 0, 0600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uid << ":" << c.gid << " " << std::oct << c.mode);
    ScopedWorkingDirectory dir;
    dir.writeFile(kConfigFileName, kSavedFile);
    const QByteArray path = encoded(dir.filePath(kConfigFileName));
    ASSERT_EQ(chown(path.constData(), c.uid, c.gid), 0);
    ASSERT_EQ(chmod(path.constData(), c.mode), 0);
    ASSERT_EQ(writeAndSave(kConfigFileName, 3), std::nullopt);
    struct stat st {};
    ASSERT_EQ(stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, c.uid);
    EXPECT_EQ(st.st_gid, c.gid);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_TRUE(dir.readFile(kConfigFileName).contains("GLO_Idioma_Activo=3\n"));
  }
}

TEST(IniFileFolderName, SavesInAFolderWhoseNameIsNotUtf8) {
  // "Visión" in Latin-1: the name is no UTF-8, so it has no QString of its own.
  const char* folder = "Visi\xF3n";
  for (const Placement& placement : kPlacements) {
    SCOPED_TRACE(placement.name);
    ScopedWorkingDirectory dir;
    const ScopedBytesFolder room(folder);
    ASSERT_TRUE(placeHere(placement, kSavedFile));
    for (const SaveCase& save : kSaves) {
      SCOPED_TRACE(save.name);
      IniFile ini(kConfigFileName);
      EXPECT_FALSE(ini.isUnreadable());
      save.put(ini);
      ASSERT_EQ(ini.save(), std::nullopt);
      EXPECT_EQ(readHere(placement.file()), ini.toBytes());
      EXPECT_EQ(bytesBesideTheConfiguration("."), placement.beside());
    }
    struct stat st {};
    ASSERT_EQ(lstat(kConfigFileName, &st), 0);
    EXPECT_EQ(S_ISLNK(st.st_mode), placement.throughLink);
  }
}

TEST(IniFileOwner, AFileWithNoWriteBitIsNeverReplacedNotEvenByRoot) {
  // The bits are how a technician locks the calibration, and root passes
  // every check of them.
  ASSERT_EQ(geteuid(), 0u) << "the case is root's";
  const ChildUser nobody = unprivilegedUser();
  struct Case {
    uid_t uid;
    mode_t mode;
  };
  const Case cases[] = {{0, 0444}, {0, 0400}, {0, 0555}, {nobody.uid, 0444}, {nobody.uid, 0500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << std::oct << c.mode);
    ScopedWorkingDirectory dir;
    dir.writeFile(kConfigFileName, kSavedFile);
    const QByteArray path = encoded(dir.filePath(kConfigFileName));
    ASSERT_EQ(chown(path.constData(), c.uid, 0), 0);
    ASSERT_EQ(chmod(path.constData(), c.mode), 0);
    for (const SaveCase& save : kSaves) {
      SCOPED_TRACE(save.name);
      EXPECT_EQ(saveExpectingFailure(save, IniFailure::of(Kind::ReadOnly)), kRefusedAsExpected);
      EXPECT_EQ(dir.readFile(kConfigFileName), kSavedFile);
      EXPECT_TRUE(filesBeside(dir).isEmpty());
    }
    struct stat st {};
    ASSERT_EQ(stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_EQ(st.st_uid, c.uid);
  }
}

// Core files written into the working folder, as on many machines, while
// it lives: the soft limit raised as far as the hard one lets it.
class CoreDumpsOn {
 public:
  CoreDumpsOn() {
    getrlimit(RLIMIT_CORE, &previous_);
    rlimit on = previous_;
    on.rlim_cur = on.rlim_max;
    setrlimit(RLIMIT_CORE, &on);
  }
  ~CoreDumpsOn() { setrlimit(RLIMIT_CORE, &previous_); }
  CoreDumpsOn(const CoreDumpsOn&) = delete;
  CoreDumpsOn& operator=(const CoreDumpsOn&) = delete;

 private:
  rlimit previous_{};
};

// As an administrator types it; false when setfacl fails.
bool setfacl(const QStringList& arguments) { return QProcess::execute(QStringLiteral("setfacl"), arguments) == 0; }

// The folder lets `user` in and gives each new file in it an entry that
// lets `user` read and write.
bool giveFolderDefaultAclTo(const QString& folder, uid_t user) {
  const QString entry = QStringLiteral("u:%1:rw").arg(user);
  return setfacl({QStringLiteral("-m"), QStringLiteral("u:%1:rwx").arg(user), folder}) &&
         setfacl({QStringLiteral("-d"), QStringLiteral("-m"), entry, folder});
}

// Whether the unprivileged user can open the file to read it.
bool readableByTheChildUser(const QString& path) {
  const QByteArray name = encoded(path);
  return runInChild(
             [&] {
               const int fd = open(name.constData(), O_RDONLY | O_CLOEXEC);
               if (fd < 0) return errno == EACCES ? 0 : 2;
               close(fd);
               return 1;
             },
             true) == 1;
}

// The file's access ACL as the system stores it; empty when it has none.
QByteArray accessAcl(const QString& path) {
  const QByteArray name = encoded(path);
  char value[4096];
  const ssize_t size = lgetxattr(name.constData(), "system.posix_acl_access", value, sizeof value);
  return size > 0 ? QByteArray(value, size) : QByteArray();
}

TEST(IniFileOwner, TheTemporaryFileIsNeverMoreOpenThanTheFile) {
  // The save is killed at an exact point, and the temporary file it leaves
  // is looked at: made private, it has the file's access ACL, owner, group
  // and mode before the first byte of the text goes in. Core files are on:
  // the kill leaves none beside it.
  ASSERT_EQ(geteuid(), 0u) << "a file of another user can only be made as root";
  const ChildUser nobody = unprivilegedUser();
  struct Case {
    const char* name;
    SystemCall call;
    uid_t uid;   // the file's owner, and so the temporary's
    gid_t gid;
    bool folderAclForTheChildUser;  // the folder's default ACL lets the child's user read and write
    off_t size;    // of the temporary left
    mode_t mode;   // its mode
  };
  const Case cases[] = {
      // The text is 330 bytes, written at once.
      {"killed as the text is written", {SYS_write, 2, 330}, nobody.uid, nobody.gid, false, 0, 0640},
      {"killed as the mode is given", {SYS_fchmod}, nobody.uid, nobody.gid, false, 0, 0600},
      // The file is root's, and the other user may not read it.
      {"under a default ACL for another user, killed as the text is written", {SYS_write, 2, 330}, 0, 0, true, 0,
       0640},
  };
  const CoreDumpsOn cores;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedWorkingDirectory dir;
    if (c.folderAclForTheChildUser) {
      ASSERT_TRUE(giveFolderDefaultAclTo(dir.path(), nobody.uid));
    }
    dir.writeFile(kConfigFileName, kSavedFile);
    const QByteArray path = encoded(dir.filePath(kConfigFileName));
    if (c.folderAclForTheChildUser) {
      ASSERT_TRUE(setfacl({QStringLiteral("-b"), dir.filePath(kConfigFileName)}));
    }
    ASSERT_EQ(chown(path.constData(), c.uid, c.gid), 0);
    ASSERT_EQ(chmod(path.constData(), 0640), 0);
    EXPECT_EQ(runUnderSystemCallRules({{c.call}},
                                      [&] {
                                        IniFile ini(kConfigFileName);
                                        kSaves[2].put(ini);
                                        (void)ini.save();
                                        return 2;
                                      }),
              diedAtSystemCall());
    EXPECT_EQ(dir.readFile(kConfigFileName), kSavedFile);
    const QStringList left = filesBeside(dir);
    ASSERT_EQ(left.size(), 1) << left.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(left[0].startsWith(QStringLiteral(".Miravanta_Vision.INI.")));
    const QString temporary = dir.filePath(left[0]);
    struct stat st {};
    ASSERT_EQ(lstat(encoded(temporary).constData(), &st), 0);
    EXPECT_EQ(st.st_size, c.size);
    EXPECT_EQ(st.st_uid, c.uid);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    // The file has no ACL of its own, nor has its temporary.
    EXPECT_EQ(accessAcl(temporary), QByteArray());
    if (c.folderAclForTheChildUser) {
      EXPECT_FALSE(readableByTheChildUser(temporary));
    }
  }
}

TEST(IniFileOwner, TheNewFileHasTheOldOnesAccessAclNotTheFolders) {
  // The folder's default ACL lets another user read and write every new
  // file; the file keeps whom it let read: no one more, no one less.
  ASSERT_EQ(geteuid(), 0u) << "a file of another user can only be made as root";
  const ChildUser nobody = unprivilegedUser();
  struct Case {
    const char* name;
    QStringList fileAcl;  // setfacl's arguments before the file's name
    bool readable;        // by the other user, before the save as after it
  };
  const Case cases[] = {
      {"a file with no ACL of its own", {QStringLiteral("-b")}, false},
      {"a file whose own ACL lets that user read", {QStringLiteral("-m"), QStringLiteral("u:%1:r").arg(nobody.uid)},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedWorkingDirectory dir;
    ASSERT_TRUE(giveFolderDefaultAclTo(dir.path(), nobody.uid));
    const QString path = dir.filePath(kConfigFileName);
    dir.writeFile(kConfigFileName, kSavedFile);
    ASSERT_TRUE(setfacl(c.fileAcl + QStringList{path}));
    ASSERT_EQ(chmod(encoded(path).constData(), 0640), 0);
    const QByteArray aclBefore = accessAcl(path);
    ASSERT_EQ(readableByTheChildUser(path), c.readable);

    for (const SaveCase& save : kSaves) {
      SCOPED_TRACE(save.name);
      IniFile ini(kConfigFileName);
      save.put(ini);
      ASSERT_EQ(ini.save(), std::nullopt);
      EXPECT_EQ(dir.readFile(kConfigFileName), ini.toBytes());
      EXPECT_EQ(accessAcl(path), aclBefore);
      EXPECT_EQ(readableByTheChildUser(path), c.readable);
      struct stat st {};
      ASSERT_EQ(stat(encoded(path).constData(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0640u);
    }
  }
}

// A process of another user that looks into a folder when asked: it tries
// to open each temporary file of a save there, and answers how many it saw
// and how many it could open. As a member of a group, it stands for anyone
// whom the group lets in.
class FolderWatcher {
 public:
  struct Look {
    int seen = 0;
    int opened = 0;
  };

  FolderWatcher(const QByteArray& folder, uid_t user, gid_t group) {
    int ask[2], answer[2];
    if (pipe2(ask, O_CLOEXEC) != 0 || pipe2(answer, O_CLOEXEC) != 0) return;
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      close(ask[1]);
      close(answer[0]);
      if (setgroups(1, &group) != 0 || setgid(group) != 0 || setuid(user) != 0) _exit(125);
      for (char request; read(ask[0], &request, 1) == 1;) {
        const Look look = lookInto(folder.constData());
        if (write(answer[1], &look, sizeof look) != sizeof look) _exit(1);
      }
      _exit(0);
    }
    close(ask[0]);
    close(answer[1]);
    ask_ = ask[1];
    answer_ = answer[0];
  }
  ~FolderWatcher() {
    close(ask_);
    close(answer_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  FolderWatcher(const FolderWatcher&) = delete;
  FolderWatcher& operator=(const FolderWatcher&) = delete;

  // Safe in a child forked from the test, from any of its threads.
  Look look() const {
    Look look{-1, -1};
    const char request = 'l';
    if (write(ask_, &request, 1) == 1 && read(answer_, &look, sizeof look) != sizeof look) look = {-1, -1};
    return look;
  }

 private:
  static Look lookInto(const char* folder) {
    Look look;
    DIR* dir = opendir(folder);
    if (!dir) return {-1, -1};
    while (const dirent* entry = readdir(dir)) {
      if (!QByteArray(entry->d_name).startsWith(".Miravanta_Vision.INI.")) continue;
      ++look.seen;
      const int fd = openat(dirfd(dir), entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
      if (fd >= 0) {
        ++look.opened;
        close(fd);
      }
    }
    closedir(dir);
    return look;
  }

  pid_t pid_ = -1;
  int ask_ = -1;
  int answer_ = -1;
};

TEST(IniFileOwner, InAFolderThatGivesNewFilesItsGroupTheTemporaryOpensToNoOneTheFileShutsOut) {
  // The folder gives each new file its own group, whose members may not
  // read the file: it is another user's, 0640, with an ACL, and its group
  // is that user's. The save is held at each step that gives the temporary
  // file the file's access, and a member of the folder's group tries to
  // open the temporary there, whether root saves or the file's owner.
  ASSERT_EQ(geteuid(), 0u) << "files of other users can only be made as root";
  constexpr uid_t kOwner = 41001;
  constexpr gid_t kOwnersGroup = 41001;
  constexpr gid_t kFolderGroup = 41002;
  constexpr uid_t kMember = 41003;
  constexpr uid_t kReader = 41004;  // the one whom the file's ACL lets read
  ScopedWorkingDirectory dir;
  ASSERT_EQ(chmod(encoded(dir.path()).constData(), 0711), 0);
  const QString room = dir.filePath(QStringLiteral("room"));
  ASSERT_TRUE(QDir().mkdir(room));
  ASSERT_EQ(chown(encoded(room).constData(), kOwner, kFolderGroup), 0);
  ASSERT_EQ(chmod(encoded(room).constData(), 02770), 0);
  const QString path = room + QLatin1String("/") + QLatin1String(kConfigFileName);

  struct Step {
    const char* name;
    long call;
  };
  const Step steps[] = {
      {"before the owner is given", SYS_fchown},
      {"before the ACL is given", SYS_fsetxattr},
      {"before the mode is given", SYS_fchmod},
      {"before the text is written", SYS_write},
  };
  for (const bool byTheOwner : {false, true}) {
    SCOPED_TRACE(byTheOwner ? "saved by the file's owner" : "saved by root");
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      dir.writeFile(QStringLiteral("room/") + kConfigFileName, kSavedFile);
      ASSERT_EQ(chown(encoded(path).constData(), kOwner, kOwnersGroup), 0);
      ASSERT_TRUE(setfacl({QStringLiteral("-m"), QStringLiteral("u:%1:r").arg(kReader), path}));
      ASSERT_EQ(chmod(encoded(path).constData(), 0640), 0);
      ASSERT_FALSE(accessAcl(path).isEmpty());

      const FolderWatcher watcher(encoded(room), kMember, kFolderGroup);
      // Seen by the test after the saving child ends.
      void* shared = mmap(nullptr, sizeof(FolderWatcher::Look), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
      ASSERT_NE(shared, MAP_FAILED);
      auto* look = new (shared) FolderWatcher::Look{-1, -1};
      bool reached = false;
      const int code = runActingAtSystemCall(
          {step.call}, 1, [&] { *look = watcher.look(); },
          [&] {
            if (byTheOwner && (setgroups(1, &kOwnersGroup) != 0 || setgid(kOwnersGroup) != 0 || setuid(kOwner) != 0))
              return 125;
            IniFile ini(encoded(path).constData());
            kSaves[2].put(ini);
            return savedAsExitCode(ini);
          },
          reached);
      EXPECT_EQ(code, 0);
      EXPECT_TRUE(reached);
      EXPECT_EQ(look->seen, 1);
      EXPECT_EQ(look->opened, 0);
      munmap(shared, sizeof(FolderWatcher::Look));

      struct stat st {};
      ASSERT_EQ(stat(encoded(path).constData(), &st), 0);
      EXPECT_EQ(st.st_uid, kOwner);
      EXPECT_EQ(st.st_gid, kOwnersGroup);
      EXPECT_EQ(st.st_mode & 07777, 0640u);
      EXPECT_TRUE(dir.readFile(QStringLiteral("room/") + kConfigFileName).contains("GLO_Idioma_Activo=3\n"));
    }
  }
}

TEST(IniFileOwner, ATemporaryFileThatAnotherUsersKilledSaveLeftStaysUntilThatUserSaves) {
  // Root's save of the other user's file is killed before the temporary
  // file gets the file's owner: root's, private and empty, the other user
  // cannot open it, so nothing tells it from one root's save is writing.
  ASSERT_EQ(geteuid(), 0u) << "a file of another user can only be made as root";
  const ChildUser nobody = unprivilegedUser();
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName, kSavedFile);
  const QByteArray path = encoded(dir.filePath(kConfigFileName));
  ASSERT_EQ(chown(encoded(dir.path()).constData(), nobody.uid, nobody.gid), 0);
  ASSERT_EQ(chown(path.constData(), nobody.uid, nobody.gid), 0);
  ASSERT_EQ(chmod(path.constData(), 0644), 0);
  ASSERT_EQ(runUnderSystemCallRules({{{SYS_fchown}}},
                                    [] {
                                      (void)writeAndSave(kConfigFileName, 3);
                                      return 2;
                                    }),
            diedAtSystemCall());
  const QStringList left = filesBeside(dir);
  ASSERT_EQ(left.size(), 1);
  struct stat st {};
  ASSERT_EQ(lstat(encoded(dir.filePath(left[0])).constData(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(st.st_size, 0);

  // The other user's save goes through and leaves it.
  EXPECT_EQ(runInChild([] { return writeAndSave(kConfigFileName, 4) ? 1 : 0; }, true), 0);
  EXPECT_TRUE(dir.readFile(kConfigFileName).contains("GLO_Idioma_Activo=4\n"));
  EXPECT_EQ(filesBeside(dir), left);
  // Root's next save takes it away.
  ASSERT_EQ(writeAndSave(kConfigFileName, 5), std::nullopt);
  EXPECT_TRUE(filesBeside(dir).isEmpty());
}

TEST(IniFileWrite, TheCleanUpLooksAtWhatBearsATemporarysNameAndOpensOnlyAFile) {
  // Opening a pipe or a device has effects of its own: a pipe's writer
  // waiting for a reader goes on. Each open in the folder is seen.
  ASSERT_EQ(geteuid(), 0u) << "a device node can only be made as root";
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName, "[Idioma]\nGLO_Idioma_Activo=2\n");
  const QString stale = QStringLiteral(".Miravanta_Vision.INI.5a1e");
  dir.writeFile(stale, "half a file");
  const QByteArray pipe = ".Miravanta_Vision.INI.f1f0";
  const QByteArray device = ".Miravanta_Vision.INI.dec0";
  const QByteArray link = ".Miravanta_Vision.INI.1111";
  ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
  ASSERT_EQ(mknod(device.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
  ASSERT_EQ(symlink(pipe.constData(), link.constData()), 0);

  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, encoded(dir.path()).constData(), IN_OPEN), 0);
  ASSERT_EQ(writeAndSave(kConfigFileName, 3), std::nullopt);
  QList<QByteArray> opened;
  alignas(inotify_event) char events[16384];
  for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;)
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len > 0) opened.append(QByteArray(event->name));
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  close(watch);

  EXPECT_FALSE(opened.contains(pipe));
  EXPECT_FALSE(opened.contains(device));
  // The watch saw the save's own opens, and the stale file's.
  EXPECT_TRUE(opened.contains(encoded(stale)));
  QStringList left = filesBeside(dir);
  left.sort();
  EXPECT_EQ(left, (QStringList{QString::fromLatin1(link), QString::fromLatin1(device), QString::fromLatin1(pipe)}));
  EXPECT_EQ(dir.readFile(kConfigFileName), "[Idioma]\nGLO_Idioma_Activo=3\n");
}

}  // namespace
