// Test entry: an offscreen QApplication, so discovery and runs need no display.
#include <QApplication>
#include <gtest/gtest.h>

#include "main/application_setup.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  prepareApplication(app);
  return RUN_ALL_TESTS();
}
