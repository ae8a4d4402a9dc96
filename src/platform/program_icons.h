#pragma once
// The program's own emblem and the footer's back-to-home symbol, drawn by
// code. They stand on the bottom floor, where the window's footer and the
// about page may both reach them.
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

// The application icon: an eye with an E in its iris, at 16, 24, 32, 48, 64,
// 128 and 256 px.
QIcon applicationIcon();

// The sizes applicationIcon() carries, smallest first.
const QList<int>& applicationIconSizes();

// The same emblem in the largest square centred in `rect`; nothing for an
// empty or non-finite rectangle. The painter's state is restored.
void paintApplicationEmblem(QPainter& painter, const QRectF& rect);

// A house outline with roof and door, dark blue, centred in `rect` and kept
// inside it, on whatever ground is already there. The painter's state is restored.
void paintHomeSymbol(QPainter& painter, const QRectF& rect);

// The home symbol alone on a transparent ground; null for an empty size.
QPixmap renderHomeSymbol(QSize size);
