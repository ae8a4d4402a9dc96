// Reading the configuration file and saving into it, for texts of the
// largest size read (1 MiB): one of blank lines, the most lines a text of
// that size can hold, and one of a few keys and a long comment. Each run
// reads the file from disk, as a start does, and writes the screen keys in
// memory, as a save does before it replaces the file. The peak memory of
// the same in a process of its own: bench/ini_read_peak.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "config/configuration.h"
#include "config/ini_file.h"
#include "ini_bench_texts.h"

namespace {

void readAndWrite(benchmark::State& state, const QByteArray& text) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromLatin1(kConfigFileName));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
    state.SkipWithError("the file could not be written");
    return;
  }
  file.close();
  const NumberFormat format{QLatin1Char('.'), QLatin1Char(',')};
  for (auto _ : state) {
    IniFile ini(path);
    ConfigurationValues values;
    readConfiguration(ini, format, values);
    putScreenData(ini, values, format);
    benchmark::DoNotOptimize(ini.toBytes());
  }
  state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_MebibyteOfBlankLines(benchmark::State& state) { readAndWrite(state, mebibyteOfBlankLines()); }
BENCHMARK(BM_MebibyteOfBlankLines)->Unit(benchmark::kMillisecond);

void BM_MebibyteOfOneComment(benchmark::State& state) { readAndWrite(state, mebibyteOfOneComment()); }
BENCHMARK(BM_MebibyteOfOneComment)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
