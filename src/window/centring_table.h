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
