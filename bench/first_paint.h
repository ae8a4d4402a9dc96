#pragma once
// Reports, from inside the process, the time from the process's start to the
// end of its window's first paint and the peak memory by then, and ends the
// process at once. With the argument --close it closes the window instead,
// as the exit button does, and says when, so that the harness can time the
// way out apart.
//
// The start is the moment the harness passes in MIRAVANTA_EXEC_TIME (seconds
// since the epoch, taken just before the exec); without it, the kernel's
// record of the process's start, which counts in clock ticks only.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace firstpaint {

inline double seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

inline double secondsSinceStart() {
  if (const char* exec = std::getenv("MIRAVANTA_EXEC_TIME")) return seconds(CLOCK_REALTIME) - std::atof(exec);
  // Field 22 of /proc/self/stat, after the name in parentheses: ticks since boot.
  std::ifstream file("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const char* field = std::strrchr(stat.c_str(), ')');
  if (!field) return -1;
  for (int i = 2; i < 22 && field; ++i) field = std::strchr(field + 1, ' ');
  if (!field) return -1;
  return seconds(CLOCK_BOOTTIME) - std::atof(field + 1) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

inline long peakKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class Report : public QObject {
 public:
  Report(QWidget* window, int argc, char** argv) : window_(window) {
    for (int i = 1; i < argc; ++i) close_ = close_ || std::strcmp(argv[i], "--close") == 0;
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // Runs once this paint has been flushed to the screen.
      QTimer::singleShot(0, this, [this] { finish(); });
    }
    return false;
  }

 private:
  void finish() {
    std::printf("first_paint_us=%.0f peak_kib=%ld\n", secondsSinceStart() * 1e6, peakKib());
    if (!close_) {
      std::fflush(stdout);
      std::_Exit(0);
    }
    std::printf("closing_at=%.6f\n", seconds(CLOCK_REALTIME));
    std::fflush(stdout);
    window_->close();
  }

  QWidget* window_;
  bool close_ = false;
  bool painted_ = false;
};

}  // namespace firstpaint
