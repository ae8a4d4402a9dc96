// Handlers by name: one registration each, a run by name, and the controls
// that run them.
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

#include "platform/handler_registry.h"

namespace {

TEST(HandlerRegistry, RunsByNameAndRefusesASecondRegistration) {
  HandlerRegistry registry;
  int runs = 0;
  registry.add("BTN_SalirClick", [&] { ++runs; });
  EXPECT_TRUE(registry.run("BTN_SalirClick"));
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(registry.run("BTN_SalirClic"));
  EXPECT_EQ(runs, 1);
  EXPECT_THROW(registry.add("BTN_SalirClick", [] {}), std::logic_error);
}

// A bar bound by name runs what the registry holds under that name at each
// move, whether the program sets its position or a key moves it.
TEST(HandlerRegistry, ABarRunsItsChangeHandlerAtEachMove) {
  HandlerRegistry registry;
  QSlider bar(Qt::Horizontal);
  bar.setRange(0, 240);
  bar.setValue(120);
  std::vector<int> seen;
  registry.add("TRACK_Astigmatismo_Maddox_V_AnguloChange", [&] { seen.push_back(bar.value()); });
  bindChange(&bar, registry, "TRACK_Astigmatismo_Maddox_V_AnguloChange");
  EXPECT_EQ(registry.boundNames(), QStringList{"TRACK_Astigmatismo_Maddox_V_AnguloChange"});

  bar.setValue(200);
  bar.setValue(200);  // no move, no run
  QTest::keyClick(&bar, Qt::Key_Right);
  QTest::keyClick(&bar, Qt::Key_End);
  EXPECT_EQ(seen, (std::vector<int>{200, 201, 240}));
}

}  // namespace
