/*
 * Builds the default-optotype group: a framed row of side-by-side panels with one icon and one
 * label for each family in kFamilyChoices, then a save picture and its saved-data label.
 * registerHandlers binds each icon's click, by name, to chooseDefault with that family's 1-based
 * number. chooseDefault records the family in the shared settings and marks only that label. The
 * save writes the recorded family through saveConfiguration and reports success through the shared
 * Notifications.
 */
#include "config/optotype_default_group.h"

#include <QPainter>
#include <QtGlobal>

#include "charts/family_icon.h"
#include "config/config_pictures.h"
#include "config/configuration_save.h"
#include "config/notifications.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"

namespace {

// The chooser's controls and handlers are those of the home page's family
// row with a 1 after the name: PAN_Optotipos_Wecker1, BTN_Optotipo_Wecker1Click …
QString chooserName(const char* familyName, const char* suffix = "") {
  return QLatin1String(familyName) + QLatin1Char('1') + QLatin1String(suffix);
}

constexpr int kPanelWidth = 68;
constexpr int kPanelHeight = 85;
constexpr int kIconSide = 64;

}  // namespace

OptotypeDefaultGroup::OptotypeDefaultGroup(QWidget* page, ConfigurationPageLinks links)
    : links_(std::move(links)) {
  GRP_Configuracion_OptotipoDefecto = new GroupBox(page, QStringLiteral("GRP_Configuracion_OptotipoDefecto"));
  setBounds(GRP_Configuracion_OptotipoDefecto, 0, 0, 1242, 161);
  GRP_Configuracion_OptotipoDefecto->setColor(QColor(255, 244, 210));
  setAlign(GRP_Configuracion_OptotipoDefecto, Align::Top, 15);
  makeGroupTitle(GRP_Configuracion_OptotipoDefecto, QStringLiteral("LBL_Configuracion_Optotipo_Defecto"), 26, 187,
                 25, Qt::black);
  QWidget* g = GRP_Configuracion_OptotipoDefecto->client();

  // The chooser's caption stands on its own frame, in its red bold font.
  GRP_Configuracion_OptotiposDefecto_tipos =
      makeControl<GroupBox>(g, "GRP_Configuracion_OptotiposDefecto_tipos", 15, 16, 1113, 105);
  GRP_Configuracion_OptotiposDefecto_tipos->setColor(QColor(0xF0, 0xF0, 0xF0));
  GRP_Configuracion_OptotiposDefecto_tipos->setFont(boldFont(13));
  setTextColor(GRP_Configuracion_OptotiposDefecto_tipos, Qt::red);
  // Room for the eleven panels below the caption.
  GRP_Configuracion_OptotiposDefecto_tipos->setContentsMargins(2, 19, 2, 1);
  realign(GRP_Configuracion_OptotiposDefecto_tipos);
  QWidget* row = GRP_Configuracion_OptotiposDefecto_tipos->client();

  for (int i = 0; i < kFamilyCount; ++i) {
    const FamilyChoice& f = kFamilyChoices[i];
    // Panel i is placed at x = i × 68, so the third family (i = 2) starts at 136, with no gap
    // between panels.
    auto* panel = makeControl<Panel>(row, chooserName(f.panel), i * kPanelWidth, 0, kPanelWidth, kPanelHeight);
    // The icon fills the top 68 × 68 of the 85-high panel. The label takes the 17 pixels left
    // below it, from y = 68.
    auto* icon = makeControl<Picture>(panel, chooserName(f.icon), 0, 0, kPanelWidth, kPanelWidth);
    const int picture = f.iconPicture;
    // The 64 × 64 picture in the middle of the icon.
    icon->setPainter([picture](QPainter& p, const QRectF& r) {
      // With a 68-wide rectangle the centre is 34, so the picture spans 2 to 66 on each axis.
      paintFamilyIcon(p, QRectF(r.center().x() - kIconSide / 2.0, r.center().y() - kIconSide / 2.0, kIconSide, kIconSide),
                      picture);
    });
    icon->setCached(true);
    icon->setCursor(Qt::PointingHandCursor);
    // Only Wecker answers a click; the others are chosen at start only.
    icon->setEnabled(i == 0);
    auto* label = makeControl<Label>(panel, chooserName(f.label), 0, kPanelHeight - 17, kPanelWidth, 17);
    label->setFont(boldFont(13));
    label->setAlignment(Qt::AlignCenter);
    setTextColor(label, Qt::red);
    // registerHandlers, chooseDefault and the clearing routine all index these arrays, so they
    // must be filled here before any handler can run.
    chooserIcons[i] = icon;
    chooserLabels[i] = label;
  }

  BTN_Configuracion_Optotipos_Graba = makeControl<Picture>(g, "BTN_Configuracion_Optotipos_Graba", 1160, 63, 64, 64);
  BTN_Configuracion_Optotipos_Graba->setPainter(configpictures::paintSave);
  BTN_Configuracion_Optotipos_Graba->setCursor(Qt::PointingHandCursor);
  BTN_Configuracion_Optotipos_Graba->setTakesFocusFromControls(true);

  LBL_Optotipo_Guardado = makeControl<Label>(g, "LBL_Optotipo_Guardado", 736, 118, 338, 15);
  LBL_Optotipo_Guardado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void OptotypeDefaultGroup::registerHandlers(HandlerRegistry& registry) {
  for (int i = 0; i < kFamilyCount; ++i) {
    const QString name = chooserName(kFamilyChoices[i].icon, "Click");
    // The number is 1-based (i + 1) because chooseDefault indexes family - 1, and the start-up
    // check allows 1 to kFamilyCount.
    registry.add(name, [this, family = i + 1] { chooseDefault(family); });
    bindClick(chooserIcons[i], registry, name);
  }
  const QString save = QStringLiteral("BTN_Configuracion_Optotipos_GrabaClick");
  registry.add(save, [this] { BTN_Configuracion_Optotipos_GrabaClick(); });
  bindClick(BTN_Configuracion_Optotipos_Graba, registry, save);
  // Registered only by name, with no control bound to it here.
  registry.add(QStringLiteral("BTN_Seleciona_Optotipo_Defecto_Color_LBL_QuitaTodos"),
               [this] { BTN_Seleciona_Optotipo_Defecto_Color_LBL_QuitaTodos(); });
}

void OptotypeDefaultGroup::chooseDefault(int family) {
  links_.GLO.GLO_OPT_Optotipo_Defecto = family;
  // Every label is cleared before the chosen one is set to yellow, so at most one label is marked.
  BTN_Seleciona_Optotipo_Defecto_Color_LBL_QuitaTodos();
  // Nothing here checks the range: a family outside 1 to kFamilyCount would index past the array.
  // Each caller shown passes a checked value.
  chooserLabels[family - 1]->setColor(Qt::yellow);
}

void OptotypeDefaultGroup::BTN_Seleciona_Optotipo_Defecto_Color_LBL_QuitaTodos() {
  for (Label* label : chooserLabels) label->setColor(QColor());
}

void OptotypeDefaultGroup::BTN_Configuracion_Optotipos_GrabaClick() {
  // The family is copied into the writer now, so the value saved is the one chosen when the click
  // came.
  const int32_t family = links_.GLO.GLO_OPT_Optotipo_Defecto;
  if (!saveConfiguration(
          links_.notifications, LBL_Optotipo_Guardado, [family](IniFile& ini) { putOptotypeDefault(ini, family); },
          QStringLiteral("No se ha podido guardar el optotipo por defecto en %1; no ha cambiado nada")
              .arg(QLatin1String(kConfigFileName))))
    return;
  links_.notifications.showSaved(LBL_Optotipo_Guardado, links_.savedMessage());
}

void OptotypeDefaultGroup::Optotipos_Pone_Optotipo_Defecto_INI() {
  const int family = links_.GLO.GLO_OPT_Optotipo_Defecto;
  // An out-of-range value changes nothing, so labels already marked stay marked.
  if (family >= 1 && family <= kFamilyCount) chooseDefault(family);
}
