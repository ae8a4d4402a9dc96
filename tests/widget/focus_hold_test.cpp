// The platform's focus hold: a control that has the focus when a key's
// release changes the page keeps it, the keys that follow reach it as well as
// the key preview, it has Qt's focus back with its page and no page is
// entered on the way, and the hold ends at the first key the control does not
// take. A page change that no key makes takes the focus.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/align.h"
#include "platform/controls.h"
#include "platform/focus_hold.h"
#include "platform/key_preview.h"
#include "platform/page_control.h"

namespace {

// Three pages: the first holds a digits-only edit and a row of three items
// inside a group, the second an edit inside a group, the third an edit as its
// direct child. The key preview's handler opens page d on the digit d, no
// page on Esc, the first page on Home, and steps the page with the arrows.
struct Held : ::testing::Test {
  QWidget window;
  FocusHold* hold = new FocusHold(&window);
  PageControl* pages = new PageControl(&window, *hold);
  QWidget* group0 = new QWidget(pages->addPage(QStringLiteral("zero")));
  QWidget* group1 = new QWidget(pages->addPage(QStringLiteral("one")));
  QWidget* page2 = pages->addPage(QStringLiteral("two"));
  QLineEdit* digits = new QLineEdit(group0);
  QListWidget* row = new QListWidget(group0);
  QLineEdit* other = new QLineEdit(group1);
  QLineEdit* direct = new QLineEdit(page2);
  std::vector<int> released;
  KeyPreview* preview = new KeyPreview(&window, hold, [this](const QKeyEvent& e) {
    released.push_back(e.key());
    if (e.key() >= Qt::Key_0 && e.key() <= Qt::Key_2) pages->setPageIndex(e.key() - Qt::Key_0);
    if (e.key() == Qt::Key_Escape) pages->setPageIndex(-1);
    if (e.key() == Qt::Key_Home) pages->setPageIndex(0);
    if (e.key() == Qt::Key_Left) pages->setPageIndex(pages->pageIndex() - 1);
    if (e.key() == Qt::Key_Right) pages->setPageIndex(pages->pageIndex() + 1);
  });

  void SetUp() override {
    window.resize(400, 200);
    setBounds(pages, 0, 0, 400, 200);
    for (QWidget* group : {group0, group1}) group->setGeometry(10, 10, 380, 180);
    digits->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), digits));
    digits->setGeometry(0, 0, 100, 25);
    row->setGeometry(0, 40, 300, 40);
    row->setFlow(QListView::LeftToRight);
    row->setWrapping(false);
    row->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    other->setGeometry(0, 0, 100, 25);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // A key as the keyboard sends it, through the platform window.
  void key(Qt::Key k) { QTest::keyClick(window.windowHandle(), k); }
  void keys(const char* text) {
    for (; *text; ++text) QTest::keyClick(window.windowHandle(), *text);
  }
  QWidget* focus() const { return QApplication::focusWidget(); }
};

TEST_F(Held, TheEditTakesTheKeysAndHasItsFocusBackWithItsPage) {
  digits->setFocus();
  QSignalSpy entered(pages, &PageControl::pageEntered);
  key(Qt::Key_1);
  EXPECT_EQ(pages->pageIndex(), 1);
  EXPECT_EQ(hold->held(), digits);
  EXPECT_EQ(focus(), hold->standIn());
  EXPECT_FALSE(hold->standIn()->isAncestorOf(digits));
  keys("21");
  EXPECT_EQ(digits->text(), QStringLiteral("121"));
  EXPECT_EQ(pages->pageIndex(), 1);
  EXPECT_EQ(other->text(), QString());
  key(Qt::Key_0);
  EXPECT_EQ(pages->pageIndex(), 0);
  EXPECT_EQ(digits->text(), QStringLiteral("1210"));
  EXPECT_EQ(focus(), digits);
  EXPECT_EQ(hold->held(), nullptr);
  // Each key made one move, and the focus entered no page.
  EXPECT_EQ(released, (std::vector<int>{Qt::Key_1, Qt::Key_2, Qt::Key_1, Qt::Key_0}));
  EXPECT_EQ(entered.count(), 0);
}

TEST_F(Held, TheHoldEndsAtAKeyItDoesNotTake) {
  // A letter in a digits-only edit, F1 and Esc type nothing there.
  const struct {
    Qt::Key key;
    int page;  // the page the key's release leaves showing
  } refused[] = {{Qt::Key_A, 1}, {Qt::Key_F1, 1}, {Qt::Key_Escape, -1}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.key);
    pages->setPageIndex(0);
    digits->clear();
    digits->setFocus();
    key(Qt::Key_1);
    ASSERT_EQ(hold->held(), digits);
    key(r.key);
    EXPECT_EQ(hold->held(), nullptr);
    EXPECT_EQ(focus(), nullptr);
    EXPECT_EQ(pages->pageIndex(), r.page);
    // Its text stays; the keys that follow reach the key preview only.
    key(Qt::Key_2);
    EXPECT_EQ(pages->pageIndex(), 2);
    key(Qt::Key_0);
    EXPECT_EQ(digits->text(), QStringLiteral("1"));
    EXPECT_FALSE(digits->hasFocus());
  }
}

TEST_F(Held, BackspaceTakesUntilTheEditIsEmpty) {
  digits->setFocus();
  key(Qt::Key_1);
  key(Qt::Key_Backspace);
  EXPECT_EQ(digits->text(), QString());
  EXPECT_EQ(hold->held(), digits);
  key(Qt::Key_Backspace);
  EXPECT_EQ(hold->held(), nullptr);
  EXPECT_EQ(focus(), nullptr);
}

TEST_F(Held, AKeyNotTakenThatShowsThePageGivesTheFocusBack) {
  digits->setFocus();
  keys("11");
  ASSERT_EQ(hold->held(), digits);
  // Home moves the caret, which edits nothing, and its release shows the
  // edit's page: the edit has the focus there, its caret where Home put it.
  key(Qt::Key_Home);
  EXPECT_EQ(pages->pageIndex(), 0);
  EXPECT_EQ(focus(), digits);
  EXPECT_EQ(digits->cursorPosition(), 0);
  EXPECT_EQ(digits->text(), QStringLiteral("11"));
}

TEST_F(Held, AKeyTheVisibleControlDoesNotTakeLeavesNoHold) {
  digits->setFocus();
  key(Qt::Key_Escape);
  EXPECT_EQ(pages->pageIndex(), -1);
  EXPECT_EQ(hold->held(), nullptr);
  EXPECT_EQ(focus(), nullptr);
  key(Qt::Key_0);
  EXPECT_EQ(digits->text(), QString());
  EXPECT_FALSE(digits->hasFocus());
}

TEST_F(Held, ModifiersAloneNeitherEndTheHoldNorReachTheControl) {
  digits->setFocus();
  key(Qt::Key_1);
  for (const Qt::Key modifier : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_NumLock})
    key(modifier);
  EXPECT_EQ(hold->held(), digits);
  key(Qt::Key_1);
  EXPECT_EQ(digits->text(), QStringLiteral("11"));
}

TEST_F(Held, TabEndsTheHoldAndMovesTheFocusNowhere) {
  digits->setFocus();
  key(Qt::Key_1);
  key(Qt::Key_Tab);
  EXPECT_EQ(hold->held(), nullptr);
  EXPECT_EQ(focus(), nullptr);
  EXPECT_FALSE(other->hasFocus());
}

TEST_F(Held, AClickIntoAnotherControlTakesTheFocus) {
  digits->setFocus();
  key(Qt::Key_1);
  QSignalSpy entered(pages, &PageControl::pageEntered);
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, other->mapTo(&window, other->rect().center()));
  EXPECT_EQ(focus(), other);
  EXPECT_EQ(hold->held(), nullptr);
  // The focus came from the edit of another page: this page is entered.
  ASSERT_EQ(entered.count(), 1);
  EXPECT_EQ(entered.takeFirst().at(0).toInt(), 1);
  key(Qt::Key_0);
  EXPECT_EQ(other->text(), QStringLiteral("0"));
  EXPECT_EQ(digits->text(), QStringLiteral("1"));
  EXPECT_FALSE(digits->hasFocus());
}

TEST_F(Held, APageChangeThatNoKeyMakesTakesTheFocus) {
  // A bar in the window's corner, over the pages, opens the third page.
  auto* bar = new Panel(&window);
  bar->setGeometry(380, 180, 20, 20);
  bar->show();
  QObject::connect(bar, &Panel::clicked, [this] { pages->setPageIndex(2); });
  const auto click = [this] { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(390, 190)); };
  const struct {
    const char* name;
    const char* typed;  // the digits typed into the edit before the change
    std::function<void()> change;
  } cases[] = {{"a click, the edit on the page shown", "", click},
               {"a click, the edit held", "1", click},
               {"the program, the edit held", "1", [this] { pages->setPageIndex(2); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pages->setPageIndex(0);
    digits->clear();
    digits->setFocus();
    keys(c.typed);
    QSignalSpy entered(pages, &PageControl::pageEntered);
    c.change();
    EXPECT_EQ(pages->pageIndex(), 2);
    EXPECT_EQ(hold->held(), nullptr);
    EXPECT_EQ(focus(), nullptr);
    // The keys that follow reach the key preview only, and the edit's page
    // shows again without the focus in it.
    key(Qt::Key_1);
    key(Qt::Key_0);
    EXPECT_EQ(pages->pageIndex(), 0);
    EXPECT_EQ(digits->text(), QString::fromLatin1(c.typed));
    EXPECT_FALSE(digits->hasFocus());
    EXPECT_EQ(entered.count(), 0);
  }
  // A direct child of the page left still hands the focus to the new page.
  pages->setPageIndex(0);
  pages->setPageIndex(2);
  direct->setFocus();
  QSignalSpy entered(pages, &PageControl::pageEntered);
  pages->setPageIndex(1);
  EXPECT_EQ(focus(), pages->page(1));
  ASSERT_EQ(entered.count(), 1);
  EXPECT_EQ(entered.takeFirst().at(0).toInt(), 1);
}

TEST_F(Held, TheWindowsActivationComingBackKeepsTheHold) {
  digits->setFocus();
  key(Qt::Key_1);
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(hold->held(), digits);
  EXPECT_EQ(focus(), hold->standIn());
  key(Qt::Key_2);
  EXPECT_EQ(digits->text(), QStringLiteral("12"));
}

TEST_F(Held, EachArrowMovesTheListThenThePageUntilItsEnd) {
  row->setCurrentRow(0);
  row->setFocus();
  key(Qt::Key_Right);
  EXPECT_EQ(row->currentRow(), 1);
  EXPECT_EQ(pages->pageIndex(), 1);
  EXPECT_EQ(hold->held(), row);
  key(Qt::Key_Right);
  EXPECT_EQ(row->currentRow(), 2);
  EXPECT_EQ(pages->pageIndex(), 2);
  EXPECT_EQ(hold->held(), row);
  // The list's last item: Right moves nothing there, and ends the hold->
  key(Qt::Key_Right);
  EXPECT_EQ(row->currentRow(), 2);
  EXPECT_EQ(hold->held(), nullptr);
  EXPECT_EQ(focus(), nullptr);
  EXPECT_EQ(released.size(), 3u);
}

TEST_F(Held, ADirectChildOfThePageHandsTheFocusToTheNewPage) {
  pages->setPageIndex(2);
  direct->setFocus();
  QSignalSpy entered(pages, &PageControl::pageEntered);
  key(Qt::Key_1);
  EXPECT_EQ(pages->pageIndex(), 1);
  EXPECT_EQ(hold->held(), nullptr);
  EXPECT_EQ(focus(), pages->page(1));
  ASSERT_EQ(entered.count(), 1);
  EXPECT_EQ(entered.takeFirst().at(0).toInt(), 1);
  // The page that has the focus now hands it on the same way.
  entered.clear();
  key(Qt::Key_0);
  EXPECT_EQ(focus(), pages->page(0));
  ASSERT_EQ(entered.count(), 1);
  EXPECT_EQ(entered.takeFirst().at(0).toInt(), 0);
  // With no page to go to, the focus goes nowhere.
  pages->setPageIndex(2);
  direct->setFocus();
  entered.clear();
  key(Qt::Key_Escape);
  EXPECT_EQ(focus(), nullptr);
  EXPECT_EQ(entered.count(), 0);
}

TEST_F(Held, AControlGoneMeanwhileEndsTheHold) {
  digits->setFocus();
  key(Qt::Key_1);
  delete digits;
  digits = nullptr;
  EXPECT_EQ(hold->held(), nullptr);
  EXPECT_EQ(focus(), nullptr);
  key(Qt::Key_2);
  EXPECT_EQ(pages->pageIndex(), 2);
  key(Qt::Key_0);
  EXPECT_EQ(pages->pageIndex(), 0);
  // Tab moves the focus as with no control focused: to the first control
  // that shows, the row of the first page.
  key(Qt::Key_Tab);
  EXPECT_EQ(focus(), row);
}

}  // namespace
