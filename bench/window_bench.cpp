// Building the window, changing the family and changing the page, each
// reported beside a bare window of 26 empty pages measured in the same run.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

#include "main/application_setup.h"
#include "window/main_window.h"
#include "navigation/page_table.h"
#include "platform/focus_hold.h"
#include "platform/page_control.h"

namespace {

void BM_BareWindow(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    window.resize(1280, 800);
    PageControl pages(&window, *new FocusHold(&window));
    pages.setGeometry(0, 0, 1280, 736);
    for (int i = 0; i < 26; ++i) pages.addPage(QStringLiteral("page%1").arg(i));
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

void BM_WindowStartAndFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    TFRM_MiravantaVision window;
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_WindowStartAndFirstPaint)->Unit(benchmark::kMillisecond);

void BM_FamilyChangeWithRepaint(benchmark::State& state) {
  TFRM_MiravantaVision window;
  window.chooseLine(9);
  int family = 1;
  for (auto _ : state) {
    family = family % 11 + 1;
    window.chooseFamily(family);
    benchmark::DoNotOptimize(window.PAGE_Miravanta->activePage()->grab());
  }
}
BENCHMARK(BM_FamilyChangeWithRepaint)->Unit(benchmark::kMillisecond);

void BM_PageChangeWithFirstPaint(benchmark::State& state) {
  TFRM_MiravantaVision window;
  int line = 1;
  for (auto _ : state) {
    line = line % 14 + 1;
    window.chooseLine(line);
    benchmark::DoNotOptimize(window.PAGE_Miravanta->activePage()->grab());
  }
}
BENCHMARK(BM_PageChangeWithFirstPaint)->Unit(benchmark::kMillisecond);

// The screen save without its file write: every size computed again, every
// line, the duochrome and the Amsler pages laid out and centred, and the
// configuration page, which shows while the examiner saves, painted again.
// Two calibrations in turn, so each round really changes every page.
void BM_ScreenSaveRecomputeWithRepaint(benchmark::State& state) {
  TFRM_MiravantaVision window;
  window.PAGE_Miravanta->setPageIndex(page::Configuracion);
  const float ratios[] = {3.4909091f, 4.8000002f};
  int round = 0;
  for (auto _ : state) {
    window.GLO.GLO_PANTALLA_Pixel_milimetro = ratios[round++ % 2];
    window.recomputeAndPlace();
    benchmark::DoNotOptimize(window.PAGE_Miravanta->activePage()->grab());
  }
}
BENCHMARK(BM_ScreenSaveRecomputeWithRepaint)->Unit(benchmark::kMillisecond);

void BM_LanguageSwitchWithRepaint(benchmark::State& state) {
  TFRM_MiravantaVision window;
  int language = 1;
  for (auto _ : state) {
    language = language == 1 ? 7 : 1;
    window.GLO.GLO_Idioma_Activo = language;
    window.Inicializar_Idioma();
    benchmark::DoNotOptimize(window.PAGE_Miravanta->activePage()->grab());
  }
}
BENCHMARK(BM_LanguageSwitchWithRepaint)->Unit(benchmark::kMillisecond);

// Prints each figure as a ratio to the bare window of the same run, which
// holds on a noisy machine where absolute times do not.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double base = times_["BM_BareWindow"];
    if (base <= 0) return;
    for (const auto& [name, time] : times_)
      if (name != "BM_BareWindow") printf("%-32s %8.2f x bare window\n", name.c_str(), time / base);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  prepareApplication(app);
  // The window reads its configuration from the current directory.
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
