/*
 * Builds the screen calibration group of the configuration page and runs its three actions:
 * calculation, save and the distance edit's change. The constructor places every control at a
 * fixed position in the group box's client area, and registerHandlers must run after it because it
 * binds those controls by name. The calculation reads the two sizes and takes the resolution from
 * links_.screenSize(). It writes these values and the pixel ratio straight into links_.GLO, then
 * uncovers the save picture. The save checks all five edits and writes a copy of the settings to
 * the file; only when that write succeeds does it replace links_.GLO, recompute the pages and
 * cover the save picture again.
 */
#include "config/screen_group.h"

#include <QLineEdit>
#include <QPainter>
#include <QtGlobal>
#include <QPainterPath>
#include <QRegularExpressionValidator>
#include <cmath>

#include "config/config_pictures.h"
#include "config/configuration_save.h"
#include "config/notifications.h"
#include "config/screen_entry.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"

namespace {

// A field title, one line of its font high and as wide as the room up to
// the next control: the languages write it longer or shorter, and none may
// be cut.
Label* title(QWidget* parent, const char* name, int left, int top, int room, const QColor& colour) {
  // Created with height 0; the real height follows from the font. For example, a font line height
  // of 15.3 px becomes 16 through ceil.
  auto* label = makeControl<Label>(parent, name, left, top, room, 0);
  label->setFont(boldFont(13));
  setTextColor(label, colour);
  // As high as a label sized to one line of its text.
  setHeight(label, static_cast<int>(std::ceil(QFontMetricsF(label->font()).height())));
  return label;
}

QLineEdit* edit(QWidget* parent, const char* name, int left, int top, bool digitsOnly) {
  auto* line = new QLineEdit(parent);
  line->setObjectName(name);
  // Every edit is the same 80 × 25 box, so the callers choose only its position.
  line->setGeometry(left, top, 80, 25);
  line->setAlignment(Qt::AlignCenter);
  line->setFont(boldFont(13));
  // On the group's ground: no fill and, since the frame takes its colour from
  // the window's, no frame either.
  setTextColor(line, Qt::red);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Window, Qt::transparent);
  line->setPalette(palette);
  // The pattern accepts digits and nothing else: no sign, separator or decimal point. An empty
  // edit still passes, so an empty text reaches the read functions. The distance edit gets no
  // validator and is checked only when saving.
  if (digitsOnly)
    line->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line));
  return line;
}

Picture* picture(QWidget* parent, const char* name, int left, int top, int width, int height,
                 Picture::Painter painter) {
  auto* p = makeControl<Picture>(parent, name, left, top, width, height);
  p->setPainter(std::move(painter));
  return p;
}

}  // namespace

// links_ holds the shared settings, notifications and callbacks that every action below goes
// through.
ScreenGroup::ScreenGroup(QWidget* page, ConfigurationPageLinks links) : links_(std::move(links)) {
  GRP_Configuracion_Pantalla = new GroupBox(page, QStringLiteral("GRP_Configuracion_Pantalla"));
  setBounds(GRP_Configuracion_Pantalla, 0, 0, 1242, 169);
  GRP_Configuracion_Pantalla->setColor(QColor(0xC0, 0xC0, 0xC0));
  setAlign(GRP_Configuracion_Pantalla, Align::Top, 15);
  // The controls below are placed in client coordinates, but the group title is placed on the box
  // itself.
  QWidget* g = GRP_Configuracion_Pantalla->client();

  makeGroupTitle(GRP_Configuracion_Pantalla, QStringLiteral("LBL_Configuracion_Pantalla"), 26, 123, 25, Qt::black);

  picture(g, "IMG_Configuracion_Pantalla", 32, 16, 130, 90, configpictures::paintScreen);
  title(g, "LBL_Configuracion_Pantalla_Tamano", 344, 16, 112, Qt::blue);
  title(g, "LBL_Configuracion_Pantalla_Resolucion", 464, 16, 100, Qt::blue);
  title(g, "LBL_Configuracion_Pantalla_Horizontal", 216, 40, 110, QColor(0, 0x80, 0));
  title(g, "LBL_Configuracion_Pantalla_Vertical", 216, 79, 110, QColor(0, 0x80, 0));

  // Created in tab order.
  EDIT_Pantalla_Tamano_Horizontal = edit(g, "EDIT_Pantalla_Tamano_Horizontal", 328, 34, true);
  EDIT_Pantalla_Tamano_Vertical = edit(g, "EDIT_Pantalla_Tamano_Vertical", 328, 71, true);
  EDIT_Pantalla_Resolucion_Horizontal = edit(g, "EDIT_Pantalla_Resolucion_Horizontal", 456, 34, true);
  EDIT_Pantalla_Resolucion_Vertical = edit(g, "EDIT_Pantalla_Resolucion_Vertical", 456, 71, true);

  picture(g, "IMG_Configuracion_Pantalla_TomaResolucion", 568, 32, 64, 64, configpictures::paintCalculate);
  // This button is created after the picture at the same place, so it lies on top and receives the
  // clicks.
  BTN_Configuracion_Pantalla_TomaResolucion =
      makeControl<TransparentButton>(g, "BTN_Configuracion_Pantalla_TomaResolucion", 568, 32, 64, 65);
  BTN_Configuracion_Pantalla_TomaResolucion->setTakesFocusFromControls(true);

  title(g, "LBL_Configuracion_Pantalla_Pixel_mm", 216, 118, 110, QColor(0, 0x80, 0));
  // Not editable; only show and the calculation set its text.
  LBL_Pixel_MM = makeControl<Label>(g, "LBL_Pixel_MM", 328, 118, 80, 17);
  LBL_Pixel_MM->setFont(boldFont(13));
  setTextColor(LBL_Pixel_MM, Qt::red);

  // A divider between the screen half and the distance half. It is a 3 px bar centred in a 24 px
  // picture: with r 24 wide, the centre is at x 12 and the bar runs from 10.5 to 13.5.
  picture(g, "plShapeLine1", 680, 8, 24, 127, [](QPainter& p, const QRectF& r) {
    p.fillRect(QRectF(r.center().x() - 1.5, r.top(), 3, r.height()), QColor(0, 0x80, 0x80));
  });
  picture(g, "IMG_Configuracion_Distancia", 736, 16, 130, 90, configpictures::paintDistance);
  title(g, "LBL_Configuracion_Pantalla_Distancia", 912, 16, 240, Qt::blue);
  EDIT_Pantalla_Distancia_Exploracion = edit(g, "EDIT_Pantalla_Distancia_Exploracion", 904, 48, false);

  // Receives the messages of the save, both on failure through saveConfiguration and on success
  // through showSaved; its text is right-aligned.
  LBL_Pantalla_Guardado = makeControl<Label>(g, "LBL_Pantalla_Guardado", 736, 118, 338, 15);
  LBL_Pantalla_Guardado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  BTN_Configuracion_Pantalla_Graba = picture(g, "BTN_Configuracion_Pantalla_Graba", 1160, 72, 64, 64,
                                             configpictures::paintSave);
  BTN_Configuracion_Pantalla_Graba->setCursor(Qt::PointingHandCursor);
  BTN_Configuracion_Pantalla_Graba->setTakesFocusFromControls(true);
  // Starts disabled, and it is also covered by the warning picture created next. Only the
  // calculation both uncovers and enables it.
  BTN_Configuracion_Pantalla_Graba->setEnabled(false);
  // Made after the save button, so it lies on top and takes the clicks.
  BTN_Configuracion_Pantalla_Disable = picture(g, "BTN_Configuracion_Pantalla_Disable", 1160, 73, 64, 63,
                                               configpictures::paintWarning);
  BTN_Configuracion_Pantalla_Disable->setCursor(Qt::CrossCursor);
}

void ScreenGroup::show(const ConfigurationValues& values, const NumberFormat& format) {
  EDIT_Pantalla_Resolucion_Horizontal->setText(QString::number(values.GLO_PANTALLA_Resolucion_H));
  EDIT_Pantalla_Resolucion_Vertical->setText(QString::number(values.GLO_PANTALLA_Resolucion_V));
  EDIT_Pantalla_Tamano_Horizontal->setText(QString::number(values.GLO_PANTALLA_Tamano_H));
  EDIT_Pantalla_Tamano_Vertical->setText(QString::number(values.GLO_PANTALLA_Tamano_V));
  // Once handlers are registered, setting this text can emit textChanged and so enable the save
  // picture. The picture still stays under its cover.
  EDIT_Pantalla_Distancia_Exploracion->setText(QString::number(values.GLO_Distancia_Exploracion));
  LBL_Pixel_MM->setText(pixelRatioText(values.GLO_PANTALLA_Pixel_milimetro, format));
}

// The handlers capture this, and the distance connection captures registry by reference. Both the
// group and the registry must therefore outlive the controls' signals.
void ScreenGroup::registerHandlers(HandlerRegistry& registry) {
  const QString calculate = QStringLiteral("CNFG_Pantalla_Toma_ResolucionExecute");
  const QString save = QStringLiteral("BTN_Configuracion_Pantalla_GrabaClick");
  const QString distance = QStringLiteral("EDIT_Pantalla_Distancia_ExploracionChange");
  registry.add(calculate, [this] { CNFG_Pantalla_Toma_ResolucionExecute(); });
  registry.add(save, [this] { BTN_Configuracion_Pantalla_GrabaClick(); });
  registry.add(distance, [this] { EDIT_Pantalla_Distancia_ExploracionChange(); });
  // Clicks go through the registry by name and do not call the methods directly.
  bindClick(BTN_Configuracion_Pantalla_TomaResolucion, registry, calculate);
  bindClick(BTN_Configuracion_Pantalla_Graba, registry, save);
  // Any change of the text, the program's own included.
  QObject::connect(EDIT_Pantalla_Distancia_Exploracion, &QLineEdit::textChanged,
                   EDIT_Pantalla_Distancia_Exploracion, [&registry, distance] { registry.run(distance); });
}

// On a bad size text, readCalibrationSizes returns a non-empty warning, and nothing else is
// touched.
void ScreenGroup::CNFG_Pantalla_Toma_ResolucionExecute() {
  int32_t sizeH = 0, sizeV = 0;
  const QString warning = readCalibrationSizes(EDIT_Pantalla_Tamano_Horizontal->text(),
                                               EDIT_Pantalla_Tamano_Vertical->text(), sizeH, sizeV);
  if (!warning.isEmpty()) {
    links_.notifications.showWarning(warning);
    return;
  }
  // This is a reference to the shared settings, not a copy, so everything below takes effect in
  // memory even if it is never saved.
  ConfigurationValues& GLO = links_.GLO;
  // The resolution comes from the screen itself, and whatever the user typed in the resolution
  // edits is overwritten.
  const QSize screen = links_.screenSize();
  GLO.GLO_PANTALLA_Resolucion_H = screen.width();
  GLO.GLO_PANTALLA_Resolucion_V = screen.height();
  EDIT_Pantalla_Resolucion_Horizontal->setText(QString::number(GLO.GLO_PANTALLA_Resolucion_H));
  EDIT_Pantalla_Resolucion_Vertical->setText(QString::number(GLO.GLO_PANTALLA_Resolucion_V));
  GLO.GLO_PANTALLA_Tamano_H = sizeH;
  GLO.GLO_PANTALLA_Tamano_V = sizeV;
  // Only the horizontal resolution and the horizontal size enter the ratio; the vertical pair is
  // stored but not used here.
  GLO.GLO_PANTALLA_Pixel_milimetro =
      pixelsPerMillimetre(GLO.GLO_PANTALLA_Resolucion_H, GLO.GLO_PANTALLA_Tamano_H);
  LBL_Pixel_MM->setText(pixelRatioText(GLO.GLO_PANTALLA_Pixel_milimetro, links_.numberFormat));
  // Hiding the cover exposes the save picture beneath it, which is enabled in the next step.
  BTN_Configuracion_Pantalla_Disable->setVisible(false);
  BTN_Configuracion_Pantalla_Graba->setEnabled(true);
}

void ScreenGroup::BTN_Configuracion_Pantalla_GrabaClick() {
  ScreenEntry entry;
  // The texts are read in a fixed order: resolution H and V, size H and V, then distance. A
  // warning stops the save before anything changes.
  const QString warning = readScreenEntry(
      {EDIT_Pantalla_Resolucion_Horizontal->text(), EDIT_Pantalla_Resolucion_Vertical->text(),
       EDIT_Pantalla_Tamano_Horizontal->text(), EDIT_Pantalla_Tamano_Vertical->text(),
       EDIT_Pantalla_Distancia_Exploracion->text()},
      entry);
  if (!warning.isEmpty()) {
    links_.notifications.showWarning(warning);
    return;
  }
  // Computed apart and taken only once the file holds it: a failed write
  // leaves the settings, the sizes and the pages as they were.
  ConfigurationValues saved = links_.GLO;
  saved.GLO_PANTALLA_Resolucion_H = entry.resolutionH;
  saved.GLO_PANTALLA_Resolucion_V = entry.resolutionV;
  saved.GLO_PANTALLA_Tamano_H = entry.sizeH;
  saved.GLO_PANTALLA_Tamano_V = entry.sizeV;
  // The ratio is computed from the entered values, so a resolution typed by hand counts here even
  // though the calculation would have replaced it.
  saved.GLO_PANTALLA_Pixel_milimetro = pixelsPerMillimetre(entry.resolutionH, entry.sizeH);
  saved.GLO_Distancia_Exploracion = entry.distance;
  // A false result means the write failed. The function is given the status label and the failure
  // message, and this method returns with links_.GLO unchanged.
  if (!saveConfiguration(
          links_.notifications, LBL_Pantalla_Guardado,
          [&](IniFile& ini) { putScreenData(ini, saved, links_.numberFormat); },
          QStringLiteral("No se han podido guardar los datos de la pantalla en %1; no ha cambiado nada")
              .arg(QLatin1String(kConfigFileName))))
    return;
  // The flag is set only after a successful write and only in the copy about to become the
  // settings.
  saved.GLO_Primera_Vez = 1;
  links_.GLO = saved;
  links_.notifications.showSaved(LBL_Pantalla_Guardado, links_.savedMessage());
  links_.recomputeAndPlace();
  // The save picture is covered and disabled again, so saving once more needs a new calculation
  // first.
  BTN_Configuracion_Pantalla_Disable->setVisible(true);
  BTN_Configuracion_Pantalla_Graba->setEnabled(false);
}

// Runs on every text change of the distance edit, from typing and from show alike.
void ScreenGroup::EDIT_Pantalla_Distancia_ExploracionChange() {
  BTN_Configuracion_Pantalla_Graba->setEnabled(true);
}
