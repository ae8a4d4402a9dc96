#include "accessories/astigmatism_pages.h"

#include <array>

#include "accessories/astigmatism_pictures.h"
#include "accessories/astigmatism_rules.h"
#include "accessories/page_opening.h"
#include "accessories/side_strips.h"
#include "platform/centring.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"
#include "platform/rotating_picture.h"
#include "platform/track_bar.h"

namespace {

constexpr int kFigureSide = 620;

// The angle captions: bold red, 19 px.
Label* angleLabel(QWidget* parent, const char* name, int left, int top, int width, const char* caption) {
  auto* label = makeControl<Label>(parent, name, left, top, width, 25);
  label->setFont(boldFont(19));
  setTextColor(label, Qt::red);
  label->setText(QString::fromLatin1(caption));
  return label;
}

// A bar that turns a figure: disabled as designed, its scale below it. The
// range and position are set here, before anything listens to its changes,
// so the labels keep their design captions at start.
QSlider* turningBar(QWidget* parent, const char* name, int left, int top, int width, int max,
                    int pageStep) {
  auto* bar = new TrackBar(parent, QString::fromLatin1(name));
  setBounds(bar, left, top, width, 40);
  bar->setRange(0, max);
  bar->setValue(max / 2);
  bar->setPageStep(pageStep);
  bar->setSingleStep(1);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setTickInterval(15);
  bar->setCursor(Qt::PointingHandCursor);
  bar->setEnabled(false);
  return bar;
}

Picture* scalePicture(QWidget* parent, const char* name, void (*paint)(QPainter&, const QRectF&)) {
  auto* picture = makeControl<Picture>(parent, name, 0, 0, parent->width(), parent->height());
  picture->setPainter(paint);
  setAlign(picture, Align::Client);
  return picture;
}

RotatingPicture* figurePicture(QWidget* parent, const char* name,
                               void (*paint)(QPainter&, const QRectF&, double)) {
  auto* picture = makeControl<RotatingPicture>(parent, name, 0, 0, parent->width(), parent->height());
  picture->setTurnedPainter(paint);
  setAlign(picture, Align::Client);
  return picture;
}

// The figure follows the bar: its angle from the bar's position, the label
// the axis it then points to. A position the rule does not cover changes nothing.
// The label grows to a caption wider than its design size, as a label sized
// to its text does, so that three digits are never cut.
void turnWithBar(const QSlider* bar, std::optional<int> (*angleFor)(int), RotatingPicture* figure,
                 Label* label) {
  const std::optional<int> angle = angleFor(bar->value());
  if (!angle) return;
  figure->setAngle(*angle);
  label->setText(QString::number(astigmatism::axisForAngle(*angle)));
  const int needed = label->fontMetrics().horizontalAdvance(label->text());
  if (needed > label->width()) setWidth(label, needed);
}

// What opening a page and the start-up do to its figure: centre it on the
// page and, where it turns, set it upright. The bar and its label stay.
struct FigurePage {
  QWidget* centred;
  QWidget* page;
  RotatingPicture* turning;  // none on the dial's page

  void centre() const { Centra_objeto(centred, page); }
  void upright() const {
    if (turning) turning->setAngle(0);
  }
};

std::array<FigurePage, 3> figurePages(const AstigmatismPages& p) {
  return {{
      {p.IMG_Esfera_Astigmatica, p.TAB_Astigmatismo_Esfera_Astigmatica, nullptr},
      {p.PAN_Astigmatismo_Maddox_V, p.TAB_Astigmatismo_Maddox_V, p.IMG_Astigmatismo_Maddox_V_Interno},
      {p.PAN_Astigmatismo_Raubitscheck_Todo, p.TAB_Astigmatismo_Raubitscheck, p.IMG_Astigmatismo_Raubitscheck_Interno},
  }};
}

}  // namespace

AstigmatismPages::AstigmatismPages(QWidget* spherePage, QWidget* maddoxPage, QWidget* raubitscheckPage)
    : TAB_Astigmatismo_Esfera_Astigmatica(spherePage),
      TAB_Astigmatismo_Maddox_V(maddoxPage),
      TAB_Astigmatismo_Raubitscheck(raubitscheckPage) {
  // The sphere page's strips are both as wide as a left one.
  const SideStrips sphereStrips =
      makeSideStrips(spherePage, "PAN_Astigmatismo_01_IZDA", "PAN_Astigmatismo_01_DCHA", kLeftStripWidth);
  PAN_Astigmatismo_01_IZDA = sphereStrips.left;
  PAN_Astigmatismo_01_DCHA = sphereStrips.right;
  IMG_Esfera_Astigmatica =
      makeControl<Picture>(spherePage, "IMG_Esfera_Astigmatica", 336, 64, kFigureSide, kFigureSide);
  IMG_Esfera_Astigmatica->setPainter(astigmatism::paintAstigmaticDial);

  const SideStrips maddoxStrips = makeSideStrips(maddoxPage, "PAN_Astigmatismo_01_IZDA1", "PAN_Astigmatismo_01_DCHA1");
  PAN_Astigmatismo_01_IZDA1 = maddoxStrips.left;
  PAN_Astigmatismo_01_DCHA1 = maddoxStrips.right;
  PAN_Astigmatismo_Maddox_V =
      makeControl<Panel>(maddoxPage, "PAN_Astigmatismo_Maddox_V", 264, 50, kFigureSide, kFigureSide);
  IMG_Astigmatismo_Maddox_V_Externo =
      scalePicture(PAN_Astigmatismo_Maddox_V, "IMG_Astigmatismo_Maddox_V_Externo", astigmatism::paintMaddoxScale);
  IMG_Astigmatismo_Maddox_V_Interno = figurePicture(PAN_Astigmatismo_Maddox_V, "IMG_Astigmatismo_Maddox_V_Interno",
                                                    astigmatism::paintMaddoxFigure);
  TRACK_Astigmatismo_Maddox_V_Angulo = turningBar(PAN_Astigmatismo_Maddox_V, "TRACK_Astigmatismo_Maddox_V_Angulo",
                                                  8, 544, 592, astigmatism::kMaddoxBarMax, 2);
  LBL_Astigmatismo_Maddox_V_AnguloActual =
      angleLabel(PAN_Astigmatismo_Maddox_V, "LBL_Astigmatismo_Maddox_V_AnguloActual", 288, 584, 32, " 90 ");

  const SideStrips raubitscheckStrips =
      makeSideStrips(raubitscheckPage, "PAN_Astigmatismo_01_IZDA2", "PAN_Astigmatismo_01_DCHA2");
  PAN_Astigmatismo_01_IZDA2 = raubitscheckStrips.left;
  PAN_Astigmatismo_01_DCHA2 = raubitscheckStrips.right;
  PAN_Astigmatismo_Raubitscheck_Todo =
      makeControl<Panel>(raubitscheckPage, "PAN_Astigmatismo_Raubitscheck_Todo", 360, 50, 690, 680);
  PAN_Astigmatismo_Raubitscheck = makeControl<Panel>(PAN_Astigmatismo_Raubitscheck_Todo,
                                                     "PAN_Astigmatismo_Raubitscheck", 35, 0, kFigureSide, kFigureSide);
  IMG_Astigmatismo_Raubitscheck_Externo = scalePicture(
      PAN_Astigmatismo_Raubitscheck, "IMG_Astigmatismo_Raubitscheck_Externo", astigmatism::paintRaubitscheckScale);
  IMG_Astigmatismo_Raubitscheck_Interno = figurePicture(
      PAN_Astigmatismo_Raubitscheck, "IMG_Astigmatismo_Raubitscheck_Interno", astigmatism::paintRaubitscheckArrow);
  TRACK_Astigmatismo_Raubitscheck_Angulo =
      turningBar(PAN_Astigmatismo_Raubitscheck_Todo, "TRACK_Astigmatismo_Raubitscheck_Angulo", 35, 624, 620,
                 astigmatism::kRaubitscheckBarMax, 1);
  LBL_Astigmatismo_Raubitscheck_Angulo =
      angleLabel(PAN_Astigmatismo_Raubitscheck_Todo, "LBL_Astigmatismo_Raubitscheck_Angulo", 0, 296, 22, "90");
}

void AstigmatismPages::registerHandlers(HandlerRegistry& registry, const PageRoutes& routes) {
  for (const FigurePage& f : figurePages(*this))
    addPageHandler(registry, routes, f.page, [f] { f.centre(); }, [f] { f.upright(); });
  // A bar runs its change handler by name, as the other controls run theirs.
  const auto addBarHandler = [&registry](QSlider* bar, const QString& name, HandlerRegistry::Handler change) {
    registry.add(name, std::move(change));
    bindChange(bar, registry, name);
  };
  addBarHandler(TRACK_Astigmatismo_Maddox_V_Angulo, QStringLiteral("TRACK_Astigmatismo_Maddox_V_AnguloChange"),
                [this] { TRACK_Astigmatismo_Maddox_V_AnguloChange(); });
  addBarHandler(TRACK_Astigmatismo_Raubitscheck_Angulo, QStringLiteral("TRACK_Astigmatismo_Raubitscheck_AnguloChange"),
                [this] { TRACK_Astigmatismo_Raubitscheck_AnguloChange(); });
}

void AstigmatismPages::Astigmatismo_Inicializa() {
  for (const FigurePage& f : figurePages(*this)) {
    f.centre();
    f.upright();
  }
}

void AstigmatismPages::TRACK_Astigmatismo_Maddox_V_AnguloChange() {
  turnWithBar(TRACK_Astigmatismo_Maddox_V_Angulo, astigmatism::maddoxAngleForPosition,
              IMG_Astigmatismo_Maddox_V_Interno, LBL_Astigmatismo_Maddox_V_AnguloActual);
}

void AstigmatismPages::TRACK_Astigmatismo_Raubitscheck_AnguloChange() {
  turnWithBar(TRACK_Astigmatismo_Raubitscheck_Angulo, astigmatism::raubitscheckAngleForPosition,
              IMG_Astigmatismo_Raubitscheck_Interno, LBL_Astigmatismo_Raubitscheck_Angulo);
}
