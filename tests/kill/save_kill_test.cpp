// Kills a process that saves the screen data in a loop, at random moments,
// many times over, and checks that the file it leaves is always one whole
// configuration: what it held before, or what a save wrote, byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "alternating_configurations.h"
#include "config/configuration.h"
#include "config/ini_file.h"
#include "number_formats.h"
#include "test_support.h"

namespace {


// Another section and a comment of the examiner's, kept by every save.
constexpr char kSeed[] =
    "; examination room 2\n"
    "[Idioma]\n"
    "GLO_Idioma_Activo=2\n";

// The file after a screen save of each alternating configuration.
const QByteArray kSaved[2] = {
    QByteArray(kSeed) + "\n" + kSavedScreenSections[0] + "\n[Configuracion]\nGLO_Primera_Vez=1\n",
    QByteArray(kSeed) + "\n" + kSavedScreenSections[1] + "\n[Configuracion]\nGLO_Primera_Vez=1\n",
};

// What reading the file must give: the seed's values, or a saved configuration.
ConfigurationValues expectedReading(const QByteArray& content) {
  ConfigurationValues expected;
  if (content == kSeed) {
    expected.GLO_Idioma_Activo = 2;
    return expected;
  }
  expected = alternatingConfigurations()[content == kSaved[0] ? 0 : 1];
  expected.GLO_Primera_Vez = 1;
  expected.GLO_Idioma_Activo = 2;
  return expected;
}

testing::AssertionResult sameReading(const ConfigurationValues& read,
                                     const ConfigurationValues& expected) {
  const bool same = read.GLO_PANTALLA_Resolucion_H == expected.GLO_PANTALLA_Resolucion_H &&
                    read.GLO_PANTALLA_Resolucion_V == expected.GLO_PANTALLA_Resolucion_V &&
                    read.GLO_PANTALLA_Tamano_H == expected.GLO_PANTALLA_Tamano_H &&
                    read.GLO_PANTALLA_Tamano_V == expected.GLO_PANTALLA_Tamano_V &&
                    read.GLO_PANTALLA_Pixel_milimetro == expected.GLO_PANTALLA_Pixel_milimetro &&
                    read.GLO_Distancia_Exploracion == expected.GLO_Distancia_Exploracion &&
                    read.GLO_Primera_Vez == expected.GLO_Primera_Vez &&
                    read.GLO_Idioma_Activo == expected.GLO_Idioma_Activo;
  if (same) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "read " << read.GLO_PANTALLA_Resolucion_H << " x "
                                     << read.GLO_PANTALLA_Resolucion_V << " px, "
                                     << read.GLO_PANTALLA_Tamano_H << " x "
                                     << read.GLO_PANTALLA_Tamano_V << " mm, ratio "
                                     << read.GLO_PANTALLA_Pixel_milimetro << ", "
                                     << read.GLO_Distancia_Exploracion << " mm, flag "
                                     << read.GLO_Primera_Vez << ", language "
                                     << read.GLO_Idioma_Activo;
}

const char* contentName(const QByteArray& content) {
  if (content == kSeed) return "seed";
  return content == kSaved[0] ? "first" : "second";
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Tally {
  std::map<std::string, int> contentsSeen;
  std::map<int, int> savesBeforeKill;  // 3 stands for 3 or more
  int temporaryFilesLeft = 0;     // by the kills
  int filesAfterTheNextSave = 0;  // beside the configuration, once a save followed the kills
};

int filesBeside(const QString& folder) {
  return static_cast<int>(entriesBesideTheConfiguration(folder).size());
}

// One folder, one file, `kills` runs of the save loop, each killed at a
// random moment; the runs of a lane follow one another on the same file.
void runLane(const QString& folder, unsigned seed, int kills, Tally& tally) {
  const QString path = folder + QLatin1Char('/') + QLatin1String(kConfigFileName);
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kSeed) == qint64(sizeof kSeed - 1));
  }
  std::mt19937 random(seed);
  // The kill comes at a random moment of the window after the loop is ready.
  std::uniform_int_distribution<int> delayMicroseconds(0, MIRAVANTA_KILL_WINDOW_MS * 1000);
  QByteArray before = kSeed;

  for (int kill = 0; kill < kills; ++kill) {
    // Runs start with either configuration in turn, so each replaces the other.
    const int first = kill % 2;
    QProcess loop;
    loop.start(QStringLiteral(MIRAVANTA_SAVE_LOOP), {path, QString::number(first)});
    ASSERT_TRUE(loop.waitForReadyRead(10000)) << "the save loop did not start";
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    loop.kill();
    ASSERT_TRUE(loop.waitForFinished(10000));
    ASSERT_EQ(loop.exitStatus(), QProcess::CrashExit)
        << "the save loop stopped by itself: " << loop.readAllStandardError().toStdString();

    // The last save it reported, or the file as it was; or the save it was in.
    const int saves = static_cast<int>(loop.readAllStandardOutput().count("saved\n"));
    const QByteArray lastReported = saves == 0 ? before : kSaved[(first + saves - 1) % 2];
    const QByteArray inProgress = kSaved[(first + saves) % 2];
    const QByteArray after = readAll(path);
    ASSERT_TRUE(after == lastReported || after == inProgress)
        << "kill " << kill << " after " << saves << " saves left:\n" << after.toStdString();

    ConfigurationValues read;
    readConfiguration(IniFile(path), kPoint, read);
    ASSERT_TRUE(sameReading(read, expectedReading(after))) << "kill " << kill;

    ++tally.contentsSeen[contentName(after)];
    ++tally.savesBeforeKill[std::min(saves, 3)];
    before = after;
  }
  tally.temporaryFilesLeft = filesBeside(folder);
  IniFile ini(path);
  putScreenData(ini, alternatingConfigurations()[0], kPoint);
  ASSERT_EQ(ini.save(), std::nullopt);
  tally.filesAfterTheNextSave = filesBeside(folder);
}

TEST(SaveKill, FileIsAlwaysOneWholeConfiguration) {
  // Starting a process is the slow part: a few lanes side by side.
  constexpr int kLanes = 4;
  ScopedWorkingDirectory dir;
  std::vector<Tally> tallies(kLanes);
  QStringList folders;
  for (int lane = 0; lane < kLanes; ++lane) {
    folders.append(dir.filePath(QStringLiteral("lane%1").arg(lane)));
    ASSERT_TRUE(QDir().mkpath(folders.back()));
  }
  std::vector<std::unique_ptr<QThread>> lanes;
  for (int lane = 0; lane < kLanes; ++lane) {
    const int kills = MIRAVANTA_KILL_COUNT / kLanes + (lane < MIRAVANTA_KILL_COUNT % kLanes ? 1 : 0);
    lanes.emplace_back(
        QThread::create(runLane, folders[lane], 11u + lane, kills, std::ref(tallies[lane])));
    lanes.back()->start();
  }
  for (const auto& lane : lanes) lane->wait();

  Tally total;
  for (const Tally& tally : tallies) {
    for (const auto& [name, count] : tally.contentsSeen) total.contentsSeen[name] += count;
    for (const auto& [saves, count] : tally.savesBeforeKill) total.savesBeforeKill[saves] += count;
    total.temporaryFilesLeft += tally.temporaryFilesLeft;
    total.filesAfterTheNextSave += tally.filesAfterTheNextSave;
  }
  int checked = 0;
  for (const auto& [name, count] : total.contentsSeen) checked += count;
  EXPECT_EQ(checked, MIRAVANTA_KILL_COUNT);
  // Saves did happen between the kills: both configurations were found.
  EXPECT_GT(total.contentsSeen["first"], 0);
  EXPECT_GT(total.contentsSeen["second"], 0);
  // What the kills left, the next save took away.
  EXPECT_EQ(total.filesAfterTheNextSave, 0);

  std::printf("%d kills; file held: seed %d, first %d, second %d; saves finished before the kill: "
              "0: %d, 1: %d, 2: %d, 3 or more: %d; temporary files left: %d\n",
              checked, total.contentsSeen["seed"], total.contentsSeen["first"],
              total.contentsSeen["second"], total.savesBeforeKill[0], total.savesBeforeKill[1],
              total.savesBeforeKill[2], total.savesBeforeKill[3], total.temporaryFilesLeft);
}

}  // namespace
