/*
 * Builds the main window at its design size, centred on the desktop, with the footer and a page
 * control holding one page per page-table row, and hands each page to the part that fills it. Once
 * every part exists, a control index resolves the centring rows to widgets, the design texts are
 * applied and every named handler is registered. The key preview and notification timer then
 * start, and FormCreate runs the start-up sequence. Its steps run in a fixed order, each recorded
 * while starting_ is set, because later steps read what earlier ones computed.
 */
#include "window/main_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <stdexcept>

#include "accessories/amsler_pages.h"
#include "accessories/astigmatism_pages.h"
#include "accessories/duochrome_page.h"
#include "accessories/near_cards.h"
#include "accessories/page_opening.h"
#include "charts/cell_table.h"
#include "charts/layout_rules.h"
#include "charts/line_pages.h"
#include "charts/optotype_pictures.h"
#include "charts/picture_switch.h"
#include "config/configuration_page.h"
#include "config/screen_group.h"
#include "home/home_rows.h"
#include "home/home_tools.h"
#include "languages/about_page.h"
#include "languages/language_choice.h"
#include "languages/language_switch.h"
#include "languages/text_table.h"
#include "navigation/help_book.h"
#include "navigation/bottom_bar.h"
#include "navigation/key_map.h"
#include "navigation/page_indicators.h"
#include "navigation/page_table.h"
#include "navigation/strip_handlers.h"
#include "navigation/utility_handlers.h"
#include "platform/align.h"
#include "platform/centring.h"
#include "platform/control_index.h"
#include "platform/controls.h"
#include "platform/focus_hold.h"
#include "platform/image_list_picture.h"
#include "platform/key_preview.h"
#include "config/notifications.h"
#include "platform/page_control.h"
#include "platform/program_icons.h"
#include "window/centring_table.h"
#include "window/footer.h"

namespace {

// Each chart line must have exactly one page between FirstLine and LastLine; the build fails
// otherwise.
static_assert(page::LastLine - page::FirstLine + 1 == kLineCount, "one page for each chart line");

// The design client size, also taken as the desktop's size when there is no primary screen.
constexpr int kClientWidth = 1280;
constexpr int kClientHeight = 800;

}  // namespace

TFRM_MiravantaVision::TFRM_MiravantaVision(WindowOptions options)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      options_(std::move(options)) {
  setObjectName(QStringLiteral("FRM_MiravantaVision"));
  setWindowTitle(QStringLiteral("Corvalunda - Visión"));
  setWindowIcon(applicationIcon());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);

  // Centred on the whole desktop when first shown; the design size is set
  // now so that every size the start-up reads is already right.
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, the desktop is taken as a rectangle of the design size at 0, 0.
  const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, kClientWidth, kClientHeight);
  setGeometry(desktop.x() + centredOffset(desktop.width(), kClientWidth),
              desktop.y() + centredOffset(desktop.height(), kClientHeight), kClientWidth, kClientHeight);

  // The first paint of the home page needs these; the pages are built meanwhile.
  outlines_ = std::make_unique<optotypes::OutlineBuilder>(homePagePictures());
  footer_ = std::make_unique<Footer>(this);
  // The window's hold, which its page controls and its key preview share.
  focusHold_ = new FocusHold(this);
  PAGE_Miravanta = new PageControl(this, *focusHold_);
  PAGE_Miravanta->setObjectName(QStringLiteral("PAGE_Miravanta"));
  setAlign(PAGE_Miravanta, Align::Client);
  // One page per kPages row in table order, so the page constants index both kPages and the page
  // control.
  for (const PageRow& row : kPages) PAGE_Miravanta->addPage(QString::fromLatin1(row.name));

  indicators_ = std::make_unique<PageIndicators>(footer_->PAN_Barra_Navegacion_Senaladores);
  bottomBar_ = std::make_unique<BottomBar>(footer_->PAN_Barra_Navegacion);
  homeRows_ = std::make_unique<HomeRows>(PAGE_Miravanta->page(page::Inicio));
  homeTools_ = std::make_unique<HomeTools>(PAGE_Miravanta->page(page::Inicio));
  about_ = std::make_unique<AboutPage>(PAGE_Miravanta->page(page::Autor), *focusHold_);
  helpBook_ = std::make_unique<HelpBook>(PAGE_Miravanta->page(page::Ayuda), *focusHold_);
  notifications_ = std::make_unique<Notifications>(this, options_.notificationClock);
  QWidget* configuration = PAGE_Miravanta->page(page::Configuracion);
  // The configuration page reads the screen size and the saved-data message through these
  // callbacks, and its last callback is recomputeAndPlace. They capture this, so they hold only
  // while the window lives.
  configurationPage_ = std::make_unique<ConfigurationPage>(
      configuration, ConfigurationPageLinks{GLO, options_.numberFormat, *notifications_,
                                            [this] { return screenSize(); }, [this] { return GLO_Mensaje_Salvado; },
                                            [this] { recomputeAndPlace(); }});
  languageChoice_ = std::make_unique<LanguageChoice>(
      configuration, LanguageChoiceLinks{GLO, *notifications_, [this] { Inicializar_Idioma(); },
                                         [this] { return GLO_Mensaje_Salvado; }});
  // The three saved-data labels exist only once both the configuration page and the language
  // choice are built, so they are handed over here.
  notifications_->setSavedLabels({configurationPage_->screen.LBL_Pantalla_Guardado,
                                  configurationPage_->optotypeDefault.LBL_Optotipo_Guardado,
                                  languageChoice_->LBL_Idioma_Guardado});
  // Lines are numbered from 1; slot line - 1 holds the page that linePage(line) names.
  std::array<QWidget*, kLineCount> linePageWidgets{};
  for (int line = 1; line <= kLineCount; ++line) linePageWidgets[line - 1] = PAGE_Miravanta->page(linePage(line));
  // cellPictures_ starts all null and is handed to the line pages and the duochrome page.
  // bindHandlers then throws if any cell is still empty.
  linePages_ = std::make_unique<LinePages>(linePageWidgets, cellPictures_);
  duochrome_ = std::make_unique<DuochromePage>(PAGE_Miravanta->page(page::Duocrome), cellPictures_);
  amsler_ = std::make_unique<AmslerPages>(PAGE_Miravanta->page(page::AmslerNormal),
                                          PAGE_Miravanta->page(page::AmslerEscotoma));
  astigmatism_ = std::make_unique<AstigmatismPages>(PAGE_Miravanta->page(page::AstigmatismoEsfera),
                                                    PAGE_Miravanta->page(page::AstigmatismoMaddox),
                                                    PAGE_Miravanta->page(page::AstigmatismoRaubitscheck));
  nearCards_ = std::make_unique<NearCards>(PAGE_Miravanta->page(page::CercaTexto),
                                           PAGE_Miravanta->page(page::CercaLetrado));
  // Built once every part has made its controls. resolveCentring, the language switch and
  // bindHandlers all look names up in it during construction.
  const ControlIndex controls(this);
  resolveCentring(controls);
  languages_ = std::make_unique<LanguageSwitch>(textTable(), controls);
  // The design texts go in before the rights line is fitted, so fitRightsLineToText sizes it to
  // that text.
  languages_->applyDesignTexts();
  footer_->fitRightsLineToText();
  bindHandlers(controls);

  // Made with the window as parent and the shared hold; every key it passes on reaches FormKeyUp.
  new KeyPreview(this, focusHold_, [this](const QKeyEvent& key) { FormKeyUp(key); });
  // Enabled in the design: it counts from the moment the window is loaded.
  notifications_->Timer_Notificaciones.setEnabled(true);
  // Start-up runs last, once every part, handler and centring placement exists.
  FormCreate();
}

// Here, where the parts the window owns are complete types.
TFRM_MiravantaVision::~TFRM_MiravantaVision() = default;

// Turns each named row into widget pointers in the rows' order, so re-centring on every resize
// needs no name lookups.
void TFRM_MiravantaVision::resolveCentring(const ControlIndex& controls) {
  for (const CentringRow& row : centringRows())
    centring_.push_back({controls.at(row.control), controls.at(row.container), row.axes == CentringAxes::Both});
}

void TFRM_MiravantaVision::bindHandlers(const ControlIndex& controls) {
  // A cell that no page filled stops construction with std::logic_error, naming that cell's
  // picture from kOptotypeCells.
  for (std::size_t i = 0; i < cellPictures_.size(); ++i)
    if (!cellPictures_[i])
      throw std::logic_error(std::string("no page built the cell ") + kOptotypeCells[i].picture);
  homeRows_->registerHandlers(
      handlers_, [this](int family) { chooseFamily(family); }, [this](int line) { chooseLine(line); });
  bindHomeTools();
  configurationPage_->registerHandlers(handlers_);
  languageChoice_->registerHandlers(handlers_);
  notifications_->registerHandlers(handlers_);
  // The routes give the page parts the page control and the window's indicator calls, so their
  // handlers switch pages and relight the bar as the window does.
  const PageRoutes routes{PAGE_Miravanta, [this] { Barra_Navegacion_Inferior_QuitaColores(); },
                          [this] { Barra_Navegacion_inferior_PoneColores(); }, [this](int n) { indicators_->light(n); }};
  duochrome_->registerHandlers(handlers_, routes);
  astigmatism_->registerHandlers(handlers_, routes);
  nearCards_->registerHandlers(handlers_, routes);
  amsler_->registerHandlers(handlers_, routes);
  helpBook_->registerHandlers(handlers_);
  bottomBar_->registerHandlers(handlers_, routes);
  registerStripHandlers(handlers_, controls, routes);
  UtilityHooks utilities;
  utilities.closeWindow = [this] { close(); };
  utilities.turnHelpBookToFirstSheet = [this] { helpBook_->showFirstSheet(); };
  registerUtilityHandlers(handlers_, controls, routes, utilities);
  // Each page gets a handler named after it with Enter appended, for example TAB_InicioEnter. The
  // pageEntered connection runs that handler by the same name.
  for (int i = 0; i < kPageCount; ++i)
    handlers_.add(QLatin1String(kPages[i].name) + QLatin1String("Enter"), [this, i] { pageEnter(i); });
  connect(PAGE_Miravanta, &PageControl::pageEntered, this,
          [this](int i) { handlers_.run(QLatin1String(kPages[i].name) + QLatin1String("Enter")); });
}

// The home page's tools open the accessory and the utility pages by the
// handlers the page table names, and the exit ends the program.
void TFRM_MiravantaVision::bindHomeTools() {
  // The accessory icons match the pages from Duocrome to AmslerEscotoma one to one, and the
  // utility icons those from Ayuda to Configuracion. Icon i therefore opens the handler named in
  // the opens field of page Duocrome + i, or Ayuda + i.
  static_assert(std::tuple_size_v<decltype(HomeTools::accessoryIcons)> == page::AmslerEscotoma - page::Duocrome + 1);
  static_assert(std::tuple_size_v<decltype(HomeTools::utilityIcons)> == page::Configuracion - page::Ayuda + 1);
  for (std::size_t i = 0; i < homeTools_->accessoryIcons.size(); ++i)
    bindClick(homeTools_->accessoryIcons[i], handlers_, QString::fromLatin1(kPages[page::Duocrome + i].opens));
  for (std::size_t i = 0; i < homeTools_->utilityIcons.size(); ++i)
    bindClick(homeTools_->utilityIcons[i], handlers_, QString::fromLatin1(kPages[page::Ayuda + i].opens));
  bindClick(homeTools_->BTN_Salir, handlers_, QString::fromLatin1(kExitHandler));
}

// Records only while starting_ is set, so resizes and recomputations after a save leave
// startupSteps_ unchanged.
void TFRM_MiravantaVision::step(const char* name) {
  if (starting_) startupSteps_.append(QString::fromLatin1(name));
}

void TFRM_MiravantaVision::FormCreate() { Inicializar_Sistema(); }

void TFRM_MiravantaVision::Inicializar_Sistema() {
  // Order matters here. The file is read before the first-run defaults, the sizes come from those
  // values before the line layouts use them, and centring follows the layouts.
  starting_ = true;
  Inicializa_Datos_Optotipos();
  Optotipos_Cerca_Inicializa();
  Inicializar_Sistema_TomaDatosINI();
  Inicializar_Sistema_Datos_Defecto();
  Optotipos_Calcula_Tamano();
  Optotipos_Calcula_Tamanos_Lineas();
  Optotipos_Pone_Optotipo_Actual_INI();
  Optotipos_Pone_Optotipo_Defecto_INI();
  Astigmatismo_Inicializa();
  Inicializar_Sistema_Centra_Objetos();
  Inicializar_Idioma();
  // Recorded by hand, as activating the home page is no method of its own.
  step("ActivePage");
  PAGE_Miravanta->setActivePage(PAGE_Miravanta->page(page::Inicio));
  starting_ = false;
}

void TFRM_MiravantaVision::Inicializa_Datos_Optotipos() {
  step(__func__);
  fillChartTables(OPT);
}

void TFRM_MiravantaVision::Optotipos_Cerca_Inicializa() {
  step(__func__);
  nearCards_->Optotipos_Cerca_Inicializa();
}

void TFRM_MiravantaVision::Inicializar_Sistema_TomaDatosINI() {
  step(__func__);
  const IniFile ini(QString::fromLatin1(kConfigFileName));
  readConfiguration(ini, options_.numberFormat, GLO);
  showConfiguration();
}

void TFRM_MiravantaVision::Inicializar_Sistema_Datos_Defecto() {
  step(__func__);
  const QSize screen = screenSize();
  // The configuration page is refreshed only when applyFirstRunDefaults returns true for this
  // screen's width and height.
  if (applyFirstRunDefaults(GLO, screen.width(), screen.height())) showConfiguration();
}

void TFRM_MiravantaVision::showConfiguration() { screenGroup().show(GLO, options_.numberFormat); }

ScreenGroup& TFRM_MiravantaVision::screenGroup() const { return configurationPage_->screen; }

QSize TFRM_MiravantaVision::screenSize() const {
  // A supplied callback wins. Otherwise the primary screen's size is used, or an empty QSize when
  // there is no screen.
  if (options_.screenSize) return options_.screenSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize();
}

void TFRM_MiravantaVision::Optotipos_Calcula_Tamano() {
  step(__func__);
  // The sizes come from the viewing distance, the screen's pixels per millimetre and
  // OPT_MAR_Radianes. Optotipos_Calcula_Tamanos_Lineas reads them next.
  OPT.OPT_Letra_Pixeles =
      optotypeSizes(GLO.GLO_Distancia_Exploracion, GLO.GLO_PANTALLA_Pixel_milimetro, OPT.OPT_MAR_Radianes);
}

void TFRM_MiravantaVision::Optotipos_Calcula_Tamanos_Lineas() {
  step(__func__);
  linePages_->layout(OPT.OPT_Letra_Pixeles, PAGE_Miravanta);
  duochrome_->layout(OPT.OPT_Letra_Pixeles);
  amsler_->layout(GLO.GLO_PANTALLA_Pixel_milimetro);
}

void TFRM_MiravantaVision::Optotipos_Pone_Optotipo_Actual_INI() {
  step(__func__);
  // Families run from 1 to kFamilyCount; any other value, such as 0, leaves the cell pictures as
  // they are.
  if (GLO.GLO_Optotipo_Actual >= 1 && GLO.GLO_Optotipo_Actual <= kFamilyCount)
    chooseFamily(GLO.GLO_Optotipo_Actual);
}
void TFRM_MiravantaVision::Optotipos_Pone_Optotipo_Defecto_INI() {
  step(__func__);
  configurationPage_->optotypeDefault.Optotipos_Pone_Optotipo_Defecto_INI();
}

void TFRM_MiravantaVision::Astigmatismo_Inicializa() {
  step(__func__);
  astigmatism_->Astigmatismo_Inicializa();
}

void TFRM_MiravantaVision::Inicializar_Sistema_Centra_Objetos() {
  step(__func__);
  // The Amsler panels take their top and shape for the page's height first,
  // and are then centred across it as they stand; an icon that then stands
  // on a side strip takes that part of it.
  amsler_->fitToPages();
  // Each placement is centred on both axes or only across, by the flag resolved from its row.
  for (const Placement& p : centring_) {
    if (p.both)
      Centra_objeto(p.control, p.container);
    else
      Centra_Objeto_Horizontal(p.control, p.container);
  }
  amsler_->uncoverIcons();
}

void TFRM_MiravantaVision::Inicializar_Idioma() {
  step(__func__);
  languages_->apply(GLO.GLO_Idioma_Activo);
  helpBook_->textsChanged();
  // Every index turns the notebook; the page control ignores what it cannot show.
  about_->Notebook_Autor->setPageIndex(GLO.GLO_Idioma_Activo - 1);
  Idioma_mensajeSalvado();
}

void TFRM_MiravantaVision::Idioma_mensajeSalvado() {
  const int language = GLO.GLO_Idioma_Activo;
  // Outside 1 to kLanguageCount, the message keeps its earlier value, which is empty before any
  // language has been applied.
  if (language >= 1 && language <= kLanguageCount) GLO_Mensaje_Salvado = QString::fromUtf8(savedDataMessage(language));
}

void TFRM_MiravantaVision::recomputeAndPlace() {
  // Follows the start-up order of these three steps. No steps are recorded, since starting_ is
  // false by now.
  Optotipos_Calcula_Tamano();
  Optotipos_Calcula_Tamanos_Lineas();
  Inicializar_Sistema_Centra_Objetos();
}

void TFRM_MiravantaVision::FormResize() { Inicializar_Sistema_Centra_Objetos(); }

void TFRM_MiravantaVision::FormKeyUp(const QKeyEvent& key) {
  // The mapping reads the key code, the modifiers and the native scan code.
  const KeyCommand command = mapKey(key.key(), key.modifiers(), key.nativeScanCode());
  switch (command.kind) {
    case KeyCommand::Family: chooseFamily(command.value); break;
    case KeyCommand::Line: chooseLine(command.value); break;
    // Z closes the window here; the window lives on to the end of this call.
    case KeyCommand::Handler: handlers_.run(command.handler); break;
    case KeyCommand::Home: PAGE_Miravanta->setActivePage(PAGE_Miravanta->page(page::Inicio)); break;
    case KeyCommand::Move: {
      // A negative target means the arrow leads nowhere from the current page, and the page stays.
      const int target = arrowTarget(PAGE_Miravanta->pageIndex(), static_cast<Arrow>(command.value));
      if (target >= 0) PAGE_Miravanta->setPageIndex(target);
      break;
    }
    case KeyCommand::None: break;
  }
  // Whatever the key, exactly the indicator of the page now showing is lit.
  Barra_Navegacion_Inferior_QuitaColores();
  Barra_Navegacion_inferior_PoneColores();
}

void TFRM_MiravantaVision::Barra_Navegacion_Inferior_QuitaColores() { indicators_->clearAll(); }

void TFRM_MiravantaVision::Barra_Navegacion_inferior_PoneColores() {
  indicators_->lightPage(PAGE_Miravanta->pageIndex());
}

void TFRM_MiravantaVision::chooseFamily(int family) {
  GLO.GLO_Optotipo_Actual = family;
  homeRows_->markFamily(family);
  Optotipos_Cambia_a_Elegido();
}

void TFRM_MiravantaVision::chooseLine(int line) {
  homeRows_->markLine(line);
  // The target page's indicator is lit before the page is shown.
  Barra_Navegacion_Inferior_QuitaColores();
  const int pageIndex = linePage(line);
  indicators_->lightPage(pageIndex);
  PAGE_Miravanta->setActivePage(PAGE_Miravanta->page(pageIndex));
}

void TFRM_MiravantaVision::Optotipos_Cambia_a_Elegido() {
  const int family = GLO.GLO_Optotipo_Actual;
  for (int i = 0; i < kOptotypeCellCount; ++i) {
    const int picture = pictureFor(family, kOptotypeCells[i], OPT.OPT_Orientacion);
    // Stops at the first cell that has no picture for this family and orientation. The cells
    // before it have already changed; that cell and the rest keep their pictures.
    if (picture < 0) return;
    cellPictures_[i]->setImageIndex(picture);
  }
}

// Runs for each page entered, through that page's Enter handler.
void TFRM_MiravantaVision::pageEnter(int pageIndex) {
  Barra_Navegacion_Inferior_QuitaColores();
  indicators_->lightPage(pageIndex);
}

void TFRM_MiravantaVision::resizeEvent(QResizeEvent* event) {
  // realign runs first so that the docked controls take the new size; centring then reads the
  // updated containers.
  QWidget::resizeEvent(event);
  realign(this);
  FormResize();
}
