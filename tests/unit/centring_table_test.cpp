// The placements that keep page contents centred: sixty, in their fixed order.
#include <gtest/gtest.h>

#include "window/centring_table.h"

namespace {

// Only the rows at group borders are sampled out of the sixty. Rows 45–49 centre on both axes. Row
// 50 starts the Amsler rows, which centre horizontally only, and row 60, the last, still holds an
// Amsler image.
TEST(CentringTable, AccessoryRowsStandBetweenTheLinesAndTheAmslerPanels) {
  const std::vector<CentringRow> rows = centringRows();
  ASSERT_EQ(rows.size(), 60u);
  struct Case {
    int order;  // 1-based, as the rows are made
    const char* control;
    const char* container;
    CentringAxes axes;
  } cases[] = {
      {1, "PAN_Barra_Navegacion_Contenedor", "PAN_Footer", CentringAxes::Horizontal},
      {2, "PAN_Ayuda", "TAB_Ayuda", CentringAxes::Horizontal},
      {44, "Datos_P014_L01_DE", "PAN_Datos_P014_L01_DE", CentringAxes::Both},
      {45, "IMG_Esfera_Astigmatica", "TAB_Astigmatismo_Esfera_Astigmatica", CentringAxes::Both},
      {46, "PAN_Astigmatismo_Maddox_V", "TAB_Astigmatismo_Maddox_V", CentringAxes::Both},
      {47, "PAN_Astigmatismo_Raubitscheck_Todo", "TAB_Astigmatismo_Raubitscheck", CentringAxes::Both},
      {48, "PAN_Cerca", "TAB_Cerca_Texto", CentringAxes::Both},
      {49, "PAN_Cerca_Letrado", "TAB_Cerca_Letrado", CentringAxes::Both},
      {50, "PAN_Amsler_Normal", "TAB_Amsler_Normal", CentringAxes::Horizontal},
      {51, "IMG_Amsler_Normal_FB_01", "PAN_Amsler_Normal", CentringAxes::Horizontal},
      {53, "IMG_Amsler_Normal_FN_01", "PAN_Amsler_Normal", CentringAxes::Horizontal},
      {56, "IMG_Amsler_Normal_R_02", "PAN_Amsler_Normal", CentringAxes::Horizontal},
      {57, "PAN_Amsler_Escotoma", "TAB_Amsler_Escotoma", CentringAxes::Horizontal},
      {58, "IMG_Amsler_Escotoma_01", "PAN_Amsler_Escotoma", CentringAxes::Horizontal},
      {60, "IMG_Amsler_Escotoma_03", "PAN_Amsler_Escotoma", CentringAxes::Horizontal},
  };
  for (const Case& c : cases) {
    // Orders are 1-based, so order 1 is index 0. The size assertion above keeps order 60, index
    // 59, in bounds.
    const CentringRow& row = rows[c.order - 1];
    EXPECT_EQ(row.control, QLatin1String(c.control)) << c.order;
    EXPECT_EQ(row.container, QLatin1String(c.container)) << c.order;
    // The axes are checked as well as the names, since the Amsler rows differ from the rows before
    // them only in centring on one axis.
    EXPECT_EQ(row.axes, c.axes) << c.order;
  }
}

}  // namespace
