// The look and place of the help book's sheet labels, and their tie to their texts.
#include "navigation/help_labels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "languages/text_rows.h"
#include "white_help_labels.h"

namespace {

// Scans helpLabels() in table order and returns the first label whose name matches, or nullptr
// when none does. Callers must check the result before using it, as LabelsByName does with
// ASSERT_NE and the callout test with ASSERT_TRUE.
const HelpLabel* findStyle(const std::string& name) {
  for (const HelpLabel& style : helpLabels())
    if (name == style.name) return &style;
  return nullptr;
}

// Collects the name of every label the predicate accepts. A set ignores table order and would fold
// repeated names into one entry, so comparing against it checks which names are present, not how
// many times or where.
std::set<std::string> namesWhere(bool (*test)(const HelpLabel&)) {
  std::set<std::string> names;
  for (const HelpLabel& style : helpLabels())
    if (test(style)) names.insert(style.name);
  return names;
}

// Spot-checks a sample of labels, field by field, against the sheet, kind, character height,
// colour and alignment expected for each.
TEST(HelpLabels, LabelsByName) {
  using K = HelpLabelKind;
  // Short aliases keep each case row on one line.
  constexpr HelpTextColour W = HelpTextColour::White, B = HelpTextColour::Black;
  constexpr HelpLabelAlign L = HelpLabelAlign::Left, R = HelpLabelAlign::Right;
  const struct Case {
    const char* name;
    int sheet;
    K kind;
    int charHeight;
    HelpTextColour colour;
    HelpLabelAlign align;
    int width;  // a title's; the others take theirs from their text or their place
  } cases[] = {
      {"LBL_AYUDA_INICIO_Titulo", 1, K::SheetTitle, 20, B, L, 292},
      {"LBL_AYUDA_INICIO_ModeloOptotipo", 1, K::Plain, 19, B, L, 0},
      {"LBL_AYUDA_INICIO_Astigmatismo", 1, K::Plain, 19, W, L, 0},
      {"LBL_AYUDA_INICIO_Cerca", 1, K::Plain, 19, W, L, 0},
      {"LBL_AYUDA_INICIO_AyudaAutorConfiguracion", 1, K::Plain, 17, W, L, 0},
      {"LBL_AYUDA_INICIO_BarraNavegacion", 1, K::Plain, 16, B, L, 0},
      {"LBL_AYUDA_INICIO_Terminaraplicacion", 1, K::Plain, 16, B, L, 0},
      {"LBL_AYUDA_INICIO_ModeloOptotipo_Lejos", 1, K::Plain, 13, W, L, 0},
      {"LBL_AYUDA_INICIO_TamanoOptotipo2", 1, K::Plain, 11, W, L, 0},
      {"LBL_AYUDA_PASOS_Titulo", 2, K::SheetTitle, 20, B, L, 292},
      {"LBL_AYUDA_PASOS_VerAyuda", 2, K::Step, 11, B, L, 0},
      {"LBL_AYUDA_PASOS_Amsler", 2, K::Step, 11, B, L, 0},
      {"LBL_AYUDA_NAVEGACION_01_Zona_Activa", 3, K::Plain, 11, B, L, 0},
      {"LBL_AYUDA_NAVEGACION_01_ZonaActiva_Derecha1", 3, K::Plain, 13, B, L, 0},
      {"LBL_AYUDA_NAVEGACION_01_ZonaActiva_Izquierda2", 3, K::Plain, 13, W, L, 0},
      {"LBL_AYUDA_NAVEGACION_02_Teclado_ESC", 3, K::Plain, 16, W, L, 0},
      {"LBL_AYUDA_NAVEGACION_02_Teclado_Teclas", 3, K::Plain, 16, W, L, 0},
      {"LBL_AYUDA_NAVEGACION_02_Teclado_Teclas_Abajo", 3, K::Plain, 11, B, L, 0},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Barra", 3, K::Plain, 16, B, L, 0},
      {"LBL_AYUDA_NAVEGACION_03_Barra_Lejos", 3, K::Plain, 11, B, L, 0},
      {"LBL_AYUDA_NAVEGACION_04_Extra_Inicio", 3, K::Plain, 13, B, L, 0},
      {"LBL_AYUDA_CONFIGURACION_Titulo", 4, K::SheetTitle, 20, B, L, 292},
      {"LBL_AYUDA_CONFIGURACION_VerAyuda1", 4, K::Step, 11, B, R, 0},
      {"LBL_AYUDA_CONFIGURACION_VerAyuda2", 4, K::Step, 11, B, L, 0},
      {"LBL_AYUDA_CONFIGURACION_VerAyuda8", 4, K::Step, 11, B, R, 0},
      {"LBL_AYUDA_LEJOS_LineaActiva", 5, K::Plain, 13, B, L, 0},
      {"LBL_AYUDA_CERCA_Munits", 6, K::Plain, 13, B, L, 0},
      {"LBL_AYUDA_V_MADDOX_Titulo", 7, K::SheetTitle, 20, B, L, 396},
      {"LBL_AYUDA_V_MADDOX_Grados", 7, K::Plain, 13, B, L, 0},
      {"LBL_AYUDA_RAUBITSCHECK_Titulo", 8, K::SheetTitle, 20, B, L, 424},
      {"LBL_AYUDA_RAUBITSCHECK_GirarDerecha", 8, K::Plain, 13, B, L, 0},
      {"LBL_AYUDA_AMSLER_Titulo", 9, K::SheetTitle, 20, B, L, 292},
      {"LBL_AYUDA_AMSLER_ZonaAmsler", 9, K::Plain, 13, B, L, 0},
  };
  for (const Case& c : cases) {
    const HelpLabel* style = findStyle(c.name);
    ASSERT_NE(style, nullptr) << c.name;
    EXPECT_EQ(style->sheet, c.sheet) << c.name;
    EXPECT_EQ(style->kind, c.kind) << c.name;
    EXPECT_EQ(style->charHeight, c.charHeight) << c.name;
    EXPECT_EQ(style->colour, c.colour) << c.name;
    EXPECT_EQ(style->align, c.align) << c.name;
    // Only titles have their width compared here, because the other rows hold 0 as a filler. The
    // Step width bounds and the Plain zero width are checked across the whole table in the next
    // test.
    if (c.kind == K::SheetTitle) {
      EXPECT_EQ(style->width, c.width) << c.name;
    }
  }
}

// Checks the whole table. The per-kind counts add up (9 + 17 + 53 = 79), so every label has one of
// the three kinds. It also checks the exact set of right-aligned names, checks the white labels
// against the shared kWhiteHelpLabels set, and applies rules per kind.
TEST(HelpLabels, KindsColoursAndAlignmentsInAll) {
  const auto titles =
      namesWhere([](const HelpLabel& s) { return s.kind == HelpLabelKind::SheetTitle; });
  const auto steps =
      namesWhere([](const HelpLabel& s) { return s.kind == HelpLabelKind::Step; });
  const auto plain =
      namesWhere([](const HelpLabel& s) { return s.kind == HelpLabelKind::Plain; });
  EXPECT_EQ(helpLabels().size(), 79u);
  EXPECT_EQ(titles.size(), 9u);
  EXPECT_EQ(steps.size(), 17u);
  EXPECT_EQ(plain.size(), 53u);

  const std::set<std::string> rightAligned = {
      "LBL_AYUDA_CONFIGURACION_VerAyuda1", "LBL_AYUDA_CONFIGURACION_VerAyuda4",
      "LBL_AYUDA_CONFIGURACION_VerAyuda6", "LBL_AYUDA_CONFIGURACION_VerAyuda8",
      "LBL_AYUDA_CONFIGURACION_VerAyuda9"};
  EXPECT_EQ(namesWhere([](const HelpLabel& s) { return s.align == HelpLabelAlign::Right; }),
            rightAligned);

  EXPECT_EQ(namesWhere([](const HelpLabel& s) { return s.colour == HelpTextColour::White; }),
            kWhiteHelpLabels);

  for (const HelpLabel& style : helpLabels()) {
    const std::string name = style.name;
    // A label is a title exactly when its name ends in "_Titulo". The next check ties the
    // SheetTitle kind to this suffix both ways: a title without it fails, and so does a suffixed
    // name of another kind.
    const bool isTitle = name.ends_with("_Titulo");
    EXPECT_EQ(style.kind == HelpLabelKind::SheetTitle, isTitle) << name;
    // Every label of sheets 2 and 4 but the title is a step.
    EXPECT_EQ(style.kind == HelpLabelKind::Step, !isTitle && (style.sheet == 2 || style.sheet == 4))
        << name;
    // Titles sit at left 16, top 8. Steps have a fixed width from 184 to 416 inclusive. Plain
    // labels keep width 0.
    switch (style.kind) {
      case HelpLabelKind::SheetTitle:
        EXPECT_EQ(style.left, 16) << name;
        EXPECT_EQ(style.top, 8) << name;
        break;
      case HelpLabelKind::Step:
        EXPECT_GE(style.width, 184) << name;
        EXPECT_LE(style.width, 416) << name;
        break;
      case HelpLabelKind::Plain:
        EXPECT_EQ(style.width, 0) << name;  // sized to its text
        break;
    }
    // From sheet 5 on, every label except the title uses character height 13; titles stay at 20,
    // as the cases above show.
    if (style.sheet >= 5 && !isTitle) {
      EXPECT_EQ(style.charHeight, 13) << name;
    }
  }
}

// The two callouts share left 672 and stand 24 units apart vertically (62 - 38).
TEST(HelpLabels, TheHomeSheetsOptotypeCalloutsStandOneUnderTheOther) {
  const HelpLabel* model = findStyle("LBL_AYUDA_INICIO_ModeloOptotipo");
  const HelpLabel* far = findStyle("LBL_AYUDA_INICIO_ModeloOptotipo_Lejos");
  ASSERT_TRUE(model && far);
  EXPECT_EQ(model->left, 672);
  EXPECT_EQ(model->top, 38);
  EXPECT_EQ(far->left, 672);
  EXPECT_EQ(far->top, 62);
}

// Walks the label table alongside the text rows, offset by 10. Each label's name must equal its
// row's target, and that row must be a caption. Each title raises the running sheet number by one,
// so sheets run from 1 to 9 in table order. Each other label must belong to the sheet of the last
// title before it.
TEST(HelpLabels, OneTitleOpensEachSheetInTheOrderOfTheTextRows) {
  const std::span<const TextRow> texts = helpBookTexts();
  const std::span<const HelpLabel> styles = helpLabels();
  // The hint and the nine tab labels come before the sheet labels.
  ASSERT_EQ(texts.size(), 10 + styles.size());
  // Starting at 0 means the first label must be a title: a non-title label first would be expected
  // on sheet 0, which no label has.
  int sheet = 0;
  for (size_t i = 0; i < styles.size(); ++i) {
    const TextRow& row = texts[10 + i];
    EXPECT_STREQ(styles[i].name, row.target) << "row " << 10 + i;
    EXPECT_EQ(row.kind, TextKind::Caption) << row.target;
    if (styles[i].kind == HelpLabelKind::SheetTitle) {
      EXPECT_EQ(styles[i].sheet, ++sheet) << styles[i].name;
    } else {
      EXPECT_EQ(styles[i].sheet, sheet) << styles[i].name;
    }
  }
  // Exactly nine titles were met, one per sheet.
  EXPECT_EQ(sheet, 9);
}

}  // namespace
