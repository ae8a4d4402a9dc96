// The key preview sees each release once, wherever the focus is and however
// the event travels.
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/key_preview.h"

namespace {

struct Previewed : ::testing::Test {
  QWidget window;
  QWidget* inner = new QWidget(&window);
  QLineEdit* edit = new QLineEdit(inner);
  std::vector<int> keys;
  KeyPreview* preview = new KeyPreview(&window, [this](const QKeyEvent& e) { keys.push_back(e.key()); });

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
