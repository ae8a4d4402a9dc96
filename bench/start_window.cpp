// The real program up to its first painted window.
#include <QApplication>

#include "first_paint.h"
#include "main/application_setup.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  prepareApplication(app);
  TFRM_MiravantaVision window;
  QuitAfterFirstPaint quit(&window);
  window.show();
  return app.exec();
}
