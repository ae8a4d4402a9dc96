/*
 * Builds the two near-vision cards: a reading card of ten editable lines and a letter card of
 * fourteen rows of chart letters. Each row is flanked by two strips that carry its acuity
 * captions. Both cards are built from the design tables below by one row helper, and the rows
 * stack by edge alignment in the order they are made. The reading lines put off laying out their
 * text until the page is first shown. Optotipos_Cerca_Inicializa then centres the cards, the
 * captions and the letter rows.
 */
#include "accessories/near_cards.h"

#include <QTextDocument>
#include <QTextOption>

#include "accessories/chart_letters.h"
#include "accessories/page_opening.h"
#include "accessories/side_strips.h"
#include "platform/centring.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"
#include "platform/memo.h"
#include "platform/shown_hook.h"

namespace {

constexpr int kCardLeft = 264;
constexpr int kCardTop = 56;
constexpr int kCardWidth = 680;
constexpr int kStripWidth = 65;
constexpr int kCaptionWidth = 63;
constexpr int kCaptionHeight = 17;
constexpr int kCaptionPixels = 8;

struct ReadingRowDesign {
  int height;
  bool atTop;  // the small lines stand at the card's top, the large ones at its bottom
  const char* leftCaption;
  const char* rightCaption;
  int pixels;  // the line's character height
  int leftStripWidth;
};

constexpr ReadingRowDesign kReadingRows[10] = {
    {20, true, "0.1", "0.50", 5, kStripWidth},   {25, true, "0.2", "0.63", 7, kStripWidth},
    {30, true, "0.3", "0.8", 8, kStripWidth},    {35, true, "0.4", "1.0", 11, kStripWidth},
    {35, true, "0.5", "1.25", 13, 57},           {50, true, "0.6", "1.6", 16, kStripWidth},
    {80, false, "0.7", "2.0", 21, kStripWidth},  {70, false, "0.8", "2.5", 27, kStripWidth},
    {80, false, "0.9", "3.2", 33, kStripWidth},  {60, false, "1.0", "4.0", 43, kStripWidth},
};

struct LetterRowDesign {
  const char* code;       // in the row's and the letters' names
  const char* stripCode;  // in the strips' and captions' names
  int height;
  const char* leftCaption;
  const char* rightCaption;
  int captionTop;
  const char* letters;
  int pixels;  // the letter height
  bool enabled;
};

// The fourteen letter rows, from the smallest (L004, 4 px) to the largest (L017, 84 px).
// captionTop is each caption's top within its strip, and rows with enabled false are drawn in the
// disabled text colour.
constexpr LetterRowDesign kLetterRows[14] = {
    {"L004", "L004", 13, "0", "0.4", 0, "N  O  V  C", 4, true},
    {"L005", "L005", 13, "0.1", "0.5", 0, "B  D  Z  V", 5, true},
    {"L006", "L006", 13, "0.2", "0.6", 0, "D  K  V  C", 7, true},
    {"L007", "L007", 14, "0.3", "0.8", 0, "V  S  N  R", 8, true},
    {"L008", "L008", 18, "0.4", "1.0", 0, "P  O  T  E", 11, true},
    {"L009", "L009", 21, "0.5", "1.2", 0, "E  C  Z  P", 13, false},
    {"L010", "L010", 26, "0.6", "1.6", 0, "K  N  Z  R", 16, true},
    {"L011", "L011", 31, "0.7", "2.0", 2, "S  V  O  N", 21, false},
    {"L012", "L012", 40, "0.8", "2.5", 8, "V  K  O  H", 27, true},
    {"L013", "013", 50, "0.9", "3.2", 8, "C  R  S  Z", 33, true},
    {"L014", "L014", 64, "1.0", "4.0", 16, "S  H  N  C", 43, false},
    {"L015", "L015", 79, "1.1", "5.0", 16, "D  R  Z  O", 53, true},
    {"L016", "L016", 107, "1.2", "6.3", 32, "N  S  O  K", 67, false},
    {"L017", "L017", 87, "1.3", "8.0", 32, "Z  C  D  H", 84, true},
};

QFont sansFont(int pixels) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  return font;
}

// An acuity caption: a fixed 63 × 17 box, its text centred, 8 px high.
Label* caption(QWidget* strip, const QString& name, int top, const char* text) {
  // The left edge is (65 − 63) / 2 = 1, so the caption sits centred across a standard strip.
  auto* label = makeControl<Label>(strip, name, (kStripWidth - kCaptionWidth) / 2, top, kCaptionWidth,
                                   kCaptionHeight);
  label->setFont(sansFont(kCaptionPixels));
  label->setAlignment(Qt::AlignCenter);
  label->setText(QString::fromLatin1(text));
  return label;
}

template <typename Content>
NearCardRow<Content> row(QWidget* card, const QString& name, int height, Align align, int leftStripWidth,
                         const QString& leftStripName, const QString& rightStripName) {
  // Value-initialised, so the caption and content pointers stay null until the caller fills them.
  NearCardRow<Content> r{};
  r.row = makeControl<Panel>(card, name, 0, 0, kCardWidth, height);
  setAlign(r.row, align);
  // The left strip's width varies by row; the right strip is always kStripWidth.
  r.leftStrip = makeControl<Panel>(r.row, leftStripName, 0, 0, leftStripWidth, height);
  setAlign(r.leftStrip, Align::Left);
  r.rightStrip = makeControl<Panel>(r.row, rightStripName, 0, 0, kStripWidth, height);
  setAlign(r.rightStrip, Align::Right);
  return r;
}

// A reading line: an editable memo without frame or ground of its own, its
// text centred in a sans-serif face that covers every language's script.
Memo* readingLine(QWidget* row, const QString& name, int pixels) {
  auto* memo = new Memo(row, name);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setFont(sansFont(pixels));
  QTextOption option = memo->document()->defaultTextOption();
  option.setAlignment(Qt::AlignHCenter);
  memo->document()->setDefaultTextOption(option);
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  memo->setPalette(palette);
  // With the transparent base and no viewport fill, the card's own ground shows behind the text.
  memo->viewport()->setAutoFillBackground(false);
  setAlign(memo, Align::Client);
  return memo;
}

// Zero-padded to two digits: 1 gives "01" and 10 gives "10".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

NearCards::NearCards(QWidget* textPage, QWidget* letterPage)
    : TAB_Cerca_Texto(textPage), TAB_Cerca_Letrado(letterPage) {
  const SideStrips textStrips = makeSideStrips(textPage, "PAN_Cerca_IZDA", "PAN_Cerca_DECH");
  PAN_Cerca_IZDA = textStrips.left;
  PAN_Cerca_DECH = textStrips.right;
  PAN_Cerca = makeControl<Panel>(textPage, "PAN_Cerca", kCardLeft, kCardTop, kCardWidth, 484);
  // Rows aligned to one edge stack from it in the order they are made, so the
  // bottom rows are made from the lowest up.
  constexpr int kMakingOrder[10] = {0, 1, 2, 3, 4, 5, 9, 8, 7, 6};
  for (int i : kMakingOrder) {
    const ReadingRowDesign& d = kReadingRows[i];
    // Row i is numbered i + 1. So i = 0 gives PAN_Cerca_01, with strips PAN_Cerca_01_IZDA and
    // _DCHA, captions LBL_Cerca_01_IZDA and _DCHA, and memo TXT_Cerca_01.
    const QString n = twoDigits(i + 1);
    auto& r = readingRows[i];
    r = row<Memo>(PAN_Cerca, "PAN_Cerca_" + n, d.height, d.atTop ? Align::Top : Align::Bottom,
                  d.leftStripWidth, "PAN_Cerca_" + n + "_IZDA", "PAN_Cerca_" + n + "_DCHA");
    // Reading captions start at top 0; Optotipos_Cerca_Inicializa later sets their place within
    // the strip.
    r.leftCaption = caption(r.leftStrip, "LBL_Cerca_" + n + "_IZDA", 0, d.leftCaption);
    r.rightCaption = caption(r.rightStrip, "LBL_Cerca_" + n + "_DCHA", 0, d.rightCaption);
    r.content = readingLine(r.row, "TXT_Cerca_" + n, d.pixels);
  }
  // Ten fonts and ten texts that most runs never show.
  onShownInParent(textPage, [this] {
    // The hook captures this, so the NearCards object must still exist when the text page is
    // shown.
    for (const auto& r : readingRows) r.content->layOut();
  });

  const SideStrips letterStrips = makeSideStrips(letterPage, "PAN_Cerca_Letrado_IZDA", "PAN_Cerca_Letrado_DCHA");
  PAN_Cerca_Letrado_IZDA = letterStrips.left;
  PAN_Cerca_Letrado_DCHA = letterStrips.right;
  PAN_Cerca_Letrado = makeControl<Panel>(letterPage, "PAN_Cerca_Letrado", kCardLeft, kCardTop, kCardWidth, 576);
  // All bottom-aligned: made from L017 up, so L004 ends at the top.
  for (int i = 13; i >= 0; --i) {
    const LetterRowDesign& d = kLetterRows[i];
    // The row and its letters are named by code, while the strips and captions are named by
    // stripCode; the two differ for L013.
    const QString code = QLatin1String(d.code), strip = QLatin1String(d.stripCode);
    auto& r = letterRows[i];
    r = row<ChartLetters>(PAN_Cerca_Letrado, "PAN_Cerca_Letrado_" + code, d.height, Align::Bottom, kStripWidth,
                          "PAN_Cerca_Letrado_IZDA_" + strip, "PAN_Cerca_Letrado_DCHA_" + strip);
    r.leftCaption = caption(r.leftStrip, "LBL_Cerca_Letrado_IZDA_" + strip, d.captionTop, d.leftCaption);
    r.rightCaption = caption(r.rightStrip, "LBL_Cerca_Letrado_DCHA_" + strip, d.captionTop, d.rightCaption);
    auto* letters = new ChartLetters(r.row, "LBL_Cerca_Letrado_" + code);
    // The design's typeface by name, for its size: ChartLetters draws the
    // letters with the chart's own shapes, whatever face the system has.
    QFont font(QStringLiteral("Sloan"));
    font.setPixelSize(d.pixels);
    // ChartLetters reads only the pixel size as its letter height, so this sets the letter size.
    letters->setFont(font);
    letters->setText(QString::fromLatin1(d.letters));
    letters->setEnabled(d.enabled);
    // Sized to its text.
    setBounds(letters, 0, 0, letters->sizeHint().width(), letters->sizeHint().height());
    r.content = letters;
  }
}

void NearCards::registerHandlers(HandlerRegistry& registry, const PageRoutes& routes) {
  // Each card page gets its own page handler through the shared routes.
  addPageHandler(registry, routes, TAB_Cerca_Texto);
  addPageHandler(registry, routes, TAB_Cerca_Letrado);
}

void NearCards::Optotipos_Cerca_Inicializa() {
  // Each Centra_objeto call pairs a control with the container it sits in: each card with its
  // page, each caption with its strip, and each letter row's letters with their row. The reading
  // memos are left out, because they are client-aligned in their rows.
  Centra_objeto(PAN_Cerca, TAB_Cerca_Texto);
  for (const auto& r : readingRows) Centra_objeto(r.leftCaption, r.leftStrip);
  for (const auto& r : readingRows) Centra_objeto(r.rightCaption, r.rightStrip);
  Centra_objeto(PAN_Cerca_Letrado, TAB_Cerca_Letrado);
  for (const auto& r : letterRows) Centra_objeto(r.content, r.row);
}
