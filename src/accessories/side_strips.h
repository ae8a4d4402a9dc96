#pragma once
// The click zones at the left and right edges of an accessory page: panels
// without colour, border or caption, the page's full height.
#include <QString>

class Panel;
class QWidget;

struct SideStrips {
  Panel* left;
  Panel* right;
};

inline constexpr int kLeftStripWidth = 170;
inline constexpr int kRightStripWidth = 178;

SideStrips makeSideStrips(QWidget* page, const QString& leftName, const QString& rightName,
                          int rightWidth = kRightStripWidth);
