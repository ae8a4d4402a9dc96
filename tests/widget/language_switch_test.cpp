// The switch's own rules on a small tree of controls: what it refuses to
// resolve, and how each kind of text reaches its control.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <stdexcept>

#include "languages/language_switch.h"
#include "platform/control_index.h"
#include "platform/controls.h"
#include "platform/memo.h"

namespace {

// Each row gets one short text per language; the ninth holds a carriage return and line feed, so
// the memo's handling of line breaks shows.
TextRow row(const char* target, TextKind kind, int item = 0, const char* design = nullptr) {
  return TextRow{target, kind, item, {"es", "en", "fr", "de", "it", "pt", "ru", "zh", "ar\r\nb"}, design};
}

// One control of each kind the switch writes to: the label LBL, the group box GRP, the list LST
// with two items and the memo TXT.
class SwitchTest : public ::testing::Test {
 protected:
  SwitchTest() {
    auto* label = new QLabel(&root);
    label->setObjectName("LBL");
    new GroupBox(&root, "GRP");
    auto* list = new QListWidget(&root);
    list->setObjectName("LST");
    list->addItems({"a", "b"});
    new Memo(&root, "TXT");
  }
  QWidget root;
};

TEST_F(SwitchTest, RefusesRowsItCannotApply) {
  const ControlIndex controls(&root);
  const std::vector<std::vector<TextRow>> bad = {
      {row("NONE", TextKind::Caption)},                               // no such control
      {row("LBL", TextKind::Hint), row("LBL", TextKind::Hint)},       // twice
      {row("TXT", TextKind::Caption)},                                // a memo has no caption
      {row("LBL", TextKind::Memo)},                                   // a label is no memo
      {row("LST", TextKind::Item, 2)},                                // the list has two items
  };
  // Every set is tried on its own, and building a switch from any of them must throw
  // std::logic_error.
  for (const auto& rows : bad) EXPECT_THROW(LanguageSwitch(rows, controls), std::logic_error) << rows[0].target;
}

TEST_F(SwitchTest, EachKindReachesItsAccessor) {
  const ControlIndex controls(&root);
  const std::vector<TextRow> rows = {row("LBL", TextKind::Caption, 0, "diseño"), row("LBL", TextKind::Hint),
                                     row("GRP", TextKind::Caption), row("LST", TextKind::Item, 1),
                                     row("TXT", TextKind::Memo)};
  const LanguageSwitch languages(rows, controls);
  // LBL's caption has a design text and takes it; its hint has none and takes the first language's
  // text, es.
  languages.applyDesignTexts();
  EXPECT_EQ(root.findChild<QLabel*>("LBL")->text(), QStringLiteral("diseño"));
  EXPECT_EQ(root.findChild<QLabel*>("LBL")->toolTip(), QStringLiteral("es"));
  languages.apply(9);
  EXPECT_EQ(root.findChild<QLabel*>("LBL")->text(), QStringLiteral("ar\r\nb"));
  EXPECT_EQ(root.findChild<GroupBox*>("GRP")->title(), QStringLiteral("ar\r\nb"));
  EXPECT_EQ(root.findChild<QListWidget*>("LST")->item(1)->text(), QStringLiteral("ar\r\nb"));
  EXPECT_EQ(root.findChild<QListWidget*>("LST")->item(0)->text(), QStringLiteral("a"));
  // The memo turns the row's carriage return and line feed into a single line feed.
  EXPECT_EQ(root.findChild<QPlainTextEdit*>("TXT")->toPlainText(), QStringLiteral("ar\nb"));
  // Indexes 0 and 10 lie outside 1..9 and change nothing: the hint keeps the ninth text.
  languages.apply(0);
  languages.apply(10);
  EXPECT_EQ(root.findChild<QLabel*>("LBL")->toolTip(), QStringLiteral("ar\r\nb"));
}

TEST(ControlIndexTest, TwoControlsOfOneNameAreAFault) {
  QWidget root;
  new Panel(&root, "same");
  new Panel(&root, "same");
  // Names must be unique under the root, or the index cannot be built.
  EXPECT_THROW(ControlIndex index(&root), std::logic_error);
}

}  // namespace
