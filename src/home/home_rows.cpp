/*
 * Builds the home page's two choice rows, the chart families and the line sizes, from the tables
 * kFamilyChoices and kLineChoices. Controls are stored in arrays indexed by family or line number
 * minus one, so those numbers start at 1. registerHandlers binds each icon or button to a registry
 * name that calls the given callback with its number. markFamily and markLine clear every label in
 * their row, then colour one label yellow.
 */
#include "home/home_rows.h"

#include <QPainter>

#include "charts/family_icon.h"
#include "charts/optotype_pictures.h"
#include "home/choice_group.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"

namespace {

// The E, open to the right, on every size button.
constexpr int kSizeButtonPicture = optotypes::kTumblingE;

// Both groups share this left edge, width and height. The sizes group starts at 162, which is 16 +
// 130 + 16, leaving a 16 px gap below the families group.
constexpr int kGroupLeft = 20;
constexpr int kGroupWidth = 1232;
constexpr int kGroupHeight = 130;

}  // namespace

// The list holds the family icons whose iconPicture is 0 or more, then the size buttons' E, then
// the letters A to Z. It is not deduplicated, so an icon that is also one of these letters appears
// twice.
std::vector<int> homePagePictures() {
  std::vector<int> pictures;
  for (const FamilyChoice& f : kFamilyChoices)
    if (f.iconPicture >= 0) pictures.push_back(f.iconPicture);
  pictures.push_back(kSizeButtonPicture);
  for (char letter = 'A'; letter <= 'Z'; ++letter) pictures.push_back(optotypes::sansLetterPicture(letter));
  return pictures;
}

HomeRows::HomeRows(QWidget* home) {
  const ChoiceGroup families =
      makeChoiceGroup(home, "GRP_Optotipos", QRect(kGroupLeft, 16, kGroupWidth, kGroupHeight), "LBL_INICIO_Optotipos",
                      "GRP_Optotipos2", kFamilyCount);
  GRP_Optotipos = families.box;
  for (const FamilyChoice& f : kFamilyChoices) {
    Panel* panel = addChoicePanel(families.row, f.panel);
    auto* icon = addChoiceIcon(panel, f.icon, [picture = f.iconPicture](QPainter& p, const QRectF& square) {
      paintFamilyIcon(p, square, picture);
    });
    // Only the first family answers a click; the keys choose the others.
    icon->setEnabled(f.family == family::Wecker);
    // Assumes that each family number is at least 1 and that no two families share a number.
    familyIcons[f.family - 1] = icon;
    familyLabels[f.family - 1] = addChoiceLabel(panel, f.label);
  }

  const ChoiceGroup sizes =
      makeChoiceGroup(home, "GRP_Tamanos", QRect(kGroupLeft, 162, kGroupWidth, kGroupHeight), "LBL_INICIO_Tamano",
                      "GRP_Tamanos2", kLineCount);
  GRP_Tamanos = sizes.box;
  for (const LineChoice& l : kLineChoices) {
    Panel* panel = addChoicePanel(sizes.row, l.panel);
    auto* picture = makeControl<Picture>(panel, l.picture, l.left, l.top, l.side, l.side);
    picture->setPainter([](QPainter& p, const QRectF& r) { optotypes::paint(p, kSizeButtonPicture, r); });
    lineLabels[l.line - 1] = addChoiceLabel(panel, l.label);
    // Created after the picture and covering the panel's top 68 × 68, so it lies over the picture
    // and receives the clicks.
    auto* button = makeControl<TransparentButton>(panel, l.button, 0, 0, kChoicePanelWidth, kChoicePanelWidth);
    lineButtons[l.line - 1] = button;
  }
}

void HomeRows::registerHandlers(HandlerRegistry& registry, const std::function<void(int)>& chooseFamily,
                                const std::function<void(int)>& chooseLine) {
  for (const FamilyChoice& f : kFamilyChoices) {
    const QString name = QString::fromLatin1(f.handler);
    // The callback is captured by copy, so the std::function passed in need not outlive this call.
    registry.add(name, [chooseFamily, n = f.family] { chooseFamily(n); });
    bindClick(familyIcons[f.family - 1], registry, name);
  }
  for (const LineChoice& l : kLineChoices) {
    const QString name = QString::fromLatin1(l.handler);
    registry.add(name, [chooseLine, n = l.line] { chooseLine(n); });
    bindClick(lineButtons[l.line - 1], registry, name);
  }
}

// Clears the whole row first, so that only one family label is ever highlighted.
void HomeRows::markFamily(int family) {
  BTN_Seleciona_Optotipo_Color_LBL_QuitaTodos();
  familyLabels[family - 1]->setColor(Qt::yellow);
}

void HomeRows::markLine(int line) {
  BTN_Seleciona_Optotipo_Linea_LBL_QuitaTodos();
  lineLabels[line - 1]->setColor(Qt::yellow);
}

void HomeRows::BTN_Seleciona_Optotipo_Color_LBL_QuitaTodos() {
  // A default-constructed QColor is passed to every label of the row to undo the highlight.
  for (Label* label : familyLabels) label->setColor(QColor());
}

void HomeRows::BTN_Seleciona_Optotipo_Linea_LBL_QuitaTodos() {
  for (Label* label : lineLabels) label->setColor(QColor());
}
