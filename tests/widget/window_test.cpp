// The main window as built: geometry, pages, page-control behaviour, the
// start-up sequence and centring.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "test_support.h"
#include "window/main_window.h"
#include "platform/page_control.h"
#include "navigation/page_table.h"

namespace {

class WindowTest : public ::testing::Test {
 protected:
  ScopedWorkingDirectory dir;
  TFRM_MiravantaVision window;

  QWidget* widget(const char* name) {
    auto* w = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (!w) ADD_FAILURE() << "no control named " << name;
    return w;
  }
};

TEST_F(WindowTest, DesignGeometryIsInPlaceBeforeShow) {
  EXPECT_EQ(window.size(), QSize(1280, 800));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Corvalunda - Visión"));
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(window.PAGE_Miravanta->geometry(), QRect(0, 0, 1280, 736));
  EXPECT_EQ(widget("PAN_Footer")->geometry(), QRect(0, 736, 1280, 64));
  EXPECT_EQ(widget("BTN_VolverInicio_Ayuda")->geometry(), QRect(1212, 0, 68, 64));
  EXPECT_EQ(widget("PAN_Barra_Navegacion")->geometry(), QRect(0, 0, 600, 25));
  EXPECT_EQ(widget("PAN_Barra_Navegacion_Senaladores")->geometry(), QRect(0, 25, 600, 10));
  EXPECT_EQ(widget("LBL_Derechos_02")->geometry(), QRect(256, 0, 1, 1));
  EXPECT_EQ(widget("LBL_Derechos_01")->pos(), QPoint(15, 8));
  EXPECT_EQ(widget("LBL_Derechos_2")->pos(), QPoint(15, 37));
}

TEST_F(WindowTest, TwentySixPagesByNameAndIndex) {
  ASSERT_EQ(window.PAGE_Miravanta->pageCount(), kPageCount);
  for (int i = 0; i < kPageCount; ++i) {
    QWidget* page = window.PAGE_Miravanta->page(i);
    EXPECT_EQ(page->objectName(), QString::fromLatin1(kPageNames[i]));
    EXPECT_EQ(page->geometry(), QRect(4, 4, 1272, 728)) << kPageNames[i];
  }
  EXPECT_EQ(window.PAGE_Miravanta->pageIndex(), 0);
  EXPECT_EQ(window.PAGE_Miravanta->page(16)->objectName(), QStringLiteral("TAB_LEJOS__01"));
}

TEST_F(WindowTest, PageIndexIgnoresWhatItShould) {
  PageControl* pages = window.PAGE_Miravanta;
  struct Case {
    int set;
    int expected;
  } cases[] = {{26, 0}, {-2, 0}, {5, 5}, {5, 5}, {-1, -1}, {-2, -1}, {25, 25}, {0, 0}};
  for (const Case& c : cases) {
    pages->setPageIndex(c.set);
    EXPECT_EQ(pages->pageIndex(), c.expected) << "after setting " << c.set;
    for (int i = 0; i < kPageCount; ++i)
      EXPECT_EQ(pages->page(i)->isVisibleTo(pages), i == c.expected) << "page " << i;
  }
  QWidget stranger;
  pages->setActivePage(pages->page(7));
  EXPECT_EQ(pages->activePage(), pages->page(7));
  pages->setActivePage(&stranger);
  EXPECT_EQ(pages->pageIndex(), -1);
  EXPECT_EQ(pages->activePage(), nullptr);
}

TEST_F(WindowTest, EnterFiresOnFocusEntryOnly) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSignalSpy entered(window.PAGE_Miravanta, &PageControl::pageEntered);
  window.PAGE_Miravanta->setPageIndex(page::Configuracion);
  window.PAGE_Miravanta->setPageIndex(page::FirstLine);
  window.PAGE_Miravanta->setPageIndex(page::Configuracion);
  EXPECT_EQ(entered.count(), 0);

  auto* edit = window.findChild<QLineEdit*>(QStringLiteral("EDIT_Pantalla_Tamano_Horizontal"));
  edit->setFocus();
  ASSERT_EQ(entered.count(), 1);
  EXPECT_EQ(entered.takeFirst().at(0).toInt(), page::Configuracion);
  // Moving within the page is no new entry; leaving by a page change hands the
  // focus to no other page.
  window.findChild<QLineEdit*>(QStringLiteral("EDIT_Pantalla_Tamano_Vertical"))->setFocus();
  window.PAGE_Miravanta->setPageIndex(page::Inicio);
  EXPECT_EQ(entered.count(), 0);
  EXPECT_FALSE(edit->hasFocus());
}

TEST_F(WindowTest, StartCentresFooterBarAndHelpPanel) {
  EXPECT_EQ(widget("PAN_Barra_Navegacion_Contenedor")->geometry(), QRect(340, 15, 600, 35));
  EXPECT_EQ(widget("PAN_Ayuda")->geometry(), QRect(55, 8, 1162, 672));
}

TEST_F(WindowTest, ResizeRecentresAndRepeatingChangesNothing) {
  ASSERT_TRUE(resizeShownWindow(window, 1400, 900));
  EXPECT_EQ(window.PAGE_Miravanta->geometry(), QRect(0, 0, 1400, 836));
  EXPECT_EQ(widget("PAN_Footer")->geometry(), QRect(0, 836, 1400, 64));
  EXPECT_EQ(widget("PAN_Barra_Navegacion_Contenedor")->x(), 400);
  EXPECT_EQ(widget("PAN_Ayuda")->x(), 115);

  QList<QRect> before;
  const auto all = window.findChildren<QWidget*>();
  for (QWidget* w : all) before.append(w->geometry());
  window.FormResize();
  for (int i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->geometry(), before[i]) << all[i]->objectName().toStdString();
}

TEST_F(WindowTest, StartUpRunsEachStepOnceInOrder) {
  const QStringList expected = {
      "Inicializa_Datos_Optotipos",          "Optotipos_Cerca_Inicializa",
      "Inicializar_Sistema_TomaDatosINI",    "Inicializar_Sistema_Datos_Defecto",
      "Optotipos_Calcula_Tamano",            "Optotipos_Calcula_Tamanos_Lineas",
      "Optotipos_Pone_Optotipo_Actual_INI",  "Optotipos_Pone_Optotipo_Defecto_INI",
      "Astigmatismo_Inicializa",             "Inicializar_Sistema_Centra_Objetos",
      "Inicializar_Idioma",                  "ActivePage"};
  EXPECT_EQ(window.startupSteps(), expected);
  ASSERT_TRUE(resizeShownWindow(window, 1300, 820));
  EXPECT_EQ(window.startupSteps(), expected);
}

TEST_F(WindowTest, StartWritesNoFile) {
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(WindowTest, CloseBoxClosesAtOnceAndWritesNothing) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.findChild<QLineEdit*>(QStringLiteral("EDIT_Pantalla_Distancia_Exploracion"))->setText("4000");
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(WindowTest, OnlyEditsTakeTheFocus) {
  // Edits, memos and track bars do; their inner parts do not.
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QSlider*>(w)) continue;
    EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
  }
}

}  // namespace
