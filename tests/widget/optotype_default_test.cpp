// The default-optotype group: the chooser marks the default family without
// touching the current one, the start marks the saved family, and the save
// writes whatever the variable holds.
#include <QDir>

#include "config/configuration_page.h"
#include "configuration_fixture.h"
#include "home/home_rows.h"
#include "platform/controls.h"

namespace {

// Chooser labels in family order: entry family − 1 belongs to family number family, so Wecker is 1
// and Colores 11, and marked() reports names in this order.
const char* const kChooserLabels[] = {
    "LBL_Optotipos_Wecker1",  "LBL_Optotipos_Rasquin1",   "LBL_Optotipos_Marquez1", "LBL_Optotipos_PalomarC1",
    "LBL_Optotipos_Numerico1", "LBL_Optotipos_Snellen1",  "LBL_Optotipos_Sloam1",   "LBL_Optotipos_Casanovas1",
    "LBL_Optotipos_Sjogren1", "LBL_Optotipos_Figuras1",   "LBL_Optotipos_Colores1"};

// Every helper here reaches through window, so each is used only after start().
class DefaultOptotype : public ConfigurationFixture {
 protected:
  OptotypeDefaultGroup& g() const { return window->configurationPage().optotypeDefault; }
  // Collects the chooser labels painted yellow; every other chooser label must have no colour set
  // at all, so a label painted any other colour fails instead of counting as unmarked, and a label
  // that cannot be found is reported and skipped.
  std::vector<QString> marked() const {
    std::vector<QString> names;
    for (const char* name : kChooserLabels) {
      auto* label = window->findChild<Label*>(QString::fromLatin1(name));
      if (!label) ADD_FAILURE() << "no label " << name;
      else if (label->color() == QColor(Qt::yellow)) names.push_back(label->objectName());
      else EXPECT_FALSE(label->color().isValid()) << name;
    }
    return names;
  }
};

// Each case starts afresh: family 6 marks Snellen, the sixth entry, and 11 the last; with no
// section Wecker is marked, while 0 and 12, outside 1 to 11, mark nothing.
TEST_F(DefaultOptotype, TheStartMarksTheSavedFamily) {
  struct Case {
    int family;  // −1: no line
    std::vector<QString> marked;
  } cases[] = {
      {6, {"LBL_Optotipos_Snellen1"}}, {11, {"LBL_Optotipos_Colores1"}}, {-1, {"LBL_Optotipos_Wecker1"}},
      {0, {}},                          {12, {}},
  };
  for (const Case& c : cases) {
    // Case −1 starts from the screen data alone, with no [Optotipos] section at all.
    start(savedScreenFile() + (c.family >= 0 ? defaultFamilySection(c.family) : QByteArray()));
    EXPECT_EQ(marked(), c.marked) << "family " << c.family;
  }
}

TEST_F(DefaultOptotype, TheChooserMarksTheDefaultButNotTheCurrentFamily) {
  start(savedScreenFile() + defaultFamilySection(6));
  showConfigurationPage();
  // Only Wecker answers a click.
  for (int i = 1; i < kFamilyCount; ++i) EXPECT_FALSE(g().chooserIcons[i]->isEnabled()) << i;
  // Rasquin's icon is disabled, so this click changes nothing and Snellen, the saved family, stays
  // marked.
  clickAt(g().chooserIcons[1]);
  EXPECT_EQ(marked(), std::vector<QString>{"LBL_Optotipos_Snellen1"});
  // Icon 0 is Wecker; its click sets the default to family 1, the icons being counted from 0 and
  // the families from 1.
  clickAt(g().chooserIcons[0]);
  EXPECT_EQ(marked(), std::vector<QString>{"LBL_Optotipos_Wecker1"});
  EXPECT_EQ(window->GLO.GLO_OPT_Optotipo_Defecto, 1);
  // The home page keeps its family.
  EXPECT_EQ(window->GLO.GLO_Optotipo_Actual, 6);
  // familyLabels is zero-based too, so index 5 is family 6, still the home page's current family.
  EXPECT_EQ(window->homeRows().familyLabels[5]->color(), QColor(Qt::yellow));
  EXPECT_FALSE(window->homeRows().familyLabels[0]->color().isValid());
  // Choosing only changes the variable; nothing reaches the file until the save button is pressed.
  EXPECT_FALSE(file().contains("GLO_OPT_Optotipo_Defecto=1"));

  clickAt(g().BTN_Configuracion_Optotipos_Graba);
  // The scale line is written as 1 here, as in TheSaveWritesTheValueReadAtStart, where the file
  // had held 4.
  EXPECT_TRUE(file().contains("[Optotipos]\nGLO_OPT_Optotipo_Defecto=1\nGLO_OPT_EscalaPorDefecto=1\n"))
      << file().toStdString();
  EXPECT_EQ(g().LBL_Optotipo_Guardado->text(), QStringLiteral("Datos Salvados correctamente"));
}

// Runs the handlers by name, so disabled icons do not stand in the way; the current family stays 1
// throughout after a start with no file.
TEST_F(DefaultOptotype, EveryChooserHandlerHasItsFamily) {
  start();
  const char* const handlers[] = {"BTN_Optotipo_Wecker1Click",   "BTN_Optotipo_Rasquin1Click",
                                  "BTN_Optotipo_Marquez1Click",  "BTN_Optotipo_PalomarC1Click",
                                  "BTN_Optotipo_Numerico1Click", "BTN_Optotipo_Snellen1Click",
                                  "BTN_Optotipo_Sloam1Click",    "BTN_Optotipo_Casanovas1Click",
                                  "BTN_Optotipo_Sjogren1Click",  "BTN_Optotipo_Figuras1Click",
                                  "BTN_Optotipo_Colores1Click"};
  for (int family = 1; family <= kFamilyCount; ++family) {
    // ASSERT ends the test at the first handler that run() does not report as run.
    ASSERT_TRUE(window->handlers().run(handlers[family - 1]));
    EXPECT_EQ(window->GLO.GLO_OPT_Optotipo_Defecto, family);
    EXPECT_EQ(marked(), std::vector<QString>{kChooserLabels[family - 1]});
    EXPECT_EQ(window->GLO.GLO_Optotipo_Actual, 1);
  }
  // The clearing handler leaves no chooser label yellow; what run() returns for it is not checked.
  window->handlers().run("BTN_Seleciona_Optotipo_Defecto_Color_LBL_QuitaTodos");
  EXPECT_TRUE(marked().empty());
}

TEST_F(DefaultOptotype, TheSaveWritesTheValueReadAtStart) {
  // Default 9 from the file is written back unchanged, whereas scale 4 comes back as 1.
  start(savedScreenFile() + "[Optotipos]\nGLO_OPT_Optotipo_Defecto=9\nGLO_OPT_EscalaPorDefecto=4\n");
  window->handlers().run("BTN_Configuracion_Optotipos_GrabaClick");
  EXPECT_TRUE(file().contains("[Optotipos]\nGLO_OPT_Optotipo_Defecto=9\nGLO_OPT_EscalaPorDefecto=1\n"))
      << file().toStdString();
}

TEST_F(DefaultOptotype, AFailedWriteIsNotReportedAsSaved) {
  // The folder takes the file's name before start(), so the program meets it both when reading and
  // when saving.
  ASSERT_TRUE(QDir(dir.path()).mkdir(kConfigFileName));
  start();
  window->handlers().run("BTN_Configuracion_Optotipos_GrabaClick");
  EXPECT_TRUE(popupShown());
  EXPECT_EQ(popupText(), QStringLiteral("No se ha podido guardar el optotipo por defecto en "
                                        "Miravanta_Vision.INI; no ha cambiado nada (en su lugar hay una carpeta)"));
  EXPECT_TRUE(g().LBL_Optotipo_Guardado->text().isEmpty());
  EXPECT_TRUE(QFileInfo(dir.filePath(kConfigFileName)).isDir());
}

TEST_F(DefaultOptotype, DesignOfTheGroup) {
  start();
  EXPECT_EQ(g().GRP_Configuracion_OptotipoDefecto->geometry(), QRect(15, 214, 1242, 161));
  EXPECT_EQ(g().GRP_Configuracion_OptotipoDefecto->color(), QColor(255, 244, 210));
  EXPECT_EQ(g().GRP_Configuracion_OptotiposDefecto_tipos->geometry(), QRect(15, 16, 1113, 105));
  EXPECT_EQ(g().GRP_Configuracion_OptotiposDefecto_tipos->property("title").toString(), QStringLiteral("Optotipos"));
  EXPECT_EQ(textColour(*g().GRP_Configuracion_OptotiposDefecto_tipos), QColor(Qt::red));
  for (int i = 0; i < kFamilyCount; ++i) {
    QWidget* panel = g().chooserIcons[i]->parentWidget();
    // Panels sit side by side 68 px apart, so panel i spans x 68·i to 68·i + 68; panel 2, for
    // example, runs from 136 to 204.
    EXPECT_EQ(panel->geometry(), QRect(68 * i, 0, 68, 85)) << i;
    // The whole panel shows inside the chooser's frame.
    EXPECT_EQ(panel->parentWidget()->height(), 85);
    // Each caption starts at y 68 with height 17, so it ends at 85, the panel's bottom edge.
    EXPECT_EQ(g().chooserLabels[i]->geometry(), QRect(0, 68, 68, 17)) << i;
    EXPECT_EQ(textColour(*g().chooserLabels[i]), QColor(Qt::red)) << i;
  }
  EXPECT_EQ(g().BTN_Configuracion_Optotipos_Graba->geometry(), QRect(1160, 63, 64, 64));
  EXPECT_EQ(g().LBL_Optotipo_Guardado->geometry(), QRect(736, 118, 338, 15));
  // Only the horizontal bits are compared, so a vertical alignment flag may come with AlignRight.
  EXPECT_EQ(g().LBL_Optotipo_Guardado->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

}  // namespace
