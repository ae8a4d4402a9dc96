#pragma once
// Why the configuration file could not be read or saved, as a code and the
// system's error number: the file layer speaks no language, and the sentence
// that reports a failure puts it into the words of its own language.

struct IniFailure {
  enum class Kind {
    NoFile,           // a document read from memory belongs to no file
    FolderInPlace,    // a folder stands where the file should
    NotRegularFile,   // a pipe, a device, a socket
    TooLarge,         // more than 1 MiB: the file was not read
    WouldBeTooLarge,  // the save would make it more than 1 MiB
    NotText,          // a NUL byte
    DanglingLink,     // a link that names no file
    ReadOnly,         // no write bit, or none that lets the saver write
    OwnerNotKept,     // the new file could not be given the old one's owner; `error` says why
    System,           // the system refused; `error` says why
  };

  Kind kind = Kind::System;
  int error = 0;  // errno, for OwnerNotKept and System; 0 otherwise

  static IniFailure of(Kind kind) { return {kind, 0}; }
  static IniFailure system(int error) { return {Kind::System, error}; }

  friend bool operator==(const IniFailure& a, const IniFailure& b) {
    return a.kind == b.kind && a.error == b.error;
  }
};
