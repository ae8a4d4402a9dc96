#pragma once
// The picture of the language save button: a globe with a check mark.
#include <QRectF>

class QPainter;

// Fills the largest square in `rect`; nothing for an empty or non-finite one.
// The painter's state is restored.
void paintApplyLanguage(QPainter& painter, const QRectF& rect);
