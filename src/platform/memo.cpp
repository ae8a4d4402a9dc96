#include "platform/memo.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QTextDocument>

Memo::Memo(QWidget* parent, const QString& name) : QPlainTextEdit(parent) {
  setObjectName(name);
  // Each change of the text's size would have the edit measure its font.
  document()->documentLayout()->blockSignals(true);
}

// The edit's own setPlainText lays out the text it removes and the text it
// puts in; the document's leaves the layout to the paint (but for a single
// line, which the document lays out as it changes).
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
