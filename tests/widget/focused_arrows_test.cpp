// An arrow released while a control holds the focus makes one move, by the
// arrow table of the page the control stands on, whether or not the control
// takes the key itself, and however the focus got there; and the focus ends
// where the focus hold puts it.
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <QApplication>

#include "accessories/astigmatism_pages.h"
#include "platform/focus_hold.h"
#include "window_fixture.h"

namespace {

// Every kind of control that takes the focus, on its page, the page each
// arrow reaches from there, and where the focus is then, for Left, Up, Right
// and Down in turn, with the control clicked into and tabbed into: on the
// control ('c', its page still shows), held by it ('h', it took the arrow
// and its page is hidden) or nowhere ('n', it took nothing and its page is
// hidden).
struct FocusCase {
  const char* control;
  int page;
  int left, up, right, down;
  const char* clicked;
  const char* tabbed;
};

constexpr FocusCase kCases[] = {
    // The language list, a row of items clicked in its middle: Left and
    // Right move its item, Up and Down nothing.
    {"LST_Configuracion_Idioma", 3, 2, 0, 3, 4, "hncn", "hncn"},
    // An edit: clicked, the arrows move its caret alone; tabbed into, its
    // text is selected, and Left and Right change the selection.
    {"EDIT_Pantalla_Distancia_Exploracion", 3, 2, 0, 3, 4, "nncn", "hncn"},
    // A profile browser, which edits nothing.
    {"RTF_Curriculum_Idioma_01", 2, 1, 0, 3, 4, "nnnn", "nnnn"},
    // A reading-card memo, whose caret the arrows move.
    {"TXT_Cerca_01", 22, 22, 19, 23, 22, "cnnc", "cnnc"},
    // A track bar in its middle: each arrow moves it.
    {"TRACK_Astigmatismo_Maddox_V_Angulo", 20, 19, 18, 21, 22, "hhhh", "hhhh"},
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

  // Whether the focus is where `where` says for `control` (see kCases).
  ::testing::AssertionResult focusIs(char where, QWidget* control) const {
    const FocusHold& hold = window->focusHold();
    QWidget* expectedFocus = where == 'c' ? control : where == 'h' ? hold.standIn() : nullptr;
    QWidget* expectedHeld = where == 'h' ? control : nullptr;
    if (QApplication::focusWidget() == expectedFocus && hold.held() == expectedHeld)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the focus is not '" << where << "': focus on "
                                         << (QApplication::focusWidget() ? "a widget" : "none") << ", "
                                         << (hold.held() ? "a control" : "none") << " held";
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
  static_assert(std::size(arrows) == 4, "one letter of `clicked` and `tabbed` for each arrow");
  for (const FocusCase& c : kCases) {
    QWidget* control = this->control(QString::fromLatin1(c.control));
    ASSERT_TRUE(control);
    for (const FocusBy by : {FocusBy::Click, FocusBy::Tab}) {
      for (std::size_t a = 0; a < std::size(arrows); ++a) {
        const auto& arrow = arrows[a];
        SCOPED_TRACE(std::string(c.control) + (by == FocusBy::Click ? " clicked, " : " tabbed into, ") + arrow.name);
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        openPage(c.page);
        ASSERT_TRUE(focus(control, by));
        // Through the platform window, as the examiner's key comes.
        QTest::keyClick(window->windowHandle(), arrow.key);
        const int expected = c.*arrow.target;
        EXPECT_EQ(page(), expected);
        EXPECT_EQ(lit(), std::vector<int>{expected + 1});
        EXPECT_TRUE(focusIs((by == FocusBy::Click ? c.clicked : c.tabbed)[a], control));
      }
    }
  }
}

}  // namespace
