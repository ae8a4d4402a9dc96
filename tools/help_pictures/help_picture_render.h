#pragma once
// Draws the help book's pictures from the program itself: the real window,
// built in Spanish at a fixed calibration, shows each page; the picture is
// that screenshot fitted into 945 × 529 with the annotations drawn over it.
//
// The fitting rule: the whole 1280 × 800 window is scaled by 0.61 alike both
// ways (to 780.8 × 488), centred across the picture and set under a 41-pixel
// band along its top, which the sheet's title covers; the free bands around
// the window take callouts.
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <array>

#include "navigation/help_sheets.h"

class TFRM_MiravantaVision;

struct HelpPictures {
  std::array<QImage, kHelpSheetCount> images;  // in the order of the sheet table
  QStringList warnings;                        // annotations that found no control of their name
};

// Needs a QApplication. Builds the window in a temporary current directory
// holding the fixed configuration file; the caller's current directory is
// its own again on return. Throws std::runtime_error rather than draw a
// picture it cannot draw whole.
HelpPictures renderHelpPictures();

// The room each sheet label takes in whichever of the nine languages needs
// most, in sheet pixels, by label name: what its callout is drawn around.
// Runs the language switch through the languages, Spanish last, with the
// help page showing. Throws std::runtime_error when a label takes no room.
QHash<QString, QRectF> measureHelpLabels(TFRM_MiravantaVision& window);

// The file name of sheet i's picture under assets/help.
QString helpPictureFileName(int sheet);
