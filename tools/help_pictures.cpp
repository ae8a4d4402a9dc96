// Writes the help book's pictures, assets/help/*.png, from the program
// itself. Re-run it whenever a page they show changes, then rebuild:
//   build/tools/help_pictures            (writes into the source tree's assets/help)
//   build/tools/help_pictures OUT_DIR    (writes elsewhere, to look first)
// The output depends only on the program and the installed fonts: the window
// is built offscreen on a fixed 1920 × 1080 screen, in Spanish, at a fixed
// calibration (help_pictures/help_picture_render.h states the fitting rule).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>

#include "help_pictures/help_picture_render.h"
#include "main/application_setup.h"

namespace {

constexpr char kScreen[] = R"({"screens": [{"name": "S", "x": 0, "y": 0, "width": 1920, "height": 1080, )"
                           R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir screenDir;
  QFile screen(screenDir.filePath(QStringLiteral("screen.json")));
  if (!screenDir.isValid() || !screen.open(QIODevice::WriteOnly) || screen.write(kScreen) < 0) {
    fprintf(stderr, "cannot write the screen description\n");
    return 1;
  }
  screen.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.fileName()).toLocal8Bit());
  QApplication app(argc, argv);
  prepareApplication(app);

  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(MIRAVANTA_SOURCE_DIR "/assets/help");
  if (!QDir().mkpath(out)) {
    fprintf(stderr, "cannot make %s\n", qPrintable(out));
    return 1;
  }
  HelpPictures pictures;
  try {
    pictures = renderHelpPictures();
  } catch (const std::exception& e) {
    fprintf(stderr, "no pictures written: %s\n", e.what());
    return 1;
  }
  for (const QString& warning : pictures.warnings) fprintf(stderr, "warning: %s\n", qPrintable(warning));
  for (int i = 0; i < kHelpSheetCount; ++i) {
    const QString path = QDir(out).filePath(helpPictureFileName(i));
    if (!pictures.images[i].save(path, "PNG")) {
      fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    printf("%s\n", qPrintable(path));
  }
  return 0;
}
