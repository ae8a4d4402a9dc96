// Saves the screen data again and again, alternating between two complete
// configurations, until it is killed. Each finished save is reported on
// standard output, so the parent knows how far it got.
// Usage: save_loop FILE FIRST   (FIRST: 0 or 1, the configuration saved first)
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "alternating_configurations.h"
#include "config/configuration.h"
#include "config/ini_file.h"
#include "ini_failure_print.h"

namespace {

// Unbuffered, so a line written before the kill is never lost with it.
void report(const char* line) {
  const ssize_t written = ::write(STDOUT_FILENO, line, std::strlen(line));
  (void)written;
}

// A loop left behind by a parent that died stops on its own.
constexpr int kMostSaves = 20000;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: save_loop FILE FIRST\n", stderr);
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  int next = std::atoi(argv[2]) == 0 ? 0 : 1;
  const NumberFormat format{QLatin1Char('.'), QLatin1Char(',')};
  const auto configurations = alternatingConfigurations();

  report("ready\n");
  for (int save = 0; save < kMostSaves; ++save) {
    IniFile ini(path);
    putScreenData(ini, configurations[next], format);
    if (const std::optional<IniFailure> reason = ini.save()) {
      std::fprintf(stderr, "%s\n", describe(*reason).c_str());
      return 1;
    }
    report("saved\n");
    next = 1 - next;
  }
  return 0;
}
