#include "platform/memo.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QTextDocument>

Memo::Memo(QWidget* parent, const QString& name) : QPlainTextEdit(parent) {
  setObjectName(name);
  // Each change of the text's size would have the edit measure its font.
  document()->documentLayout()->blockSignals(true);
}

// The document's setPlainText, not the edit's: the edit's also selects the
// whole new text to give it the edit's format, laying it out once more.
void Memo::replaceText(const QString& text) { document()->setPlainText(text); }

void Memo::layOut() {
  if (!waiting_) return;
  waiting_ = false;
  document()->documentLayout()->blockSignals(false);
  document()->setDefaultFont(font());
}

void Memo::changeEvent(QEvent* event) {
  // A new font reaches the document, and so its layout, once the wait is over.
  if (event->type() == QEvent::FontChange && waiting_) {
    QAbstractScrollArea::changeEvent(event);
    return;
  }
  QPlainTextEdit::changeEvent(event);
}
