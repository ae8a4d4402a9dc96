// The key preview sees each release once, wherever the focus is and however
// the event travels; a release that its source has not told of yet waits,
// until the source tells, another key or a click comes, or its time is up.
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/key_preview.h"

namespace {

struct Previewed : ::testing::Test {
  QWidget window;
  QWidget* inner = new QWidget(&window);
  QLineEdit* edit = new QLineEdit(inner);
  std::vector<int> keys;
  std::function<void()> onKey;  // what the handler does besides noting the key
  KeyPreview* preview = new KeyPreview(&window, nullptr, [this](const QKeyEvent& e) {
    keys.push_back(e.key());
    if (onKey) onKey();
  });

  void SetUp() override {
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

TEST_F(Previewed, OnceThroughTheWindowAndThroughParents) {
  edit->setFocus();
  // Through the platform window: the application sees it for the QWindow and
  // for the widget.
  QTest::keyClick(window.windowHandle(), Qt::Key_A);
  // Straight to the focused edit, which lets a release go on to its parents.
  QTest::keyClick(edit, Qt::Key_B);
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_A, Qt::Key_B}));
  EXPECT_EQ(edit->text(), QStringLiteral("ab"));
}

// A page change moves the focus away while the release is still on its way
// up from a control that does not take it.
TEST_F(Previewed, OnceWhenTheHandlerTakesTheFocusAway) {
  auto* plain = new QWidget(inner);
  plain->setFocusPolicy(Qt::StrongFocus);
  plain->show();
  onKey = [] {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  };
  plain->setFocus();
  QTest::keyClick(window.windowHandle(), Qt::Key_Left);
  plain->setFocus();
  QTest::keyClick(plain, Qt::Key_Right);
  // Two releases with no press between, most likely at one address.
  for (int i = 0; i < 2; ++i) {
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&window, &up);
  }
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}));
}

TEST_F(Previewed, WithoutFocusAndWithAutoRepeat) {
  edit->clearFocus();
  QTest::keyClick(&window, Qt::Key_Escape);
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&window, &repeat);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(&window, &press);
  EXPECT_EQ(keys, std::vector<int>{Qt::Key_Escape});
}

TEST_F(Previewed, OtherWindowsAreNotPreviewed) {
  QWidget other;
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  QTest::keyClick(&other, Qt::Key_C);
  EXPECT_TRUE(keys.empty());
}

// A source that leaves the release of 1 open until the test tells what it
// was, as the X server does until its answer comes back, and knows nothing
// of the other keys, whose releases are real.
class ToldByTheTest : public RepeatSource {
 public:
  RepeatRule::Verdict take(const QKeyEvent& release) override {
    return release.key() == Qt::Key_1 ? one : RepeatRule::Verdict::NotSeen;
  }
  void tell(RepeatRule::Verdict verdict) {
    one = verdict;
    told();
  }

  RepeatRule::Verdict one = RepeatRule::Verdict::Open;
};

// Two panels in one place: the release of 1 hides the first and shows the
// second. What happens is noted in order: the keys the handler sees, and the
// panel each click lands on.
struct Waiting : ::testing::Test {
  QWidget window;
  Panel* first = new Panel(&window, QStringLiteral("first"));
  Panel* second = new Panel(&window, QStringLiteral("second"));
  std::vector<std::string> happened;
  ToldByTheTest* source = new ToldByTheTest;
  KeyPreview* preview = new KeyPreview(
      &window, nullptr,
      [this](const QKeyEvent& e) {
        happened.push_back(QKeySequence(e.key()).toString().toStdString());
        if (e.key() == Qt::Key_1) {
          first->hide();
          second->show();
        }
      },
      std::unique_ptr<RepeatSource>(source));

  void SetUp() override {
    window.resize(200, 100);
    for (Panel* panel : {first, second}) {
      panel->setGeometry(0, 0, 200, 100);
      QObject::connect(panel, &Panel::clicked, [this, panel] { happened.push_back(panel->objectName().toStdString()); });
    }
    second->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void release(Qt::Key key) {
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &up);
  }
  // Until the handler or a panel has seen `count` things.
  bool untilHappened(std::size_t count) {
    return QTest::qWaitFor([&] { return happened.size() >= count; }, 10000);
  }
};

TEST_F(Waiting, AClickThatComesMeanwhileFindsTheReleaseHandledFirst) {
  release(Qt::Key_1);
  ASSERT_TRUE(happened.empty());
  // The click lands where the release has put the second panel.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 50));
  EXPECT_EQ(happened, (std::vector<std::string>{"1", "second"}));
}

TEST_F(Waiting, TheSourcesWordSettlesTheRelease) {
  const struct {
    RepeatRule::Verdict told;
    std::vector<std::string> happened;  // once the word has come, and then Esc
  } cases[] = {{RepeatRule::Verdict::Real, {"1", "Esc"}}, {RepeatRule::Verdict::Repeat, {"Esc"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.told));
    happened.clear();
    source->one = RepeatRule::Verdict::Open;
    release(Qt::Key_1);
    source->tell(c.told);
    // Heard from the event loop, after whatever key events still wait there.
    EXPECT_TRUE(happened.empty());
    QCoreApplication::processEvents();
    // Esc comes after the word, and finds nothing left waiting.
    release(Qt::Key_Escape);
    EXPECT_EQ(happened, c.happened);
  }
}

TEST_F(Waiting, AReleaseThatNoWordSettlesActsWhenItsTimeIsUp) {
  release(Qt::Key_1);
  ASSERT_TRUE(happened.empty());
  ASSERT_TRUE(untilHappened(1));
  EXPECT_EQ(happened, std::vector<std::string>{"1"});
  // It acted once: the click that follows finds nothing waiting.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 50));
  EXPECT_EQ(happened, (std::vector<std::string>{"1", "second"}));
}

}  // namespace
