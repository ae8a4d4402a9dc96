// Watches the screen of the X server it runs in, for the end-to-end driver.
// Each command on its own line is answered on one line: "ok" once the screen
// shows what was asked, or what it showed when the limit (seconds) passed.
//   settle LIMIT                 two screenshots in a row alike
//   mark                         a screenshot that `changed` compares with
//   until LIMIT X Y RRGGBB       the point shows the colour, then settle
//   until-not LIMIT X Y RRGGBB   the point no longer shows it, then settle
//   changed LIMIT [X Y W H]      unlike the mark (in the rectangle), then settle
//   painted LIMIT X Y W H        more than one colour in the rectangle, then settle
//   plain LIMIT X Y W H          one colour only in the rectangle, then settle
//   shot PATH                    the last screenshot as a PNG
// A screenshot here takes milliseconds where ImageMagick's takes a large
// part of a second, and a crowded machine makes that many seconds.
#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Screenshots that only a blinking text cursor tells apart are alike.
constexpr int kFewPixels = 64;
constexpr int kIntervalMs = 50;
constexpr int kPointIntervalMs = 2;

QImage grab() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// One point, read in a fraction of a millisecond: a popup that a timer hides
// again soon after it shows is still seen.
QRgb grabPoint(int x, int y) {
  return QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage().pixel(0, 0);
}

bool alike(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (p[x] != q[x] && ++differing > kFewPixels) return false;
  }
  return true;
}

bool manyColours(const QImage& image, const QRect& area) {
  const QRect inside = area & image.rect();
  if (inside.isEmpty()) return false;
  const QRgb first = image.pixel(inside.topLeft());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (image.pixel(x, y) != first) return true;
  return false;
}

std::string hex(QRgb c) { return QColor(c).name().mid(1).toUpper().toStdString(); }

class Watch {
 public:
  std::string settle(double limit) {
    QThread::msleep(kIntervalMs);
    QImage before = now_;
    const bool settled = waitFor(limit, [&](const QImage& now) {
      const bool same = alike(before, now);
      before = now;
      return same;
    });
    return settled ? "ok" : "the screen did not settle";
  }

  // Once `shows` holds of a screenshot the screen settles; else what
  // `otherwise` makes of the last one.
  std::string until(double limit, const std::function<bool(const QImage&)>& shows,
                    const std::function<std::string(const QImage&)>& otherwise) {
    return waitFor(limit, shows) ? settle(limit) : otherwise(now_);
  }

  // Reads the point until it shows the colour (or, with `shown` false, no
  // longer shows it), then the screen settles; else what the point showed.
  std::string untilPoint(double limit, int x, int y, const std::string& colour, bool shown) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      const QRgb at = grabPoint(x, y);
      if ((hex(at) == colour) == shown) return settle(limit);
      if (clock.elapsed() > limit * 1000) return "the point shows " + hex(at);
      QThread::msleep(kPointIntervalMs);
    }
  }

  std::string shot(const std::string& path) {
    return now_.save(QString::fromStdString(path), "PNG") ? "ok" : "cannot write " + path;
  }

  std::string mark() {
    mark_ = grab();
    return "ok";
  }

  // Once the screen, or its `area`, is unlike the mark, the screen settles.
  std::string changed(double limit, const std::optional<QRect>& area) {
    const QRect within = area.value_or(mark_.rect());
    const QImage before = mark_.copy(within);
    return until(
        limit, [&](const QImage& now) { return !alike(before, now.copy(within)); },
        [](const QImage&) { return std::string("the screen still shows what it showed before the step"); });
  }

 private:
  // Takes screenshots until `shows` holds of one, or `limit` seconds pass.
  bool waitFor(double limit, const std::function<bool(const QImage&)>& shows) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      now_ = grab();
      if (shows(now_)) return true;
      if (clock.elapsed() > limit * 1000) return false;
      QThread::msleep(kIntervalMs);
    }
  }

  QImage now_ = grab();
  QImage mark_ = now_;
};

std::string answer(Watch& watch, const std::string& line) {
  std::istringstream in(line);
  std::string command;
  in >> command;
  if (command == "shot") {
    std::string path;
    std::getline(in >> std::ws, path);
    return watch.shot(path);
  }
  if (command == "mark") return watch.mark();
  double limit = 0;
  if (!(in >> limit)) return "no limit in: " + line;
  if (command == "settle") return watch.settle(limit);
  if (command == "changed") {
    int x = 0, y = 0, w = 0, h = 0;
    if (in >> x >> y >> w >> h) return watch.changed(limit, QRect(x, y, w, h));
    return watch.changed(limit, std::nullopt);
  }
  if (command == "until" || command == "until-not") {
    int x = 0, y = 0;
    std::string colour;
    if (!(in >> x >> y >> colour)) return "no point and colour in: " + line;
    return watch.untilPoint(limit, x, y, colour, command == "until");
  }
  if (command == "painted" || command == "plain") {
    int x = 0, y = 0, w = 0, h = 0;
    if (!(in >> x >> y >> w >> h)) return "no rectangle in: " + line;
    const bool painted = command == "painted";
    return watch.until(
        limit, [&](const QImage& now) { return manyColours(now, QRect(x, y, w, h)) == painted; },
        [painted](const QImage&) {
          return std::string(painted ? "the window is blank" : "the rectangle still shows more than one colour");
        });
  }
  return "unknown command: " + line;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  Watch watch;
  for (std::string line; std::getline(std::cin, line);) std::cout << answer(watch, line) << std::endl;
  return 0;
}
