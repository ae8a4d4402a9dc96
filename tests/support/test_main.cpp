// Test entry: an offscreen QApplication on a 1920 × 1080 screen, so discovery
// and runs need no display and see the same screen.
#include <QApplication>
#include <gtest/gtest.h>

#include "main/application_setup.h"

#ifdef MIRAVANTA_SANITIZE
// A stack with every report; the build already stops at the first.
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MIRAVANTA_TEST_DATA_DIR "/screen-1920x1080.json");
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  prepareApplication(app);
  return RUN_ALL_TESTS();
}
