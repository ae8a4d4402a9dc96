#include "navigation/key_map.h"

#include "navigation/page_table.h"

namespace {

struct Group {
  int first, last;  // pages stepped by Left and Right
  int up, down;     // −1: nothing
};

// The groups of pages in page order; the home page moves nowhere.
constexpr Group kGroups[] = {
    {0, 0, -1, -1},    // home
    {1, 3, 0, 4},      // help, about, configuration
    {4, 17, 3, 18},    // the fourteen lines
    {18, 18, 4, 19},   // duochrome
    {19, 21, 18, 22},  // astigmatism
    {22, 23, 19, -1},  // near cards
    {24, 25, 22, -1},  // Amsler grids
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
  for (const Group& g : kGroups) {
    if (pageIndex < g.first || pageIndex > g.last) continue;
    if (g.first == 0) return -1;
    switch (arrow) {
      case Arrow::Left: return pageIndex > g.first ? pageIndex - 1 : -1;
      case Arrow::Right: return pageIndex < g.last ? pageIndex + 1 : -1;
      case Arrow::Up: return g.up;
      case Arrow::Down: return g.down;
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
