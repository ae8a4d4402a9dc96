// The real program up to its first painted window (see first_paint.h).
#include <QApplication>

#include "first_paint.h"
#include "main/application_setup.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  prepareApplication(app);
  TFRM_MiravantaVision window;
  firstpaint::Report report(&window, argc, argv);
  window.show();
  return app.exec();
}
