#pragma once
// The placements that keep page contents in the middle of their containers,
// made at start, after a screen save and on every resize.
#include <QString>
#include <vector>

class QWidget;

enum class CentringAxes { Horizontal, Both };

struct CentringRow {
  QString control;
  QString container;
  CentringAxes axes;
};

// In the order they are made.
std::vector<CentringRow> centringRows();

// Offsets are the container's outer size minus the control's, halved and
// rounded half to even; the position is set relative to the control's own
// parent. Only Left and Top change.
void Centra_objeto(QWidget* control, const QWidget* container);
void Centra_Objeto_Horizontal(QWidget* control, const QWidget* container);
