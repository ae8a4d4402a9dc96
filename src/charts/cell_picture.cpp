/*
 * Looks up the cell's table row, creates its picture in `cell` under the row's name and design
 * picture, and stores it at that row of `pictures`.
 */
#include "charts/cell_picture.h"

#include "charts/optotype_image_list.h"
#include "platform/align.h"

ImageListPicture* makeCellPicture(QWidget* cell, LineKind kind, int line, int column, CellPictures& pictures) {
  const int index = optotypeCellIndex(kind, line, column);
  const OptotypeCell& entry = kOptotypeCells[index];
  auto* picture = new ImageListPicture(cell, QString::fromLatin1(entry.picture), IMAGE_LST_Optotipos, entry.design);
  setAlign(picture, Align::Client);
  pictures[index] = picture;
  return picture;
}
