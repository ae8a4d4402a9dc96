// What counts as a click on the controls that take clicks: a left press and
// release over the control. The press stays with the control, so a click
// never reaches what lies beneath it.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "platform/controls.h"

namespace {

// Counts the presses that travel on from a child to its parent.
class PressCounter : public QObject {
 public:
  int presses = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    return false;
  }
};

struct Kind {
  const char* name;
  std::function<QWidget*(QWidget*)> make;
};

template <typename Control>
Kind kind(const char* name) {
  return {name, [](QWidget* parent) { return new Control(parent, QStringLiteral("control")); }};
}

TEST(Clickable, ALeftClickOverTheControlAndNothingElse) {
  const Kind kinds[] = {kind<Panel>("Panel"), kind<Label>("Label"), kind<Picture>("Picture"),
                        kind<TransparentButton>("TransparentButton")};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    QWidget parent;
    PressCounter counter;
    parent.installEventFilter(&counter);
    QWidget* control = k.make(&parent);
    control->setGeometry(10, 10, 40, 30);
    QSignalSpy clicks(control, SIGNAL(clicked()));
    ASSERT_TRUE(clicks.isValid());

    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(control, Qt::RightButton, {}, QPoint(20, 15));
    EXPECT_EQ(clicks.count(), 1);
    // Pressed over it, released beside it: the examiner slid off.
    QTest::mousePress(control, Qt::LeftButton, {}, QPoint(20, 15));
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(45, 15));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(counter.presses, 0);
  }
}

}  // namespace
