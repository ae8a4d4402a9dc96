#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cmath>

#include <sys/stat.h>
#include <unistd.h>

#include "config/configuration.h"
#include "config/ini_file.h"
#include "number_formats.h"
#include "test_support.h"

namespace {

bool runningAsRoot() { return geteuid() == 0; }

// One write and its save, as each save button does.
bool writeAndSave(const QString& path, const char* section, const char* key, int32_t value,
                  QString* error = nullptr) {
  IniFile ini(path);
  ini.writeInteger(section, key, value);
  return ini.save(error);
}

struct ReadCase {
  const char* name;
  QByteArray text;
  const char* section;
  const char* key;
  int32_t expected;  // the default is -1
};

TEST(IniFileRead, FindsValuesAndFallsBackToTheDefault) {
  const QByteArray hugeLine(4 * 1024 * 1024, 'x');
  const ReadCase cases[] = {
      {"plain", "[S]\nk=5\n", "S", "k", 5},
      {"names in another case", "[pANTALLA]\nglo_pantalla_tamano_h=400\n", "Pantalla",
       "GLO_PANTALLA_Tamano_H", 400},
      {"blanks around key and value", "[S]\n  k  =   +7  \n", "S", "k", 7},
      {"windows line ends", "[S]\r\nk=8\r\n", "S", "k", 8},
      {"byte order mark", "\xEF\xBB\xBF[S]\nk=9\n", "S", "k", 9},
      {"first of a key given twice", "[S]\nk=1\nK=2\n", "S", "k", 1},
      {"first of a section given twice", "[S]\nk=1\n[s]\nk=2\n", "S", "k", 1},
      {"key missing", "[S]\nother=1\n", "S", "k", -1},
      {"section missing", "[T]\nk=1\n", "S", "k", -1},
      {"empty file", "", "S", "k", -1},
      {"empty value", "[S]\nk=\n", "S", "k", -1},
      {"not a number", "[S]\nk=five\n", "S", "k", -1},
      {"hex", "[S]\nk=0x10\n", "S", "k", -1},
      {"beyond 32 bits", "[S]\nk=2147483648\n", "S", "k", -1},
      {"keys before any section", "k=1\n[T]\nj=2\n", "S", "k", -1},
      {"header with no end bracket", "[S\nk=3\n", "S", "k", -1},
      {"header with no end bracket, next section", "[S\nk=3\n[T]\nk=4\n", "T", "k", 4},
      {"one huge line", hugeLine, "S", "k", -1},
      {"huge line, then a section", hugeLine + "\n[S]\nk=6\n", "S", "k", 6},
      {"comment lines", "; note\n[S]\n# k=2\nk=3\n", "S", "k", 3},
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
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName, "[S]\npoint=6.5\ncomma=6,5\nbad=6.5.1\nnan=nan\n");
  const IniFile ini(kConfigFileName);
  EXPECT_EQ(ini.readFloat("S", "point", -1, kPoint), 6.5);
  EXPECT_EQ(ini.readFloat("S", "comma", -1, kPoint), 6.5);
  EXPECT_EQ(ini.readFloat("S", "bad", -1, kPoint), -1);
  EXPECT_EQ(ini.readFloat("S", "missing", -1, kPoint), -1);
  EXPECT_TRUE(std::isnan(ini.readFloat("S", "nan", -1, kPoint)));
}

TEST(IniFileRead, BinaryFilesNeverCrash) {
  QByteArray noise(64 * 1024, '\0');
  QRandomGenerator generator(1234);
  for (char& byte : noise) byte = static_cast<char>(generator.bounded(1, 256));
  ScopedWorkingDirectory dir;

  dir.writeFile(kConfigFileName, noise + "\n[S]\nk=5\n");
  EXPECT_EQ(IniFile(kConfigFileName).readInteger("S", "k", -1), 5);

  // A NUL would cut the text short for SimpleIni and lose the rest on the
  // next save: such a file counts as unreadable.
  const QByteArray withNul = QByteArray("[S]\nk=5\n") + '\0' + "[T]\nj=1\n";
  dir.writeFile(kConfigFileName, withNul);
  IniFile ini(kConfigFileName);
  EXPECT_TRUE(ini.isUnreadable());
  EXPECT_TRUE(IniFile::fromBytes(withNul).isUnreadable());
  EXPECT_EQ(ini.readInteger("S", "k", -1), -1);
  ini.writeInteger("S", "k", 6);
  QString error;
  EXPECT_FALSE(ini.save(&error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write Miravanta_Vision.INI: "))) << error.toStdString();
  EXPECT_EQ(dir.readFile(kConfigFileName), withNul);
}

TEST(IniFileRead, MissingFileReadsEmptyAndIsNotCreated) {
  ScopedWorkingDirectory dir;
  const IniFile ini(kConfigFileName);
  EXPECT_FALSE(ini.isUnreadable());
  EXPECT_EQ(ini.readInteger("S", "k", 3), 3);
  EXPECT_FALSE(QFile::exists(dir.filePath(kConfigFileName)));
}

TEST(IniFileMemory, WritesSerialiseAndReachNoFile) {
  ScopedWorkingDirectory dir;
  IniFile ini = IniFile::fromBytes("; top\n[S]\nk=1\n; end\n");
  ini.writeInteger("S", "k", 2);
  ini.writeInteger("T", "j", -3);
  const std::optional<QByteArray> bytes = ini.toBytes();
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(nonEmptyLines(*bytes), (QList<QByteArray>{"; top", "[S]", "k=2", "[T]", "j=-3", "; end"}));
  const IniFile again = IniFile::fromBytes(*bytes);
  EXPECT_EQ(again.readInteger("s", "K", 0), 2);
  EXPECT_EQ(again.readInteger("T", "j", 0), -3);

  QString error;
  EXPECT_FALSE(ini.save(&error));
  EXPECT_EQ(error, QStringLiteral("Cannot write the settings: they belong to no file"));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(IniFileWrite, CreatesTheFileWithKeyEqualsValueLines) {
  ScopedWorkingDirectory dir;
  IniFile ini(kConfigFileName);
  ini.writeInteger("B", "one", 1);
  ini.writeInteger("A", "two", -2);
  ini.writeFloat("B", "ratio", 6.5, NumberFormat{QLatin1Char(','), QLatin1Char('.')});
  ini.writeInteger("B", "one", 11);
  // The writes change only the document; the file comes with the save.
  EXPECT_EQ(ini.readInteger("b", "ONE", 0), 11);
  EXPECT_FALSE(QFile::exists(dir.filePath(kConfigFileName)));
  QString error;
  ASSERT_TRUE(ini.save(&error)) << error.toStdString();
  EXPECT_TRUE(error.isEmpty());
  // Sections and keys in the order of their first write.
  EXPECT_EQ(nonEmptyLines(dir.readFile(kConfigFileName)),
            (QList<QByteArray>{"[B]", "one=11", "ratio=6,5", "[A]", "two=-2"}));
  // No temporary file left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kConfigFileName});
  EXPECT_EQ(IniFile(kConfigFileName).readInteger("b", "ONE", 0), 11);
}

TEST(IniFileWrite, KeepsEverythingElseOfTheFile) {
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName,
                "; written by hand\n"
                "\n"
                "[Pantalla]\n"
                "; the width\n"
                "glo_pantalla_tamano_h = 400\n"
                "Other=x y z\n"
                "dup=1\n"
                "dup=2\n"
                "[Extra]\n"
                "# keep me\n"
                "a=1\n"
                "\n"
                "; the end\n");
  IniFile ini(kConfigFileName);
  ini.writeInteger("PANTALLA", "GLO_PANTALLA_Tamano_H", 550);
  ini.writeInteger("Pantalla", "new", 7);
  ini.writeInteger("Pantalla", "dup", 3);
  ini.writeInteger("Idioma", "GLO_Idioma_Activo", 2);
  ASSERT_TRUE(ini.save());
  EXPECT_EQ(nonEmptyLines(dir.readFile(kConfigFileName)),
            (QList<QByteArray>{"; written by hand", "[Pantalla]", "; the width",
                               "glo_pantalla_tamano_h=550", "Other=x y z", "dup=3", "dup=2",
                               "new=7", "[Extra]", "# keep me", "a=1", "[Idioma]",
                               "GLO_Idioma_Activo=2", "; the end"}));
}

TEST(IniFileWrite, OpenHeaderDoesNotGrowWithEachSave) {
  for (const QByteArray& start : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
    SCOPED_TRACE(start.isEmpty() ? "plain" : "after a byte order mark");
    ScopedWorkingDirectory dir;
    dir.writeFile(kConfigFileName, start + "[Pantalla\nGLO_PANTALLA_Tamano_H=5\n");
    ASSERT_TRUE(writeAndSave(kConfigFileName, "Idioma", "GLO_Idioma_Activo", 2));
    const QByteArray once = dir.readFile(kConfigFileName);
    ASSERT_TRUE(writeAndSave(kConfigFileName, "Idioma", "GLO_Idioma_Activo", 2));
    EXPECT_EQ(dir.readFile(kConfigFileName), once);
    const IniFile ini(kConfigFileName);
    EXPECT_EQ(ini.readInteger("Pantalla", "GLO_PANTALLA_Tamano_H", -1), -1);
    EXPECT_EQ(ini.readInteger("Idioma", "GLO_Idioma_Activo", -1), 2);
    EXPECT_TRUE(once.contains("[Pantalla")) << once.toStdString();
  }
}

TEST(IniFileWrite, KeyNamedFromAByteOrderMarkSurvivesTheNextReading) {
  // Before every section, after a line that is dropped: the key would open
  // the saved text, and the mark would be read as a signature.
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName, "junk\n\xEF\xBB\xBFk=1\n");
  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save);
    ASSERT_TRUE(writeAndSave(kConfigFileName, "Idioma", "GLO_Idioma_Activo", 2));
    const IniFile ini(kConfigFileName);
    EXPECT_EQ(ini.readInteger("", "\xEF\xBB\xBFk", -1), 1);
    EXPECT_EQ(ini.readInteger("", "k", -1), -1);
  }
}

TEST(IniFileWrite, DirectoryInPlaceOfTheFile) {
  ScopedWorkingDirectory dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(kConfigFileName));
  IniFile ini(kConfigFileName);
  EXPECT_TRUE(ini.isUnreadable());
  EXPECT_EQ(ini.readInteger("S", "k", -1), -1);
  ini.writeInteger("S", "k", 4);
  QString error;
  EXPECT_FALSE(ini.save(&error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write Miravanta_Vision.INI: "))) << error.toStdString();
  EXPECT_EQ(ini.readInteger("S", "k", -1), 4);  // kept in memory
  EXPECT_TRUE(QFileInfo(dir.filePath(kConfigFileName)).isDir());
}

TEST(IniFileWrite, MissingDirectoryFailsAndKeepsTheValue) {
  ScopedWorkingDirectory dir;
  IniFile ini(QStringLiteral("absent/") + kConfigFileName);
  ini.writeInteger("S", "k", 4);
  QString error;
  EXPECT_FALSE(ini.save(&error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write Miravanta_Vision.INI: "))) << error.toStdString();
  EXPECT_GT(error.size(), qsizetype(sizeof("Cannot write Miravanta_Vision.INI: ")));
  EXPECT_EQ(ini.readInteger("S", "k", -1), 4);
}

TEST(IniFileWrite, FileWithoutReadPermission) {
  if (runningAsRoot()) GTEST_SKIP() << "permission bits do not stop root";
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName, "[S]\nk=5\n");
  ASSERT_EQ(chmod(QFile::encodeName(dir.filePath(kConfigFileName)).constData(), S_IWUSR), 0);
  IniFile ini(kConfigFileName);
  EXPECT_TRUE(ini.isUnreadable());
  EXPECT_EQ(ini.readInteger("S", "k", -1), -1);
  ini.writeInteger("T", "j", 1);
  QString error;
  EXPECT_FALSE(ini.save(&error));
  EXPECT_TRUE(error.contains(QStringLiteral("Permission denied"))) << error.toStdString();
  chmod(QFile::encodeName(dir.filePath(kConfigFileName)).constData(), S_IRUSR | S_IWUSR);
  EXPECT_EQ(dir.readFile(kConfigFileName), "[S]\nk=5\n");
}

TEST(IniFileWrite, ReadOnlyDirectory) {
  if (runningAsRoot()) GTEST_SKIP() << "permission bits do not stop root";
  ScopedWorkingDirectory dir;
  const QByteArray path = QFile::encodeName(dir.path());
  const auto readOnly = [&] { ASSERT_EQ(chmod(path.constData(), S_IRUSR | S_IXUSR), 0); };
  const auto writable = [&] { chmod(path.constData(), S_IRWXU); };

  readOnly();
  QString error;
  EXPECT_FALSE(writeAndSave(kConfigFileName, "S", "k", 1, &error));
  EXPECT_EQ(error, QStringLiteral("Cannot write Miravanta_Vision.INI: Permission denied"));
  writable();

  // The file itself is writable: it is written in place.
  dir.writeFile(kConfigFileName, "[S]\nk=5\n");
  readOnly();
  EXPECT_TRUE(writeAndSave(kConfigFileName, "S", "k", 6, &error)) << error.toStdString();
  writable();
  EXPECT_EQ(IniFile(kConfigFileName).readInteger("S", "k", -1), 6);
}

}  // namespace
