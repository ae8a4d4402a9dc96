// Writes a contact sheet of the 96 optotype pictures: each at 100 px, beside
// it at 40 px and 12 px, under its index, on a light ground.
//   optotype_contact_sheet [out.png]
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "charts/optotype_pictures.h"

int main(int argc, char** argv) {
  // Uses the offscreen platform unless one is already chosen, so it runs without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("optotypes.png");

  // A cell is 100 + 8 + 40 + 8 = 156 px wide and 16 + 100 + 8 = 124 px tall.
  constexpr int kColumns = 12, kBig = 100, kMid = 40, kSmall = 12, kGap = 8, kLabel = 16;
  constexpr int kCellW = kBig + kGap + kMid + kGap, kCellH = kLabel + kBig + kGap;
  // Rounds up, so 96 pictures make (96 + 11) / 12 = 8 rows and a 1880 × 1000 sheet.
  const int rows = (optotypes::kPictureCount + kColumns - 1) / kColumns;
  QImage sheet(kColumns * kCellW + kGap, rows * kCellH + kGap, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(236, 236, 228));

  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  for (int index = 0; index < optotypes::kPictureCount; ++index) {
    // Row-major: index 13 goes in column 1 of row 1, at (164, 132).
    const int x = kGap + (index % kColumns) * kCellW, y = kGap + (index / kColumns) * kCellH;
    painter.setPen(QColor(90, 90, 90));
    painter.drawText(QRect(x, y, kBig, kLabel), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(index));
    // A faint frame shows where the square is.
    painter.setPen(QColor(205, 205, 195));
    // The frame sits half a pixel outside the 100 px square, so the picture does not cover it.
    painter.drawRect(QRectF(x - 0.5, y + kLabel - 0.5, kBig + 1, kBig + 1));
    painter.drawImage(x, y + kLabel, optotypes::render(index, kBig));
    painter.drawImage(x + kBig + kGap, y + kLabel, optotypes::render(index, kMid));
    // The 12 px copy sits under the 40 px one, one gap lower.
    painter.drawImage(x + kBig + kGap, y + kLabel + kMid + kGap, optotypes::render(index, kSmall));
  }
  painter.end();
  // The format follows the output file's extension; a failed save exits with 1.
  if (!sheet.save(out)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
    return 1;
  }
  return 0;
}
