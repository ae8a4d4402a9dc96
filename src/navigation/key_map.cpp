#include "navigation/key_map.h"

#include "navigation/page_table.h"

namespace {

// Where Up and Down jump from each group; Left and Right step within it. The
// home page is a group of its own, and no arrow moves from it.
struct GroupJumps {
  PageGroup group;
  int up, down;  // −1: nothing
};

constexpr GroupJumps kJumps[] = {
    {PageGroup::Home, -1, -1},
    {PageGroup::Utility, page::Inicio, page::FirstLine},
    {PageGroup::Lines, page::Configuracion, page::Duocrome},
    {PageGroup::Duochrome, page::FirstLine, page::AstigmatismoEsfera},
    {PageGroup::Astigmatism, page::Duocrome, page::CercaTexto},
    {PageGroup::NearCards, page::AstigmatismoEsfera, -1},
    {PageGroup::Amsler, page::CercaTexto, -1},
};

// Under X11 and Wayland the number row 1..9, 0 has the codes 10..19.
constexpr uint32_t kFirstNumberRowCode = 10;
constexpr uint32_t kLastNumberRowCode = 19;

// The letters open the accessory pages in page order (Q … I) and the
// utility pages (A, S, D); Z ends the program.
struct LetterKey {
  int key;
  const char* handler;
};

constexpr LetterKey kLetters[] = {
    {Qt::Key_Q, "BTN_Accesorios_DuocromeClick"},
    {Qt::Key_W, "BTN_Navegacion_Astigmatismo_EsferaClick"},
    {Qt::Key_E, "BTN_Navegacion_Astigmatismo_MaddoxClick"},
    {Qt::Key_R, "BTN_Navegacion_Astigmatismo_RaubischekClick"},
    {Qt::Key_T, "BTN_Navegacion_Cerca_TextoClick"},
    {Qt::Key_Y, "BTN_Navegacion_Cerca_IletradoClick"},
    {Qt::Key_U, "BTN_Navegacion_Amsler_NormalClick"},
    {Qt::Key_I, "BTN_Navegacion_Amsler_EscotomaClick"},
    {Qt::Key_A, "BTNUtilidades_AyudaClick"},
    {Qt::Key_S, "BTN_Utilidades_AcercaClick"},
    {Qt::Key_D, "BTN_Navegacion_ConfiguracionClick"},
    {Qt::Key_Z, "BTN_SalirClick"},
};

// Digit d chooses the line of LogMAR 0.d: line 12 − d.
int lineOfDigit(int digit) { return 12 - digit; }

}  // namespace

int arrowTarget(int pageIndex, Arrow arrow) {
  if (pageIndex < 0 || pageIndex >= kPageCount) return -1;
  const PageGroup group = kPages[pageIndex].group;
  for (const GroupJumps& jumps : kJumps) {
    if (jumps.group != group) continue;
    switch (arrow) {
      case Arrow::Left: return pageIndex > firstPageOf(group) ? pageIndex - 1 : -1;
      case Arrow::Right: return pageIndex < lastPageOf(group) ? pageIndex + 1 : -1;
      case Arrow::Up: return jumps.up;
      case Arrow::Down: return jumps.down;
    }
  }
  return -1;
}

KeyCommand mapKey(int key, Qt::KeyboardModifiers modifiers, uint32_t nativeScanCode) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F11) return {KeyCommand::Family, key - Qt::Key_F1 + 1};
  if (nativeScanCode >= kFirstNumberRowCode && nativeScanCode <= kLastNumberRowCode) {
    const int digit = static_cast<int>((nativeScanCode - kFirstNumberRowCode + 1) % 10);
    return {KeyCommand::Line, lineOfDigit(digit)};
  }
  const bool keypad = modifiers & Qt::KeypadModifier;
  if (nativeScanCode == 0 && !keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
    return {KeyCommand::Line, lineOfDigit(key - Qt::Key_0)};
  for (const LetterKey& letter : kLetters)
    if (key == letter.key) return {KeyCommand::Handler, 0, letter.handler};
  switch (key) {
    case Qt::Key_Escape: return {KeyCommand::Home, 0};
    case Qt::Key_Left: return {KeyCommand::Move, static_cast<int>(Arrow::Left)};
    case Qt::Key_Up: return {KeyCommand::Move, static_cast<int>(Arrow::Up)};
    case Qt::Key_Right: return {KeyCommand::Move, static_cast<int>(Arrow::Right)};
    case Qt::Key_Down: return {KeyCommand::Move, static_cast<int>(Arrow::Down)};
    default: return {};
  }
}
