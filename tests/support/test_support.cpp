/*
 * Helpers for the tests: folders entered for a test's lifetime, listings of what sits beside the
 * configuration file, window sizing, pixel checks on rendered images, and ready configuration file
 * text. ScopedWorkingDirectory and ScopedBytesFolder change the process's current folder, so tests
 * using relative names must run inside them, and their destructors expect to be undone in reverse
 * order of creation. The image helpers work on pixels directly: inkBox finds dark pixels,
 * imageDifference counts pixels that differ beyond a tolerance.
 */
#include "test_support.h"

#include "config/configuration.h"
#include "navigation/page_indicators.h"
#include "platform/controls.h"

#include <QFile>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

// The previous folder is taken before the change so the destructor can return to it; a folder that
// cannot be made or entered throws.
ScopedWorkingDirectory::ScopedWorkingDirectory() : previous_(QDir::currentPath()) {
  if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
    throw std::runtime_error("cannot enter a temporary working directory");
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() { QDir::setCurrent(previous_); }

// Names are resolved inside the temporary folder, not the current one; a short write throws.
void ScopedWorkingDirectory::writeFile(const QString& name, const QByteArray& text) const {
  QFile file(dir_.filePath(name));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
    throw std::runtime_error("cannot write a test file");
}

// A missing or unreadable file reads as empty, the same as an empty file.
QByteArray ScopedWorkingDirectory::readFile(const QString& name) const {
  QFile file(dir_.filePath(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// mkdir fails on an existing name, so a folder left behind by an earlier run throws here.
ScopedBytesFolder::ScopedBytesFolder(const char* name) : name_(name) {
  if (::mkdir(name, 0700) != 0 || ::chdir(name) != 0) throw std::runtime_error("cannot enter a new folder");
}

// Entries are unlinked in the current folder, which is assumed to still be this one; rmdir
// succeeds only once it is empty.
ScopedBytesFolder::~ScopedBytesFolder() {
  if (DIR* dir = ::opendir(".")) {
    while (const dirent* entry = ::readdir(dir))
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) ::unlink(entry->d_name);
    ::closedir(dir);
  }
  if (::chdir("..") == 0) ::rmdir(name_.constData());
}

QString testDataPath(const QString& name) {
  return QStringLiteral(MIRAVANTA_TEST_DATA_DIR) + QLatin1Char('/') + name;
}

// Hidden and system entries are listed too, so an empty result means nothing at all was left
// beside the configuration.
QStringList entriesBesideTheConfiguration(const QString& folder) {
  QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  entries.removeAll(QString::fromLatin1(kConfigFileName));
  return entries;
}

// Raw byte names come through as they are; a folder that cannot be listed gives one marker entry,
// so a comparison with an expected list fails visibly.
QList<QByteArray> bytesBesideTheConfiguration(const char* folder) {
  QList<QByteArray> entries;
  DIR* dir = ::opendir(folder);
  if (!dir) return {QByteArrayLiteral("(the folder cannot be listed)")};
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != ".." && name != kConfigFileName) entries.append(name);
  }
  ::closedir(dir);
  return entries;
}

// Resizing waits until the window is exposed; false when exposure or the new size does not come
// within the waits.
bool resizeShownWindow(QWidget& window, int width, int height) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  window.resize(width, height);
  return QTest::qWaitFor([&] { return window.size() == QSize(width, height); }, 2000);
}

// Whitespace-only lines are dropped; kept lines are not trimmed.
QList<QByteArray> nonEmptyLines(const QByteArray& text) {
  QList<QByteArray> lines;
  for (const QByteArray& line : text.split('\n'))
    if (!line.trimmed().isEmpty()) lines.append(line);
  return lines;
}

bool isInk(QRgb colour) { return qRed(colour) < 64 && qGreen(colour) < 64 && qBlue(colour) < 64; }

// The box of ink inside the area clipped to the image: ink at (3,5) and (7,2) gives corners (3,2)
// and (7,5), 5 wide and 4 high; no ink gives an empty QRect.
QRect inkBox(const QImage& image, const QRect& area) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  const QRect clipped = area.intersected(image.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    for (int x = clipped.left(); x <= clipped.right(); ++x)
      if (isInk(image.pixel(x, y))) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  return left == INT_MAX ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

ImageDifference imageDifference(const QImage& a, const QImage& b, int tolerance) {
  ImageDifference d;
  if (a.size() != b.size()) {
    // Both rects start at the origin, so their union is the larger of each side: 10×20 and 15×5
    // give 15×20, 300 pixels.
    d.box = a.rect() | b.rect();
    d.pixels = d.box.width() * d.box.height();
    return d;
  }
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int most =
          std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
      // The largest channel gap decides: with tolerance 8, red 100 against 109 differs by 9 and
      // counts.
      if (most <= tolerance) continue;
      ++d.pixels;
      d.box |= QRect(x, y, 1, 1);
    }
  return d;
}

const ExampleLine kExampleLines[14] = {
    {1, 3, 265, 796, 242, 236, 531},   {2, 5, 128, 643, 318, 304, 515},  {3, 5, 102, 513, 384, 317, 411},
    {4, 7, 80, 563, 358, 328, 480},    {5, 7, 64, 447, 416, 336, 384},   {6, 11, 51, 561, 360, 342, 510},
    {7, 11, 40, 442, 419, 348, 402},   {8, 11, 32, 351, 464, 352, 319},  {9, 11, 25, 281, 500, 356, 256},
    {10, 11, 20, 225, 528, 358, 205},  {11, 11, 16, 175, 552, 360, 159}, {12, 11, 13, 141, 570, 362, 128},
    {13, 11, 10, 112, 584, 363, 102},  {14, 11, 8, 88, 596, 364, 80},
};

QColor textColour(const QWidget& control) { return control.palette().color(QPalette::WindowText); }

// Indicator numbers from 1 to kPageCount whose brush is yellow, in ascending order.
std::vector<int> litIndicators(const PageIndicators& indicators) {
  std::vector<int> numbers;
  for (int n = 1; n <= kPageCount; ++n)
    if (indicators.indicator(n)->brushColor() == QColor(Qt::yellow)) numbers.push_back(n);
  return numbers;
}

// The ratio is passed as text so a test can write it in either number format.
QByteArray savedScreenFile(int distance, const char* ratio, int widthMm, int heightMm) {
  return "[Pantalla]\nGLO_PANTALLA_Resolucion_H=1920\nGLO_PANTALLA_Resolucion_V=1080\nGLO_PANTALLA_Tamano_H=" +
         QByteArray::number(widthMm) + "\nGLO_PANTALLA_Tamano_V=" + QByteArray::number(heightMm) +
         "\nGLO_PANTALLA_Pixel_milimetro=" + ratio + "\nGLO_Distancia_Exploracion=" + QByteArray::number(distance) +
         "\n[Configuracion]\nGLO_Primera_Vez=1\n";
}

QByteArray defaultFamilySection(int family) {
  return "[Optotipos]\nGLO_OPT_Optotipo_Defecto=" + QByteArray::number(family) + "\n";
}

QByteArray savedLanguageFile(int language) {
  return QByteArray("[Configuracion]\nGLO_Primera_Vez=1\n[Idioma]\nGLO_Idioma_Activo=") + QByteArray::number(language) +
         "\n";
}
