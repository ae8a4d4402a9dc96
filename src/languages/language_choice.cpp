/*
 * Builds the configuration page's language group and carries out its two actions. A selection
 * event in the strip records the picked row. The save button turns that row into a language index,
 * runs the window's language switch and renames the label. It then writes the language to the
 * configuration file and shows the saved message only when the write succeeds. Events reach the
 * two methods through the handler registry, by name.
 */
#include "languages/language_choice.h"

#include <QListWidget>
#include <QtGlobal>

#include "config/configuration_save.h"
#include "config/notifications.h"
#include "languages/apply_language_picture.h"
#include "languages/flags.h"
#include "languages/text_rows.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"

namespace {

// The strip is a single non-wrapping row with one flag item for each language, 1 to
// kLanguageCount. Row r therefore stands for language r + 1.
QListWidget* languageList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QStringLiteral("LST_Configuracion_Idioma"));
  setBounds(list, 24, 16, 1192, 40);
  list->setViewMode(QListView::ListMode);
  list->setFlow(QListView::LeftToRight);
  list->setWrapping(false);
  list->setMovement(QListView::Static);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setFrameShape(QFrame::NoFrame);
  list->setIconSize(QSize(32, 32));
  list->setSpacing(2);
  // The cursor is set on the viewport, because that widget, not the list itself, receives the
  // mouse over the items.
  list->viewport()->setCursor(Qt::PointingHandCursor);
  list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
  // The items' captions come from the text table.
  for (int language = 1; language <= kLanguageCount; ++language) {
    // The caption starts empty. The language switch sets it from the text table's Item rows.
    auto* item = new QListWidgetItem(QIcon(languageFlag(language)), QString(), list);
    // The item is selectable and enabled only, so it cannot be edited, dragged or checked.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  }
  return list;
}

}  // namespace

LanguageChoice::LanguageChoice(QWidget* page, LanguageChoiceLinks links) : links_(std::move(links)) {
  GRP_Configuracion_OtrosDatos = new GroupBox(page, QStringLiteral("GRP_Configuracion_OtrosDatos"));
  setBounds(GRP_Configuracion_OtrosDatos, 15, 384, 1242, 161);
  makeGroupTitle(GRP_Configuracion_OtrosDatos, QStringLiteral("LBL_Configuracion_OtrosDatos"), 26, 123, 25,
                 Qt::black);
  QWidget* g = GRP_Configuracion_OtrosDatos->client();

  LST_Configuracion_Idioma = languageList(g);

  // The label is made with a size of 0 × 0; adjustSize() then fits it to its text.
  LBL_Configuracion_Idioma = makeControl<Label>(g, "LBL_Configuracion_Idioma", 24, 64, 0, 0);
  LBL_Configuracion_Idioma->setFont(boldFont(19));
  setTextColor(LBL_Configuracion_Idioma, QColor(0x80, 0x00, 0x00));  // maroon
  // This is the design text shown before any language is activated. BTN_Configuracion_IdiomaClick
  // replaces it with the chosen item's caption.
  LBL_Configuracion_Idioma->setText(QStringLiteral("Español"));
  LBL_Configuracion_Idioma->adjustSize();

  BTN_Configuracion_Idioma = makeControl<Picture>(g, "BTN_Configuracion_Idioma", 1160, 64, 64, 64);
  BTN_Configuracion_Idioma->setPainter(paintApplyLanguage);
  BTN_Configuracion_Idioma->setCursor(Qt::PointingHandCursor);
  BTN_Configuracion_Idioma->setTakesFocusFromControls(true);

  LBL_Idioma_Guardado = makeControl<Label>(g, "LBL_Idioma_Guardado", 736, 118, 338, 15);
  LBL_Idioma_Guardado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Selection changes are forwarded to the registry by name, not called directly. The lambda holds
// the registry by reference, so the registry must outlive the list.
void LanguageChoice::registerHandlers(HandlerRegistry& registry) {
  const QString select = QStringLiteral("LST_Configuracion_IdiomaSelectItem");
  const QString save = QStringLiteral("BTN_Configuracion_IdiomaClick");
  registry.add(select, [this] { LST_Configuracion_IdiomaSelectItem(); });
  registry.add(save, [this] { BTN_Configuracion_IdiomaClick(); });
  QObject::connect(LST_Configuracion_Idioma, &QListWidget::itemSelectionChanged, LST_Configuracion_Idioma,
                   [&registry, select] { registry.run(select); });
  bindClick(BTN_Configuracion_Idioma, registry, save);
}

void LanguageChoice::LST_Configuracion_IdiomaSelectItem() {
  const QList<QListWidgetItem*> selected = LST_Configuracion_Idioma->selectedItems();
  // Single selection leaves at most one selected item. An empty selection stores −1, which the
  // save button refuses.
  GLO_Idioma_Seleccionado = selected.isEmpty() ? -1 : LST_Configuracion_Idioma->row(selected.first());
}

void LanguageChoice::BTN_Configuracion_IdiomaClick() {
  // With no item selected there is no language to activate: the index must
  // stay 1 to 9, and the file receive only such a value.
  if (GLO_Idioma_Seleccionado < 0 || GLO_Idioma_Seleccionado >= LST_Configuracion_Idioma->count()) {
    links_.notifications.showFailure(
        LBL_Idioma_Guardado,
        QStringLiteral("No hay ningún idioma seleccionado en la lista: no se ha activado ni guardado nada"));
    return;
  }
  ConfigurationValues& GLO = links_.GLO;
  // The row becomes the language index. For example, row 2 becomes language 3.
  GLO.GLO_Idioma_Activo = GLO_Idioma_Seleccionado + 1;
  // The switch runs before the item's text is read, so the label receives the caption in the new
  // language.
  links_.Inicializar_Idioma();
  LBL_Configuracion_Idioma->setText(LST_Configuracion_Idioma->item(GLO.GLO_Idioma_Activo - 1)->text());
  LBL_Configuracion_Idioma->adjustSize();

  // The index is copied into a local value so that the save lambda captures a number, not the GLO
  // reference.
  const int32_t language = GLO.GLO_Idioma_Activo;
  // When saving fails, the method stops here. The language stays active, but no saved message
  // appears. The failure text passed in names kConfigFileName.
  if (!saveConfiguration(
          links_.notifications, LBL_Idioma_Guardado, [language](IniFile& ini) { putLanguage(ini, language); },
          QStringLiteral("El idioma está activo, pero no se ha podido guardar en %1")
              .arg(QLatin1String(kConfigFileName))))
    return;
  // savedMessage is read after the switch, so the message is in the language just activated.
  links_.notifications.showSaved(LBL_Idioma_Guardado, links_.savedMessage());
}
