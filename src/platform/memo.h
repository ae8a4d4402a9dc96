#pragma once
// A memo: a plain text the examiner may edit. Laying a memo's text out loads
// its font and shapes its text, work that a page nobody has opened does not
// need; so a memo waits: until layOut() its font and its texts are kept and
// nothing of them is laid out or measured.
#include <QPlainTextEdit>

class Memo : public QPlainTextEdit {
  Q_OBJECT
 public:
  Memo(QWidget* parent, const QString& name);

  // Replaces the whole text; while the memo waits, it is not laid out.
  void replaceText(const QString& text);

  // Ends the wait, before the memo is first seen.
  void layOut();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  bool waiting_ = true;
};
