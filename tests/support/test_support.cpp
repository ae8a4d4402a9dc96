#include "test_support.h"

#include <QFile>
#include <QTest>
#include <QWidget>
#include <stdexcept>

ScopedWorkingDirectory::ScopedWorkingDirectory() : previous_(QDir::currentPath()) {
  if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
    throw std::runtime_error("cannot enter a temporary working directory");
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() { QDir::setCurrent(previous_); }

void ScopedWorkingDirectory::writeFile(const QString& name, const QByteArray& text) const {
  QFile file(dir_.filePath(name));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
    throw std::runtime_error("cannot write a test file");
}

QByteArray ScopedWorkingDirectory::readFile(const QString& name) const {
  QFile file(dir_.filePath(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QString testDataPath(const QString& name) {
  return QStringLiteral(MIRAVANTA_TEST_DATA_DIR) + QLatin1Char('/') + name;
}

bool resizeShownWindow(QWidget& window, int width, int height) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  window.resize(width, height);
  return QTest::qWaitFor([&] { return window.size() == QSize(width, height); }, 2000);
}
