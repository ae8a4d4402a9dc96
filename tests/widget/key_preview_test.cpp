// The key preview sees each release once, wherever the focus is and however
// the event travels.
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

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

}  // namespace
