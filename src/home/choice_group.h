#pragma once
// The framed groups of the home page: a title over the frame and a row of
// 68 × 85 choice panels, each an icon above its caption, centred in the group.
#include <QRect>
#include <QString>

#include "platform/controls.h"

inline constexpr int kChoicePanelWidth = 68;
inline constexpr int kChoicePanelHeight = 85;
inline constexpr int kChoiceIconSide = 64;

struct ChoiceGroup {
  GroupBox* box;
  Panel* row;  // the panels go in here, left to right
};

// The title and the captions take their texts from the text table.
ChoiceGroup makeChoiceGroup(QWidget* page, const char* name, const QRect& bounds, const char* titleName,
                            const char* rowName, int panels);

// One choice after the ones before it in the row.
Panel* addChoicePanel(Panel* row, const char* name);
// The caption at the foot of a choice panel: red bold 13 px, centred.
Label* addChoiceLabel(Panel* panel, const char* name);
// The 68 × 68 icon at the top of a choice panel, drawing `paint` into the
// 64 × 64 square in its middle; hand cursor.
Picture* addChoiceIcon(Panel* panel, const char* name, Picture::Painter paint);
