#pragma once
// Shared fixtures of the test layers.
#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Makes a fresh temporary directory the current one for the test's lifetime:
// the configuration file lives in the current directory.
class ScopedWorkingDirectory {
 public:
  ScopedWorkingDirectory();
  ~ScopedWorkingDirectory();
  QString path() const { return dir_.path(); }
  QString filePath(const QString& name) const { return dir_.filePath(name); }
  // Writes `text` to `name` inside the directory.
  void writeFile(const QString& name, const QByteArray& text) const;
  QByteArray readFile(const QString& name) const;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

QString testDataPath(const QString& name);

class QWidget;
// Shows `window` and resizes it as the border would, returning once the
// window has handled the new size.
bool resizeShownWindow(QWidget& window, int width, int height);
