// The baseline: the same application set-up and a window of 26 empty pages
// and one line of text, up to its first paint (see first_paint.h).
#include <QApplication>
#include <QLabel>

#include "first_paint.h"
#include "main/application_setup.h"
#include "platform/focus_hold.h"
#include "platform/page_control.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  prepareApplication(app);
  QWidget window;
  window.resize(1280, 800);
  PageControl pages(&window, *new FocusHold(&window));
  pages.setGeometry(0, 0, 1280, 736);
  for (int i = 0; i < 26; ++i) pages.addPage(QStringLiteral("page%1").arg(i));
  QLabel text(QStringLiteral("Corvalunda Visión"), &window);
  text.setGeometry(15, 744, 400, 20);
  firstpaint::Report report(&window, argc, argv);
  window.show();
  return app.exec();
}
