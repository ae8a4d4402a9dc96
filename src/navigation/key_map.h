#pragma once
// The keyboard map: what a released key means, and where the arrows go from
// each page.
#include <QString>
#include <Qt>
#include <cstdint>

enum class Arrow { Left, Up, Right, Down };

// The page an arrow reaches from `pageIndex`, or −1 where it does nothing.
// One move only: the group is that of the page the arrow starts from.
int arrowTarget(int pageIndex, Arrow arrow);

struct KeyCommand {
  enum Kind { None, Family, Line, Handler, Home, Move } kind = None;
  int value = 0;  // family 1..11, chart line 1..14, or the Arrow
  QString handler{};  // the handler a letter runs, by its name
};

// The digits count by their place: the main keyboard's number row whatever
// the layout or Shift. Letters count by their letter, whatever the modifiers
// (Shift+A and Ctrl+A are A). `nativeScanCode` is the platform's code of the
// key, 0 if unknown.
KeyCommand mapKey(int key, Qt::KeyboardModifiers modifiers, uint32_t nativeScanCode);
