// An arrow released while a control holds the focus makes one move, by the
// arrow table of the page the control stands on, whether or not the control
// takes the key itself, and however the focus got there.
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <QApplication>

#include "accessories/astigmatism_pages.h"
#include "window_fixture.h"

namespace {

// Every kind of control that takes the focus, on its page, and the page each
// arrow reaches from there.
struct FocusCase {
  const char* control;
  int page;
  int left, up, right, down;
};

constexpr FocusCase kCases[] = {
    {"LST_Configuracion_Idioma", 3, 2, 0, 3, 4},             // the language list
    {"EDIT_Pantalla_Distancia_Exploracion", 3, 2, 0, 3, 4},  // an edit
    {"RTF_Curriculum_Idioma_01", 2, 1, 0, 3, 4},             // a profile browser
    {"TXT_Cerca_01", 22, 22, 19, 23, 22},                    // a reading-card memo
    {"TRACK_Astigmatismo_Maddox_V_Angulo", 20, 19, 18, 21, 22},  // a track bar
};

enum class FocusBy { Click, Tab };

class FocusedArrowsTest : public WindowFixture {
 protected:
  void SetUp() override {
    start();
    // Disabled in the design; enabled here so that it can hold the focus.
    window->astigmatism().TRACK_Astigmatismo_Maddox_V_Angulo->setEnabled(true);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Puts the focus into `control` as the examiner would; true once it is there.
  bool focus(QWidget* control, FocusBy by) {
    if (by == FocusBy::Click) {
      clickAt(control);
    } else {
      for (int presses = 0; presses < 20 && QApplication::focusWidget() != control; ++presses)
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == control;
  }
};

TEST_F(FocusedArrowsTest, EachArrowMakesOneMoveWhateverHoldsTheFocus) {
  const struct {
    Qt::Key key;
    const char* name;
    int FocusCase::*target;
  } arrows[] = {{Qt::Key_Left, "Left", &FocusCase::left},
                {Qt::Key_Up, "Up", &FocusCase::up},
                {Qt::Key_Right, "Right", &FocusCase::right},
                {Qt::Key_Down, "Down", &FocusCase::down}};
  for (const FocusCase& c : kCases) {
    QWidget* control = this->control(QString::fromLatin1(c.control));
    ASSERT_TRUE(control);
    for (const FocusBy by : {FocusBy::Click, FocusBy::Tab}) {
      for (const auto& arrow : arrows) {
        SCOPED_TRACE(std::string(c.control) + (by == FocusBy::Click ? " clicked, " : " tabbed into, ") + arrow.name);
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        openPage(c.page);
        ASSERT_TRUE(focus(control, by));
        // Through the platform window, as the examiner's key comes.
        QTest::keyClick(window->windowHandle(), arrow.key);
        const int expected = c.*arrow.target;
        EXPECT_EQ(page(), expected);
        EXPECT_EQ(lit(), std::vector<int>{expected + 1});
      }
    }
  }
}

}  // namespace
