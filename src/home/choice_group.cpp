/*
 * Builds the framed choice groups of the home page. makeChoiceGroup makes the titled box and an
 * empty row panel, sized for a given number of panels and centred in the client area.
 * addChoicePanel, addChoiceLabel and addChoiceIcon then fill the row one panel at a time.
 */
#include "home/choice_group.h"

ChoiceGroup makeChoiceGroup(QWidget* page, const char* name, const QRect& bounds, const char* titleName,
                            const char* rowName, int panels) {
  auto* box = new GroupBox(page, QString::fromLatin1(name));
  setBounds(box, bounds.x(), bounds.y(), bounds.width(), bounds.height());
  // Wide enough for the longest title of the nine languages.
  makeGroupTitle(box, QString::fromLatin1(titleName), 16, 240, 24, QColor(0x1F, 0x4E, 0x9A),
                 Qt::AlignLeft | Qt::AlignVCenter);
  QWidget* client = box->client();
  const int rowWidth = panels * kChoicePanelWidth;
  // The row is centred by integer halving. For example, with a client 1200 px wide and 5 panels,
  // rowWidth is 340 and the row starts at (1200 − 340) / 2 = 430; an odd remainder rounds down.
  auto* row = makeControl<Panel>(client, rowName, (client->width() - rowWidth) / 2,
                                 (client->height() - kChoicePanelHeight) / 2, rowWidth, kChoicePanelHeight);
  return {box, row};
}

Panel* addChoicePanel(Panel* row, const char* name) {
  auto* panel = makeControl<Panel>(row, name, 0, 0, kChoicePanelWidth, kChoicePanelHeight);
  // Left alignment stacks each new panel to the right of the ones already in the row.
  setAlign(panel, Align::Left);
  return panel;
}

Label* addChoiceLabel(Panel* panel, const char* name) {
  auto* label = makeControl<Label>(panel, name, 0, 0, kChoicePanelWidth, 17);
  label->setFont(boldFont(13));
  label->setAlignment(Qt::AlignCenter);
  setTextColor(label, Qt::red);
  setAlign(label, Align::Bottom);
  return label;
}

Picture* addChoiceIcon(Panel* panel, const char* name, Picture::Painter paint) {
  auto* icon = makeControl<Picture>(panel, name, 0, 0, kChoicePanelWidth, kChoicePanelWidth);
  // The icon is 68 px wide, but paint receives only the 64 px square around its centre. For a 68 ×
  // 68 rect centred at 34, that square runs from 2 to 66.
  icon->setPainter([paint = std::move(paint)](QPainter& painter, const QRectF& rect) {
    const double side = kChoiceIconSide;
    paint(painter, QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side));
  });
  icon->setCursor(Qt::PointingHandCursor);
  icon->setCached(true);
  return icon;
}
