#pragma once
// Shared fixtures of the test layers.
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "number_formats.h"

// Makes a fresh temporary directory the current one for the test's lifetime:
// the configuration file lives in the current directory.
class ScopedWorkingDirectory {
 public:
  ScopedWorkingDirectory();
  ~ScopedWorkingDirectory();
  QString path() const { return dir_.path(); }
  QString filePath(const QString& name) const { return dir_.filePath(name); }
  // Writes `text` to `name` inside the directory.
  void writeFile(const QString& name, const QByteArray& text) const;
  QByteArray readFile(const QString& name) const;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// A new folder named by `name`, any bytes (one that is no UTF-8 has no
// QString), made in the current directory and entered for the lifetime;
// gone with what it holds at the end, which QTemporaryDir could not do.
class ScopedBytesFolder {
 public:
  explicit ScopedBytesFolder(const char* name);
  ~ScopedBytesFolder();
  ScopedBytesFolder(const ScopedBytesFolder&) = delete;
  ScopedBytesFolder& operator=(const ScopedBytesFolder&) = delete;

 private:
  QByteArray name_;
};

QString testDataPath(const QString& name);

// Every entry of `folder` but the configuration file: what a save left beside it.
QStringList entriesBesideTheConfiguration(const QString& folder);
// The same, as bytes, for a folder whose name or entries have no QString.
QList<QByteArray> bytesBesideTheConfiguration(const char* folder);

class QWidget;
// Shows `window` and resizes it as the border would, returning once the
// window has handled the new size.
bool resizeShownWindow(QWidget& window, int width, int height);

// The lines of a file's text that hold more than blanks.
QList<QByteArray> nonEmptyLines(const QByteArray& text);

// Near-black: the ink of the optotypes and the Amsler grid.
bool isInk(QRgb colour);
// Bounding box of the ink inside `area` of `image`; empty when there is none.
QRect inkBox(const QImage& image, const QRect& area);

// Where two images differ by more than `tolerance` in some channel, and in
// how many pixels. Images of two sizes differ everywhere: in every pixel of
// the smallest rectangle that holds both.
struct ImageDifference {
  int pixels = 0;
  QRect box;
};
ImageDifference imageDifference(const QImage& a, const QImage& b, int tolerance = 0);

// A distance line as laid out at 2500 mm on a screen of 3.4909091 px per mm,
// its grid centred in the 1280 × 736 page control. Values worked by hand from
// the line table.
struct ExampleLine {
  int number, cells;
  int height, width;  // of the grid; every cell is height × height
  int left, top;      // of the grid in its page
  int lastCellLeft;   // the closing empty cell, which most lines push to the right edge
};
extern const ExampleLine kExampleLines[14];

// The colour a control's text is drawn in.
QColor textColour(const QWidget& control);

class PageIndicators;
// The numbers (1..26) of the indicators now lit.
std::vector<int> litIndicators(const PageIndicators& indicators);

// The configuration files the tests start from. Screen data saved once: a
// 1920 × 1080 screen of `widthMm` × `heightMm` at `ratio` pixels per
// millimetre, as the file writes it, examined from `distance` mm; by default
// the worked example's 550 × 320 mm, 3.4909091 px per mm, at 2500 mm.
QByteArray savedScreenFile(int distance = 2500, const char* ratio = "3.49090909957886", int widthMm = 550,
                           int heightMm = 320);
// The section that saves `family` as the default optotype family.
QByteArray defaultFamilySection(int family);
// The screen data saved once, with `language` as the interface language.
QByteArray savedLanguageFile(int language);
