// Every label of the help book can be read on its sheet: in each language,
// its characters stand out from the picture under it by at least 3 : 1.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "languages/text_rows.h"
#include "navigation/help_book.h"
#include "platform/controls.h"
#include "platform/page_control.h"
#include "white_help_labels.h"
#include "window_fixture.h"

namespace {

constexpr double kLeastContrast = 3.0;
// A pixel this close to the characters' colour in every channel belongs to
// the characters or their edges, not to what they stand on.
constexpr int kNearCharacters = 40;

double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c) { return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c)); }

double contrast(QRgb a, QRgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= kNearCharacters && std::abs(qGreen(a) - qGreen(b)) <= kNearCharacters &&
         std::abs(qBlue(a) - qBlue(b)) <= kNearCharacters;
}

// The median, by luminance, of the pixels in `area` that are not near
// `characters`. Characters take less than half of their label's room: where
// more of it is near their colour, they stand on their own colour, whatever
// few marks lie under them too.
QRgb groundUnder(const QImage& sheet, const QRect& area, QRgb characters) {
  std::vector<QRgb> ground;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = sheet.pixel(x, y);
      if (!near(p, characters)) ground.push_back(p);
    }
  if (ground.size() * 2 < static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()))
    return characters;
  const auto middle = ground.begin() + static_cast<std::ptrdiff_t>(ground.size() / 2);
  std::nth_element(ground.begin(), middle, ground.end(),
                   [](QRgb a, QRgb b) { return luminance(a) < luminance(b); });
  return *middle;
}

class HelpLegibilityTest : public WindowFixture {
 protected:
  void SetUp() override { start(savedLanguageFile(1)); }
};

TEST_F(HelpLegibilityTest, EveryLabelStandsOutFromThePictureUnderIt) {
  HelpBook& book = window->helpBook();
  window->PAGE_Miravanta->setPageIndex(1);
  for (int language = 1; language <= kLanguageCount; ++language) {
    window->GLO.GLO_Idioma_Activo = language;
    window->Inicializar_Idioma();
    for (int sheet = 0; sheet < kHelpSheetCount; ++sheet) {
      book.BOOK_Ayuda->setPageIndex(sheet);
      const QImage shown = book.sheets[sheet]->grab().toImage().convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(shown.size(), QSize(1154, 638));
      for (const Label* label : book.sheetLabels) {
        if (label->parentWidget() != book.sheets[sheet] || label->text().isEmpty()) continue;
        const std::string name = label->objectName().toStdString();
        const QRgb characters = kWhiteHelpLabels.count(name) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        ASSERT_EQ(textColour(*label).rgb(), characters) << name;
        const QRect area = label->geometry() & shown.rect();
        ASSERT_FALSE(area.isEmpty()) << name << " in language " << language;
        const QRgb ground = groundUnder(shown, area, characters);
        EXPECT_GE(contrast(characters, ground), kLeastContrast)
            << name << " in language " << language << " on " << qPrintable(QColor(ground).name());
      }
    }
  }
}

}  // namespace
