#include "navigation/key_map.h"

#include "navigation/page_table.h"
#include "navigation/utility_handlers.h"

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
// utility pages (A, S, D), each through its home icon or its bar button; Z
// ends the program.
enum class Through { HomeIcon, BarButton };

struct LetterKey {
  int key;
  int page;
  Through through;
};

constexpr LetterKey kLetters[] = {
    {Qt::Key_Q, page::Duocrome, Through::HomeIcon},
    {Qt::Key_W, page::AstigmatismoEsfera, Through::BarButton},
    {Qt::Key_E, page::AstigmatismoMaddox, Through::BarButton},
    {Qt::Key_R, page::AstigmatismoRaubitscheck, Through::BarButton},
    {Qt::Key_T, page::CercaTexto, Through::BarButton},
    {Qt::Key_Y, page::CercaLetrado, Through::BarButton},
    {Qt::Key_U, page::AmslerNormal, Through::BarButton},
    {Qt::Key_I, page::AmslerEscotoma, Through::BarButton},
    {Qt::Key_A, page::Ayuda, Through::HomeIcon},
    {Qt::Key_S, page::Autor, Through::HomeIcon},
    {Qt::Key_D, page::Configuracion, Through::BarButton},
};

QString handlerOf(const LetterKey& letter) {
  return letter.through == Through::HomeIcon ? QString::fromLatin1(kPages[letter.page].opens)
                                             : QString::fromStdString(barButtonHandler(letter.page));
}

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
    if (key == letter.key) return {KeyCommand::Handler, 0, handlerOf(letter)};
  if (key == Qt::Key_Z) return {KeyCommand::Handler, 0, QString::fromLatin1(kExitHandler)};
  switch (key) {
    case Qt::Key_Escape: return {KeyCommand::Home, 0};
    case Qt::Key_Left: return {KeyCommand::Move, static_cast<int>(Arrow::Left)};
    case Qt::Key_Up: return {KeyCommand::Move, static_cast<int>(Arrow::Up)};
    case Qt::Key_Right: return {KeyCommand::Move, static_cast<int>(Arrow::Right)};
    case Qt::Key_Down: return {KeyCommand::Move, static_cast<int>(Arrow::Down)};
    default: return {};
  }
}
