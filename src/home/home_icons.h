#pragma once
// The home page's accessory, utility and exit icons, drawn by code. Each is
// designed for a 64 × 64 picture; in any other rectangle it keeps its shape,
// centred in the largest square that fits. Nothing is drawn outside `rect`, and
// nothing at all for an empty or non-finite one. The painter's state is restored.
#include <QRectF>

class QPainter;

namespace homeicons {

void paintDuochrome(QPainter& painter, const QRectF& rect);          // green and red halves with letters
void paintAstigmaticDial(QPainter& painter, const QRectF& rect);     // spokes in a circle
void paintMaddoxV(QPainter& painter, const QRectF& rect);            // two nested chevrons and a dot
void paintRaubitscheckArrow(QPainter& painter, const QRectF& rect);  // two curves to an arrowhead
void paintReadingCard(QPainter& painter, const QRectF& rect);        // a card with lines of text
void paintLetterCard(QPainter& painter, const QRectF& rect);         // rows of capitals, decreasing
void paintAmslerGrid(QPainter& painter, const QRectF& rect);         // a grid with a centre dot
void paintAmslerScotoma(QPainter& painter, const QRectF& rect);      // the grid with a grey blot
void paintHelp(QPainter& painter, const QRectF& rect);               // a question mark in a circle
void paintAbout(QPainter& painter, const QRectF& rect);              // an information sign
void paintConfiguration(QPainter& painter, const QRectF& rect);      // a gear
void paintExit(QPainter& painter, const QRectF& rect);               // an open door with an arrow

}  // namespace homeicons
