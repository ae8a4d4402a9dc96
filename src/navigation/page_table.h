#pragma once
// The pages of the main window's page control, in page-index order, and what
// each one is to the navigation: its group, its button on the bottom bar and
// the handler that opens it. Page n is lit by indicator n + 1 and stands under
// bar button n + 1. Everything that counts or names pages reads this table.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

// Neighbouring pages: Left and Right step within a group, Up and Down jump to
// another; the bar colours its squares by group.
enum class PageGroup { Home, Utility, Lines, Duochrome, Astigmatism, NearCards, Amsler };

struct PageRow {
  const char* name;       // TAB_…; its entry handler is the name followed by Enter
  PageGroup group;
  const char* barButton;  // its click handler is the name followed by Click
  int barLeft;            // as stored: a pitch of 22 to 24 px
  const char* opens;      // the handler that opens the page; none for the home page
};

inline constexpr std::array<PageRow, 26> kPages{{
    {"TAB_Inicio", PageGroup::Home, "BTN_Navegacion_Inicio", 0, nullptr},
    {"TAB_Ayuda", PageGroup::Utility, "BTN_Navegacion_Ayuda", 22, "BTNUtilidades_AyudaClick"},
    {"TAB_Autor", PageGroup::Utility, "BTN_Navegacion_Autor", 45, "BTN_Utilidades_AcercaClick"},
    {"TAB_Configuracion", PageGroup::Utility, "BTN_Navegacion_Configuracion", 69, "BTN_Utilidades_ConfiguracionClick"},
    {"TAB_LEJOS_13", PageGroup::Lines, "BTN_Navegacion_Logmar13", 92, "BTN_Tamano_13Click"},
    {"TAB_LEJOS_10", PageGroup::Lines, "BTN_Navegacion_Logmar10", 115, "BTN_Tamano_10Click"},
    {"TAB_LEJOS_09", PageGroup::Lines, "BTN_Navegacion_Logmar09", 137, "BTN_Tamano_09Click"},
    {"TAB_LEJOS_08", PageGroup::Lines, "BTN_Navegacion_Logmar08", 161, "BTN_Tamano_08Click"},
    {"TAB_LEJOS_07", PageGroup::Lines, "BTN_Navegacion_Logmar07", 183, "BTN_Tamano_07Click"},
    {"TAB_LEJOS_06", PageGroup::Lines, "BTN_Navegacion_Logmar06", 206, "BTN_Tamano_06Click"},
    {"TAB_LEJOS_05", PageGroup::Lines, "BTN_Navegacion_Logmar05", 229, "BTN_Tamano_05Click"},
    {"TAB_LEJOS_04", PageGroup::Lines, "BTN_Navegacion_Logmar04", 252, "BTN_Tamano_04Click"},
    {"TAB_LEJOS_03", PageGroup::Lines, "BTN_Navegacion_Logmar03", 276, "BTN_Tamano_03Click"},
    {"TAB_LEJOS_02", PageGroup::Lines, "BTN_Navegacion_Logmar02", 298, "BTN_Tamano_02Click"},
    {"TAB_LEJOS_01", PageGroup::Lines, "BTN_Navegacion_Logmar01", 321, "BTN_Tamano_01Click"},
    {"TAB_LEJOS_00", PageGroup::Lines, "BTN_Navegacion_Logmar00", 345, "BTN_Tamano__0Click"},
    {"TAB_LEJOS__01", PageGroup::Lines, "BTN_Navegacion_Logmar_01", 367, "BTN_Tamano__01Click"},
    {"TAB_LEJOS__02", PageGroup::Lines, "BTN_Navegacion_Logmar_02", 390, "BTN_Tamano__02Click"},
    {"TAB_Duocrome", PageGroup::Duochrome, "BTN_Navegacion_Duocrome", 413, "BTN_Accesorios_DuocromeClick"},
    {"TAB_Astigmatismo_Esfera_Astigmatica", PageGroup::Astigmatism, "BTN_Navegacion_Astigmatismo_Esfera", 436,
     "BTN_Accesorios_Astigmatismo_EsferaClick"},
    {"TAB_Astigmatismo_Maddox_V", PageGroup::Astigmatism, "BTN_Navegacion_Astigmatismo_Maddox", 460,
     "BTN_Accesorios_Astigmatismo_Maddox_VClick"},
    {"TAB_Astigmatismo_Raubitscheck", PageGroup::Astigmatism, "BTN_Navegacion_Astigmatismo_Raubischek", 483,
     "BTN_Accesorios_Astigmatismo_RaubitscheckClick"},
    {"TAB_Cerca_Texto", PageGroup::NearCards, "BTN_Navegacion_Cerca_Texto", 506, "BTN_Accesorios_Cerca_TextoClick"},
    // The button's name says "Iletrado"; it opens the letter card, as stored.
    {"TAB_Cerca_Letrado", PageGroup::NearCards, "BTN_Navegacion_Cerca_Iletrado", 529,
     "BTN_Accesorios_Cerca_LetradoClick"},
    {"TAB_Amsler_Normal", PageGroup::Amsler, "BTN_Navegacion_Amsler_Normal", 551, "BTN_Amsler_Fondo_BlancoClick"},
    {"TAB_Amsler_Escotoma", PageGroup::Amsler, "BTN_Navegacion_Amsler_Escotoma", 575, "BTN_Amsler_EscotomaClick"},
}};

constexpr int kPageCount = static_cast<int>(kPages.size());

constexpr int indicatorOfPage(int pageIndex) { return pageIndex + 1; }

// The index of the page called `name`; a name that is no page's does not
// compile where a constant is wanted.
constexpr int pageIndexOf(std::string_view name) {
  for (int i = 0; i < kPageCount; ++i)
    if (name == kPages[i].name) return i;
  throw std::invalid_argument("no page of that name");
}

// The first and the last page of a group; the pages of a group stand together.
constexpr int firstPageOf(PageGroup group) {
  for (int i = 0; i < kPageCount; ++i)
    if (kPages[i].group == group) return i;
  throw std::invalid_argument("a group without pages");
}
constexpr int lastPageOf(PageGroup group) {
  for (int i = kPageCount - 1; i >= 0; --i)
    if (kPages[i].group == group) return i;
  throw std::invalid_argument("a group without pages");
}

namespace page {
inline constexpr int Inicio = pageIndexOf("TAB_Inicio");
inline constexpr int Ayuda = pageIndexOf("TAB_Ayuda");
inline constexpr int Autor = pageIndexOf("TAB_Autor");
inline constexpr int Configuracion = pageIndexOf("TAB_Configuracion");
inline constexpr int FirstLine = firstPageOf(PageGroup::Lines);
inline constexpr int LastLine = lastPageOf(PageGroup::Lines);
inline constexpr int Duocrome = pageIndexOf("TAB_Duocrome");
inline constexpr int AstigmatismoEsfera = pageIndexOf("TAB_Astigmatismo_Esfera_Astigmatica");
inline constexpr int AstigmatismoMaddox = pageIndexOf("TAB_Astigmatismo_Maddox_V");
inline constexpr int AstigmatismoRaubitscheck = pageIndexOf("TAB_Astigmatismo_Raubitscheck");
inline constexpr int CercaTexto = pageIndexOf("TAB_Cerca_Texto");
inline constexpr int CercaLetrado = pageIndexOf("TAB_Cerca_Letrado");
inline constexpr int AmslerNormal = pageIndexOf("TAB_Amsler_Normal");
inline constexpr int AmslerEscotoma = pageIndexOf("TAB_Amsler_Escotoma");
}  // namespace page

// The click handler of a page's bar button: the button's name followed by Click.
inline std::string barButtonHandler(int pageIndex) { return std::string(kPages[pageIndex].barButton) + "Click"; }

// The page of chart line 1..14: the line pages stand in line order.
constexpr int linePage(int line) { return page::FirstLine + line - 1; }
