/*
 * Draws every help picture from one shared scene taken from the real window. takeScene writes the
 * fixed configuration into a temporary directory, enters it, builds the window, grabs one
 * screenshot per sheet plan's page, then records every named control's rectangle and every sheet
 * label's extent over all languages. SheetPainter then turns one sheet's plan into an image: the
 * screenshot is fitted into kWindowArea, and zones, keyboard, leaders, callouts, step discs and
 * badges are drawn over it in that order. Window rectangles reach the picture through fromWindow
 * and sheet rectangles through fromSheet. An annotation whose control is missing is skipped, and a
 * warning naming its 1-based sheet is added.
 */
#include "help_picture_render.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "config/configuration.h"
#include "help_annotations.h"
#include "navigation/help_labels.h"
#include "languages/text_rows.h"
#include "navigation/help_book.h"
#include "navigation/page_table.h"
#include "platform/controls.h"
#include "platform/page_control.h"
#include "window/main_window.h"

namespace {

// The fitting rule (see the header).
constexpr double kWindowWidth = 1280;
// With the 945-wide picture, the 780.8 × 488 window lands at left (945 − 780.8) / 2 = 82.1 and top
// 41.
constexpr double kWindowHeight = 800;
constexpr double kWindowScale = 0.61;
constexpr double kTitleBand = 41;
const QRectF kWindowArea((kHelpPictureWidth - kWindowWidth * kWindowScale) / 2, kTitleBand, kWindowWidth* kWindowScale,
                         kWindowHeight* kWindowScale);

// A calibration that gives round sizes, saved once so no first-run rule applies.
constexpr char kFixedConfiguration[] =
    "[Pantalla]\n"
    "GLO_PANTALLA_Resolucion_H=1920\n"
    "GLO_PANTALLA_Resolucion_V=1080\n"
    "GLO_PANTALLA_Tamano_H=550\n"
    "GLO_PANTALLA_Tamano_V=320\n"
    "GLO_PANTALLA_Pixel_milimetro=3.490909\n"
    "GLO_Distancia_Exploracion=2500\n"
    "[Configuracion]\n"
    "GLO_Primera_Vez=1\n"
    "[Optotipos]\n"
    "GLO_OPT_Optotipo_Defecto=1\n"
    "[Idioma]\n"
    "GLO_Idioma_Activo=1\n";

// kInk draws leaders, key legends and badges, kMarker draws step discs and rings, and kZone tints
// the side zones.
const QColor kGround(0xDC, 0xE3, 0xEA);
const QColor kFrame(0x7B, 0x87, 0x94);
const QColor kInk(0x37, 0x47, 0x4F);
const QColor kMarker(0xD3, 0x2F, 0x2F);
const QColor kZone(0x1F, 0x5F, 0xA8);

// Both radii are in picture pixels. A step disc at 8.5 gets a 10 px number, since 8.5 × 1.25 =
// 10.625 is truncated by numberFont.
constexpr double kMarkerRadius = 8.5;  // picture pixels
constexpr double kBadgeRadius = 7;

QPointF fromSheet(QPointF p) {
  return {p.x() * kHelpPictureWidth / kHelpSheetWidth, p.y() * kHelpPictureHeight / kHelpSheetHeight};
}
QRectF fromSheet(const QRectF& r) { return {fromSheet(r.topLeft()), fromSheet(r.bottomRight())}; }
QPointF fromWindow(QPointF p) { return kWindowArea.topLeft() + p * kWindowScale; }
QRectF fromWindow(const QRectF& r) { return {fromWindow(r.topLeft()), fromWindow(r.bottomRight())}; }

QFont numberFont(double pixels) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(pixels));
  font.setBold(true);
  return font;
}

// Enters a directory for its own lifetime and throws if it cannot. The destructor goes back to the
// directory that was current before.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const QString& path) : previous_(QDir::currentPath()) {
    if (!QDir::setCurrent(path)) throw std::runtime_error("cannot enter " + path.toStdString());
  }
  ~CurrentDirectory() { QDir::setCurrent(previous_); }

 private:
  QString previous_;
};

// Everything a picture is drawn from, taken from the window.
struct Scene {
  // One screenshot per sheet, indexed like the plans.
  std::array<QImage, kHelpSheetCount> shots;
  QHash<QString, QRectF> controls;      // every named control, in window pixels
  QHash<QString, QRectF> labelExtents;  // each sheet label over all languages, in sheet pixels
  QHash<QString, const HelpLabel*> styles;
};

// Each rectangle is mapped into the window's own coordinates. A name seen again keeps the first
// widget found, and unnamed widgets are skipped.
void collectControls(const QWidget& window, Scene& scene) {
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || scene.controls.contains(w->objectName())) continue;
    scene.controls.insert(w->objectName(), QRectF(QRect(w->mapTo(&window, QPoint(0, 0)), w->size())));
  }
}

// `inside` is declared after `dir`, so the old directory is current again before the temporary one
// is deleted on return.
Scene takeScene() {
  QTemporaryDir dir;
  if (!dir.isValid()) throw std::runtime_error("no temporary directory");
  QFile file(dir.filePath(QString::fromLatin1(kConfigFileName)));
  if (!file.open(QIODevice::WriteOnly) || file.write(kFixedConfiguration) < 0)
    throw std::runtime_error("cannot write the configuration file");
  file.close();
  const CurrentDirectory inside(dir.path());

  Scene scene;
  // Whatever the machine's regional format, the ratio is shown with a point.
  WindowOptions options;
  options.numberFormat = NumberFormat{QLatin1Char('.'), QLatin1Char(',')};
  TFRM_MiravantaVision window(options);
  const auto plans = helpSheetPlans();
  // helpSheetPlans() must hold at least kHelpSheetCount plans.
  for (int i = 0; i < kHelpSheetCount; ++i) {
    window.PAGE_Miravanta->setPageIndex(plans[i].page);
    // After each page change the bottom navigation bar's colours are cleared and reapplied before
    // the grab.
    window.Barra_Navegacion_Inferior_QuitaColores();
    window.Barra_Navegacion_inferior_PoneColores();
    scene.shots[i] = window.grab().toImage();
  }
  // Controls are collected once, after the last page is shown, and every sheet uses these same
  // rectangles.
  collectControls(window, scene);
  scene.labelExtents = measureHelpLabels(window);
  for (const HelpLabel& style : helpLabels()) scene.styles[QString::fromLatin1(style.name)] = &style;
  return scene;
}

class SheetPainter {
 public:
  SheetPainter(const Scene& scene, int sheet, QStringList& warnings)
      : scene_(scene), plan_(helpSheetPlans()[sheet]), sheet_(sheet), warnings_(warnings) {}

  // Layer order matters. Callouts are painted after leaders, so a leader's start under a callout
  // is covered, and numbered discs lie on top of everything.
  QImage draw() {
    QImage image(kHelpPictureWidth, kHelpPictureHeight, QImage::Format_RGB32);
    image.fill(kGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawWindow(p);
    for (const SideZone& zone : plan_.zones) drawZone(p, zone);
    if (plan_.keyboard) drawKeyboard(p);
    for (const Leader& leader : plan_.leaders) drawLeader(p, leader);
    drawCallouts(p);
    for (const StepMarker& step : plan_.steps) drawStep(p, step);
    for (const SectionBadge& badge : plan_.badges) drawBadge(p, badge);
    return image;
  }

 private:
  // Returns the control in picture pixels. On a miss it logs "sheet N: no control X" and returns
  // nothing, and every caller then skips the annotation.
  std::optional<QRectF> control(const char* name) const {
    const auto found = scene_.controls.constFind(QString::fromLatin1(name));
    if (found == scene_.controls.constEnd()) {
      warnings_.append(QStringLiteral("sheet %1: no control %2").arg(sheet_ + 1).arg(QLatin1String(name)));
      return std::nullopt;
    }
    return fromWindow(found.value());
  }

  // An anchor without a control is a sheet point. With one, x = 0.5 and y = 1 give the middle of
  // the control's bottom edge.
  std::optional<QPointF> point(const Anchor& anchor) const {
    if (!anchor.control) return fromSheet(QPointF(anchor.x, anchor.y));
    const auto rect = control(anchor.control);
    if (!rect) return std::nullopt;
    return QPointF(rect->left() + anchor.x * rect->width(), rect->top() + anchor.y * rect->height());
  }

  // The label's room in every language, padded: what its callout covers.
  QRectF callout(const char* label) const {
    const QString name = QString::fromLatin1(label);
    const QRectF extent = scene_.labelExtents.value(name);
    if (scene_.styles.value(name)->kind != HelpLabelKind::Plain) return fromSheet(extent);
    return fromSheet(extent.adjusted(-4, -1, 4, 1));
  }

  // A translucent shadow 2 px down and right, then the smoothly scaled screenshot, then a 1 px
  // frame half a pixel outside the area.
  void drawWindow(QPainter& p) const {
    p.fillRect(kWindowArea.translated(2, 2), QColor(0, 0, 0, 45));
    p.drawImage(kWindowArea, scene_.shots[sheet_]);
    p.setPen(QPen(kFrame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kWindowArea.adjusted(-0.5, -0.5, 0.5, 0.5));
  }

  // The rectangle is inset by 1 px so the dashed border stays inside the control.
  void drawZone(QPainter& p, const SideZone& zone) const {
    const auto rect = control(zone.control);
    if (!rect) return;
    QColor tint = kZone;
    tint.setAlpha(40);
    p.setBrush(tint);
    p.setPen(QPen(kZone, 1.2, Qt::DashLine));
    p.drawRect(rect->adjusted(1, 1, -1, -1));
    // An arrow the way the zone leads, in its lower part.
    const double w = rect->width() * 0.45;
    const QPointF c(rect->center().x(), rect->top() + rect->height() * 0.72);
    const double tip = zone.pointsLeft ? -w / 2 : w / 2;
    const QPolygonF arrow{c + QPointF(tip, 0), c + QPointF(-tip, -w * 0.6), c + QPointF(-tip, w * 0.6)};
    QColor fill = kZone;
    fill.setAlpha(170);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(arrow);
  }

  // Each key gets a grey copy 2 px lower as its shadow, then a white face, then either the "Esc"
  // text or a direction triangle.
  void drawKeyboard(QPainter& p) const {
    const KeyboardDiagram& k = helpKeyboard();
    const auto rect = [](const double(&r)[4]) { return fromSheet(QRectF(r[0], r[1], r[2], r[3])); };
    p.setPen(QPen(QColor(0x90, 0xA4, 0xAE), 1));
    p.setBrush(QColor(0xEC, 0xEF, 0xF1));
    p.drawRoundedRect(rect(k.panel), 6, 6);
    for (const auto& key : k.keys) {
      const QRectF r = rect(key.rect);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xB0, 0xBE, 0xC5));
      p.drawRoundedRect(r.translated(0, 2), 4, 4);
      p.setPen(QPen(QColor(0x45, 0x5A, 0x64), 1.2));
      p.setBrush(Qt::white);
      p.drawRoundedRect(r, 4, 4);
      p.setPen(kInk);
      if (key.legend == KeyboardDiagram::Key::Escape) {
        p.setFont(numberFont(10));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("Esc"));
        continue;
      }
      // A small triangle pointing the key's way.
      const QPointF c = r.center();
      // `side` is `dir` turned a quarter turn. On a 30 px key, s = 6, so Up's apex is 6 px above
      // centre and its 12 px base is 6 px below.
      const double s = r.width() * 0.2;
      const QPointF dir = key.legend == KeyboardDiagram::Key::Up     ? QPointF(0, -1)
                          : key.legend == KeyboardDiagram::Key::Down ? QPointF(0, 1)
                          : key.legend == KeyboardDiagram::Key::Left ? QPointF(-1, 0)
                                                                     : QPointF(1, 0);
      const QPointF side(-dir.y(), dir.x());
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawPolygon(QPolygonF{c + dir * s, c - dir * s + side * s, c - dir * s - side * s});
    }
  }

  // Clamps the target into the box. A target inside the callout gives a zero-length leader.
  static QPointF nearestPoint(const QRectF& r, QPointF to) {
    return {std::clamp(to.x(), r.left(), r.right()), std::clamp(to.y(), r.top(), r.bottom())};
  }

  // Bracket draws a bar at the target's height out to toEnd's x, with 3.5 px ticks turned away
  // from the callout, and the leader then aims at the bar's middle. Ring circles the `to` control,
  // padded 4 by 3. A missing end control drops the whole leader.
  void drawLeader(QPainter& p, const Leader& leader) const {
    auto target = point(leader.to);
    if (!target) return;
    const QRectF box = callout(leader.label);
    p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    std::optional<QRectF> ring;
    if (leader.end == LeaderEnd::Bracket) {
      const auto other = point(leader.toEnd);
      if (!other) return;
      // Ticks turn towards the part, away from the callout.
      const double tick = box.center().y() > target->y() ? -3.5 : 3.5;
      const QPointF a = *target, b(other->x(), target->y());
      p.drawPolyline(QPolygonF{a + QPointF(0, tick), a, b, b + QPointF(0, tick)});
      target = (a + b) / 2;
    } else if (leader.end == LeaderEnd::Ring) {
      if (const auto rect = control(leader.to.control)) ring = rect->adjusted(-4, -3, 4, 3);
      if (!ring) return;
    }
    QPolygonF path;
    // Elbow leaves the callout's left or right edge at its middle height, whichever side faces the
    // target, then turns straight down or up onto the target.
    if (leader.path == LeaderPath::Elbow) {
      const double side = target->x() < box.left() ? box.left() : box.right();
      path << QPointF(side, box.center().y()) << QPointF(target->x(), box.center().y()) << *target;
    } else {
      path << nearestPoint(box, *target) << *target;
    }
    // The ellipse is scaled along the ray from its centre towards the previous point. For a 40 ×
    // 20 ring and a point 40 px left of centre, t = 1 / (40 / 20) = 0.5, so the leader ends 20 px
    // left of centre, on the ring.
    if (ring) {
      // Stop at the ring, on the line towards its centre.
      const QPointF from = path[path.size() - 2];
      const QPointF d = from - ring->center();
      const double a = ring->width() / 2, b = ring->height() / 2;
      const double t = 1 / std::sqrt((d.x() / a) * (d.x() / a) + (d.y() / b) * (d.y() / b));
      path.last() = ring->center() + d * t;
    }
    p.drawPolyline(path);
    if (ring) {
      p.setPen(QPen(kMarker, 2));
      p.drawEllipse(*ring);
    } else if (leader.end == LeaderEnd::Dot) {
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawEllipse(path.last(), 2.2, 2.2);
    }
  }

  // Only Plain labels of this sheet get a box; style.sheet counts from 1. White-lettered labels
  // get a solid fill with no outline, others get near-opaque white with a thin grey outline. No
  // text is painted here.
  void drawCallouts(QPainter& p) const {
    for (const HelpLabel& style : helpLabels()) {
      if (style.sheet != sheet_ + 1 || style.kind != HelpLabelKind::Plain) continue;
      const QRectF box = callout(style.name);
      if (style.colour == HelpTextColour::White) {
        p.setPen(Qt::NoPen);
        p.setBrush(fillOf(style.name));
      } else {
        p.setPen(QPen(QColor(0x5B, 0x6B, 0x7A), 0.8));
        p.setBrush(QColor(255, 255, 255, 235));
      }
      p.drawRoundedRect(box, 3, 3);
    }
  }

  // Matches by string content; the first entry wins. A label with no listed fill falls back to
  // kInk.
  QColor fillOf(const char* label) const {
    for (const CalloutFill& f : helpCalloutFills())
      if (qstrcmp(f.label, label) == 0) return f.fill;
    return kInk;
  }

  // White-outlined disc with a bold white number centred in the disc's bounding square.
  static void drawNumber(QPainter& p, QPointF centre, int number, double radius, const QColor& fill) {
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::white);
    p.setFont(numberFont(radius * 1.25));
    p.drawText(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), Qt::AlignCenter,
               QString::number(number));
  }

  // The label's disc sits 10.5 px (radius + 2) outside the label: right of a right-aligned label,
  // left of any other. Its y is the label's middle.
  void drawStep(QPainter& p, const StepMarker& step) const {
    const QRectF box = callout(step.label);
    const bool right = scene_.styles.value(QString::fromLatin1(step.label))->align == HelpLabelAlign::Right;
    const QPointF beside(right ? box.right() + kMarkerRadius + 2 : box.left() - kMarkerRadius - 2, box.center().y());
    auto target = point(step.on);
    // A label that stands by its control shares one number with it.
    if (target && QLineF(beside, *target).length() < 3.5 * kMarkerRadius) target.reset();
    if (target && plan_.stepLeaders) {
      p.setPen(QPen(kMarker, 1, Qt::DashLine));
      p.drawLine(beside, *target);
    }
    drawNumber(p, beside, step.number, kMarkerRadius, kMarker);
    if (target) drawNumber(p, *target, step.number, kMarkerRadius, kMarker);
  }

  // The badge disc is centred 9 px left of the label's box, filled with ink.
  void drawBadge(QPainter& p, const SectionBadge& badge) const {
    const QRectF box = callout(badge.label);
    drawNumber(p, QPointF(box.left() - kBadgeRadius - 2, box.center().y()), badge.number, kBadgeRadius, kInk);
  }

  const Scene& scene_;
  const SheetPlan& plan_;
  int sheet_;
  QStringList& warnings_;
};

}  // namespace

// Label i of helpLabels() is read from book.sheetLabels[i], so both must list the labels in the
// same order. Each extent is the union of that label's geometry over all languages. The window is
// left on the help page in language 1.
QHash<QString, QRectF> measureHelpLabels(TFRM_MiravantaVision& window) {
  const HelpBook& book = window.helpBook();
  const auto styles = helpLabels();
  // The book fits its labels to their texts at once only while it shows.
  window.PAGE_Miravanta->setPageIndex(page::Ayuda);
  QHash<QString, QRectF> extents;
  for (int language = kLanguageCount; language >= 1; --language) {
    window.GLO.GLO_Idioma_Activo = language;
    window.Inicializar_Idioma();
    for (std::size_t i = 0; i < styles.size(); ++i) {
      const QString name = QString::fromLatin1(styles[i].name);
      const QRectF rect(book.sheetLabels[i]->geometry());
      // A callout drawn around no room would be only its margin.
      if (rect.isEmpty())
        throw std::runtime_error(name.toStdString() + " takes no room in language " + std::to_string(language));
      // On the first language `value` returns rect itself, so the union starts from that
      // language's geometry.
      extents[name] = extents.value(name, rect).united(rect);
    }
  }
  return extents;
}

// One scene serves every sheet, and all sheets' warnings collect in one list.
HelpPictures renderHelpPictures() {
  const Scene scene = takeScene();
  HelpPictures pictures;
  for (int i = 0; i < kHelpSheetCount; ++i) pictures.images[i] = SheetPainter(scene, i, pictures.warnings).draw();
  return pictures;
}

// Keeps only the file name of the sheet's asset path, dropping its directories.
QString helpPictureFileName(int sheet) { return QFileInfo(QString::fromLatin1(kHelpSheets[sheet].asset)).fileName(); }
