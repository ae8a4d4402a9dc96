/*
 * Checks that spanishFailureText gives each IniFailure its Spanish reason: one sentence for each
 * named kind, one for each errno a save commonly meets, and for any other errno a sentence
 * carrying its number. OwnerNotKept also carries an errno, and its text is a fixed prefix followed
 * by that errno's own reason, so it is tested with a known code (EPERM) and an unknown one (71).
 * Each case pairs a failure with its expected UTF-8 text and compares the two as QString.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "config/save_failure_text.h"
#include "ini_failure_print.h"

namespace {

using Kind = IniFailure::Kind;

// The expected text is a UTF-8 literal because many reasons have accented letters, so it goes
// through QString::fromUtf8 before comparing, never fromLatin1.
struct Case {
  IniFailure failure;
  const char* text;
};

// The save sentences are Spanish, and so is every reason inside them.
TEST(SaveFailureText, EveryReasonIsSpanish) {
  // Distinct failures may share a sentence: EINVAL and EOPNOTSUPP give the same reason, and EISDIR
  // gives the same one as Kind::FolderInPlace, so tests must not assume one text per failure.
  const Case cases[] = {
      {IniFailure::of(Kind::NoFile), "los ajustes no pertenecen a ningún archivo"},
      {IniFailure::of(Kind::FolderInPlace), "en su lugar hay una carpeta"},
      {IniFailure::of(Kind::NotRegularFile), "no es un archivo normal"},
      {IniFailure::of(Kind::TooLarge), "el archivo ocupa más de 1 MiB"},
      {IniFailure::of(Kind::WouldBeTooLarge), "el archivo ocuparía más de 1 MiB"},
      {IniFailure::of(Kind::NotText), "no es un archivo de texto"},
      {IniFailure::of(Kind::DanglingLink), "el enlace no lleva a ningún archivo"},
      {IniFailure::of(Kind::ReadOnly), "el archivo es de solo lectura"},
      {{Kind::OwnerNotKept, EPERM}, "no se ha podido conservar su propietario: operación no permitida"},
      // The errors a save meets in practice.
      {IniFailure::system(ENOSPC), "no queda espacio en el disco"},
      {IniFailure::system(EDQUOT), "se ha superado la cuota de disco"},
      {IniFailure::system(EFBIG), "el archivo es demasiado grande"},
      {IniFailure::system(EACCES), "permiso denegado"},
      {IniFailure::system(EPERM), "operación no permitida"},
      {IniFailure::system(EROFS), "el sistema de archivos es de solo lectura"},
      {IniFailure::system(EIO), "error de entrada/salida"},
      {IniFailure::system(ENOENT), "no existe el archivo o la carpeta"},
      {IniFailure::system(ENOTDIR), "una parte de la ruta no es una carpeta"},
      {IniFailure::system(ENAMETOOLONG), "el nombre es demasiado largo"},
      {IniFailure::system(ELOOP), "demasiados niveles de enlaces"},
      {IniFailure::system(EMLINK), "demasiados enlaces"},
      {IniFailure::system(EBUSY), "el dispositivo o recurso está ocupado"},
      {IniFailure::system(ETXTBSY), "el archivo está ocupado"},
      {IniFailure::system(EAGAIN), "el archivo está en uso por otro programa"},
      {IniFailure::system(EISDIR), "en su lugar hay una carpeta"},
      {IniFailure::system(EEXIST), "ya existe un archivo con ese nombre"},
      {IniFailure::system(EMFILE), "el programa tiene demasiados archivos abiertos"},
      {IniFailure::system(ENFILE), "el sistema tiene demasiados archivos abiertos"},
      {IniFailure::system(ENOMEM), "no queda memoria suficiente"},
      {IniFailure::system(EINTR), "la operación se ha interrumpido"},
      {IniFailure::system(EINVAL), "el sistema de archivos no admite la operación"},
      {IniFailure::system(EOPNOTSUPP), "el sistema de archivos no admite la operación"},
      {IniFailure::system(ENOLCK), "el sistema de archivos no admite bloqueos"},
      {IniFailure::system(ESTALE), "el servidor de archivos ya no reconoce el archivo"},
      {IniFailure::system(ETIMEDOUT), "el servidor de archivos no responde"},
      // Any other by its number (71 is EPROTO, 0 what no error says).
      {IniFailure::system(71), "error del sistema número 71"},
      {IniFailure::system(0), "error del sistema número 0"},
      {{Kind::OwnerNotKept, 71}, "no se ha podido conservar su propietario: error del sistema número 71"},
  };
  for (const Case& c : cases) {
    // describe() from ini_failure_print.h labels the case, so a mismatch reports which failure
    // produced the wrong sentence and not only the two strings.
    SCOPED_TRACE(describe(c.failure));
    EXPECT_EQ(spanishFailureText(c.failure), QString::fromUtf8(c.text));
  }
}

}  // namespace
