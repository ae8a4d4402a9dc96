#include "window/centring_table.h"

#include "charts/chart_lines.h"

std::vector<CentringRow> centringRows() {
  using A = CentringAxes;
  std::vector<CentringRow> rows = {
      {"PAN_Barra_Navegacion_Contenedor", "PAN_Footer", A::Horizontal},
      {"PAN_Ayuda", "TAB_Ayuda", A::Horizontal},
  };
  for (const ChartLine& line : OPT_Lineas) {
    const QString code = QString::fromLatin1(line.code);
    rows.push_back({"GRID_" + code + "_L01", "PAGE_Miravanta", A::Both});
    rows.push_back({"Datos_" + code + "_L01_IZ", "PAN_Datos_" + code + "_L01_IZ", A::Both});
    rows.push_back({"Datos_" + code + "_L01_DE", "PAN_Datos_" + code + "_L01_DE", A::Both});
  }
  rows.push_back({"IMG_Esfera_Astigmatica", "TAB_Astigmatismo_Esfera_Astigmatica", A::Both});
  rows.push_back({"PAN_Astigmatismo_Maddox_V", "TAB_Astigmatismo_Maddox_V", A::Both});
  rows.push_back({"PAN_Astigmatismo_Raubitscheck_Todo", "TAB_Astigmatismo_Raubitscheck", A::Both});
  rows.push_back({"PAN_Cerca", "TAB_Cerca_Texto", A::Both});
  rows.push_back({"PAN_Cerca_Letrado", "TAB_Cerca_Letrado", A::Both});
  rows.push_back({"PAN_Amsler_Normal", "TAB_Amsler_Normal", A::Horizontal});
  for (const char* picture : {"IMG_Amsler_Normal_FB_01", "IMG_Amsler_Normal_FB_02",
                              "IMG_Amsler_Normal_FN_01", "IMG_Amsler_Normal_FN_02",
                              "IMG_Amsler_Normal_R_01", "IMG_Amsler_Normal_R_02"})
    rows.push_back({picture, "PAN_Amsler_Normal", A::Horizontal});
  rows.push_back({"PAN_Amsler_Escotoma", "TAB_Amsler_Escotoma", A::Horizontal});
  for (const char* picture :
       {"IMG_Amsler_Escotoma_01", "IMG_Amsler_Escotoma_02", "IMG_Amsler_Escotoma_03"})
    rows.push_back({picture, "PAN_Amsler_Escotoma", A::Horizontal});
  return rows;
}
