/*
 * These tests cover the configuration file's round trip through an IniFile. readConfiguration
 * fills a ConfigurationValues under a NumberFormat, and applyFirstRunDefaults then decides from
 * GLO_Primera_Vez whether the saved values count or screen-based defaults replace them.
 * putScreenData, putLanguage and putOptotypeDefault write values back, and IniFile::save commits
 * them. Each case works in its own ScopedWorkingDirectory and writes the file there before
 * reading. Every start reads first and applies defaults second, and saved files are compared byte
 * for byte, including section order, blank lines and mixed line ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <functional>
#include <limits>

#include "alternating_configurations.h"
#include "config/configuration.h"
#include "test_support.h"
#include "text_lines.h"

namespace {

// Start-up steps 3 and 4 on a 1920 x 1080 screen.
ConfigurationValues startWith(const NumberFormat& format = kPoint) {
  // The values start default-constructed. With no file present, every screen number comes from
  // applyFirstRunDefaults and not from the read.
  ConfigurationValues values;
  readConfiguration(IniFile(kConfigFileName), format, values);
  // With no file, the defaults give a 550 × 320 mm screen, distance 2500 and ratio 1920 / 550 ≈
  // 3.4909091 pixels per millimetre.
  applyFirstRunDefaults(values, 1920, 1080);
  return values;
}

TEST(ConfigurationStart, FirstStartWithoutFileUsesTheScreen) {
  ScopedWorkingDirectory dir;
  // Both formats must give the same numbers; only the text from pixelRatioText changes its
  // separator.
  for (const NumberFormat& format : {kPoint, kComma}) {
    const ConfigurationValues v = startWith(format);
    EXPECT_EQ(v.GLO_PANTALLA_Resolucion_H, 1920);
    EXPECT_EQ(v.GLO_PANTALLA_Resolucion_V, 1080);
    EXPECT_EQ(v.GLO_PANTALLA_Tamano_H, 550);
    EXPECT_EQ(v.GLO_PANTALLA_Tamano_V, 320);
    EXPECT_EQ(v.GLO_Distancia_Exploracion, 2500);
    EXPECT_EQ(v.GLO_PANTALLA_Pixel_milimetro, 3.4909091f);
    EXPECT_EQ(v.GLO_OPT_Optotipo_Defecto, 1);
    EXPECT_EQ(v.GLO_Optotipo_Actual, 1);
    EXPECT_EQ(v.GLO_Idioma_Activo, 1);
  }
  EXPECT_EQ(pixelRatioText(startWith().GLO_PANTALLA_Pixel_milimetro, kPoint), QStringLiteral("3.4909091"));
  EXPECT_EQ(pixelRatioText(startWith().GLO_PANTALLA_Pixel_milimetro, kComma), QStringLiteral("3,4909091"));
  // Starting only reads, so no file exists until a put function and save run.
  EXPECT_FALSE(QFile::exists(dir.filePath(kConfigFileName)));
}

// The first saved screen section holds 1600 × 900 pixels, 250 × 140 mm, ratio 6.4 and distance
// 3000, as the reading test shows.
const char* const kSavedScreen = kSavedScreenSections[0];

// Only a flag reading 1, "+1" included, lets the saved family, language and screen width count,
// and applyFirstRunDefaults then returns false. A flag of 2, a flag that is not a number, or no
// flag returns true and resets family and language to 1 and width to 550. Section and key names
// match in any letter case, and the family is copied into GLO_Optotipo_Actual.
TEST(ConfigurationStart, SavedFlagDecidesWhatCounts) {
  const struct {
    const char* name;
    QByteArray text;
    bool firstRun;
    int32_t family, language, width;
  } cases[] = {
      {"screen saved, no family or language", QByteArray(kSavedScreen) + "[Configuracion]\nGLO_Primera_Vez=1\n",
       false, 1, 1, 250},
      {"everything saved",
       QByteArray(kSavedScreen) +
           "[Configuracion]\nGLO_Primera_Vez=1\n[Optotipos]\nGLO_OPT_Optotipo_Defecto=4\n"
           "[Idioma]\nGLO_Idioma_Activo=3\n",
       false, 4, 3, 250},
      {"family and language without the flag",
       "[Optotipos]\nGLO_OPT_Optotipo_Defecto=4\n[Idioma]\nGLO_Idioma_Activo=3\n", true, 1, 1, 550},
      {"flag 2 counts as never saved",
       QByteArray(kSavedScreen) + "[Configuracion]\nGLO_Primera_Vez=2\n[Idioma]\nGLO_Idioma_Activo=3\n",
       true, 1, 1, 550},
      {"flag that is not a number", QByteArray(kSavedScreen) + "[Configuracion]\nGLO_Primera_Vez=yes\n",
       true, 1, 1, 550},
      {"names in another case",
       "[PANTALLA]\nglo_pantalla_tamano_h=250\n[configuracion]\nglo_primera_vez=+1\n"
       "[OPTOTIPOS]\nGLO_OPT_OPTOTIPO_DEFECTO=7\n[idioma]\nglo_idioma_activo=9\n",
       false, 7, 9, 250},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedWorkingDirectory dir;
    dir.writeFile(kConfigFileName, c.text);
    ConfigurationValues v;
    readConfiguration(IniFile(kConfigFileName), kPoint, v);
    EXPECT_EQ(applyFirstRunDefaults(v, 1920, 1080), c.firstRun);
    EXPECT_EQ(v.GLO_OPT_Optotipo_Defecto, c.family);
    EXPECT_EQ(v.GLO_Optotipo_Actual, c.family);
    EXPECT_EQ(v.GLO_Idioma_Activo, c.language);
    EXPECT_EQ(v.GLO_PANTALLA_Tamano_H, c.width);
  }
}

TEST(ConfigurationRead, EveryKeyAndItsDefault) {
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName, QByteArray(kSavedScreen) + "[Configuracion]\nGLO_Primera_Vez=1\n");
  ConfigurationValues v;
  v.GLO_Optotipo_Actual = 9;  // a value from before plays no role
  readConfiguration(IniFile(kConfigFileName), kPoint, v);
  EXPECT_EQ(v.GLO_PANTALLA_Resolucion_H, 1600);
  EXPECT_EQ(v.GLO_PANTALLA_Resolucion_V, 900);
  EXPECT_EQ(v.GLO_PANTALLA_Tamano_H, 250);
  EXPECT_EQ(v.GLO_PANTALLA_Tamano_V, 140);
  EXPECT_EQ(v.GLO_PANTALLA_Pixel_milimetro, 6.4f);
  EXPECT_EQ(v.GLO_Distancia_Exploracion, 3000);
  EXPECT_EQ(v.GLO_Primera_Vez, 1);
  EXPECT_EQ(v.GLO_OPT_Optotipo_Defecto, 1);
  EXPECT_EQ(v.GLO_Optotipo_Actual, 1);
  EXPECT_EQ(v.GLO_Idioma_Activo, 1);

  // The same values are read again. An empty file gives 0 for the screen numbers and the flag, so
  // the reading keeps nothing from the previous read, and screen defaults come only from
  // applyFirstRunDefaults.
  dir.writeFile(kConfigFileName, "");
  readConfiguration(IniFile(kConfigFileName), kPoint, v);
  EXPECT_EQ(v.GLO_PANTALLA_Resolucion_H, 0);
  EXPECT_EQ(v.GLO_PANTALLA_Tamano_V, 0);
  EXPECT_EQ(v.GLO_PANTALLA_Pixel_milimetro, 0.0f);
  EXPECT_EQ(v.GLO_Distancia_Exploracion, 0);
  EXPECT_EQ(v.GLO_Primera_Vez, 0);
}

// Either separator is read under either format, and surrounding spaces are ignored. 1e40 overflows
// float to infinity. A second separator or grouping, as in "6.4.0" or "1.234,5", and any
// non-number read 0.
TEST(ConfigurationRead, RatioTexts) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* text;
    float expected;  // NaN where a NaN is read
  } cases[] = {
      {"6.40000009536743", 6.4f}, {"6,40000009536743", 6.4f}, {" 3,5 ", 3.5f},
      {"-3", -3.0f},              {"1e40", inf},              {"inf", inf},
      {"-inf", -inf},             {"nan", NAN},               {"6.4.0", 0.0f},
      {"1.234,5", 0.0f},          {"abc", 0.0f},              {"", 0.0f},
  };
  for (const auto& c : cases) {
    for (const NumberFormat& format : {kPoint, kComma}) {
      // The trace is set inside the inner loop, so a failure names the text; which format was used
      // is not shown.
      SCOPED_TRACE(c.text);
      ScopedWorkingDirectory dir;
      dir.writeFile(kConfigFileName, QByteArray("[Pantalla]\nGLO_PANTALLA_Pixel_milimetro=") + c.text + "\n");
      ConfigurationValues v;
      readConfiguration(IniFile(kConfigFileName), format, v);
      if (std::isnan(c.expected))
        EXPECT_TRUE(std::isnan(v.GLO_PANTALLA_Pixel_milimetro));
      else
        EXPECT_EQ(v.GLO_PANTALLA_Pixel_milimetro, c.expected);
    }
  }
}

// For screen integers, 2147483648, one past the int32 maximum, reads 0, and so do hex, "$10",
// exponent and decimal forms. Family and language fall back to 1 instead, for "4 2" and for an
// empty value alike.
TEST(ConfigurationRead, BadIntegersReadAsDefaults) {
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName,
                "[Pantalla]\nGLO_PANTALLA_Resolucion_H=2147483648\nGLO_PANTALLA_Resolucion_V=0x10\n"
                "GLO_PANTALLA_Tamano_H=$10\nGLO_PANTALLA_Tamano_V=1e3\nGLO_Distancia_Exploracion=2.5\n"
                "[Optotipos]\nGLO_OPT_Optotipo_Defecto=4 2\n[Idioma]\nGLO_Idioma_Activo=\n");
  ConfigurationValues v;
  readConfiguration(IniFile(kConfigFileName), kPoint, v);
  EXPECT_EQ(v.GLO_PANTALLA_Resolucion_H, 0);
  EXPECT_EQ(v.GLO_PANTALLA_Resolucion_V, 0);
  EXPECT_EQ(v.GLO_PANTALLA_Tamano_H, 0);
  EXPECT_EQ(v.GLO_PANTALLA_Tamano_V, 0);
  EXPECT_EQ(v.GLO_Distancia_Exploracion, 0);
  EXPECT_EQ(v.GLO_OPT_Optotipo_Defecto, 1);
  EXPECT_EQ(v.GLO_Idioma_Activo, 1);
}

// 1600 / 250 stored as float is written as 6.40000009536743, using the format's own separator. The
// seven keys are the six Pantalla keys plus the flag. Height 1080, 320 mm and distance 2500 come
// from startWith.
TEST(ConfigurationWrite, ScreenSaveWritesSevenKeysAndReloads) {
  for (const NumberFormat& format : {kPoint, kComma}) {
    const QString sep = format.decimalSeparator;
    SCOPED_TRACE(sep.toStdString());
    ScopedWorkingDirectory dir;
    ConfigurationValues v = startWith(format);
    v.GLO_PANTALLA_Resolucion_H = 1600;
    v.GLO_PANTALLA_Tamano_H = 250;
    v.GLO_PANTALLA_Pixel_milimetro = static_cast<float>(1600.0 / 250.0);
    {
      IniFile ini(kConfigFileName);
      putScreenData(ini, v, format);
      // An empty optional from save is the success case. ASSERT stops before a file that was never
      // written is compared.
      ASSERT_EQ(ini.save(), std::nullopt);
    }
    EXPECT_EQ(dir.readFile(kConfigFileName),
              "[Pantalla]\n"
              "GLO_PANTALLA_Resolucion_H=1600\n"
              "GLO_PANTALLA_Resolucion_V=1080\n"
              "GLO_PANTALLA_Tamano_H=250\n"
              "GLO_PANTALLA_Tamano_V=320\n"
              "GLO_PANTALLA_Pixel_milimetro=6" + sep.toUtf8() + "40000009536743\n"
              "GLO_Distancia_Exploracion=2500\n"
              "\n"
              "[Configuracion]\n"
              "GLO_Primera_Vez=1\n");

    // The next start, under either separator (the mended reading).
    for (const NumberFormat& next : {kPoint, kComma}) {
      const ConfigurationValues reloaded = startWith(next);
      EXPECT_EQ(reloaded.GLO_PANTALLA_Pixel_milimetro, 6.4f);
      EXPECT_EQ(reloaded.GLO_PANTALLA_Tamano_H, 250);
      // Whatever separator was written, the next start reads 6.4f under either format. The text
      // then follows the reading format's separator, not the file's.
      EXPECT_EQ(pixelRatioText(reloaded.GLO_PANTALLA_Pixel_milimetro, next),
                QString(QStringLiteral("6") + next.decimalSeparator + QStringLiteral("400000095")));
    }
  }
}

// The comment and the foreign section already in the file stay first. Each section is appended in
// the order it is first written: Idioma, Optotipos, Pantalla, Configuracion. The second
// putLanguage replaces 4 with 2 in place instead of adding a second section.
TEST(ConfigurationWrite, EachSaveWritesOnlyItsKeysInFirstWriteOrder) {
  ScopedWorkingDirectory dir;
  dir.writeFile(kConfigFileName, "; mine\n\n[Otro]\nclave=1\n");
  ConfigurationValues v = startWith();
  v.GLO_OPT_EscalaPorDefecto = 5;  // the scale is written as 1 whatever it holds
  v.GLO_Primera_Vez = 2;           // and the flag as 1
  const std::function<void(IniFile&)> saves[] = {
      [](IniFile& ini) { putLanguage(ini, 4); },
      [](IniFile& ini) { putOptotypeDefault(ini, 7); },
      [&v](IniFile& ini) { putScreenData(ini, v, kPoint); },
      [](IniFile& ini) { putLanguage(ini, 2); },
  };
  // Each save opens a new IniFile on the same path, so it builds on what the previous save wrote.
  for (const auto& save : saves) {
    IniFile ini(kConfigFileName);
    save(ini);
    ASSERT_EQ(ini.save(), std::nullopt);
  }
  // Screen 1920 / 550 as float is written as 3.49090909957886. The flag is written as 1 even
  // though v holds 2.
  EXPECT_EQ(dir.readFile(kConfigFileName),
            "; mine\n"
            "\n"
            "[Otro]\n"
            "clave=1\n"
            "\n"
            "[Idioma]\n"
            "GLO_Idioma_Activo=2\n"
            "\n"
            "[Optotipos]\n"
            "GLO_OPT_Optotipo_Defecto=7\n"
            "GLO_OPT_EscalaPorDefecto=1\n"
            "\n"
            "[Pantalla]\n"
            "GLO_PANTALLA_Resolucion_H=1920\n"
            "GLO_PANTALLA_Resolucion_V=1080\n"
            "GLO_PANTALLA_Tamano_H=550\n"
            "GLO_PANTALLA_Tamano_V=320\n"
            "GLO_PANTALLA_Pixel_milimetro=3.49090909957886\n"
            "GLO_Distancia_Exploracion=2500\n"
            "\n"
            "[Configuracion]\n"
            "GLO_Primera_Vez=1\n");

  // The saved flag is 1, so the reloaded family 7 counts and also becomes the current optotype.
  const ConfigurationValues reloaded = startWith();
  EXPECT_EQ(reloaded.GLO_OPT_Optotipo_Defecto, 7);
  EXPECT_EQ(reloaded.GLO_Optotipo_Actual, 7);
  EXPECT_EQ(reloaded.GLO_Idioma_Activo, 2);
}

// Texts whose line ends differ from line to line. A save keeps each old
// line a line, blank ones included, and adds its own: the screen save its
// keys and, where the section is missing, a blank line, the header and the
// key; the optotype save its two keys, likewise.
TEST(ConfigurationWrite, EverySaveKeepsEveryLineWhateverItsEnd) {
  const struct {
    const char* name;
    QByteArray text;
    qsizetype lines, screenAdds, optotypeAdds;
  } cases[] = {
      {"a lone CR first, then LF", "; Mac\r[Pantalla]\n\n[Optotipos]\n\n[Idioma]\nGLO_Idioma_Activo=2\n", 7, 9, 2},
      {"LF first and a final lone CR",
       "; room 2\n[Pantalla]\nMonitor=room 2\n\n; end of room 2\r", 5, 9, 4},
      {"CR LF with a lone LF inside",
       "[Pantalla]\r\nMonitor=room 2\n\r\n[Optotipos]\r\n\r\n[Idioma]\r\nGLO_Idioma_Activo=2\r\n", 7, 9, 2},
  };
  ConfigurationValues screen = alternatingConfigurations()[1];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The input's line count is checked first, so a wrong count later comes from the save and not
    // from linesOf. In the first case, the lone CR separates "; Mac" from "[Pantalla]", giving 7
    // lines.
    ASSERT_EQ(linesOf(c.text).size(), c.lines);
    const struct {
      const char* name;
      std::function<void(IniFile&)> put;
      qsizetype adds;
    } saves[] = {
        {"screen save", [&](IniFile& ini) { putScreenData(ini, screen, kPoint); }, c.screenAdds},
        {"optotype save", [](IniFile& ini) { putOptotypeDefault(ini, 6); }, c.optotypeAdds},
    };
    for (const auto& save : saves) {
      SCOPED_TRACE(save.name);
      ScopedWorkingDirectory dir;
      dir.writeFile(kConfigFileName, c.text);
      IniFile ini(kConfigFileName);
      // Worked count for the second case: Pantalla exists, so the screen save adds its 6 keys plus
      // a blank line, header and flag for the missing Configuracion, 9 in all. Optotipos is
      // missing there, so the optotype save adds a blank line, header and 2 keys, 4 in all.
      save.put(ini);
      ASSERT_EQ(ini.save(), std::nullopt);
      const QByteArray saved = dir.readFile(kConfigFileName);
      // holdsEveryLineInOrder shows that no old line was lost or moved. The count below then shows
      // that only the expected lines were added.
      EXPECT_TRUE(holdsEveryLineInOrder(saved, c.text)) << saved.toStdString();
      EXPECT_EQ(linesOf(saved).size(), c.lines + save.adds) << saved.toStdString();
    }
  }
}

}  // namespace
