/*
 * Gives the Spanish reason for a failed save. spanishFailureText picks a fixed phrase for each
 * IniFailure kind. For System and OwnerNotKept it looks the failure's error number up in
 * kSystemReasons, scanning from the top. An error not in the table is reported by its number.
 */
#include "config/save_failure_text.h"

#include <cerrno>

namespace {

struct SystemReason {
  int error;
  const char* text;
};

// The first entry with a matching number wins, which matters only where two of these constants
// share a value on a platform. EINVAL and EOPNOTSUPP give the same text.
constexpr SystemReason kSystemReasons[] = {
    {ENOSPC, "no queda espacio en el disco"},
    {EDQUOT, "se ha superado la cuota de disco"},
    {EFBIG, "el archivo es demasiado grande"},
    {EACCES, "permiso denegado"},
    {EPERM, "operación no permitida"},
    {EROFS, "el sistema de archivos es de solo lectura"},
    {EIO, "error de entrada/salida"},
    {ENOENT, "no existe el archivo o la carpeta"},
    {ENOTDIR, "una parte de la ruta no es una carpeta"},
    {ENAMETOOLONG, "el nombre es demasiado largo"},
    {ELOOP, "demasiados niveles de enlaces"},
    {EMLINK, "demasiados enlaces"},
    {EBUSY, "el dispositivo o recurso está ocupado"},
    {ETXTBSY, "el archivo está ocupado"},
    {EAGAIN, "el archivo está en uso por otro programa"},
    {EISDIR, "en su lugar hay una carpeta"},
    {EEXIST, "ya existe un archivo con ese nombre"},
    {EMFILE, "el programa tiene demasiados archivos abiertos"},
    {ENFILE, "el sistema tiene demasiados archivos abiertos"},
    {ENOMEM, "no queda memoria suficiente"},
    {EINTR, "la operación se ha interrumpido"},
    {EINVAL, "el sistema de archivos no admite la operación"},
    {EOPNOTSUPP, "el sistema de archivos no admite la operación"},
    {ENOLCK, "el sistema de archivos no admite bloqueos"},
    {ESTALE, "el servidor de archivos ya no reconoce el archivo"},
    {ETIMEDOUT, "el servidor de archivos no responde"},
};

QString systemText(int error) {
  for (const SystemReason& reason : kSystemReasons)
    if (reason.error == error) return QString::fromUtf8(reason.text);
  // Also reached for an error of 0 and for any value the table does not list.
  return QStringLiteral("error del sistema número %1").arg(error);
}

}  // namespace

QString spanishFailureText(const IniFailure& failure) {
  using Kind = IniFailure::Kind;
  switch (failure.kind) {
    case Kind::NoFile: return QStringLiteral("los ajustes no pertenecen a ningún archivo");
    case Kind::FolderInPlace: return QStringLiteral("en su lugar hay una carpeta");
    case Kind::NotRegularFile: return QStringLiteral("no es un archivo normal");
    case Kind::TooLarge: return QStringLiteral("el archivo ocupa más de 1 MiB");
    case Kind::WouldBeTooLarge: return QStringLiteral("el archivo ocuparía más de 1 MiB");
    case Kind::NotText: return QStringLiteral("no es un archivo de texto");
    case Kind::DanglingLink: return QStringLiteral("el enlace no lleva a ningún archivo");
    case Kind::ReadOnly: return QStringLiteral("el archivo es de solo lectura");
    case Kind::OwnerNotKept:
      // The system's reason follows the colon, as in "no se ha podido conservar su propietario:
      // permiso denegado".
      return QStringLiteral("no se ha podido conservar su propietario: %1").arg(systemText(failure.error));
    case Kind::System: return systemText(failure.error);
  }
  // Reached only by a kind value outside the cases listed in the switch; it falls back to the
  // error number's text.
  return systemText(failure.error);
}
