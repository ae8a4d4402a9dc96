/*
 * Tests a reader and writer for INI text that keeps the text's own bytes. value(section, key)
 * matches names with ASCII-only case folding and takes the first of repeated keys and sections.
 * setValue edits lines in place or appends new ones. The read cases cover blanks, line ends, a
 * byte order mark, comments and malformed lines. The write cases check that untouched text comes
 * back byte for byte, that only the written keys' lines change, and where new keys and sections
 * land and with which line end.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include <optional>

#include "config/ini_document.h"

namespace {

// One lookup: the text parsed, the section and key asked for, and the expected value, or nullopt
// when nothing must be found.
struct ReadCase {
  const char* name;
  QByteArray text;
  const char* section;
  const char* key;
  std::optional<QByteArray> expected;
};

TEST(IniDocumentRead, FindsTheValueOfAKey) {
  const ReadCase cases[] = {
      {"plain", "[S]\nk=5\n", "S", "k", "5"},
      {"names in another case", "[pANTALLA]\nglo_pantalla_tamano_h=400\n", "Pantalla",
       "GLO_PANTALLA_Tamano_H", "400"},
      {"blanks around header, key and value", " [ S ] \n\t k \t=  +7 x  \n", "S", "k", "+7 x"},
      {"windows line ends", "[S]\r\nk=8\r\n", "S", "k", "8"},
      {"lone carriage returns", "[S]\rk=8\rj=9", "S", "j", "9"},
      {"byte order mark", "\xEF\xBB\xBF[S]\nk=9\n", "S", "k", "9"},
      {"an equals sign in the value", "[S]\nk=a=b\n", "S", "k", "a=b"},
      {"first of a key given twice", "[S]\nk=1\nK=2\n", "S", "k", "1"},
      {"first of a section given twice", "[S]\nk=1\n[s]\nk=2\n", "S", "k", "1"},
      {"only in the second block of a section", "[S]\na=1\n[T]\n[S]\nk=2\n", "S", "k", "2"},
      {"empty value", "[S]\nk=\n", "S", "k", ""},
      {"text after the header's bracket", "[S] note\nk=3\n", "S", "k", "3"},
      {"keys before any section", "k=1\n[T]\nj=2\n", "", "k", "1"},
      {"key missing", "[S]\nother=1\n", "S", "k", std::nullopt},
      {"section missing", "[T]\nk=1\n", "S", "k", std::nullopt},
      {"empty text", "", "S", "k", std::nullopt},
      {"comment lines", "; note\n[S]\n# k=2\n  ;k=4\nk=3\n", "S", "k", "3"},
      {"a line without an equals sign", "[S]\nk 5\n", "S", "k", std::nullopt},
      {"an empty key", "[S]\n=5\n", "S", "", std::nullopt},
      // An open header means nothing: the keys after it stay in the section before.
      {"header with no end bracket", "[S\nk=3\n", "S", "k", std::nullopt},
      {"header with no end bracket, keys go on", "[T]\n[S\nk=3\n", "T", "k", "3"},
      {"only ASCII letters match without case", "[S]\n\xC3\xA9=1\n", "S", "\xC3\x89", std::nullopt},
  };
  // SCOPED_TRACE adds the case's name to any failure reported inside this iteration.
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IniDocument(c.text).value(c.section, c.key), c.expected);
  }
}

// Texts that are empty, lack a final line end, mix CR and LF, or are not valid text must come back
// unchanged when nothing is written.
TEST(IniDocumentWrite, AnUntouchedTextComesBackByteForByte) {
  const QByteArray texts[] = {
      "", "\n", "no line end", "\xEF\xBB\xBF", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "a\r\r\nb\n\rc\r",
      "[S\n=x\n\t\n", "\xFF\xFE junk \x01\n",
  };
  for (const QByteArray& text : texts) EXPECT_EQ(IniDocument(text).text(), text);
}

// Every kind of line an examiner or another program may leave in the file.
constexpr char kHandWritten[] =
    "Screen replaced 2026-03-02, do not touch\n"
    "; written by hand\n"
    "\n"
    "[pantalla]\n"
    "  glo_pantalla_tamano_h = 400   \n"
    "a line without an equals sign\n"
    "=novalue\n"
    "dup=1\n"
    "DUP=2\n"
    "; the room follows\n"
    "\n"
    "[Sala 2]\n"
    "free text of the examiner\n"
    "[Notes\n"
    "lamp=on\n"
    "\n"
    "; the end\n";

// The same after the writes below: only the lines of the keys written changed.
constexpr char kHandWrittenSaved[] =
    "Screen replaced 2026-03-02, do not touch\n"
    "; written by hand\n"
    "\n"
    "[pantalla]\n"
    "  glo_pantalla_tamano_h = 550   \n"
    "a line without an equals sign\n"
    "=novalue\n"
    "dup=3\n"
    "DUP=2\n"
    "GLO_PANTALLA_Tamano_V=320\n"
    "; the room follows\n"
    "\n"
    "[Sala 2]\n"
    "free text of the examiner\n"
    "[Notes\n"
    "lamp=off\n"
    "\n"
    "; the end\n"
    "\n"
    "[Idioma]\n"
    "GLO_Idioma_Activo=2\n";

// Exercises five kinds of write. A section named in another case gets its existing value replaced,
// keeping the blanks around it. A new key is added after the section's last key, before the
// comment that precedes the next header. Only the first of two duplicate keys changes. A missing
// section is appended at the end after a blank line. A key under a header with no end bracket is
// treated as part of the section before it.
void writeTheKeys(IniDocument& document) {
  document.setValue("PANTALLA", "GLO_PANTALLA_Tamano_H", "550");
  document.setValue("Pantalla", "GLO_PANTALLA_Tamano_V", "320");
  document.setValue("Pantalla", "dup", "3");
  document.setValue("Idioma", "GLO_Idioma_Activo", "2");
  document.setValue("sala 2", "LAMP", "off");
}

// Replaces every LF in the fixture with the given ending, so the same fixtures test LF, CRLF and
// lone CR files.
QByteArray withLineEnds(QByteArray text, const char* ending) { return text.replace("\n", ending); }

// New lines must use the file's own line end, so each ending runs the same writes and is compared
// with the saved text converted the same way.
TEST(IniDocumentWrite, ChangesOnlyTheLinesOfTheKeysItWrites) {
  for (const char* ending : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(QByteArray(ending).toHex().toStdString());
    IniDocument document(withLineEnds(kHandWritten, ending));
    writeTheKeys(document);
    EXPECT_EQ(document.text(), withLineEnds(kHandWrittenSaved, ending));
  }
}

// With the final LF chopped off, the writer must add a line end before appending. The result then
// equals the saved text, which ends in LF. A lone header without a line end likewise gets a "\n"
// before its new key.
TEST(IniDocumentWrite, ATextWithoutAFinalLineEndGetsOneBeforeANewLine) {
  QByteArray text = kHandWritten;
  text.chop(1);
  IniDocument document(text);
  writeTheKeys(document);
  EXPECT_EQ(document.text(), kHandWrittenSaved);

  IniDocument header("[Pantalla]");
  header.setValue("Pantalla", "k", "1");
  EXPECT_EQ(header.text(), "[Pantalla]\nk=1\n");
}

struct WriteCase {
  const char* name;
  QByteArray before;
  // Besides the text after the write, each case below also reads the key back under another case.
  QByteArray after;  // once Pantalla/k = 7 is written
};

TEST(IniDocumentWrite, PlacesANewKeyAtTheEndOfItsSection) {
  const WriteCase cases[] = {
      {"empty text", "", "[Pantalla]\nk=7\n"},
      {"blank line before a new section", "[A]\na=1\n", "[A]\na=1\n\n[Pantalla]\nk=7\n"},
      {"no second blank line", "[A]\na=1\n\n", "[A]\na=1\n\n[Pantalla]\nk=7\n"},
      {"after the last key of the first block", "[Pantalla]\na=1\n\n[B]\n[pantalla]\nb=2\n",
       "[Pantalla]\na=1\nk=7\n\n[B]\n[pantalla]\nb=2\n"},
      {"a header alone", "[Pantalla]\n[B]\n", "[Pantalla]\nk=7\n[B]\n"},
      {"comments before the next header stay with it", "[Pantalla]\na=1\n; B\n[B]\n",
       "[Pantalla]\na=1\nk=7\n; B\n[B]\n"},
      {"the value replaced, the line kept", "[Pantalla]\n K = 1 ; old\n",
       "[Pantalla]\n K = 7\n"},
      {"an empty value filled", "[Pantalla]\nk=\n", "[Pantalla]\nk=7\n"},
      {"after a byte order mark", "\xEF\xBB\xBF", "\xEF\xBB\xBF[Pantalla]\nk=7\n"},
      {"the file's line ends", "[A]\r\na=1", "[A]\r\na=1\r\n\r\n[Pantalla]\r\nk=7\r\n"},
      // A new line ends as the line it follows: a lone CR before a blank
      // line would join its LF.
      {"the line end of the line before", "; Mac\r[Pantalla]\n\n[B]\n", "; Mac\r[Pantalla]\nk=7\n\n[B]\n"},
      {"a lone CR before the new blank line", "[A]\na=1\r", "[A]\na=1\r\r[Pantalla]\rk=7\r"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    IniDocument document(c.before);
    document.setValue("Pantalla", "k", "7");
    EXPECT_EQ(document.text(), c.after);
    EXPECT_EQ(document.value("PANTALLA", "K"), "7");
  }
}

// The third write finds the "one" line under "[B]" despite the different case and replaces its
// value, keeping the spelling first written instead of adding a line. New sections are separated
// from earlier text by a blank line.
TEST(IniDocumentWrite, WritingAKeyAgainReplacesTheLineWrittenFirst) {
  IniDocument document;
  document.setValue("B", "one", "1");
  document.setValue("A", "two", "-2");
  document.setValue("b", "ONE", "11");
  EXPECT_EQ(document.text(), "[B]\none=11\n\n[A]\ntwo=-2\n");
}

}  // namespace
