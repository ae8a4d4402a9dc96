// Writes a contact sheet of the Amsler pictures, their pick icons, the
// application icon and the home symbol, for looking at the artwork.
// Usage: amsler_contact_sheet [out.png]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "accessories/amsler_pictures.h"
#include "platform/program_icons.h"

namespace {

// Pairs a picture with the caption written above it on the sheet.
struct Entry {
  amsler::Picture picture;
  const char* name;
};

// The table's order sets the grid order, filled row by row, three per row.
constexpr Entry kEntries[] = {
    {amsler::Picture::GridBlackOnWhite, "GridBlackOnWhite"},
    {amsler::Picture::GridBlackOnWhiteDiagonals, "GridBlackOnWhiteDiagonals"},
    {amsler::Picture::GridWhiteOnBlack, "GridWhiteOnBlack"},
    {amsler::Picture::GridWhiteOnBlackDiagonals, "GridWhiteOnBlackDiagonals"},
    {amsler::Picture::GridRedOnBlack, "GridRedOnBlack"},
    {amsler::Picture::GridRedOnBlackDiagonals, "GridRedOnBlackDiagonals"},
    {amsler::Picture::LinesEven, "LinesEven"},
    {amsler::Picture::LinesDenseMiddle, "LinesDenseMiddle"},
    {amsler::Picture::DotField, "DotField"},
};

constexpr int kSide = 350;
constexpr int kIcon = 64;
constexpr int kGap = 24;
constexpr int kLabel = 20;
constexpr int kCell = kSide + kGap;
// A cell stacks a label, the picture, an 8-pixel gap, the icon and a gap: 20 + 350 + 8 + 64 + 24 =
// 466.
constexpr int kCellHeight = kLabel + kSide + 8 + kIcon + kGap;

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("amsler.png");

  const int width = kGap + 3 * kCell;
  // Below three rows of cells comes a caption row and room for the largest icon, 256 pixels high.
  const int height = kGap + 3 * kCellHeight + kLabel + 256 + kGap;
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(0xC8, 0xC8, 0xC8));
  QPainter painter(&sheet);
  painter.setPen(Qt::black);

  // Column i % 3, row i / 3: entry 4 goes to x = 24 + 374 = 398, y = 24 + 466 = 490.
  for (int i = 0; i < 9; ++i) {
    const int x = kGap + (i % 3) * kCell;
    const int y = kGap + (i / 3) * kCellHeight;
    painter.drawText(QRect(x, y, kSide, kLabel), Qt::AlignLeft | Qt::AlignVCenter, kEntries[i].name);
    amsler::paint(painter, kEntries[i].picture, QRectF(x, y + kLabel, kSide, kSide));
    painter.drawPixmap(x, y + kLabel + kSide + 8, amsler::renderIcon(kEntries[i].picture, kIcon));
  }

  const int y = kGap + 3 * kCellHeight;
  painter.drawText(QRect(kGap, y, width, kLabel), Qt::AlignLeft | Qt::AlignVCenter,
                   "application icon (16 .. 256) and home symbol (68 x 64, 128 x 128)");
  const QIcon icon = applicationIcon();
  int x = kGap;
  // Icons are drawn left to right at each listed size, 12 pixels apart; the home symbols follow
  // where they end.
  for (int side : applicationIconSizes()) {
    painter.drawPixmap(x, y + kLabel, icon.pixmap(side, side));
    x += side + 12;
  }
  // A white backing under each home symbol shows its bounds on the grey sheet.
  painter.fillRect(QRect(x, y + kLabel, 68, 64), Qt::white);
  painter.drawPixmap(x, y + kLabel, renderHomeSymbol(QSize(68, 64)));
  x += 68 + 12;
  painter.fillRect(QRect(x, y + kLabel, 128, 128), Qt::white);
  painter.drawPixmap(x, y + kLabel, renderHomeSymbol(QSize(128, 128)));
  painter.end();

  // On failure the path goes to stderr with exit code 1; on success it is printed to stdout.
  if (!sheet.save(out)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("%s\n", qPrintable(out));
  return 0;
}
