#pragma once
// The main window: the page control with its 26 pages over the footer, the
// start-up sequence, resizing and the key preview.
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "charts/cell_table.h"
#include "charts/chart_lines.h"
#include "config/configuration.h"
#include "config/number_text.h"
#include "platform/handler_registry.h"

namespace optotypes {
class OutlineBuilder;
}
class AmslerPages;
class BottomBar;
class AstigmatismPages;
class NearCards;
class ControlIndex;
class HelpBook;
class ImageListPicture;
class PageIndicators;
struct AboutPage;
struct HomeRows;
struct HomeTools;
class LanguageSwitch;
class DuochromePage;
class FocusHold;
class LinePages;
class PageControl;
class Panel;
class QKeyEvent;
class Notifications;
class PeriodClock;
struct ConfigurationPage;
struct Footer;
struct LanguageChoice;
struct ScreenGroup;

struct WindowOptions {
  // The regional number format of the configuration file's ratio.
  NumberFormat numberFormat = NumberFormat::system();
  // The screen the calibration and the first-run rule read; empty: the
  // primary display's size in logical pixels.
  std::function<QSize()> screenSize;
  // The clock of the notification timer (tests drive it; it must outlive the
  // window); none: a QTimer.
  PeriodClock* notificationClock = nullptr;
};

class TFRM_MiravantaVision : public QWidget {
  Q_OBJECT
 public:
  explicit TFRM_MiravantaVision(WindowOptions options = {});
  ~TFRM_MiravantaVision() override;

  // Start-up, in the order Inicializar_Sistema runs them.
  void FormCreate();
  void Inicializar_Sistema();
  void Inicializa_Datos_Optotipos();
  void Optotipos_Cerca_Inicializa();
  void Inicializar_Sistema_TomaDatosINI();
  void Inicializar_Sistema_Datos_Defecto();
  void Optotipos_Calcula_Tamano();
  void Optotipos_Calcula_Tamanos_Lineas();
  void Optotipos_Pone_Optotipo_Actual_INI();
  void Optotipos_Pone_Optotipo_Defecto_INI();
  void Astigmatismo_Inicializa();
  void Inicializar_Sistema_Centra_Objetos();
  void Inicializar_Idioma();
  void Idioma_mensajeSalvado();

  void FormResize();
  void FormKeyUp(const QKeyEvent& key);

  // Page indicators: clear all, then light the page showing.
  void Barra_Navegacion_Inferior_QuitaColores();
  void Barra_Navegacion_inferior_PoneColores();

  // After a screen save: the sizes, the line layouts and the centring again.
  void recomputeAndPlace();

  // The body of the eleven family handlers (BTN_Optotipo_WeckerClick …) and
  // of the fourteen line handlers (BTN_Tamano_13Click …).
  void chooseFamily(int family);
  void chooseLine(int line);
  void Optotipos_Cambia_a_Elegido();
  // The body of the 26 page-entry handlers (TAB_InicioEnter …).
  void pageEnter(int pageIndex);

  // Every handler of the window by its name.
  const HandlerRegistry& handlers() const { return handlers_; }

  // The start-up steps in the order they ran, for checking the sequence.
  const QStringList& startupSteps() const { return startupSteps_; }

  PageControl* PAGE_Miravanta;
  // Where the focus stays while the program hides the page of the control
  // that has it.
  FocusHold& focusHold() const { return *focusHold_; }
  ConfigurationValues GLO;
  // The saved-data message of the language applied last; empty before.
  QString GLO_Mensaje_Salvado;
  ChartTables OPT;

  LinePages& linePages() const { return *linePages_; }
  DuochromePage& duochrome() const { return *duochrome_; }
  AmslerPages& amsler() const { return *amsler_; }
  AstigmatismPages& astigmatism() const { return *astigmatism_; }
  NearCards& nearCards() const { return *nearCards_; }
  ScreenGroup& screenGroup() const;
  ConfigurationPage& configurationPage() const { return *configurationPage_; }
  LanguageChoice& languageChoice() const { return *languageChoice_; }
  Notifications& notifications() const { return *notifications_; }
  HomeRows& homeRows() const { return *homeRows_; }
  AboutPage& about() const { return *about_; }
  PageIndicators& indicators() const { return *indicators_; }
  HelpBook& helpBook() const { return *helpBook_; }
  BottomBar& bottomBar() const { return *bottomBar_; }
  // The picture of each cell, in the order of the cell table.
  const CellPictures& optotypePictures() const { return cellPictures_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void step(const char* name);
  void showConfiguration();
  QSize screenSize() const;
  void resolveCentring(const ControlIndex& controls);
  void bindHandlers(const ControlIndex& controls);
  void bindHomeTools();

  WindowOptions options_;
  std::unique_ptr<optotypes::OutlineBuilder> outlines_;
  std::unique_ptr<Footer> footer_;
  std::unique_ptr<LinePages> linePages_;
  std::unique_ptr<DuochromePage> duochrome_;
  std::unique_ptr<AmslerPages> amsler_;
  std::unique_ptr<AstigmatismPages> astigmatism_;
  std::unique_ptr<NearCards> nearCards_;
  std::unique_ptr<Notifications> notifications_;
  std::unique_ptr<ConfigurationPage> configurationPage_;
  std::unique_ptr<LanguageChoice> languageChoice_;
  std::unique_ptr<HomeRows> homeRows_;
  std::unique_ptr<HomeTools> homeTools_;
  std::unique_ptr<AboutPage> about_;
  std::unique_ptr<LanguageSwitch> languages_;
  std::unique_ptr<PageIndicators> indicators_;
  std::unique_ptr<HelpBook> helpBook_;
  std::unique_ptr<BottomBar> bottomBar_;
  FocusHold* focusHold_;
  CellPictures cellPictures_{};
  HandlerRegistry handlers_;
  struct Placement {
    QWidget* control;
    QWidget* container;
    bool both;
  };
  std::vector<Placement> centring_;
  QStringList startupSteps_;
  bool starting_ = false;
};

