// The peak memory and the time of one start's reading and one save's
// writing in memory of a 1 MiB configuration file, in a process of its own
// so that nothing else raised the peak before.
// Usage: ini_read_peak [blank|comment]   (default blank: 1 MiB of line ends)
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>

#include "config/configuration.h"
#include "config/ini_file.h"
#include "ini_bench_texts.h"

namespace {

long peakKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  const bool comment = argc > 1 && std::strcmp(argv[1], "comment") == 0;
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromLatin1(kConfigFileName));
  {
    const QByteArray text = comment ? mebibyteOfOneComment() : mebibyteOfBlankLines();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return 1;
  }
  const NumberFormat format{QLatin1Char('.'), QLatin1Char(',')};
  const long before = peakKib();
  const auto start = std::chrono::steady_clock::now();
  {
    IniFile ini(path);
    ConfigurationValues values;
    readConfiguration(ini, format, values);
    putScreenData(ini, values, format);
    if (ini.toBytes().isEmpty()) return 1;
  }
  const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
  std::printf("%s: read and written in %.1f ms, peak memory %ld KiB above the %ld KiB before\n",
              comment ? "1 MiB of one comment" : "1 MiB of blank lines", took.count(), peakKib() - before,
              before);
  return 0;
}
