// The committed help pictures are what the picture tool draws from the
// program as it is now: a page that changed without its help being drawn
// again fails here. Regenerate with build/tools/help_pictures. And the room
// the tool draws each label's callout around.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cstdlib>

#include "help_pictures/help_picture_render.h"
#include "navigation/help_labels.h"
#include "window_fixture.h"

namespace {

// Antialiasing may differ by a few levels; a changed page differs by far more.
constexpr int kChannelTolerance = 24;
constexpr double kDifferingShare = 0.0005;

TEST(HelpPictures, CommittedPicturesAreWhatTheToolDrawsNow) {
  ScopedWorkingDirectory dir;
  const HelpPictures drawn = renderHelpPictures();
  for (int i = 0; i < kHelpSheetCount; ++i) {
    const QImage committed = QImage(QString::fromLatin1(kHelpSheets[i].asset)).convertToFormat(QImage::Format_RGB32);
    const QImage now = drawn.images[i].convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(committed.size(), QSize(945, 529)) << kHelpSheets[i].asset;
    ASSERT_EQ(now.size(), QSize(945, 529)) << kHelpSheets[i].asset;
    const ImageDifference d = imageDifference(committed, now, kChannelTolerance);
    EXPECT_LE(d.pixels, kDifferingShare * 945 * 529)
        << kHelpSheets[i].asset << ": " << d.pixels << " pixels differ within (" << d.box.x() << ", " << d.box.y()
        << ", " << d.box.width() << " x " << d.box.height() << "); run build/tools/help_pictures";
  }
}

class HelpLabelRoomTest : public WindowFixture {
 protected:
  void SetUp() override { start(savedLanguageFile(1)); }
};

// The callouts are drawn around the room the labels take in all nine
// languages: room that is empty, leaves the sheet or runs into a neighbour's
// would give a callout that hides nothing, or one under two labels.
TEST_F(HelpLabelRoomTest, EveryLabelTakesRoomOfItsOwnOnItsSheet) {
  const QHash<QString, QRectF> room = measureHelpLabels(*window);
  const auto labels = helpLabels();
  ASSERT_EQ(room.size(), 79);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const QRectF r = room.value(QString::fromLatin1(labels[i].name));
    EXPECT_GE(r.width(), 20) << labels[i].name;
    EXPECT_GE(r.height(), 12) << labels[i].name;
    EXPECT_TRUE(QRectF(0, 0, 1154, 638).contains(r)) << labels[i].name;
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      if (labels[j].sheet != labels[i].sheet) continue;
      EXPECT_FALSE(r.intersects(room.value(QString::fromLatin1(labels[j].name))))
          << labels[i].name << " and " << labels[j].name;
    }
  }
  // The two optotype callouts of the home sheet start where they stand.
  EXPECT_EQ(room.value(QStringLiteral("LBL_AYUDA_INICIO_ModeloOptotipo")).topLeft(), QPointF(672, 38));
  EXPECT_EQ(room.value(QStringLiteral("LBL_AYUDA_INICIO_ModeloOptotipo_Lejos")).topLeft(), QPointF(672, 62));
  // The switch ends in Spanish, as the pictures show the program.
  EXPECT_EQ(control<QLabel>("LBL_AYUDA_INICIO_Cerca")->text(), QStringLiteral("Cerca"));
}

}  // namespace
