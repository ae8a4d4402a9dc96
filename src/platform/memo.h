#pragma once
// A memo: a plain text the examiner may edit. Its own font is one more font
// to load, and each text set a layout that the edit measures: work that a
// page nobody has opened does not need. So a memo waits: until layOut() its
// font is kept but not given to its text, and the edit hears nothing of the
// text's layout.
#include <QPlainTextEdit>

class Memo : public QPlainTextEdit {
  Q_OBJECT
 public:
  Memo(QWidget* parent, const QString& name);

  // Replaces the whole text.
  void replaceText(const QString& text);

  // Ends the wait, before the memo is first seen.
  void layOut();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  bool waiting_ = true;
};
