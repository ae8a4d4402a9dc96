#pragma once
// What each help picture shows and what is drawn over its screenshot: the
// page of the window, leaders from the sheet labels' callouts to the parts
// they name, numbered step markers, and the navigation sheet's extras.
#include <QColor>
#include <span>

// A point of a window control, as fractions of its width and height; with
// no control, a point of the sheet in its own pixels.
struct Anchor {
  const char* control;
  double x;
  double y;
};

enum class LeaderEnd {
  Dot,      // a small dot on the part
  Ring,     // a ring around the part `to` names
  Bracket,  // a bracket from `to` to `toEnd`, aimed at its middle
};

enum class LeaderPath {
  Straight,  // from the callout's nearest point
  Elbow,     // across from the callout's side, then straight down or up
};

struct Leader {
  const char* label;
  Anchor to;
  LeaderEnd end = LeaderEnd::Dot;
  Anchor toEnd = {};
  LeaderPath path = LeaderPath::Straight;
};

// A numbered disc on a control, and the same number beside its step label.
struct StepMarker {
  int number;
  const char* label;
  Anchor on;
};

// A number beside a section's heading on the navigation sheet.
struct SectionBadge {
  int number;
  const char* label;
};

// The fill of a white-lettered label's callout; black-lettered labels stand
// on a light callout.
struct CalloutFill {
  const char* label;
  QColor fill;
};

// A click zone at the left or right edge of a page, tinted and marked with
// the way it goes.
struct SideZone {
  const char* control;
  bool pointsLeft;
};

struct SheetPlan {
  int page;  // the window's page in the screenshot
  std::span<const Leader> leaders;
  std::span<const StepMarker> steps;
  bool stepLeaders;  // a dashed line joins each step label to its marker
  std::span<const SectionBadge> badges;
  std::span<const SideZone> zones;
  bool keyboard;  // the navigation sheet's keyboard diagram
};

// One plan per sheet, in the order of the sheet table.
std::span<const SheetPlan> helpSheetPlans();
std::span<const CalloutFill> helpCalloutFills();

// The navigation sheet's keyboard, in sheet pixels.
struct KeyboardDiagram {
  double panel[4];  // left, top, width, height
  struct Key {
    double rect[4];
    enum { Escape, Up, Left, Down, Right } legend;
  };
  Key keys[5];
};
const KeyboardDiagram& helpKeyboard();
