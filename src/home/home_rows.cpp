#include "home/home_rows.h"

#include <QPainter>

#include "charts/optotype_pictures.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"

namespace {

constexpr int kPanelWidth = 68;
constexpr int kPanelHeight = 85;
constexpr int kIconSide = 64;
constexpr int kGroupLeft = 20;
constexpr int kGroupWidth = 1232;
constexpr int kGroupHeight = 130;

Label* bottomLabel(QWidget* panel, const char* name, const char* caption) {
  auto* label = makeControl<Label>(panel, name, 0, 0, kPanelWidth, 17);
  label->setText(QString::fromUtf8(caption));
  label->setFont(boldFont(13));
  label->setAlignment(Qt::AlignCenter);
  setTextColor(label, Qt::red);
  setAlign(label, Align::Bottom);
  return label;
}

// One 68 × 85 choice of a row, after the ones before it.
Panel* choicePanel(QWidget* row, const char* name) {
  auto* panel = makeControl<Panel>(row, name, 0, 0, kPanelWidth, kPanelHeight);
  setAlign(panel, Align::Left);
  return panel;
}

// A group on the home page: a frame, its title, and the row panel centred in it.
GroupBox* group(QWidget* home, const char* name, const char* titleName, const char* title,
                int top, const char* rowName, int rowWidth, QWidget** row) {
  auto* box = new GroupBox(home, QString::fromLatin1(name));
  setBounds(box, kGroupLeft, top, kGroupWidth, kGroupHeight);
  auto* heading = makeControl<Label>(box, titleName, 16, 0, 0, 24);
  heading->setText(QString::fromUtf8(title));
  heading->setFont(boldFont(18));
  heading->setStyleSheet(QStringLiteral("color: #1F4E9A; padding: 0 4px;"));
  // The title stands on the frame line, so it carries the page's ground.
  heading->setColor(Qt::white);
  heading->adjustSize();
  QWidget* client = box->client();
  *row = makeControl<Panel>(client, rowName, (client->width() - rowWidth) / 2,
                            (client->height() - kPanelHeight) / 2, rowWidth, kPanelHeight);
  return box;
}

// The family icon: one optotype of the family at 64 px in the middle of the icon.
void paintFamilyIcon(QPainter& painter, const QRectF& rect, int picture) {
  const QRectF square(rect.center().x() - kIconSide / 2.0, rect.center().y() - kIconSide / 2.0,
                      kIconSide, kIconSide);
  if (picture >= 0) {
    optotypes::paint(painter, picture, square);
    return;
  }
  // The colours: the four colour squares in a 2 × 2 group.
  const double half = kIconSide / 2.0;
  for (int i = 0; i < 4; ++i)
    optotypes::paint(painter, 41 + i,
                     QRectF(square.left() + (i % 2) * half, square.top() + (i / 2) * half, half, half)
                         .adjusted(-half * 0.25, -half * 0.25, half * 0.25, half * 0.25));
}

}  // namespace

HomeRows::HomeRows(QWidget* home) {
  QWidget* families = nullptr;
  GRP_Optotipos = group(home, "GRP_Optotipos", "LBL_INICIO_Optotipos", "Optotipos", 16, "GRP_Optotipos2",
                        kFamilyCount * kPanelWidth, &families);
  for (const FamilyChoice& f : kFamilyChoices) {
    Panel* panel = choicePanel(families, f.panel);
    auto* icon = makeControl<Picture>(panel, f.icon, 0, 0, kPanelWidth, kPanelWidth);
    const int picture = f.iconPicture;
    icon->setPainter([picture](QPainter& p, const QRectF& r) { paintFamilyIcon(p, r, picture); });
    icon->setCursor(Qt::PointingHandCursor);
    icon->setToolTip(QString::fromUtf8(f.hint));
    // Only the first family answers a click; the keys choose the others.
    icon->setEnabled(f.family == 1);
    familyIcons[f.family - 1] = icon;
    familyLabels[f.family - 1] = bottomLabel(panel, f.label, f.caption);
  }

  QWidget* sizes = nullptr;
  GRP_Tamanos = group(home, "GRP_Tamanos", "LBL_INICIO_Tamano", "Tamaño Optotipos", 162, "GRP_Tamanos2",
                      kLineCount * kPanelWidth, &sizes);
  for (const LineChoice& l : kLineChoices) {
    Panel* panel = choicePanel(sizes, l.panel);
    auto* picture = makeControl<Picture>(panel, l.picture, l.left, l.top, l.side, l.side);
    picture->setPainter([](QPainter& p, const QRectF& r) { optotypes::paint(p, 4, r); });
    lineLabels[l.line - 1] = bottomLabel(panel, l.label, l.caption);
    auto* button = makeControl<TransparentButton>(panel, l.button, 0, 0, kPanelWidth, kPanelWidth);
    button->setToolTip(QString::fromUtf8(l.hint));
    lineButtons[l.line - 1] = button;
  }
}

void HomeRows::registerHandlers(HandlerRegistry& registry, const std::function<void(int)>& chooseFamily,
                                const std::function<void(int)>& chooseLine) {
  for (const FamilyChoice& f : kFamilyChoices) {
    const QString name = QString::fromLatin1(f.handler);
    registry.add(name, [chooseFamily, n = f.family] { chooseFamily(n); });
    bindClick(familyIcons[f.family - 1], registry, name);
  }
  for (const LineChoice& l : kLineChoices) {
    const QString name = QString::fromLatin1(l.handler);
    registry.add(name, [chooseLine, n = l.line] { chooseLine(n); });
    bindClick(lineButtons[l.line - 1], registry, name);
  }
}

void HomeRows::markFamily(int family) {
  BTN_Seleciona_Optotipo_Color_LBL_QuitaTodos();
  familyLabels[family - 1]->setColor(Qt::yellow);
}

void HomeRows::markLine(int line) {
  BTN_Seleciona_Optotipo_Linea_LBL_QuitaTodos();
  lineLabels[line - 1]->setColor(Qt::yellow);
}

void HomeRows::BTN_Seleciona_Optotipo_Color_LBL_QuitaTodos() {
  for (Label* label : familyLabels) label->setColor(QColor());
}

void HomeRows::BTN_Seleciona_Optotipo_Linea_LBL_QuitaTodos() {
  for (Label* label : lineLabels) label->setColor(QColor());
}
