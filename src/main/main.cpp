/*
 * Starts the Qt application, sets up its fonts, shows the main window and runs the event loop.
 */
#include <QApplication>

#include "main/application_setup.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  prepareApplication(app);
  TFRM_MiravantaVision window;
  window.show();
  return app.exec();
}
