// Handlers by name: one registration each, and a run by name.
#include <gtest/gtest.h>
#include <stdexcept>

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

}  // namespace
