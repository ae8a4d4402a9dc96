// The keyboard map and the arrow table.
#include <gtest/gtest.h>

#include "navigation/key_map.h"
#include "navigation/page_table.h"

namespace {

// Each page's four neighbours come from row rules rather than a full listing: pages 1–3, 4–17 and
// 19–21 are rows whose ends give −1 sideways, and all pages of a row share one Up and one Down
// target. For page 10: Left 9, Up 3, Right 11, Down 18.
TEST(ArrowTable, EveryPageAndArrow) {
  // Expected targets for Left, Up, Right, Down from each page; −1: nothing.
  struct Row {
    int left, up, right, down;
  };
  Row rows[kPageCount];
  rows[0] = {-1, -1, -1, -1};
  // Up from the first row reaches page 0, while Up from pages 4–17 reaches page 3, the last page
  // of the row above, not its first.
  for (int p = 1; p <= 3; ++p) rows[p] = {p == 1 ? -1 : p - 1, 0, p == 3 ? -1 : p + 1, 4};
  for (int p = 4; p <= 17; ++p) rows[p] = {p == 4 ? -1 : p - 1, 3, p == 17 ? -1 : p + 1, 18};
  rows[18] = {-1, 4, -1, 19};
  for (int p = 19; p <= 21; ++p) rows[p] = {p == 19 ? -1 : p - 1, 18, p == 21 ? -1 : p + 1, 22};
  // Pages 22–25 form two pairs moved between by Left and Right; each pair's Up goes to one fixed
  // page, 19 or 22, and Down gives −1 for all four.
  rows[22] = {-1, 19, 23, -1};
  rows[23] = {22, 19, -1, -1};
  rows[24] = {-1, 22, 25, -1};
  rows[25] = {24, 22, -1, -1};
  for (int p = 0; p < kPageCount; ++p) {
    EXPECT_EQ(arrowTarget(p, Arrow::Left), rows[p].left) << "Left from " << p;
    EXPECT_EQ(arrowTarget(p, Arrow::Up), rows[p].up) << "Up from " << p;
    EXPECT_EQ(arrowTarget(p, Arrow::Right), rows[p].right) << "Right from " << p;
    EXPECT_EQ(arrowTarget(p, Arrow::Down), rows[p].down) << "Down from " << p;
  }
  // Page numbers just outside 0–25 on either side give −1 for every arrow.
  for (Arrow a : {Arrow::Left, Arrow::Up, Arrow::Right, Arrow::Down}) {
    EXPECT_EQ(arrowTarget(-1, a), -1);
    EXPECT_EQ(arrowTarget(26, a), -1);
  }
}

// Line values fall as digits rise: the line is 12 minus the digit, so 1 gives 11, 9 gives 3 and 0
// gives 12. F1–F11 give their own number whatever Control does, and F12 gives nothing.
TEST(KeyMap, KeysAndWhatTheyMean) {
  using K = KeyCommand;
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    uint32_t scanCode;
    K::Kind kind;
    int value;
  } cases[] = {
      {Qt::Key_F1, {}, 0, K::Family, 1},
      {Qt::Key_F6, Qt::ControlModifier, 0, K::Family, 6},
      {Qt::Key_F11, {}, 0, K::Family, 11},
      {Qt::Key_F12, {}, 0, K::None, 0},
      {Qt::Key_0, {}, 0, K::Line, 12},
      {Qt::Key_1, {}, 0, K::Line, 11},
      {Qt::Key_9, {}, 0, K::Line, 3},
      {Qt::Key_3, Qt::KeypadModifier, 0, K::None, 0},
      // The number row by its place: Shift+1 and an AZERTY row still mean 1.
      {Qt::Key_Exclam, Qt::ShiftModifier, 10, K::Line, 11},
      {Qt::Key_Ampersand, {}, 10, K::Line, 11},
      {Qt::Key_Eacute, {}, 11, K::Line, 10},
      {Qt::Key_Agrave, {}, 19, K::Line, 12},
      {Qt::Key_5, {}, 14, K::Line, 7},
      // Keypad digits have their own codes.
      {Qt::Key_5, Qt::KeypadModifier, 84, K::None, 0},
      {Qt::Key_Escape, {}, 9, K::Home, 0},
      {Qt::Key_Left, {}, 0, K::Move, static_cast<int>(Arrow::Left)},
      {Qt::Key_Up, Qt::ShiftModifier, 0, K::Move, static_cast<int>(Arrow::Up)},
      {Qt::Key_Right, {}, 0, K::Move, static_cast<int>(Arrow::Right)},
      // With NumLock off the keypad sends arrows.
      {Qt::Key_Down, Qt::KeypadModifier, 88, K::Move, static_cast<int>(Arrow::Down)},
      {Qt::Key_Space, {}, 65, K::None, 0},
  };
  // Each case is mapped on its own, and both kind and value are checked; std::hex prints the Qt
  // key code in hex when a check fails.
  for (const Case& c : cases) {
    const KeyCommand command = mapKey(c.key, c.modifiers, c.scanCode);
    EXPECT_EQ(command.kind, c.kind) << "key " << std::hex << c.key;
    EXPECT_EQ(command.value, c.value) << "key " << std::hex << c.key;
  }
}

// Unlike digits, letters go by the Qt key, not the scan code: Key_A on code 24, Q's place on
// QWERTY, still runs A's handler, and Shift, Control and Alt change nothing.
TEST(KeyMap, LettersRunTheirHandlersWhateverTheModifiers) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    uint32_t scanCode;
    const char* handler;  // nullptr: the letter is not in the map
  } cases[] = {
      {Qt::Key_Q, {}, 24, "BTN_Accesorios_DuocromeClick"},
      {Qt::Key_W, {}, 25, "BTN_Navegacion_Astigmatismo_EsferaClick"},
      {Qt::Key_E, {}, 26, "BTN_Navegacion_Astigmatismo_MaddoxClick"},
      {Qt::Key_R, {}, 27, "BTN_Navegacion_Astigmatismo_RaubischekClick"},
      {Qt::Key_T, {}, 28, "BTN_Navegacion_Cerca_TextoClick"},
      {Qt::Key_Y, {}, 29, "BTN_Navegacion_Cerca_IletradoClick"},
      {Qt::Key_U, {}, 30, "BTN_Navegacion_Amsler_NormalClick"},
      {Qt::Key_I, {}, 31, "BTN_Navegacion_Amsler_EscotomaClick"},
      {Qt::Key_A, {}, 38, "BTNUtilidades_AyudaClick"},
      {Qt::Key_A, Qt::ShiftModifier, 38, "BTNUtilidades_AyudaClick"},
      {Qt::Key_A, Qt::ControlModifier, 38, "BTNUtilidades_AyudaClick"},
      {Qt::Key_S, Qt::AltModifier, 39, "BTN_Utilidades_AcercaClick"},
      {Qt::Key_D, {}, 40, "BTN_Navegacion_ConfiguracionClick"},
      {Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier, 52, "BTN_SalirClick"},
      // On an AZERTY keyboard the key in Q's place is A: the letter counts.
      {Qt::Key_A, {}, 24, "BTNUtilidades_AyudaClick"},
      {Qt::Key_O, {}, 32, nullptr},
      {Qt::Key_F, {}, 41, nullptr},
      {Qt::Key_X, {}, 53, nullptr},
  };
  for (const Case& c : cases) {
    const KeyCommand command = mapKey(c.key, c.modifiers, c.scanCode);
    // A letter outside the map must give None; its handler is not looked at.
    if (!c.handler) {
      EXPECT_EQ(command.kind, KeyCommand::None) << "key " << std::hex << c.key;
      continue;
    }
    EXPECT_EQ(command.kind, KeyCommand::Handler) << "key " << std::hex << c.key;
    // Handler names are compared as QStrings built from the Latin-1 literals.
    EXPECT_EQ(command.handler, QString::fromLatin1(c.handler)) << "key " << std::hex << c.key;
  }
}

}  // namespace
