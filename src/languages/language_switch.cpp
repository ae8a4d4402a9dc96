/*
 * Binds each text row to its control once, then writes the texts of one language onto those
 * controls. The constructor checks every row against its control. It rejects repeated (target,
 * kind, item) triples and controls of the wrong kind. It then keeps a control and row pointer pair
 * for each row, in table order. apply and applyDesignTexts walk those pairs and call set, which
 * picks the setter by the row's kind.
 */
#include "languages/language_switch.h"

#include <QLabel>
#include <QListWidget>
#include <set>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "platform/control_index.h"
#include "platform/memo.h"

namespace {

// A Caption row needs either a QLabel or a widget with a "title" property. A Hint row fits any
// widget. An Item row needs a list that has that item index. A Memo row needs a Memo.
bool fits(const QWidget* control, const TextRow& row) {
  switch (row.kind) {
    case TextKind::Caption:
      return qobject_cast<const QLabel*>(control) || control->metaObject()->indexOfProperty("title") >= 0;
    case TextKind::Hint: return true;
    case TextKind::Item: {
      const auto* list = qobject_cast<const QListWidget*>(control);
      return list && row.item >= 0 && row.item < list->count();
    }
    case TextKind::Memo: return qobject_cast<const Memo*>(control) != nullptr;
  }
  // This line is reached only for a value outside the enum.
  return false;
}

}  // namespace

LanguageSwitch::LanguageSwitch(const std::vector<TextRow>& rows, const ControlIndex& controls) {
  // The key includes the kind and the item. This lets one control carry, for example, a caption
  // and a hint, or several list items.
  std::set<std::tuple<std::string_view, TextKind, int>> seen;
  targets_.reserve(rows.size());
  for (const TextRow& row : rows) {
    if (!seen.emplace(row.target, row.kind, row.item).second)
      throw std::logic_error(std::string("text row twice: ") + row.target);
    const QString name = QString::fromLatin1(row.target);
    QWidget* control = controls.at(name);
    if (!fits(control, row)) throw std::logic_error("text row of the wrong kind for " + name.toStdString());
    // The stored pointer points into `rows`, so that vector must outlive the switch. textTable()'s
    // static vector does.
    targets_.push_back({control, &row});
  }
}

void LanguageSwitch::applyDesignTexts() const {
  // Rows without a design text fall back to the Spanish text, texts[0].
  for (const Target& t : targets_) set(t, t.row->design ? t.row->design : t.row->texts[0]);
}

void LanguageSwitch::apply(int language) const {
  if (language < 1 || language > kLanguageCount) return;
  // Language n reads texts[n − 1]. For example, language 9 reads texts[8].
  for (const Target& t : targets_) set(t, t.row->texts[language - 1]);
}

// The static_casts below are sound only because the constructor's fits() check has already passed
// for every target.
void LanguageSwitch::set(const Target& target, const char* text) {
  const QString value = QString::fromUtf8(text);
  switch (target.row->kind) {
    case TextKind::Caption:
      if (auto* label = qobject_cast<QLabel*>(target.control))
        label->setText(value);
      else
        target.control->setProperty("title", value);
      break;
    case TextKind::Hint: target.control->setToolTip(value); break;
    case TextKind::Item: static_cast<QListWidget*>(target.control)->item(target.row->item)->setText(value); break;
    case TextKind::Memo: static_cast<Memo*>(target.control)->replaceText(value); break;
  }
}
