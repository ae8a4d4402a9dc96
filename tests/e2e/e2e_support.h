#pragma once
// Running the real program in a private X server and reading its screenshots.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

#include "test_support.h"

struct Session {
  QString output;
  bool finished = false;
};

// Starts a private X server at 1920 × 1080 and plays `steps` in it (see
// drive.sh), with the program's working directory `dir` and screenshots
// written to `shots`.
Session play(const QString& dir, const QString& shots, const QStringList& steps);

// Without an X server and the tools that drive it these tests cannot check
// anything, and that must show as a failure: names the first tool missing.
::testing::AssertionResult xToolsPresent();

bool isYellow(QRgb c);

// The window's client origin on the screen, and the page's in it.
inline const QPoint kWindowOrigin(320, 140);
inline const QPoint kPageOrigin = kWindowOrigin + QPoint(4, 4);

// Expects exactly the indicator of `page` yellow on `screen`.
void expectIndicatorOfPage(const QImage& screen, int page, const std::string& where);

// The step that waits until the screen point `at` shows `colour`, or no
// longer shows it when `shown` is false.
QString untilPixel(const QPoint& at, const QColor& colour, bool shown = true);
// The step that waits until the indicator of `page` is lit.
QString untilIndicatorOf(int page);
// The step that waits until the screen's `area` differs from what it showed
// right before the key or click that the step follows.
QString changedIn(const QRect& area);
// The step that waits until the screen's `area` shows one colour only.
QString plainIn(const QRect& area);

// Expects every optotype of `line` to cover exactly its square on the
// screenshot at `shotPath`, and the line's page indicator alone lit.
void expectLineShown(const QString& shotPath, const ExampleLine& line);

// The step that clicks at a point of the page.
QString clickInPage(const QPoint& inPage);

// The step that clicks bar button n (1..26), which opens page n − 1.
QString clickBarButton(int n);

// The step that clicks in the middle of a control of the configuration
// page's screen group, given at its design place and size in the group.
QString clickInScreenGroup(int left, int top, int width, int height);

// The clicks into the screen group's controls that a calibration needs.
struct ScreenGroupClicks {
  QString sizeH = clickInScreenGroup(328, 34, 80, 25);
  QString sizeV = clickInScreenGroup(328, 71, 80, 25);
  QString distance = clickInScreenGroup(904, 48, 80, 25);
  QString calculate = clickInScreenGroup(568, 32, 64, 65);
  QString save = clickInScreenGroup(1160, 72, 64, 64);
  // Both, each waited for by what it shows: the save button uncovered, then
  // covered again by its warning picture.
  QStringList calculateAndSave() const;
};

// The steps that empty a focused edit of up to six characters from its
// end (Ctrl+A would open the help page like A).
inline const QStringList kEmptyEdit = {"key:End",       "key:BackSpace", "key:BackSpace", "key:BackSpace",
                                       "key:BackSpace", "key:BackSpace", "key:BackSpace"};
