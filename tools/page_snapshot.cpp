// Writes a PNG of the window showing one page, rendered offscreen from the
// configuration file in the current directory.
//   page_snapshot PAGE_INDEX [out.png]
#include <QApplication>
#include <QPixmap>

#include "main/application_setup.h"
#include "window/main_window.h"
#include "platform/page_control.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  prepareApplication(app);
  if (argc < 2) {
    fprintf(stderr, "usage: %s PAGE_INDEX [out.png]\n", argv[0]);
    return 2;
  }
  TFRM_MiravantaVision window;
  window.PAGE_Miravanta->setPageIndex(QString::fromLocal8Bit(argv[1]).toInt());
  window.Barra_Navegacion_Inferior_QuitaColores();
  window.Barra_Navegacion_inferior_PoneColores();
  const QString out = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("page.png");
  return window.grab().save(out) ? 0 : 1;
}
