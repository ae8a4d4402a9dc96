// A long run of random key releases and clicks on the shown window, from a
// fixed seed: whatever the examiner does, one page shows and exactly its
// indicator is lit, except right after the back-to-home picture, which
// changes the page and leaves the indicators as they were.
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>

#include "navigation/page_indicators.h"
#include "navigation/page_table.h"
#include "platform/page_control.h"
#include "window_fixture.h"

#ifndef MIRAVANTA_MONKEY_EVENTS
#define MIRAVANTA_MONKEY_EVENTS 100000
#endif

namespace {

struct Key {
  int key;
  Qt::KeyboardModifiers modifiers;
  quint32 scanCode;
};

// Every key of the map but Z, which would end the run, and keys outside it.
const std::vector<Key>& keys() {
  static const std::vector<Key> all = [] {
    std::vector<Key> k;
    for (int f = Qt::Key_F1; f <= Qt::Key_F12; ++f) k.push_back({f, {}, 0});
    for (int d = Qt::Key_0; d <= Qt::Key_9; ++d) {
      k.push_back({d, {}, 0});
      k.push_back({d, Qt::KeypadModifier, 0});
    }
    // The number row by its place: Shift+1 and an AZERTY 2.
    k.push_back({Qt::Key_Exclam, Qt::ShiftModifier, 10});
    k.push_back({Qt::Key_Eacute, {}, 11});
    for (const int letter : {Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R, Qt::Key_T, Qt::Key_Y, Qt::Key_U, Qt::Key_I,
                             Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_B, Qt::Key_O, Qt::Key_X})
      k.push_back({letter, {}, 0});
    for (const int other : {Qt::Key_Escape, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space,
                            Qt::Key_Tab, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Home, Qt::Key_PageDown,
                            Qt::Key_Minus, Qt::Key_Period})
      k.push_back({other, {}, 0});
    return k;
  }();
  return all;
}

constexpr Qt::KeyboardModifier kModifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                               Qt::AltModifier};

class Monkey {
 public:
  explicit Monkey(TFRM_MiravantaVision& window) : window_(window), rng_(20261216) {}

  // One random event and the check that follows it; false once a check failed.
  bool step() {
    const int before = page();
    const bool ok = pick(2) == 0 ? keyRelease() : click();
    if (page() != before) ++pageChanges;
    if (page() >= 0 && page() < kPageCount) visited[page()] = true;
    return ok;
  }

  // What the run went through, for its report.
  int pageChanges = 0;
  int backHomeClicks = 0;
  std::array<bool, kPageCount> visited{};

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  int page() const { return window_.PAGE_Miravanta->pageIndex(); }
  std::vector<int> lit() const { return litIndicators(window_.indicators()); }
  // The indicator of that page alone.
  static std::vector<int> only(int pageIndex) { return {pageIndex + 1}; }

  bool keyRelease() {
    const Key& k = keys()[pick(static_cast<int>(keys().size()))];
    const Qt::KeyboardModifiers modifiers = k.modifiers | kModifiers[pick(4)];
    // Printable keys carry their character, so an edit with the focus types it.
    const bool printable = k.key >= 0x20 && k.key < 0x7F && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
    pressAndRelease(window_, k.key, modifiers, k.scanCode, printable ? QString(QChar(k.key)).toLower() : QString());
    stale_ = false;
    const int p = page();
    EXPECT_TRUE(p >= 0 && p < kPageCount) << "key " << std::hex << k.key;
    if (p < 0 || p >= kPageCount) return false;
    EXPECT_EQ(lit(), only(p)) << "key " << std::hex << k.key << " on page " << std::dec << p;
    return lit() == only(p);
  }

  // A point anywhere in the window, one time in four in the bottom bar.
  QPoint randomPoint() {
    if (pick(4) == 0) {
      const QWidget* bar = window_.findChild<QWidget*>(QStringLiteral("PAN_Barra_Navegacion"));
      const QPoint origin = bar->mapTo(&window_, QPoint(0, 0));
      return origin + QPoint(pick(bar->width()), pick(bar->height()));
    }
    return {pick(window_.width()), pick(window_.height())};
  }

  bool click() {
    QPoint at = randomPoint();
    QWidget* target = window_.childAt(at);
    while (target && target->objectName() == QLatin1String("BTN_Salir")) {
      at = randomPoint();
      target = window_.childAt(at);
    }
    const bool backHome = target && target->objectName() == QLatin1String("BTN_VolverInicio_Ayuda");
    const QString name = target ? target->objectName() : QStringLiteral("(window)");
    const int pageBefore = page();
    const auto litBefore = lit();
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, at);
    const int p = page();
    EXPECT_TRUE(p >= 0 && p < kPageCount) << name.toStdString();
    if (p < 0 || p >= kPageCount) return false;
    if (backHome) {
      ++backHomeClicks;
      EXPECT_EQ(p, 0);
      EXPECT_EQ(lit(), litBefore) << "back home from page " << pageBefore;
      stale_ = lit() != only(p);
      return p == page::Inicio && lit() == litBefore;
    }
    // While the indicators are stale, a click that does nothing leaves them so.
    const bool untouched = stale_ && p == pageBefore && lit() == litBefore;
    const bool ok = lit() == only(p) || untouched;
    EXPECT_TRUE(ok) << "click at " << at.x() << "," << at.y() << " on " << name.toStdString() << ", page "
                    << pageBefore << " to " << p;
    if (!untouched) stale_ = false;
    return ok;
  }

  TFRM_MiravantaVision& window_;
  std::mt19937 rng_;
  bool stale_ = false;  // the indicators show the page left by the back-to-home picture
};

using MonkeyTest = WindowFixture;

TEST_F(MonkeyTest, RandomKeysAndClicksKeepOnePageAndItsIndicator) {
  start();
  showWindow();
  Monkey monkey(*window);
  const int events = MIRAVANTA_MONKEY_EVENTS;
  const auto began = std::chrono::steady_clock::now();
  int done = 0;
  while (done < events && monkey.step()) ++done;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  EXPECT_EQ(done, events) << "stopped at the first failed check";
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(std::count(monkey.visited.begin(), monkey.visited.end(), true), kPageCount) << "pages the run reached";
  std::cout << "monkey: " << done << " events in " << took.count() << " s, " << done / took.count()
            << " events/s; " << monkey.pageChanges << " page changes, " << monkey.backHomeClicks
            << " back-to-home clicks\n";
  RecordProperty("events", done);
  RecordProperty("events_per_second", static_cast<int>(done / took.count()));
}

}  // namespace
