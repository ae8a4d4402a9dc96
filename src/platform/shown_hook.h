#pragma once
// Work that can wait until a widget is first shown within its parent (a
// page of a page control, say), whether or not its window is on screen yet.
#include <functional>

class QWidget;

// Runs `shown` each time `widget` is shown within its parent.
void onShownInParent(QWidget* widget, std::function<void()> shown);
