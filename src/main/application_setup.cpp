#include "main/application_setup.h"

#include <QApplication>
#include <QFont>

void prepareApplication(QApplication& app) {
  // The design's captions are "Calibri Light"; Carlito is its metric twin.
  QFont::insertSubstitution(QStringLiteral("Calibri Light"), QStringLiteral("Carlito"));
  QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
  app.setApplicationName(QStringLiteral("miravanta-vision"));
}
