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

struct DefaultChoice {
  const char* panel;
  const char* icon;
  const char* label;
  const char* handler;
  const char* caption;  // design caption of the label
  const char* hint;     // design hint of the icon
};

// In family order 1 to 11.
constexpr DefaultChoice kDefaultChoices[kFamilyCount] = {
    {"PAN_Optotipos_Wecker1", "BTN_Optotipo_Wecker1", "LBL_Optotipos_Wecker1", "BTN_Optotipo_Wecker1Click",
     "Wecker", "Optotipo, Wecker"},
    {"PAN_Optotipos_Rasquin1", "BTN_Optotipo_Rasquin1", "LBL_Optotipos_Rasquin1", "BTN_Optotipo_Rasquin1Click",
     "Rasquín", "Optotipo, Rasquín"},
    {"PAN_Optotipos_Marquez1", "BTN_Optotipo_Marquez1", "LBL_Optotipos_Marquez1", "BTN_Optotipo_Marquez1Click",
     "Marquez", "Optotipo, Márquez"},
    {"PAN_Optotipos_PalomarC1", "BTN_Optotipo_PalomarC1", "LBL_Optotipos_PalomarC1",
     "BTN_Optotipo_PalomarC1Click", "Palomar", "Optotipo, Palomar"},
    {"PAN_Optotipos_Numerico1", "BTN_Optotipo_Numerico1", "LBL_Optotipos_Numerico1",
     "BTN_Optotipo_Numerico1Click", "Numérico", "Optotipo, Numérico"},
    {"PAN_Optotipos_Snellen1", "BTN_Optotipo_Snellen1", "LBL_Optotipos_Snellen1", "BTN_Optotipo_Snellen1Click",
     "Snellen", "Optotipo, Snellen Letrado"},
    {"PAN_Optotipos_Sloam1", "BTN_Optotipo_Sloam1", "LBL_Optotipos_Sloam1", "BTN_Optotipo_Sloam1Click", "Sloam",
     "Optotipo, Sloam Letrado"},
    {"PAN_Optotipos_Casanovas1", "BTN_Optotipo_Casanovas1", "LBL_Optotipos_Casanovas1",
     "BTN_Optotipo_Casanovas1Click", "Casanovas", "Optotipo, Casanovas"},
    {"PAN_Optotipos_Sjogren1", "BTN_Optotipo_Sjogren1", "LBL_Optotipos_Sjogren1", "BTN_Optotipo_Sjogren1Click",
     "Sjögren", "Optotipo, Sjögren"},
    {"PAN_Optotipos_Figuras1", "BTN_Optotipo_Figuras1", "LBL_Optotipos_Figuras1", "BTN_Optotipo_Figuras1Click",
     "Figuras", "Optotipo, Figuras"},
    {"PAN_Optotipos_Colores1", "BTN_Optotipo_Colores1", "LBL_Optotipos_Colores1", "BTN_Optotipo_Colores1Click",
     "Colores", "Optotipo, Colores"},
};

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
  makeGroupTitle(GRP_Configuracion_OptotipoDefecto, QStringLiteral("LBL_Configuracion_Optotipo_Defecto"),
                 QStringLiteral("Optotipo defecto (Lejos)"), 26, 187, 25, Qt::black);
  QWidget* g = GRP_Configuracion_OptotipoDefecto->client();

  // The chooser's caption stands on its own frame, in its red bold font.
  GRP_Configuracion_OptotiposDefecto_tipos =
      makeControl<GroupBox>(g, "GRP_Configuracion_OptotiposDefecto_tipos", 15, 16, 1113, 105);
  GRP_Configuracion_OptotiposDefecto_tipos->setColor(QColor(0xF0, 0xF0, 0xF0));
  GRP_Configuracion_OptotiposDefecto_tipos->setFont(boldFont(13));
  setTextColor(GRP_Configuracion_OptotiposDefecto_tipos, Qt::red);
  GRP_Configuracion_OptotiposDefecto_tipos->setTitle(QStringLiteral("Optotipos"));
  // Room for the eleven panels below the caption.
  GRP_Configuracion_OptotiposDefecto_tipos->setContentsMargins(2, 19, 2, 1);
  realign(GRP_Configuracion_OptotiposDefecto_tipos);
  QWidget* row = GRP_Configuracion_OptotiposDefecto_tipos->client();

  for (int i = 0; i < kFamilyCount; ++i) {
    const DefaultChoice& c = kDefaultChoices[i];
    auto* panel = makeControl<Panel>(row, c.panel, i * kPanelWidth, 0, kPanelWidth, kPanelHeight);
    auto* icon = makeControl<Picture>(panel, c.icon, 0, 0, kPanelWidth, kPanelWidth);
    const int picture = kFamilyChoices[i].iconPicture;
    // The 64 × 64 picture in the middle of the icon.
    icon->setPainter([picture](QPainter& p, const QRectF& r) {
      paintFamilyIcon(p, QRectF(r.center().x() - kIconSide / 2.0, r.center().y() - kIconSide / 2.0, kIconSide, kIconSide),
                      picture);
    });
    icon->setCached(true);
    icon->setCursor(Qt::PointingHandCursor);
    icon->setToolTip(QString::fromUtf8(c.hint));
    // Only Wecker answers a click; the others are chosen at start only.
    icon->setEnabled(i == 0);
    auto* label = makeControl<Label>(panel, c.label, 0, kPanelHeight - 17, kPanelWidth, 17);
    label->setText(QString::fromUtf8(c.caption));
    label->setFont(boldFont(13));
    label->setAlignment(Qt::AlignCenter);
    setTextColor(label, Qt::red);
    chooserIcons[i] = icon;
    chooserLabels[i] = label;
  }

  BTN_Configuracion_Optotipos_Graba = makeControl<Picture>(g, "BTN_Configuracion_Optotipos_Graba", 1160, 63, 64, 64);
  BTN_Configuracion_Optotipos_Graba->setPainter(configpictures::paintSave);
  BTN_Configuracion_Optotipos_Graba->setCursor(Qt::PointingHandCursor);
  BTN_Configuracion_Optotipos_Graba->setToolTip(QStringLiteral("Guardar Optotipo por Defecto"));

  LBL_Optotipo_Guardado = makeControl<Label>(g, "LBL_Optotipo_Guardado", 736, 118, 338, 15);
  LBL_Optotipo_Guardado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void OptotypeDefaultGroup::registerHandlers(HandlerRegistry& registry) {
  for (int i = 0; i < kFamilyCount; ++i) {
    const QString name = QString::fromLatin1(kDefaultChoices[i].handler);
    registry.add(name, [this, family = i + 1] { chooseDefault(family); });
    bindClick(chooserIcons[i], registry, name);
  }
  const QString save = QStringLiteral("BTN_Configuracion_Optotipos_GrabaClick");
  registry.add(save, [this] { BTN_Configuracion_Optotipos_GrabaClick(); });
  bindClick(BTN_Configuracion_Optotipos_Graba, registry, save);
  registry.add(QStringLiteral("BTN_Seleciona_Optotipo_Defecto_Color_LBL_QuitaTodos"),
               [this] { BTN_Seleciona_Optotipo_Defecto_Color_LBL_QuitaTodos(); });
}

void OptotypeDefaultGroup::chooseDefault(int family) {
  links_.GLO.GLO_OPT_Optotipo_Defecto = family;
  BTN_Seleciona_Optotipo_Defecto_Color_LBL_QuitaTodos();
  chooserLabels[family - 1]->setColor(Qt::yellow);
}

void OptotypeDefaultGroup::BTN_Seleciona_Optotipo_Defecto_Color_LBL_QuitaTodos() {
  for (Label* label : chooserLabels) label->setColor(QColor());
}

void OptotypeDefaultGroup::BTN_Configuracion_Optotipos_GrabaClick() {
  const int32_t family = links_.GLO.GLO_OPT_Optotipo_Defecto;
  if (!saveConfiguration(
          links_.notifications, [family](IniFile& ini) { putOptotypeDefault(ini, family); },
          QStringLiteral("No se ha podido guardar el optotipo por defecto en %1; no ha cambiado nada")
              .arg(QLatin1String(kConfigFileName))))
    return;
  links_.notifications.showSaved(LBL_Optotipo_Guardado, links_.savedMessage());
}

void OptotypeDefaultGroup::Optotipos_Pone_Optotipo_Defecto_INI() {
  const int family = links_.GLO.GLO_OPT_Optotipo_Defecto;
  if (family >= 1 && family <= kFamilyCount) chooseDefault(family);
}
