#pragma once
// The flag of each interface language, drawn by code, for the language list.
#include <QPixmap>
#include <QRectF>

class QPainter;

// Paints the flag of language 1..9 (1 Spanish … 9 Arabic) filling `rect`;
// nothing for another index. The painter's state is restored.
void paintLanguageFlag(QPainter& painter, const QRectF& rect, int languageIndex);

// The flag, 30 × 20, centred in a transparent 32 × 32 picture; null for an
// index outside 1..9.
QPixmap languageFlag(int languageIndex);
