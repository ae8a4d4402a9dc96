// The about page's profiles, one per interface language.
#include <gtest/gtest.h>

#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include <string_view>

#include "languages/about_profiles.h"

namespace {

// Languages 1 to 9 each need a profile that is not null and that holds both the contact address
// and its own word.
TEST(AboutProfiles, EachLanguageHasItsOwnWithTheAddress) {
  // A word of each language, so a profile in the wrong slot shows.
  struct Case {
    int language;
    const char* word;
  };
  const Case cases[] = {
      {1, "desarrollado"}, {2, "Developed"}, {3, "Développé"}, {4, "Entwickelt"}, {5, "Sviluppato"},
      {6, "Desenvolvido"}, {7, "разработана"}, {8, "开发"},     {9, "تطوير"},
  };
  for (const Case& c : cases) {
    const char* profile = aboutProfile(c.language);
    // ASSERT stops this test at the first null profile, before it can be read as a string_view.
    ASSERT_NE(profile, nullptr) << c.language;
    const std::string_view text = profile;
    EXPECT_NE(text.find("corvalunda-vision@example.org"), std::string_view::npos) << c.language;
    EXPECT_NE(text.find(c.word), std::string_view::npos) << c.language << " " << c.word;
  }
}

TEST(AboutProfiles, NoneOutsideTheLanguages) {
  // These are the values just outside 1 to 9 on both sides, plus zero.
  for (int language : {-1, 0, 10}) EXPECT_EQ(aboutProfile(language), nullptr) << language;
}

TEST(AboutProfiles, OnlyArabicRunsRightToLeft) {
  for (int language = 1; language <= 9; ++language) {
    QTextDocument document;
    // Qt parses each profile as HTML, and each paragraph or item becomes a block whose layout
    // direction comes from the markup.
    document.setHtml(QString::fromUtf8(aboutProfile(language)));
    int blocks = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      // Blank blocks are skipped, as they hold no text to check.
      if (block.text().isEmpty()) continue;
      ++blocks;
      const bool rightToLeft = block.blockFormat().layoutDirection() == Qt::RightToLeft;
      // Only language 9 may be right-to-left, and every one of its blocks with text must be.
      EXPECT_EQ(rightToLeft, language == 9) << language << ": " << block.text().toStdString();
    }
    EXPECT_GE(blocks, 8) << language;  // title, two paragraphs, six items, contact
  }
}

}  // namespace
