// The saves of the configuration page in a folder whose name is no UTF-8,
// as an examination room's folder named in Latin-1 is: each is saved, and
// nothing is left beside the file.
#include <QFile>

#include "configuration_fixture.h"

namespace {

const QByteArray kSavedFile = savedScreenFile(3000) + defaultFamilySection(6);

QByteArray fileHere() {
  QFile file(QString::fromLatin1(kConfigFileName));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FolderNameSave : public ConfigurationFixture {};

TEST_F(FolderNameSave, TheScreenAndTheOptotypeAreSavedInALatin1Folder) {
  // "Visión" in Latin-1.
  const ScopedBytesFolder room("Visi\xF3n");
  {
    QFile seed(QString::fromLatin1(kConfigFileName));
    ASSERT_TRUE(seed.open(QIODevice::WriteOnly) && seed.write(kSavedFile) == kSavedFile.size());
  }
  start();
  EXPECT_EQ(window->GLO.GLO_Distancia_Exploracion, 3000);

  window->handlers().run("CNFG_Pantalla_Toma_ResolucionExecute");
  window->handlers().run("BTN_Configuracion_Pantalla_GrabaClick");
  EXPECT_FALSE(popupShown()) << popupText().toStdString();
  EXPECT_EQ(control<QLabel>("LBL_Pantalla_Guardado")->text(), QStringLiteral("Datos Salvados correctamente"));
  window->handlers().run("Timer_NotificacionesTimer");
  window->handlers().run("BTN_Optotipo_Wecker1Click");
  window->handlers().run("BTN_Configuracion_Optotipos_GrabaClick");
  EXPECT_FALSE(popupShown()) << popupText().toStdString();
  EXPECT_EQ(control<QLabel>("LBL_Optotipo_Guardado")->text(), QStringLiteral("Datos Salvados correctamente"));

  // The calculation took the 1920 px screen; the chooser, Wecker.
  EXPECT_EQ(fileHere(),
            "[Pantalla]\n"
            "GLO_PANTALLA_Resolucion_H=1920\n"
            "GLO_PANTALLA_Resolucion_V=1080\n"
            "GLO_PANTALLA_Tamano_H=550\n"
            "GLO_PANTALLA_Tamano_V=320\n"
            "GLO_PANTALLA_Pixel_milimetro=3.49090909957886\n"
            "GLO_Distancia_Exploracion=3000\n"
            "[Configuracion]\n"
            "GLO_Primera_Vez=1\n"
            "[Optotipos]\n"
            "GLO_OPT_Optotipo_Defecto=1\n"
            "GLO_OPT_EscalaPorDefecto=1\n");
  EXPECT_TRUE(bytesBesideTheConfiguration(".").isEmpty());
  window.reset();
}

}  // namespace
