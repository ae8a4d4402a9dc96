// The three saves of the configuration page when the file refuses them: a
// full disk, or something other than a file in its place. No save reports
// success, the file stays as it was, the popup says why and stays long
// enough to be read, and the window goes on with what it had.
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include <functional>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include "config/configuration_page.h"
#include "config/screen_group.h"
#include "configuration_fixture.h"
#include "languages/language_choice.h"
#include "refusals.h"

namespace {

const QByteArray kSavedFile =
    "; room 2\r\n"
    "[Pantalla]\r\n"
    "GLO_PANTALLA_Resolucion_H=1600\r\n"
    "GLO_PANTALLA_Resolucion_V=900\r\n"
    "GLO_PANTALLA_Tamano_H=250\r\n"
    "GLO_PANTALLA_Tamano_V=140\r\n"
    "GLO_PANTALLA_Pixel_milimetro=6.40000009536743\r\n"
    "GLO_Distancia_Exploracion=3000\r\n"
    "[Configuracion]\r\n"
    "GLO_Primera_Vez=1\r\n"
    "[Optotipos]\r\n"
    "GLO_OPT_Optotipo_Defecto=6\r\n"
    "[Idioma]\r\n"
    "GLO_Idioma_Activo=1\r\n";

struct Save {
  const char* name;
  // What comes before the save; the calculation changes the calibration itself.
  std::function<void(TFRM_MiravantaVision&)> prepare;
  const char* press;
  const char* savedLabel;
  const char* failure;
  int languageAfter;  // the language save makes its language active, saved or not
};

const Save kSaves[] = {
    {"screen save",
     [](TFRM_MiravantaVision& window) { window.handlers().run("CNFG_Pantalla_Toma_ResolucionExecute"); },
     "BTN_Configuracion_Pantalla_GrabaClick",
     "LBL_Pantalla_Guardado",
     "No se han podido guardar los datos de la pantalla en Miravanta_Vision.INI; no ha cambiado nada", 1},
    {"optotype save", [](TFRM_MiravantaVision&) {}, "BTN_Configuracion_Optotipos_GrabaClick",
     "LBL_Optotipo_Guardado",
     "No se ha podido guardar el optotipo por defecto en Miravanta_Vision.INI; no ha cambiado nada", 1},
    {"language save",
     [](TFRM_MiravantaVision& window) {
       window.languageChoice().LST_Configuracion_Idioma->item(2)->setSelected(true);
     },
     "BTN_Configuracion_IdiomaClick", "LBL_Idioma_Guardado", "El idioma está activo, pero no se ha podido guardar en Miravanta_Vision.INI", 3},
};

// Given to the user the children run as, with `mode`.
void ownAsChild(const QString& path, mode_t mode) {
  const ChildUser user = unprivilegedUser();
  const QByteArray name = QFile::encodeName(path);
  ASSERT_EQ(lchown(name.constData(), user.uid, user.gid), 0);
  ASSERT_EQ(chmod(name.constData(), mode), 0);
}

class SaveRefused : public ConfigurationFixture {
 protected:
  void prepare(const Save& save) { save.prepare(*window); }
  void press(const Save& save) { window->handlers().run(save.press); }
  QString savedText(const Save& save) const {
    return window->findChild<QLabel*>(QString::fromLatin1(save.savedLabel))->text();
  }
  QStringList filesBeside() const { return entriesBesideTheConfiguration(dir.path()); }
};

TEST_F(SaveRefused, AFullDiskIsNeverReportedAsSaved) {
  for (const Save& save : kSaves) {
    SCOPED_TRACE(save.name);
    start(kSavedFile);
    prepare(save);
    const ConfigurationValues before = window->GLO;
    const auto sizesBefore = window->OPT.OPT_Letra_Pixeles;
    {
      const FileSizeLimit noRoom(0);
      press(save);
    }
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(popupText(), QString::fromUtf8(save.failure) + QStringLiteral(" (el archivo es demasiado grande)"));
    EXPECT_TRUE(savedText(save).isEmpty());
    EXPECT_EQ(file(), kSavedFile);
    EXPECT_TRUE(filesBeside().isEmpty());
    // The calibration and the sizes stay as they were.
    EXPECT_EQ(window->GLO.GLO_Primera_Vez, before.GLO_Primera_Vez);
    EXPECT_EQ(window->GLO.GLO_Distancia_Exploracion, before.GLO_Distancia_Exploracion);
    EXPECT_EQ(window->GLO.GLO_PANTALLA_Pixel_milimetro, before.GLO_PANTALLA_Pixel_milimetro);
    EXPECT_EQ(window->OPT.OPT_Letra_Pixeles, sizesBefore);
    EXPECT_EQ(window->GLO.GLO_Idioma_Activo, save.languageAfter);

    // With room again, the same save goes through.
    window->handlers().run("Timer_NotificacionesTimer");
    press(save);
    EXPECT_FALSE(popupShown());
    EXPECT_FALSE(savedText(save).isEmpty());
    EXPECT_NE(file(), kSavedFile);
  }
}

TEST_F(SaveRefused, AFailureTakesAwayTheSavedMessageOfItsGroup) {
  // The message of a save that went through stays until the tick; the same
  // save failing right after must not leave it standing beside the popup.
  for (const Save& save : kSaves) {
    SCOPED_TRACE(save.name);
    start(kSavedFile);
    prepare(save);
    press(save);
    ASSERT_FALSE(popupShown());
    ASSERT_FALSE(savedText(save).isEmpty());
    prepare(save);
    {
      const FileSizeLimit noRoom(0);
      press(save);
    }
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(popupText(), QString::fromUtf8(save.failure) + QStringLiteral(" (el archivo es demasiado grande)"));
    EXPECT_TRUE(savedText(save).isEmpty()) << savedText(save).toStdString();
  }
}

TEST_F(SaveRefused, TheFailureStaysAFullPeriod) {
  start(kSavedFile);
  clock.advance(2950);
  {
    const FileSizeLimit noRoom(0);
    press(kSaves[1]);
  }
  clock.advance(100);
  EXPECT_TRUE(popupShown());
  clock.advance(2899);
  EXPECT_TRUE(popupShown());
  clock.advance(1);
  EXPECT_FALSE(popupShown());
}

TEST_F(SaveRefused, TheCalibrationWarningKeepsThePeriodRunning) {
  // The popup's own warnings end with the period already running, as the
  // saved-data messages do.
  start(kSavedFile);
  clock.advance(2950);
  window->configurationPage().screen.EDIT_Pantalla_Tamano_Horizontal->clear();
  window->handlers().run("CNFG_Pantalla_Toma_ResolucionExecute");
  EXPECT_TRUE(popupShown());
  clock.advance(50);
  EXPECT_FALSE(popupShown());
}

struct OddThing {
  const char* name;
  std::function<void(const QString& path)> make;
};

TEST_F(SaveRefused, SomethingElseInTheFilesPlaceStartsAtOnceAndIsKept) {
  const OddThing things[] = {
      {"a named pipe", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0); }},
      {"a link to /dev/zero", [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); }},
      {"a link to /dev/urandom",
       [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/urandom"), path)); }},
      {"a sparse file of 3 GiB",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(3LL << 30));
       }},
  };
  for (const OddThing& thing : things) {
    SCOPED_TRACE(thing.name);
    QFile::remove(dir.filePath(kConfigFileName));
    thing.make(dir.filePath(kConfigFileName));
    if (HasFatalFailure()) return;
    const QFileInfo before(dir.filePath(kConfigFileName));
    start();
    // The first-run values, as with no file.
    const ScreenGroup& screen = window->configurationPage().screen;
    EXPECT_EQ(screen.EDIT_Pantalla_Tamano_Horizontal->text(), QStringLiteral("550"));
    EXPECT_EQ(screen.EDIT_Pantalla_Resolucion_Horizontal->text(), QStringLiteral("1920"));
    EXPECT_EQ(screen.EDIT_Pantalla_Distancia_Exploracion->text(), QStringLiteral("2500"));
    for (const Save& save : kSaves) {
      SCOPED_TRACE(save.name);
      window->handlers().run("Timer_NotificacionesTimer");
      prepare(save);
      press(save);
      EXPECT_TRUE(popupShown());
      EXPECT_TRUE(popupText().startsWith(QString::fromUtf8(save.failure) + QStringLiteral(" (")));
      EXPECT_TRUE(savedText(save).isEmpty());
    }
    const QFileInfo after(dir.filePath(kConfigFileName));
    EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(filesBeside().isEmpty());
  }
}

// What stands in the file's place refuses every save, for a reason of its
// own: the save says so and the file and the window keep what they had.
// A save as a user whom the bits stop runs in a child as that user; root's
// runs in a child too, as root.
struct Refusal {
  const char* name;
  std::function<void(const ScopedWorkingDirectory& dir)> make;  // in a folder of the child's user
  const char* reason;
  bool byRoot = false;
};

TEST_F(SaveRefused, AFileThatMustNotChangeRefusesEverySaveWithItsReason) {
  // Without the language section, so that each save makes it longer.
  const QByteArray head = kSavedFile.left(kSavedFile.indexOf("[Idioma]"));
  const QByteArray kMebibyte = head + ';' + QByteArray(1024 * 1024 - head.size() - 3, 'x') + "\r\n";
  ASSERT_EQ(kMebibyte.size(), 1048576);
  const auto readOnlyFile = [](const ScopedWorkingDirectory& dir) {
    dir.writeFile(kConfigFileName, kSavedFile);
    ownAsChild(dir.filePath(kConfigFileName), 0444);
  };
  const Refusal refusals[] = {
      {"a read-only file", readOnlyFile, "el archivo es de solo lectura"},
      {"a read-only file, saved by root", readOnlyFile, "el archivo es de solo lectura", true},
      {"a link that names no file",
       [](const ScopedWorkingDirectory& dir) {
         ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
         ASSERT_TRUE(QFile::link(QStringLiteral("real/missing.ini"), dir.filePath(kConfigFileName)));
       },
       "el enlace no lleva a ningún archivo"},
      {"a file the save would take past 1 MiB",
       [&](const ScopedWorkingDirectory& dir) {
         dir.writeFile(kConfigFileName, kMebibyte);
         ownAsChild(dir.filePath(kConfigFileName), 0644);
       },
       "el archivo ocuparía más de 1 MiB"},
      {"1 MiB of blank lines, the most lines a file can hold",
       [](const ScopedWorkingDirectory& dir) {
         dir.writeFile(kConfigFileName, QByteArray(1024 * 1024, '\n'));
         ownAsChild(dir.filePath(kConfigFileName), 0644);
       },
       "el archivo ocuparía más de 1 MiB"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    if (refusal.byRoot) {
      ASSERT_EQ(geteuid(), 0u) << "the case is root's";
    }
    for (const Save& save : kSaves) {
      SCOPED_TRACE(save.name);
      window.reset();
      for (const QString& entry : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (!QFile::remove(dir.filePath(entry))) QDir(dir.filePath(entry)).removeRecursively();
      ownAsChild(dir.path(), 0700);
      refusal.make(dir);
      if (HasFatalFailure()) return;
      const QByteArray fileBefore = file();
      start();
      prepare(save);
      const QString expected = QString::fromUtf8(save.failure) + QStringLiteral(" (%1)").arg(QString::fromUtf8(refusal.reason));
      const int outcome = runInChild(
          [&] {
            const ConfigurationValues before = window->GLO;
            press(save);
            if (!popupShown() || popupText() != expected) {
              std::fprintf(stderr, "the popup says: %s\n", qPrintable(popupText()));
              return 1;
            }
            if (!savedText(save).isEmpty()) return 2;
            const bool kept = window->GLO.GLO_Primera_Vez == before.GLO_Primera_Vez &&
                              window->GLO.GLO_Distancia_Exploracion == before.GLO_Distancia_Exploracion &&
                              window->GLO.GLO_PANTALLA_Pixel_milimetro == before.GLO_PANTALLA_Pixel_milimetro &&
                              window->GLO.GLO_OPT_Optotipo_Defecto == before.GLO_OPT_Optotipo_Defecto;
            return kept ? 0 : 3;
          },
          !refusal.byRoot);
      EXPECT_EQ(outcome, 0);
      EXPECT_EQ(file(), fileBefore);
      EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("real/missing.ini"))));
      QStringList beside = filesBeside();
      beside.removeAll(QStringLiteral("real"));
      EXPECT_TRUE(beside.isEmpty()) << beside.join(QLatin1Char(' ')).toStdString();
    }
  }
}

TEST_F(SaveRefused, AReplacedFileIsReportedAsSaved) {
  // A folder that can be written but not read cannot be synced: the file
  // is replaced all the same, and the window takes what it saved.
  for (const Save& save : kSaves) {
    SCOPED_TRACE(save.name);
    ownAsChild(dir.path(), 0700);
    dir.writeFile(kConfigFileName, kSavedFile);
    ownAsChild(dir.filePath(kConfigFileName), 0644);
    ownAsChild(dir.path(), 0300);
    start();
    prepare(save);
    const int outcome = runInChild(
        [&] {
          press(save);
          if (popupShown()) {
            std::fprintf(stderr, "the popup says: %s\n", qPrintable(popupText()));
            return 1;
          }
          if (savedText(save).isEmpty()) return 2;
          // The calculation took the screen's 1920 px, the room's file had 1600.
          if (save.press == kSaves[0].press && window->GLO.GLO_PANTALLA_Resolucion_H != 1920) return 3;
          return 0;
        },
        true);
    EXPECT_EQ(outcome, 0);
    ownAsChild(dir.path(), 0700);
    EXPECT_NE(file(), kSavedFile);
    EXPECT_TRUE(filesBeside().isEmpty());
  }
}

}  // namespace
