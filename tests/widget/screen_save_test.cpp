// The screen group at work: the calculation, the screen save with its
// covered and ready states, and what a bad entry or a failed write leaves.
#include <QDir>
#include <QLineEdit>

#include "config/screen_group.h"
#include "configuration_fixture.h"
#include "platform/controls.h"

namespace {

// A full saved file for a 1366 × 768 screen of 344 × 194 mm: the ratio is 1366 / 344 = 3.97093…,
// as the calculation at 344 wide gives, and the first-run flag is already 1.
const char kSaved[] =
    "[Pantalla]\nGLO_PANTALLA_Resolucion_H=1366\nGLO_PANTALLA_Resolucion_V=768\n"
    "GLO_PANTALLA_Tamano_H=344\nGLO_PANTALLA_Tamano_V=194\n"
    "GLO_PANTALLA_Pixel_milimetro=3.97093033790588\nGLO_Distancia_Exploracion=2500\n"
    "[Configuracion]\nGLO_Primera_Vez=1\n";

const char kHorizontalNeeded[] = "Se necesita el Tamaño HORIZONTAL de la pantalla expresado en milímetros";
const char kVerticalNeeded[] = "Se necesita el Tamaño VERTICAL de la pantalla expresado en milímetros";

class ScreenSave : public ConfigurationFixture {
 protected:
  // Every test here calculates against a 1366 × 768 screen, the resolution the calculation then
  // copies into the edits.
  void SetUp() override { screen = QSize(1366, 768); }
  ScreenGroup& g() const { return window->screenGroup(); }
  // The save button counts as covered while the disabling picture over it is shown; clicks then
  // land on the picture.
  bool covered() const { return !g().BTN_Configuracion_Pantalla_Disable->isHidden(); }

  // Types both sizes through the on-screen keypad and presses the calculation, as an examiner
  // would.
  void calculate(const char* sizeH, const char* sizeV) {
    typeOnKeypad(g().EDIT_Pantalla_Tamano_Horizontal, sizeH);
    typeOnKeypad(g().EDIT_Pantalla_Tamano_Vertical, sizeV);
    clickAt(g().BTN_Configuracion_Pantalla_TomaResolucion);
  }
  void save() { clickAt(g().BTN_Configuracion_Pantalla_Graba); }
};

// The calculation fills the resolution edits and the ratio, 1366 / 344 = 3.970930338 shown to nine
// decimals, and uncovers the save, yet writes no file and leaves the letter sizes alone.
TEST_F(ScreenSave, CalculationTakesTheScreenAndWritesNothing) {
  start();
  showConfigurationPage();
  const auto sizesBefore = window->OPT.OPT_Letra_Pixeles;
  calculate("344", "194");
  EXPECT_EQ(window->PAGE_Miravanta->pageIndex(), 3);
  EXPECT_EQ(g().EDIT_Pantalla_Resolucion_Horizontal->text(), QStringLiteral("1366"));
  EXPECT_EQ(g().EDIT_Pantalla_Resolucion_Vertical->text(), QStringLiteral("768"));
  EXPECT_EQ(g().LBL_Pixel_MM->text(), QStringLiteral("3.970930338"));
  EXPECT_FALSE(covered());
  EXPECT_TRUE(g().BTN_Configuracion_Pantalla_Graba->isEnabled());
  EXPECT_FALSE(popupShown());
  EXPECT_FALSE(QFile::exists(dir.filePath(kConfigFileName)));
  EXPECT_EQ(window->OPT.OPT_Letra_Pixeles, sizesBefore);
}

TEST_F(ScreenSave, AnEmptySizeIsAskedForAndNothingElseHappens) {
  start();
  showConfigurationPage();
  struct Case {
    const char* sizeH;
    const char* sizeV;
    const char* message;
  } cases[] = {{"", "", kHorizontalNeeded}, {"", "194", kHorizontalNeeded}, {"344", "", kVerticalNeeded}};
  for (const Case& c : cases) {
    g().EDIT_Pantalla_Tamano_Horizontal->setText(QString::fromLatin1(c.sizeH));
    g().EDIT_Pantalla_Tamano_Vertical->setText(QString::fromLatin1(c.sizeV));
    g().EDIT_Pantalla_Resolucion_Horizontal->setText(QStringLiteral("1000"));
    clickAt(g().BTN_Configuracion_Pantalla_TomaResolucion);
    EXPECT_TRUE(popupShown()) << c.sizeH << "/" << c.sizeV;
    EXPECT_EQ(popupText(), QString::fromUtf8(c.message));
    EXPECT_EQ(g().EDIT_Pantalla_Resolucion_Horizontal->text(), QStringLiteral("1000"));
    EXPECT_EQ(g().LBL_Pixel_MM->text(), QStringLiteral("2.483636379"));  // 1366 / 550 from the start
    EXPECT_TRUE(covered());
  }
}

TEST_F(ScreenSave, SaveUsesTheEditedResolutionsAndReplacesEveryPage) {
  start();
  showConfigurationPage();
  EXPECT_EQ(control("GRID_P003_L01")->geometry(), QRect(457, 332, 366, 73));
  calculate("250", "140");
  // The label takes the calculation's ratio, 1366 / 250 = 5.464.
  EXPECT_EQ(g().LBL_Pixel_MM->text(), QStringLiteral("5.464000225"));
  typeOnKeypad(g().EDIT_Pantalla_Resolucion_Horizontal, "1600");
  typeOnKeypad(g().EDIT_Pantalla_Resolucion_Vertical, "900");
  save();

  const QByteArray saved = file();
  // The saved ratio comes from the edited resolution, 1600 / 250 = 6.4, written as the float 6.4
  // widened to a double, while the label keeps 5.464.
  for (const char* line : {"GLO_PANTALLA_Resolucion_H=1600", "GLO_PANTALLA_Resolucion_V=900",
                           "GLO_PANTALLA_Tamano_H=250", "GLO_PANTALLA_Tamano_V=140",
                           "GLO_PANTALLA_Pixel_milimetro=6.40000009536743", "GLO_Distancia_Exploracion=2500",
                           "[Configuracion]\nGLO_Primera_Vez=1"})
    EXPECT_TRUE(saved.contains(line)) << line << "\n" << saved.toStdString();
  // The label keeps the ratio of the calculation.
  EXPECT_EQ(g().LBL_Pixel_MM->text(), QStringLiteral("5.464000225"));
  EXPECT_EQ(window->GLO.GLO_PANTALLA_Resolucion_H, 1600);
  EXPECT_EQ(window->GLO.GLO_PANTALLA_Resolucion_V, 900);
  // The window holds the saved float ratio, and the pages checked below are sized from 6.4.
  EXPECT_EQ(window->GLO.GLO_PANTALLA_Pixel_milimetro, 6.4f);
  EXPECT_EQ(window->GLO.GLO_Primera_Vez, 1);
  EXPECT_EQ(g().LBL_Pantalla_Guardado->text(), QStringLiteral("Datos Salvados correctamente"));
  EXPECT_FALSE(popupShown());
  // After a save the button is covered and disabled until something is typed or calculated again.
  EXPECT_TRUE(covered());
  EXPECT_FALSE(g().BTN_Configuracion_Pantalla_Graba->isEnabled());

  // Every page follows the new ratio at once: 100 mm of Amsler grid is 640
  // pixels, and line 3 (LogMAR 0.9) at 2500 mm has 187-px optotypes in a row
  // of 939 centred in the page control (it had 73 px at 1366 / 550 px/mm).
  EXPECT_EQ(control("IMG_Amsler_Normal_FB_01")->width(), 640);
  EXPECT_EQ(control("GRID_P003_L01")->geometry(), QRect(170, 274, 939, 187));
}

TEST_F(ScreenSave, TypingTheDistanceAfterASaveLeavesTheButtonCovered) {
  start(kSaved);
  showConfigurationPage();
  calculate("344", "194");
  save();
  const QByteArray afterSave = file();
  ASSERT_TRUE(covered());
  typeOnKeypad(g().EDIT_Pantalla_Distancia_Exploracion, "4000");
  // Typing enables the button but leaves the picture over it, so the save below cannot be reached
  // by a click.
  EXPECT_TRUE(g().BTN_Configuracion_Pantalla_Graba->isEnabled());
  EXPECT_TRUE(covered());
  // The click lands on the warning picture, not on the button under it.
  save();
  EXPECT_EQ(file(), afterSave);
  // The 4000 typed never reaches the values, which keep the file's 2500.
  EXPECT_EQ(window->GLO.GLO_Distancia_Exploracion, 2500);
}

TEST_F(ScreenSave, ABadEntryWarnsAndChangesNothing) {
  start(kSaved);
  showConfigurationPage();
  calculate("344", "194");
  // Snapshots taken once before the cases, since each case must leave the file, the values and the
  // sizes exactly as here.
  const ConfigurationValues before = window->GLO;
  const auto sizesBefore = window->OPT.OPT_Letra_Pixeles;
  const QByteArray fileBefore = file();
  const char* resolutionH =
      "La Resolución HORIZONTAL de la pantalla debe ser un número entero de píxeles, de 1 a 2147483647";
  const char* sizeV = "El Tamaño VERTICAL de la pantalla debe ser un número entero de milímetros, de 1 a 2147483647";
  const char* distance = "La Distancia de exploración debe ser un número entero de milímetros, de 1 a 2147483647";
  // Each case breaks one field: letters, a comma, a sign, an exponent, empty, zero, and
  // 2147483648, one past the largest int; the other fields keep valid values.
  struct Case {
    QLineEdit* edit;
    const char* text;
    const char* warning;
  } cases[] = {
      {g().EDIT_Pantalla_Distancia_Exploracion, "abc", distance},
      {g().EDIT_Pantalla_Distancia_Exploracion, "2,5", distance},
      {g().EDIT_Pantalla_Distancia_Exploracion, "-3", distance},
      {g().EDIT_Pantalla_Distancia_Exploracion, "1e9", distance},
      {g().EDIT_Pantalla_Distancia_Exploracion, "", distance},
      {g().EDIT_Pantalla_Distancia_Exploracion, "0", distance},
      {g().EDIT_Pantalla_Resolucion_Horizontal, "", resolutionH},
      {g().EDIT_Pantalla_Resolucion_Horizontal, "0", resolutionH},
      {g().EDIT_Pantalla_Tamano_Vertical, "2147483648", sizeV},
  };
  for (const Case& c : cases) {
    const QString kept = c.edit->text();
    c.edit->setText(QString::fromLatin1(c.text));
    window->handlers().run("BTN_Configuracion_Pantalla_GrabaClick");
    const std::string what = c.edit->objectName().toStdString() + " = \"" + c.text + "\"";
    EXPECT_TRUE(popupShown()) << what;
    EXPECT_EQ(popupText(), QString::fromUtf8(c.warning)) << what;
    EXPECT_EQ(file(), fileBefore) << what;
    EXPECT_EQ(window->GLO.GLO_Distancia_Exploracion, before.GLO_Distancia_Exploracion) << what;
    EXPECT_EQ(window->GLO.GLO_PANTALLA_Resolucion_H, before.GLO_PANTALLA_Resolucion_H) << what;
    EXPECT_EQ(window->GLO.GLO_PANTALLA_Tamano_V, before.GLO_PANTALLA_Tamano_V) << what;
    EXPECT_EQ(window->GLO.GLO_PANTALLA_Pixel_milimetro, before.GLO_PANTALLA_Pixel_milimetro) << what;
    EXPECT_EQ(window->OPT.OPT_Letra_Pixeles, sizesBefore) << what;
    EXPECT_TRUE(g().LBL_Pantalla_Guardado->text().isEmpty()) << what;
    // Still ready: the examiner mends the field and saves.
    EXPECT_FALSE(covered()) << what;
    // Puts the good value back so the next case fails only on its own field.
    c.edit->setText(kept);
  }
}

// A zero horizontal size stops before anything changes: the edit keeps the 1366 the start filled
// in, the stored size the start's 550 mm, and the ratio 1366 / 550.
TEST_F(ScreenSave, BadSizesStopTheCalculation) {
  start();
  showConfigurationPage();
  g().EDIT_Pantalla_Tamano_Horizontal->setText(QStringLiteral("0"));
  g().EDIT_Pantalla_Tamano_Vertical->setText(QStringLiteral("194"));
  clickAt(g().BTN_Configuracion_Pantalla_TomaResolucion);
  EXPECT_EQ(popupText(), QStringLiteral("El Tamaño HORIZONTAL de la pantalla debe ser un número entero de "
                                        "milímetros, de 1 a 2147483647"));
  EXPECT_EQ(g().EDIT_Pantalla_Resolucion_Horizontal->text(), QStringLiteral("1366"));
  EXPECT_EQ(window->GLO.GLO_PANTALLA_Tamano_H, 550);
  EXPECT_EQ(g().LBL_Pixel_MM->text(), QStringLiteral("2.483636379"));
  EXPECT_TRUE(covered());
}

TEST_F(ScreenSave, AFailedWriteIsNotReportedAsSaved) {
  // A directory where the file should be: it can be neither read nor replaced.
  ASSERT_TRUE(QDir(dir.path()).mkdir(kConfigFileName));
  start();
  showConfigurationPage();
  calculate("250", "140");
  // The values after the calculation, which a failed save must leave as they are.
  const ConfigurationValues before = window->GLO;
  const auto sizesBefore = window->OPT.OPT_Letra_Pixeles;
  const int amslerBefore = control("IMG_Amsler_Normal_FB_01")->width();
  save();
  EXPECT_TRUE(popupShown());
  EXPECT_EQ(popupText(), QStringLiteral("No se han podido guardar los datos de la pantalla en "
                                        "Miravanta_Vision.INI; no ha cambiado nada (en su lugar hay una carpeta)"));
  EXPECT_TRUE(g().LBL_Pantalla_Guardado->text().isEmpty());
  EXPECT_EQ(window->GLO.GLO_Primera_Vez, before.GLO_Primera_Vez);
  EXPECT_EQ(window->GLO.GLO_PANTALLA_Pixel_milimetro, before.GLO_PANTALLA_Pixel_milimetro);
  EXPECT_EQ(window->OPT.OPT_Letra_Pixeles, sizesBefore);
  EXPECT_EQ(control("IMG_Amsler_Normal_FB_01")->width(), amslerBefore);
  // Unlike a successful save, the failure leaves the button uncovered so the examiner can save
  // again.
  EXPECT_FALSE(covered());
  EXPECT_TRUE(QFileInfo(dir.filePath(kConfigFileName)).isDir());
}

// The save rewrites the [Pantalla] section in place, keeps the other sections and the lone CR,
// adds [Configuracion], and removes the leftover .1a2b file but not the .tmp one.
TEST_F(ScreenSave, EveryLineStaysALineAndNoStaleFileStays) {
  // A lone CR ends the first line; a new line ending so would join the
  // blank line's LF after it.
  start("; Mac\r[Pantalla]\n\n[Idioma]\nGLO_Idioma_Activo=2\n");
  // A save killed half way left its temporary file; another name is not ours.
  dir.writeFile(QStringLiteral(".Miravanta_Vision.INI.1a2b"), "half a file");
  // This one must survive the save, as the last check shows; only .1a2b is removed.
  dir.writeFile(QStringLiteral(".Miravanta_Vision.INI.tmp"), "someone else's");
  showConfigurationPage();
  calculate("344", "194");
  save();
  EXPECT_EQ(g().LBL_Pantalla_Guardado->text(), QStringLiteral("Datos Salvados correctamente"));
  // The Pantalla lines go right under the header, before the blank line that was there;
  // [Configuracion] is added after [Idioma] behind a blank line of its own.
  EXPECT_EQ(file(),
            "; Mac\r"
            "[Pantalla]\n"
            "GLO_PANTALLA_Resolucion_H=1366\n"
            "GLO_PANTALLA_Resolucion_V=768\n"
            "GLO_PANTALLA_Tamano_H=344\n"
            "GLO_PANTALLA_Tamano_V=194\n"
            "GLO_PANTALLA_Pixel_milimetro=3.97093033790588\n"
            "GLO_Distancia_Exploracion=2500\n"
            "\n"
            "[Idioma]\n"
            "GLO_Idioma_Activo=2\n"
            "\n"
            "[Configuracion]\n"
            "GLO_Primera_Vez=1\n");
  EXPECT_EQ(entriesBesideTheConfiguration(dir.path()), QStringList{QStringLiteral(".Miravanta_Vision.INI.tmp")});
}

}  // namespace
