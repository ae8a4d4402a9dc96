#pragma once
// The near-vision cards: the reading card, ten lines of text of fixed sizes,
// and the letter card, fourteen rows of four letters; each row between its
// two acuity captions. Nothing on them depends on the calibration.
#include <array>

class ChartLetters;
class HandlerRegistry;
class Label;
class Panel;
class Memo;
class QWidget;
struct PageRoutes;

// One row of a card: its strips with their captions, and what it shows.
template <typename Content>
struct NearCardRow {
  Panel* row;
  Panel* leftStrip;
  Label* leftCaption;
  Panel* rightStrip;
  Label* rightCaption;
  Content* content;
};

class NearCards {
 public:
  NearCards(QWidget* textPage, QWidget* letterPage);

  // BTN_Accesorios_Cerca_TextoClick and BTN_Accesorios_Cerca_LetradoClick.
  void registerHandlers(HandlerRegistry& registry, const PageRoutes& routes);

  // Start-up: the cards in their pages, the reading card's captions in their
  // strips, the letters in their rows.
  void Optotipos_Cerca_Inicializa();

  QWidget* const TAB_Cerca_Texto;
  QWidget* const TAB_Cerca_Letrado;
  Panel* PAN_Cerca_IZDA;
  Panel* PAN_Cerca_DECH;
  Panel* PAN_Cerca;
  Panel* PAN_Cerca_Letrado_IZDA;
  Panel* PAN_Cerca_Letrado_DCHA;
  Panel* PAN_Cerca_Letrado;

  // Rows 01 to 10, and L004 to L017: top to bottom.
  std::array<NearCardRow<Memo>, 10> readingRows{};
  std::array<NearCardRow<ChartLetters>, 14> letterRows{};
};
