/*
 * Builds the help book: a tab strip, one sheet per help sheet row with its screenshot, and the
 * labels laid over the sheets. A tab click triggers that sheet's action, whose Execute handler,
 * run by name through the registry, turns to the sheet. Plain labels start with zero height and
 * are resized to their text by fitLabelsToText. That runs once the page is shown, and again after
 * each text change, straight away if the page is visible or on its next show. sheetLabels is kept
 * in helpLabels() order, which the fitting step relies on.
 */
#include "navigation/help_book.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "navigation/help_labels.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"
#include "platform/page_control.h"
#include "platform/shown_hook.h"

namespace {

constexpr int kTabHeight = 26;
constexpr int kStepPadding = 4;  // between a step label's frame and its text

// Stored colour numbers are 0x00BBGGRR.
QColor storedColour(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

const QColor kButtonFace(0xF0, 0xF0, 0xF0);
const QColor kSkyBlue(0xA6, 0xCA, 0xF0);

// The tab label sits in the strip at its row's tabLeft and tabWidth, at the full strip height.
Label* makeTabLabel(QWidget* strip, const HelpSheet& sheet) {
  auto* label =
      makeControl<Label>(strip, QString::fromLatin1(sheet.tabLabel), sheet.tabLeft, 0, sheet.tabWidth, kTabHeight);
  label->setFont(boldFont(13));
  label->setAlignment(Qt::AlignCenter);
  label->setColor(kButtonFace);
  label->setTextShadow(kSkyBlue);
  setTextColor(label, Qt::black);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// Gives a label laid over a sheet the look of its row: face, colour, fill,
// frame, shadow and alignment.
void applyHelpLabelLook(Label& label, const HelpLabel& row) {
  // White text is used only where the row asks for it; every other row gets black.
  setTextColor(&label, row.colour == HelpTextColour::White ? Qt::white : Qt::black);
  switch (row.kind) {
    case HelpLabelKind::SheetTitle:
      label.setFont(boldFont(row.charHeight));
      label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      // The title's shadow takes the application palette's highlight colour.
      label.setTextShadow(QApplication::palette().color(QPalette::Highlight));
      break;
    case HelpLabelKind::Step:
      label.setFont(designFont(row.charHeight));
      label.setAlignment((row.align == HelpLabelAlign::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      // kHelpStepFill is stored as 0x00BBGGRR. For example, 0x00FF8000 gives red 0x00, green 0x80
      // and blue 0xFF.
      label.setColor(storedColour(kHelpStepFill));
      label.setFrameStyle(QFrame::Box | QFrame::Plain);
      label.setLineWidth(kHelpStepBorderWidth);
      // The indent keeps the text kStepPadding pixels away from the box frame.
      label.setIndent(kStepPadding);
      break;
    case HelpLabelKind::Plain:
      label.setFont(designFont(row.charHeight));
      label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
      break;
  }
}

}  // namespace

// The screenshots are resources of a static library, which a link leaves out
// unless something refers to them.
static void includeHelpPictures() { Q_INIT_RESOURCE(assets); }

// The pictures are pulled in first, so the screenshot paths exist before any sheet paints.
HelpBook::HelpBook(QWidget* helpPage, FocusHold& hold) : page_(helpPage) {
  includeHelpPictures();
  // On the first show, and on any show after a text change, the plain labels are fitted.
  onShownInParent(helpPage, [this] {
    if (!fitted_) fitLabelsToText();
  });
  PAN_Ayuda = makeControl<Panel>(helpPage, "PAN_Ayuda", 56, 8, 1162, 672);
  PAN_Ayuda_Navegador = makeControl<Panel>(PAN_Ayuda, "PAN_Ayuda_Navegador", 0, 0, 1162, kTabHeight);
  setAlign(PAN_Ayuda_Navegador, Align::Top);
  BOOK_Ayuda = new PageControl(PAN_Ayuda, hold);
  BOOK_Ayuda->setObjectName(QStringLiteral("BOOK_Ayuda"));
  setAlign(BOOK_Ayuda, Align::Client);

  for (int i = 0; i < kHelpSheetCount; ++i) {
    const HelpSheet& row = kHelpSheets[i];
    // Sheets are added in kHelpSheets order, so sheet i is page index i.
    sheets[i] = BOOK_Ayuda->addPage(QString::fromLatin1(row.sheet));
    pictures[i] =
        makeControl<Picture>(sheets[i], QString::fromLatin1(row.picture), 0, 0, kHelpSheetWidth, kHelpSheetHeight);
    pictures[i]->setCached(true);
    // The screenshot is read from its resource path inside the painter. loaded_[i] records that
    // sheet i has painted at least once.
    pictures[i]->setPainter([this, i](QPainter& painter, const QRectF& rect) {
      const QImage shot(QString::fromLatin1(kHelpSheets[i].asset));
      loaded_[i] = true;
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(rect, shot);
    });
    tabLabels[i] = makeTabLabel(PAN_Ayuda_Navegador, row);
    actions[i] = new QAction(QString::fromLatin1(row.action), PAN_Ayuda);
    actions[i]->setObjectName(QString::fromLatin1(row.action));
  }
  // The book opens on kHelpStoredSheet, not on the first sheet.
  BOOK_Ayuda->setPageIndex(kHelpStoredSheet);

  for (const HelpLabel& row : helpLabels()) {
    // row.sheet is 1-based. For example, sheet 1 is sheets[0].
    QWidget* sheet = sheets[row.sheet - 1];
    // Plain labels get a height of 0 here; fitLabelsToText later gives them their text's size.
    const int height = row.kind == HelpLabelKind::SheetTitle ? kHelpTitleHeight
                       : row.kind == HelpLabelKind::Step     ? kHelpStepHeight
                                                             : 0;
    auto* label = makeControl<Label>(sheet, QString::fromLatin1(row.name), row.left, row.top, row.width, height);
    applyHelpLabelLook(*label, row);
    // The push order matches helpLabels(), so fitLabelsToText can use index i for both.
    sheetLabels.push_back(label);
  }

  // Stored hidden, and nothing shows them.
  PAN_Ayuda_Navegacion_Izquierda =
      makeControl<Panel>(helpPage, "PAN_Ayuda_Navegacion_Izquierda", 0, 0, 56, helpPage->height());
  setAlign(PAN_Ayuda_Navegacion_Izquierda, Align::Left);
  PAN_Ayuda_Navegacion_Derecha =
      makeControl<Panel>(helpPage, "PAN_Ayuda_Navegacion_Derecha", 0, 0, 128, helpPage->height());
  setAlign(PAN_Ayuda_Navegacion_Derecha, Align::Right);
  for (Panel* zone : {PAN_Ayuda_Navegacion_Izquierda, PAN_Ayuda_Navegacion_Derecha}) {
    zone->setCursor(Qt::PointingHandCursor);
    zone->hide();
  }
}

// For each sheet, a tab click triggers the sheet's action. The action runs "<action>Execute" by
// name, and that handler turns to sheet i.
void HelpBook::registerHandlers(HandlerRegistry& registry) {
  for (int i = 0; i < kHelpSheetCount; ++i) {
    const QString execute = QLatin1String(kHelpSheets[i].action) + QLatin1String("Execute");
    registry.add(execute, [this, i] { BOOK_Ayuda->setPageIndex(i); });
    registry.noteBound(execute);
    QObject::connect(actions[i], &QAction::triggered, actions[i], [&registry, execute] { registry.run(execute); });
    QObject::connect(tabLabels[i], &Label::clicked, actions[i], &QAction::trigger);
  }
  registry.add(QStringLiteral("PAN_Ayuda_Navegacion_IzquierdaClick"),
               [this] { BOOK_Ayuda->setPageIndex(BOOK_Ayuda->pageIndex() - 1); });
  registry.add(QStringLiteral("PAN_Ayuda_Navegacion_DerechaClick"),
               [this] { BOOK_Ayuda->setPageIndex(BOOK_Ayuda->pageIndex() + 1); });
  bindClick(PAN_Ayuda_Navegacion_Izquierda, registry, QStringLiteral("PAN_Ayuda_Navegacion_IzquierdaClick"));
  bindClick(PAN_Ayuda_Navegacion_Derecha, registry, QStringLiteral("PAN_Ayuda_Navegacion_DerechaClick"));
}

// New texts change the labels' sizes. They are fitted now if the page shows in its parent;
// otherwise fitted_ stays false so the next show fits them.
void HelpBook::textsChanged() {
  fitted_ = false;
  if (page_->isVisibleTo(page_->parentWidget())) fitLabelsToText();
}

void HelpBook::fitLabelsToText() {
  // The flag is set before the loop, so a show during fitting does not fit again.
  fitted_ = true;
  const auto rows = helpLabels();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Titles and steps keep the fixed bounds from the constructor.
    if (rows[i].kind != HelpLabelKind::Plain) continue;
    Label* label = sheetLabels[i];
    const QSize size = label->sizeHint();
    setBounds(label, label->x(), label->y(), size.width(), size.height());
  }
}

// This always turns to sheet 0, unlike the constructor, which opens on kHelpStoredSheet.
void HelpBook::showFirstSheet() { BOOK_Ayuda->setPageIndex(0); }
