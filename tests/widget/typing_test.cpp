// Typing a calibration on the main keyboard row keeps every digit: a control
// that holds the focus keeps it when a released digit opens its line page,
// each release still makes its one move, and the hold ends at the first key
// the control does not take. A click that changes the page, or a button of
// the form, takes the focus: the digits pressed for the chart then never
// reach a hidden edit, and the save stores what the edits show.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "accessories/near_cards.h"
#include "config/configuration.h"
#include "config/screen_group.h"
#include "languages/language_choice.h"
#include "navigation/help_book.h"
#include "navigation/page_table.h"
#include "platform/controls.h"
#include "platform/focus_hold.h"
#include "platform/memo.h"
#include "platform/page_control.h"
#include "window_fixture.h"

namespace {

// The line page of the digit d: the line LogMAR 0.d.
constexpr int digitPage(int d) { return linePage(12 - d); }

class Typing : public WindowFixture {
 protected:
  void SetUp() override {
    start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // A key pressed and released through the platform window, as the
  // examiner's keyboard sends it: the number row's digits with the native
  // scan codes the key map reads (10..18 for 1..9, 19 for 0, as under X11).
  void key(int code, const QString& text = {}, quint32 scanCode = 0) {
    down(code, text, scanCode);
    up(code, text, scanCode);
  }
  // The press alone, or the release alone, for keys typed together.
  void down(int code, const QString& text = {}, quint32 scanCode = 0) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, scanCode, 0, 0, text);
    QApplication::sendEvent(window->windowHandle(), &press);
  }
  void up(int code, const QString& text = {}, quint32 scanCode = 0) {
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, scanCode, 0, 0, text);
    QApplication::sendEvent(window->windowHandle(), &release);
  }
  void mainRowDigit(QChar digit) {
    const int d = digit.digitValue();
    key(Qt::Key_0 + d, QString(digit), d == 0 ? 19 : 9 + d);
  }
  // Where the focus is while `control` holds it on a hidden page.
  ::testing::AssertionResult holds(QWidget* control) const {
    const FocusHold& hold = window->focusHold();
    if (hold.held() != control) return ::testing::AssertionFailure() << "another control or none is held";
    if (QApplication::focusWidget() != hold.standIn()) return ::testing::AssertionFailure() << "Qt's focus is elsewhere";
    return ::testing::AssertionSuccess();
  }
  void letter(char c) { key(Qt::Key_A + (c - 'a'), QString(QLatin1Char(c))); }

  // A click into the edit, as the examiner puts the focus there, and the
  // edit emptied from its end.
  void clickAndEmpty(QLineEdit* edit) {
    clickAt(edit);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    edit->end(false);
    while (!edit->text().isEmpty()) key(Qt::Key_Backspace);
  }
};

TEST_F(Typing, EachEditKeepsEveryDigitOfTheMainRow) {
  const ScreenGroup& g = window->screenGroup();
  const struct {
    QLineEdit* edit;
    const char* number;
  } cases[] = {{g.EDIT_Pantalla_Tamano_Horizontal, "597"},
               {g.EDIT_Pantalla_Tamano_Vertical, "336"},
               {g.EDIT_Pantalla_Resolucion_Horizontal, "1920"},
               {g.EDIT_Pantalla_Resolucion_Vertical, "1080"},
               {g.EDIT_Pantalla_Distancia_Exploracion, "4000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit->objectName().toStdString());
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    openPage(page::Configuracion);
    clickAndEmpty(c.edit);
    QSignalSpy entered(window->PAGE_Miravanta, &PageControl::pageEntered);
    const QString number = QString::fromLatin1(c.number);
    for (int i = 0; i < number.size(); ++i) {
      mainRowDigit(number[i]);
      // Each release opens its digit's line page, and lights its indicator alone.
      const int expected = digitPage(number[i].digitValue());
      EXPECT_EQ(page(), expected) << "after " << i + 1 << " digits";
      EXPECT_EQ(lit(), std::vector<int>{expected + 1});
      EXPECT_EQ(c.edit->text(), number.left(i + 1));
    }
    EXPECT_EQ(page(), digitPage(number.back().digitValue()));
    // D shows the configuration page again; the distance edit takes any text,
    // and D would join it, so there Up does (from a line page, Up is the
    // configuration page).
    const bool digitsOnly = c.edit != g.EDIT_Pantalla_Distancia_Exploracion;
    if (digitsOnly)
      letter('d');
    else
      key(Qt::Key_Up);
    EXPECT_EQ(page(), page::Configuracion);
    EXPECT_EQ(lit(), std::vector<int>{page::Configuracion + 1});
    EXPECT_EQ(c.edit->text(), number);
    EXPECT_EQ(QApplication::focusWidget(), c.edit);
    EXPECT_EQ(c.edit->cursorPosition(), number.size());
    // The focus never left the edit: no page was entered on the way.
    EXPECT_EQ(entered.count(), 0);
    // And the edit goes on taking keys as before.
    key(Qt::Key_Backspace);
    EXPECT_EQ(c.edit->text(), number.chopped(1));
    EXPECT_EQ(page(), page::Configuracion);
  }
}

TEST_F(Typing, TheHoldEndsAtTheFirstKeyTheEditDoesNotTake) {
  QLineEdit* edit = window->screenGroup().EDIT_Pantalla_Tamano_Horizontal;
  openPage(page::Configuracion);
  clickAndEmpty(edit);
  for (const QChar digit : QStringLiteral("597")) mainRowDigit(digit);
  ASSERT_EQ(edit->text(), QStringLiteral("597"));
  ASSERT_EQ(page(), digitPage(7));
  key(Qt::Key_Escape);
  EXPECT_EQ(page(), page::Inicio);
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  // From now on the digits choose lines only.
  mainRowDigit(QLatin1Char('5'));
  EXPECT_EQ(edit->text(), QStringLiteral("597"));
  EXPECT_EQ(page(), digitPage(5));
  EXPECT_EQ(lit(), std::vector<int>{digitPage(5) + 1});
  // Its page shows again without the focus in it.
  letter('d');
  EXPECT_EQ(page(), page::Configuracion);
  EXPECT_EQ(edit->text(), QStringLiteral("597"));
  EXPECT_FALSE(edit->hasFocus());
}

TEST_F(Typing, AKeyTheVisibleEditDoesNotTakeLeavesNoHold) {
  // Esc typed into the edit on its own page takes nothing there: the home
  // page it opens leaves the edit without the focus, and the digits that
  // follow choose lines only.
  QLineEdit* edit = window->screenGroup().EDIT_Pantalla_Tamano_Vertical;
  openPage(page::Configuracion);
  clickAndEmpty(edit);
  mainRowDigit(QLatin1Char('3'));
  letter('d');
  ASSERT_EQ(QApplication::focusWidget(), edit);
  key(Qt::Key_Escape);
  EXPECT_EQ(page(), page::Inicio);
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  mainRowDigit(QLatin1Char('4'));
  EXPECT_EQ(edit->text(), QStringLiteral("3"));
  EXPECT_EQ(page(), digitPage(4));
}

TEST_F(Typing, EachArrowMovesTheLanguageListThenThePage) {
  QListWidget* list = window->languageChoice().LST_Configuracion_Idioma;
  openPage(page::Configuracion);
  // The list is one row of items: click the fifth.
  clickAt(list->viewport(), list->visualItemRect(list->item(4)).center());
  ASSERT_EQ(QApplication::focusWidget(), list);
  ASSERT_EQ(list->currentRow(), 4);
  ASSERT_EQ(window->languageChoice().GLO_Idioma_Seleccionado, 4);
  QSignalSpy entered(window->PAGE_Miravanta, &PageControl::pageEntered);
  key(Qt::Key_Left);
  EXPECT_EQ(list->currentRow(), 3);
  EXPECT_EQ(page(), page::Autor);
  key(Qt::Key_Left);
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_EQ(page(), page::Ayuda);
  EXPECT_EQ(lit(), std::vector<int>{page::Ayuda + 1});
  // The selection event ran for each move: the save would activate French.
  EXPECT_EQ(window->languageChoice().GLO_Idioma_Seleccionado, 2);
  // Back on the configuration page by the arrows, the list has the focus
  // again, its selection moved once more for each of them.
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  EXPECT_EQ(page(), page::Configuracion);
  EXPECT_EQ(list->currentRow(), 4);
  EXPECT_EQ(QApplication::focusWidget(), list);
  EXPECT_EQ(entered.count(), 0);
}

TEST_F(Typing, TheListsHoldEndsAtAnArrowPastItsEnd) {
  QListWidget* list = window->languageChoice().LST_Configuracion_Idioma;
  openPage(page::Configuracion);
  clickAt(list->viewport(), list->visualItemRect(list->item(0)).center());
  ASSERT_EQ(list->currentRow(), 0);
  // Down moves no item in a row of items, and opens line LogMAR 1.3.
  key(Qt::Key_Down);
  EXPECT_EQ(page(), page::FirstLine);
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  key(Qt::Key_Up);
  EXPECT_EQ(page(), page::Configuracion);
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_FALSE(list->hasFocus());
}

TEST_F(Typing, EachPressIsJudgedByWhatItsOwnDeliveryChanged) {
  // Esc and 1 typed together while the width edit holds the focus: Esc
  // down, 1 down, Esc up, 1 up. The 1 typed into the edit takes, Esc itself
  // took nothing, so its release ends the hold on the home page, and the 2
  // after them chooses its line only.
  QLineEdit* edit = window->screenGroup().EDIT_Pantalla_Tamano_Horizontal;
  openPage(page::Configuracion);
  clickAndEmpty(edit);
  for (const QChar digit : QStringLiteral("597")) mainRowDigit(digit);
  ASSERT_TRUE(holds(edit));
  down(Qt::Key_Escape);
  down(Qt::Key_1, QStringLiteral("1"), 10);
  up(Qt::Key_Escape);
  EXPECT_EQ(page(), page::Inicio);
  EXPECT_EQ(window->focusHold().held(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  up(Qt::Key_1, QStringLiteral("1"), 10);
  EXPECT_EQ(page(), digitPage(1));
  mainRowDigit(QLatin1Char('2'));
  EXPECT_EQ(page(), digitPage(2));
  EXPECT_EQ(edit->text(), QStringLiteral("5971"));
}

TEST_F(Typing, AKeyThatChangesTheSelectionTakes) {
  // The width edit clicked at the end of its 550; a key that selects opens a
  // page by its letter or arrow and leaves the edit holding the focus, so
  // the number typed after it replaces the selection.
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int opens;
    const char* typed;
    const char* reads;
  } cases[] = {{"Ctrl+A", Qt::Key_A, Qt::ControlModifier, page::Ayuda, "597", "597"},
               {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, page::Autor, "7", "557"}};
  QLineEdit* edit = window->screenGroup().EDIT_Pantalla_Tamano_Horizontal;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    edit->setText(QStringLiteral("550"));
    openPage(page::Configuracion);
    clickAt(edit);
    edit->end(false);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(window->windowHandle(), c.key, c.modifiers);
    EXPECT_EQ(page(), c.opens);
    for (const QChar digit : QString::fromLatin1(c.typed)) mainRowDigit(digit);
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.reads));
    // D, which the digits-only edit does not take, shows its page again, the
    // edit focused.
    letter('d');
    EXPECT_EQ(page(), page::Configuracion);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.reads));
  }
}

TEST_F(Typing, AnInputMethodCommitReachesTheHeldEdit) {
  // A composed character, a dead-key accent's or an input method's, comes as
  // a commit to whatever has Qt's focus: the stand-in passes it on.
  QLineEdit* edit = window->screenGroup().EDIT_Pantalla_Distancia_Exploracion;
  openPage(page::Configuracion);
  clickAndEmpty(edit);
  mainRowDigit(QLatin1Char('4'));
  ASSERT_TRUE(holds(edit));
  QObject* focus = QGuiApplication::focusObject();
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QApplication::sendEvent(focus, &query);
  EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("é"));
  QApplication::sendEvent(focus, &commit);
  EXPECT_EQ(edit->text(), QStringLiteral("4é"));
  EXPECT_TRUE(holds(edit));
}

TEST_F(Typing, AMemoWhoseHoldHasEndedShowsNoCaret) {
  // Click into the last line of the reading card, End, then y (which types
  // and opens the letter card), 1 (typed into the held memo, and line 0.1),
  // Esc (taken by nothing: the home page, and the hold is over), t (the
  // reading card again).
  auto* memo = window->nearCards().readingRows[9].content;
  openPage(page::CercaTexto);
  clickAt(memo, memo->cursorRect(QTextCursor(memo->document())).center());
  ASSERT_EQ(QApplication::focusWidget(), memo);
  key(Qt::Key_End);
  letter('y');
  ASSERT_EQ(page(), page::CercaLetrado);
  ASSERT_TRUE(holds(memo));
  mainRowDigit(QLatin1Char('1'));
  key(Qt::Key_Escape);
  letter('t');
  ASSERT_EQ(page(), page::CercaTexto);
  ASSERT_FALSE(memo->hasFocus());
  EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("y1")));
  const QImage shown = memo->grab().toImage();
  // The memo as Qt draws it once told it has lost the focus: no caret.
  QFocusEvent lost(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(memo, &lost);
  const QImage withoutCaret = memo->grab().toImage();
  EXPECT_EQ(imageDifference(shown, withoutCaret).pixels, 0);
  // Where the caret would show, it would be seen: focused, the memo draws it.
  memo->setFocus();
  EXPECT_GT(imageDifference(memo->grab().toImage(), withoutCaret).pixels, 0);
}

// The examiner's calibration at the start, saved once: a 344 × 194 mm screen
// at 1920 / 344 = 5.5813951 px/mm, examined from 4000 mm. Routes to the
// chart that are not keys are clicked, and each save is read back from the
// file.
class TurningToTheChart : public Typing {
 protected:
  void SetUp() override {
    WindowOptions options;
    options.numberFormat.decimalSeparator = QLatin1Char('.');
    start(savedScreenFile(4000, "5.58139514923096", 344, 194), std::move(options));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Bar button n (1..26), which opens page n − 1.
  void bar(int n) { clickAt(control(QString::fromLatin1(kPages[n - 1].barButton))); }
  void calculateAndSave() {
    const ScreenGroup& g = window->screenGroup();
    clickAt(g.BTN_Configuracion_Pantalla_TomaResolucion);
    ASSERT_TRUE(g.BTN_Configuracion_Pantalla_Disable->isHidden()) << "the calculation uncovers the save";
    clickAt(g.BTN_Configuracion_Pantalla_Graba);
    ASSERT_FALSE(g.BTN_Configuracion_Pantalla_Disable->isHidden()) << "the save covers itself again";
  }
  ::testing::AssertionResult fileHolds(const QList<QByteArray>& lines) const {
    const QByteArray file = dir.readFile(kConfigFileName);
    for (const QByteArray& line : lines)
      if (!file.contains(line + '\n'))
        return ::testing::AssertionFailure() << line.constData() << " not in\n" << file.constData();
    return ::testing::AssertionSuccess();
  }
  // What the examiner sees of an edit that lost the focus by a click: its
  // text, and no caret.
  ::testing::AssertionResult unfocusedShowing(const QLineEdit* edit, const QString& text) const {
    if (edit->text() != text)
      return ::testing::AssertionFailure() << "it reads " << edit->text().toStdString();
    if (edit->hasFocus() || window->focusHold().held() || QApplication::focusWidget())
      return ::testing::AssertionFailure() << "the focus is still somewhere";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(TurningToTheChart, AClickOnTheBarTakesTheFocusFromTheWidthEdit) {
  // Case 1: a click into the width edit, End, bar button 13 (line 0.3), 5
  // and 3 for the chart, bar button 4 back, the calculation and the save.
  QLineEdit* width = window->screenGroup().EDIT_Pantalla_Tamano_Horizontal;
  bar(4);
  clickAt(width);
  ASSERT_EQ(QApplication::focusWidget(), width);
  key(Qt::Key_End);
  QSignalSpy entered(window->PAGE_Miravanta, &PageControl::pageEntered);
  bar(13);
  EXPECT_EQ(page(), digitPage(3));
  EXPECT_TRUE(unfocusedShowing(width, "344"));
  mainRowDigit(QLatin1Char('5'));
  EXPECT_EQ(page(), digitPage(5));
  mainRowDigit(QLatin1Char('3'));
  EXPECT_EQ(page(), digitPage(3));
  EXPECT_EQ(lit(), std::vector<int>{digitPage(3) + 1});
  bar(4);
  EXPECT_TRUE(unfocusedShowing(width, "344"));
  EXPECT_EQ(entered.count(), 0);
  calculateAndSave();
  EXPECT_TRUE(fileHolds({"GLO_PANTALLA_Tamano_H=344", "GLO_PANTALLA_Pixel_milimetro=5.58139514923096"}));
  // Line 0.3 stays as it was: 4000 × 0.000582 × 5 × 5.5813951 = 64.97, so
  // 65-px optotypes in a row of Round(64.97 × 11 + 2) = 717 px.
  EXPECT_EQ(control("GRID_P009_L01")->size(), QSize(717, 65));
  // A click into the edit gives it the focus again, and enters its page.
  clickAt(width);
  EXPECT_EQ(QApplication::focusWidget(), width);
  ASSERT_EQ(entered.count(), 1);
  EXPECT_EQ(entered.takeFirst().at(0).toInt(), page::Configuracion);
}

TEST_F(TurningToTheChart, TheDigitsTappedAfterABarClickAreForTheChart) {
  // Case 2: Tab gives the width edit the focus with its text selected; a
  // click on the bar to a line page, then 0 … 9, each opening its line; D
  // back on the configuration page, and a save.
  QLineEdit* width = window->screenGroup().EDIT_Pantalla_Tamano_Horizontal;
  bar(4);
  key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), width);
  ASSERT_EQ(width->selectedText(), QStringLiteral("344"));
  bar(16);
  for (const QChar digit : QStringLiteral("0123456789")) {
    mainRowDigit(digit);
    EXPECT_EQ(page(), digitPage(digit.digitValue()));
  }
  letter('d');
  EXPECT_EQ(page(), page::Configuracion);
  EXPECT_TRUE(unfocusedShowing(width, "344"));
  calculateAndSave();
  EXPECT_TRUE(fileHolds({"GLO_PANTALLA_Tamano_H=344"}));
}

TEST_F(TurningToTheChart, TheCalculationTakesTheFocusFromTheDistanceEdit) {
  // Case 3: a click into the distance edit past its text, the calculation
  // and the save; 5 and 3 for the chart; bar button 4 back, and the next
  // save.
  QLineEdit* distance = window->screenGroup().EDIT_Pantalla_Distancia_Exploracion;
  bar(4);
  clickAt(distance, QPoint(distance->width() - 4, distance->height() / 2));
  ASSERT_EQ(QApplication::focusWidget(), distance);
  ASSERT_EQ(distance->cursorPosition(), 4);
  calculateAndSave();
  EXPECT_TRUE(unfocusedShowing(distance, "4000"));
  EXPECT_TRUE(fileHolds({"GLO_Distancia_Exploracion=4000"}));
  mainRowDigit(QLatin1Char('5'));
  EXPECT_EQ(page(), digitPage(5));
  mainRowDigit(QLatin1Char('3'));
  EXPECT_EQ(page(), digitPage(3));
  bar(4);
  EXPECT_TRUE(unfocusedShowing(distance, "4000"));
  calculateAndSave();
  EXPECT_TRUE(fileHolds({"GLO_Distancia_Exploracion=4000"}));
}

TEST_F(TurningToTheChart, TheLanguageListsArrowsEndAtABarClick) {
  // The third language picked in the list, a click on the bar (line 0.3),
  // Right, Right and Up for the chart, back on the configuration page, and
  // the language saved.
  LanguageChoice& choice = window->languageChoice();
  QListWidget* list = choice.LST_Configuracion_Idioma;
  bar(4);
  clickAt(list->viewport(), list->visualItemRect(list->item(2)).center());
  ASSERT_EQ(QApplication::focusWidget(), list);
  bar(13);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  EXPECT_EQ(page(), digitPage(1));
  key(Qt::Key_Up);
  EXPECT_EQ(page(), page::Configuracion);
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_FALSE(list->hasFocus());
  EXPECT_EQ(choice.GLO_Idioma_Seleccionado, 2);
  clickAt(choice.BTN_Configuracion_Idioma);
  EXPECT_EQ(choice.LBL_Configuracion_Idioma->text(), QStringLiteral("Français"));
  EXPECT_TRUE(fileHolds({"GLO_Idioma_Activo=3"}));
}

TEST_F(TurningToTheChart, EachClickEndsTheHold) {
  // The distance edit, which takes any text, holds the focus after a key
  // typed into it has opened its page; each route that is not a key ends the
  // hold, and so does a click that changes no page, and the 7 that follows
  // chooses its line only.
  const struct {
    const char* typed;
    int opens;
    const char* route;
    QPoint at;  // in the control clicked; none: its middle
    int reaches;
  } cases[] = {
      {"4", digitPage(4), "BTN_Navegacion_Logmar03", {}, digitPage(3)},
      // The strip above its data box.
      {"4", digitPage(4), "PAN_Datos_P008_L01_IZ", {65, 40}, digitPage(5)},
      {"4", digitPage(4), "BTN_VolverInicio_Ayuda", {}, page::Inicio},
      // A tab of the help book turns its sheet and leaves the page.
      {"a", page::Ayuda, "LBL_Ayuda_Pasos", {}, page::Ayuda},
      // The optotypes of line 0.4, and its data box: no page changes.
      {"4", digitPage(4), "GRID_P008_L01", {}, digitPage(4)},
      {"4", digitPage(4), "Datos_P008_L01_DE", {}, digitPage(4)},
  };
  QLineEdit* distance = window->screenGroup().EDIT_Pantalla_Distancia_Exploracion;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.route);
    bar(4);
    distance->setText(QStringLiteral("4000"));
    clickAt(distance, QPoint(distance->width() - 4, distance->height() / 2));
    const QChar typed = QLatin1Char(c.typed[0]);
    if (typed.isDigit())
      mainRowDigit(typed);
    else
      letter(c.typed[0]);
    ASSERT_EQ(page(), c.opens);
    ASSERT_TRUE(holds(distance));
    QSignalSpy entered(window->PAGE_Miravanta, &PageControl::pageEntered);
    QWidget* route = control(QString::fromLatin1(c.route));
    if (c.at.isNull())
      clickAt(route);
    else
      clickAt(route, c.at);
    EXPECT_EQ(page(), c.reaches);
    EXPECT_TRUE(unfocusedShowing(distance, QLatin1String("4000") + QLatin1String(c.typed)));
    mainRowDigit(QLatin1Char('7'));
    EXPECT_EQ(page(), digitPage(7));
    EXPECT_TRUE(unfocusedShowing(distance, QLatin1String("4000") + QLatin1String(c.typed)));
    EXPECT_EQ(entered.count(), 0);
  }
  EXPECT_EQ(window->helpBook().BOOK_Ayuda->pageIndex(), 1);
}

TEST_F(TurningToTheChart, EachButtonOfTheFormTakesTheFocus) {
  // Each button of the configuration page clicked with the focus in an edit
  // and in the language list: the text stays, the focus goes nowhere and
  // no page is entered, so the digits that follow choose lines only.
  const ScreenGroup& g = window->screenGroup();
  QListWidget* list = window->languageChoice().LST_Configuracion_Idioma;
  const char* const buttons[] = {"BTN_Configuracion_Pantalla_TomaResolucion", "BTN_Configuracion_Pantalla_Graba",
                                 "BTN_Configuracion_Optotipos_Graba", "BTN_Configuracion_Idioma"};
  for (const char* button : buttons) {
    for (QWidget* focused : std::initializer_list<QWidget*>{g.EDIT_Pantalla_Tamano_Vertical, list}) {
      SCOPED_TRACE(std::string(button) + " after " + focused->objectName().toStdString());
      bar(4);
      // The screen save answers once the calculation has uncovered it.
      window->handlers().run(QStringLiteral("CNFG_Pantalla_Toma_ResolucionExecute"));
      if (focused == list)
        clickAt(list->viewport(), list->visualItemRect(list->item(0)).center());
      else
        clickAt(focused);
      ASSERT_EQ(QApplication::focusWidget(), focused);
      QSignalSpy entered(window->PAGE_Miravanta, &PageControl::pageEntered);
      clickAt(control(QString::fromLatin1(button)));
      EXPECT_EQ(QApplication::focusWidget(), nullptr);
      mainRowDigit(QLatin1Char('7'));
      EXPECT_EQ(page(), digitPage(7));
      EXPECT_EQ(g.EDIT_Pantalla_Tamano_Vertical->text(), QStringLiteral("194"));
      EXPECT_EQ(entered.count(), 0);
    }
  }
}

}  // namespace
