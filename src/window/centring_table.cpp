/*
 * Builds the centring placements as pairs of names: each row names a control, the container it is
 * centred in, and whether it is centred on both axes or only across. Names come from fixed
 * strings, from the page table by index, and from the chart lines and the two Amsler designs, so
 * the rows follow those tables in their order. The window later resolves each name to a widget
 * with its control index.
 */
#include "window/centring_table.h"

#include <utility>

#include "accessories/amsler_design.h"
#include "charts/chart_lines.h"
#include "navigation/page_table.h"

namespace {

// The index must lie within kPages, since kPages[index] is read directly; callers pass the page
// constants.
QString pageName(int index) { return QString::fromLatin1(kPages[index].name); }

}  // namespace

std::vector<CentringRow> centringRows() {
  using A = CentringAxes;
  std::vector<CentringRow> rows = {
      {"PAN_Barra_Navegacion_Contenedor", "PAN_Footer", A::Horizontal},
      {"PAN_Ayuda", pageName(page::Ayuda), A::Horizontal},
  };
  // Three rows per chart line, in the table's order. For a line code X, these are GRID_X_L01
  // centred in the whole page control, and Datos_X_L01_IZ and Datos_X_L01_DE each centred in the
  // panel of the same name prefixed by PAN_.
  for (const ChartLine& line : OPT_Lineas) {
    const QString code = QString::fromLatin1(line.code);
    rows.push_back({"GRID_" + code + "_L01", "PAGE_Miravanta", A::Both});
    rows.push_back({"Datos_" + code + "_L01_IZ", "PAN_Datos_" + code + "_L01_IZ", A::Both});
    rows.push_back({"Datos_" + code + "_L01_DE", "PAN_Datos_" + code + "_L01_DE", A::Both});
  }
  rows.push_back({"IMG_Esfera_Astigmatica", pageName(page::AstigmatismoEsfera), A::Both});
  rows.push_back({"PAN_Astigmatismo_Maddox_V", pageName(page::AstigmatismoMaddox), A::Both});
  rows.push_back({"PAN_Astigmatismo_Raubitscheck_Todo", pageName(page::AstigmatismoRaubitscheck), A::Both});
  rows.push_back({"PAN_Cerca", pageName(page::CercaTexto), A::Both});
  rows.push_back({"PAN_Cerca_Letrado", pageName(page::CercaLetrado), A::Both});
  // Each Amsler panel across its page, then its pictures across the panel.
  for (const auto& [amsler, pageIndex] :
       {std::pair{&kAmslerGrid, page::AmslerNormal}, std::pair{&kAmslerScotoma, page::AmslerEscotoma}}) {
    // The panel's name serves twice: as the control of its own row and as the container of its
    // pictures' rows.
    const QString panel = QString::fromLatin1(amsler->panel);
    rows.push_back({panel, pageName(pageIndex), A::Horizontal});
    for (const AmslerVariant& v : amsler->variants)
      rows.push_back({QString::fromLatin1(v.picture), panel, A::Horizontal});
  }
  return rows;
}
