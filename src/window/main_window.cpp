#include "window/main_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <stdexcept>

#include "accessories/amsler_pages.h"
#include "accessories/duochrome_page.h"
#include "charts/cell_table.h"
#include "charts/home_rows.h"
#include "charts/layout_rules.h"
#include "charts/line_pages.h"
#include "charts/picture_switch.h"
#include "charts/selection_tables.h"
#include "config/screen_group.h"
#include "navigation/key_map.h"
#include "navigation/page_indicators.h"
#include "window/align.h"
#include "window/centring.h"
#include "window/controls.h"
#include "window/footer.h"
#include "window/icons.h"
#include "window/image_list_picture.h"
#include "window/key_preview.h"
#include "window/page_control.h"
#include "window/page_table.h"

TFRM_MiravantaVision* FRM_MiravantaVision = nullptr;

namespace {

constexpr int kClientWidth = 1280;
constexpr int kClientHeight = 800;

QSize primaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize();
}

}  // namespace

TFRM_MiravantaVision::TFRM_MiravantaVision(WindowOptions options)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      options_(std::move(options)) {
  FRM_MiravantaVision = this;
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
  const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, kClientWidth, kClientHeight);
  setGeometry(desktop.x() + centredOffset(desktop.width(), kClientWidth),
              desktop.y() + centredOffset(desktop.height(), kClientHeight), kClientWidth, kClientHeight);

  footer_ = std::make_unique<Footer>(this);
  PAGE_Miravanta = new PageControl(this);
  PAGE_Miravanta->setObjectName(QStringLiteral("PAGE_Miravanta"));
  setAlign(PAGE_Miravanta, Align::Client);
  for (const char* name : kPageNames) PAGE_Miravanta->addPage(QString::fromLatin1(name));

  indicators_ = std::make_unique<PageIndicators>(footer_->PAN_Barra_Navegacion_Senaladores);
  homeRows_ = std::make_unique<HomeRows>(PAGE_Miravanta->page(page::Inicio));
  PAN_Ayuda = makeControl<Panel>(PAGE_Miravanta->page(page::Ayuda), "PAN_Ayuda", 56, 8, 1162, 672);
  screenGroup_ = std::make_unique<ScreenGroup>(PAGE_Miravanta->page(page::Configuracion));
  linePages_ = std::make_unique<LinePages>(PAGE_Miravanta);
  duochrome_ = std::make_unique<DuochromePage>(PAGE_Miravanta->page(page::Duocrome));
  amsler_ = std::make_unique<AmslerPages>(PAGE_Miravanta->page(page::AmslerNormal),
                                          PAGE_Miravanta->page(page::AmslerEscotoma));
  resolveCentring();
  bindHandlers();

  new KeyPreview(this, [this](const QKeyEvent& key) { FormKeyUp(key); });
  FormCreate();
}

TFRM_MiravantaVision::~TFRM_MiravantaVision() {
  if (FRM_MiravantaVision == this) FRM_MiravantaVision = nullptr;
}

void TFRM_MiravantaVision::resolveCentring() {
  for (const CentringRow& row : centringRows()) {
    auto* control = findChild<QWidget*>(row.control);
    QWidget* container = row.container == QLatin1String("PAGE_Miravanta")
                             ? PAGE_Miravanta
                             : findChild<QWidget*>(row.container);
    if (!control || !container)
      throw std::logic_error("centring names a control the window does not have: " +
                             (control ? row.container : row.control).toStdString());
    centring_.push_back({control, container, row.axes == CentringAxes::Both});
  }
}

void TFRM_MiravantaVision::bindHandlers() {
  for (const OptotypeCell& cell : kOptotypeCells) {
    auto* picture = findChild<ImageListPicture*>(QString::fromLatin1(cell.picture));
    if (!picture) throw std::logic_error(std::string("no picture control ") + cell.picture);
    optotypePictures_.push_back(picture);
  }
  for (const FamilyChoice& f : kFamilyChoices)
    connect(homeRows_->familyIcons[f.family - 1], &Picture::clicked, this,
            [this, n = f.family] { chooseFamily(n); });
  for (const LineChoice& l : kLineChoices)
    connect(homeRows_->lineButtons[l.line - 1], &TransparentButton::clicked, this,
            [this, n = l.line] { chooseLine(n); });
  connect(PAGE_Miravanta, &PageControl::pageEntered, this, &TFRM_MiravantaVision::pageEnter);
}

bool TFRM_MiravantaVision::runHandler(const QString& name) {
  for (const FamilyChoice& f : kFamilyChoices)
    if (name == QLatin1String(f.handler)) {
      chooseFamily(f.family);
      return true;
    }
  for (const LineChoice& l : kLineChoices)
    if (name == QLatin1String(l.handler)) {
      chooseLine(l.line);
      return true;
    }
  for (int i = 0; i < kPageCount; ++i)
    if (name == QLatin1String(kPageNames[i]) + QLatin1String("Enter")) {
      pageEnter(i);
      return true;
    }
  return false;
}

void TFRM_MiravantaVision::step(const char* name) {
  if (starting_) startupSteps_.append(QString::fromLatin1(name));
}

void TFRM_MiravantaVision::FormCreate() { Inicializar_Sistema(); }

void TFRM_MiravantaVision::Inicializar_Sistema() {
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
  step("ActivePage");
  PAGE_Miravanta->setActivePage(PAGE_Miravanta->page(page::Inicio));
  starting_ = false;
}

void TFRM_MiravantaVision::Inicializa_Datos_Optotipos() {
  step(__func__);
  fillChartTables(OPT);
}

// The near cards, the default-family chooser, the astigmatism figures and the
// language texts are not on their pages yet; their steps keep their places.
void TFRM_MiravantaVision::Optotipos_Cerca_Inicializa() { step(__func__); }

void TFRM_MiravantaVision::Inicializar_Sistema_TomaDatosINI() {
  step(__func__);
  const IniFile ini(QString::fromLatin1(kConfigFileName));
  readConfiguration(ini, options_.numberFormat, GLO);
  showConfiguration();
}

void TFRM_MiravantaVision::Inicializar_Sistema_Datos_Defecto() {
  step(__func__);
  const QSize screen = primaryScreenSize();
  if (applyFirstRunDefaults(GLO, screen.width(), screen.height())) showConfiguration();
}

void TFRM_MiravantaVision::showConfiguration() {
  ScreenGroup& g = *screenGroup_;
  g.EDIT_Pantalla_Resolucion_Horizontal->setText(QString::number(GLO.GLO_PANTALLA_Resolucion_H));
  g.EDIT_Pantalla_Resolucion_Vertical->setText(QString::number(GLO.GLO_PANTALLA_Resolucion_V));
  g.EDIT_Pantalla_Tamano_Horizontal->setText(QString::number(GLO.GLO_PANTALLA_Tamano_H));
  g.EDIT_Pantalla_Tamano_Vertical->setText(QString::number(GLO.GLO_PANTALLA_Tamano_V));
  g.EDIT_Pantalla_Distancia_Exploracion->setText(QString::number(GLO.GLO_Distancia_Exploracion));
  g.LBL_Pixel_MM->setText(pixelRatioText(GLO.GLO_PANTALLA_Pixel_milimetro, options_.numberFormat));
}

void TFRM_MiravantaVision::Optotipos_Calcula_Tamano() {
  step(__func__);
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
  if (GLO.GLO_Optotipo_Actual >= 1 && GLO.GLO_Optotipo_Actual <= kFamilyCount)
    chooseFamily(GLO.GLO_Optotipo_Actual);
}
void TFRM_MiravantaVision::Optotipos_Pone_Optotipo_Defecto_INI() { step(__func__); }
void TFRM_MiravantaVision::Astigmatismo_Inicializa() { step(__func__); }

void TFRM_MiravantaVision::Inicializar_Sistema_Centra_Objetos() {
  step(__func__);
  for (const Placement& p : centring_) {
    if (p.both)
      Centra_objeto(p.control, p.container);
    else
      Centra_Objeto_Horizontal(p.control, p.container);
  }
}

void TFRM_MiravantaVision::Inicializar_Idioma() { step(__func__); }

void TFRM_MiravantaVision::FormResize() { Inicializar_Sistema_Centra_Objetos(); }

void TFRM_MiravantaVision::FormKeyUp(const QKeyEvent& key) {
  const KeyCommand command = mapKey(key.key(), key.modifiers(), key.nativeScanCode());
  switch (command.kind) {
    case KeyCommand::Family: chooseFamily(command.value); break;
    case KeyCommand::Line: chooseLine(command.value); break;
    case KeyCommand::Home: PAGE_Miravanta->setActivePage(PAGE_Miravanta->page(page::Inicio)); break;
    case KeyCommand::Move: {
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
  BTN_Seleciona_Optotipo_Color_LBL_QuitaTodos();
  homeRows_->familyLabels[family - 1]->setColor(Qt::yellow);
  Optotipos_Cambia_a_Elegido();
}

void TFRM_MiravantaVision::chooseLine(int line) {
  BTN_Seleciona_Optotipo_Linea_LBL_QuitaTodos();
  homeRows_->lineLabels[line - 1]->setColor(Qt::yellow);
  Barra_Navegacion_Inferior_QuitaColores();
  const int pageIndex = chartLine(line).pageIndex;
  indicators_->lightPage(pageIndex);
  PAGE_Miravanta->setActivePage(PAGE_Miravanta->page(pageIndex));
}

void TFRM_MiravantaVision::BTN_Seleciona_Optotipo_Color_LBL_QuitaTodos() {
  for (Label* label : homeRows_->familyLabels) label->setColor(QColor());
}

void TFRM_MiravantaVision::BTN_Seleciona_Optotipo_Linea_LBL_QuitaTodos() {
  for (Label* label : homeRows_->lineLabels) label->setColor(QColor());
}

void TFRM_MiravantaVision::Optotipos_Cambia_a_Elegido() {
  const int family = GLO.GLO_Optotipo_Actual;
  for (int i = 0; i < kOptotypeCellCount; ++i) {
    const int picture = pictureFor(family, kOptotypeCells[i], OPT.OPT_Orientacion);
    if (picture < 0) return;
    optotypePictures_[i]->setImageIndex(picture);
  }
}

void TFRM_MiravantaVision::pageEnter(int pageIndex) {
  Barra_Navegacion_Inferior_QuitaColores();
  indicators_->lightPage(pageIndex);
}

void TFRM_MiravantaVision::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  realign(this);
  FormResize();
}
