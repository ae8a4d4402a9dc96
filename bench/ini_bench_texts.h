#pragma once
// Configuration texts of exactly 1 MiB, the largest the program reads.
#include <QByteArray>

// Only line ends: the most lines that text can hold.
inline QByteArray mebibyteOfBlankLines() { return QByteArray(1024 * 1024, '\n'); }

// A saved screen and one comment line that fills the rest.
inline QByteArray mebibyteOfOneComment() {
  const QByteArray keys = "[Pantalla]\nGLO_PANTALLA_Resolucion_H=1600\n[Configuracion]\nGLO_Primera_Vez=1\n";
  return keys + ';' + QByteArray(1024 * 1024 - keys.size() - 2, 'x') + '\n';
}
