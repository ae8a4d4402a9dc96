#include "platform/page_control.h"

#include <QApplication>

#include "platform/focus_hold.h"

PageControl::PageControl(QWidget* parent, FocusHold& hold, int inset) : QWidget(parent), hold_(&hold), inset_(inset) {
  setFocusPolicy(Qt::NoFocus);
  connect(qApp, &QApplication::focusChanged, this, &PageControl::onFocusChanged);
}

PageControl::~PageControl() = default;

QWidget* PageControl::addPage(const QString& name) {
  auto* page = new QWidget(this);
  page->setObjectName(name);
  page->setFocusPolicy(Qt::NoFocus);
  page->hide();
  pages_.append(page);
  arrangeChildren();
  if (index_ < 0) setPageIndex(0);
  return page;
}

QWidget* PageControl::page(int index) const {
  return index >= 0 && index < pageCount() ? pages_[index] : nullptr;
}

int PageControl::indexOf(const QWidget* page) const {
  for (int i = 0; i < pageCount(); ++i)
    if (pages_[i] == page) return i;
  return -1;
}

void PageControl::setPageIndex(int index) {
  if (index < -1 || index >= pageCount() || index == index_) return;
  QWidget* const old = activePage();
  // The window's focus, whether or not the window is active now.
  QWidget* const focus = window()->focusWidget();
  const bool leaving = old && focus && (focus == old || old->isAncestorOf(focus));
  // Hiding a page that holds the focus would let the toolkit hand the focus
  // to a control of another page, which would count as entering that page:
  // the control keeps it, or loses it, first.
  if (hold_) hold_->pageChanging(leaving ? focus : nullptr);
  if (old) old->hide();
  index_ = index;
  QWidget* const now = activePage();
  if (now) {
    now->show();
    now->raise();
  }
  if (leaving && (focus == old || focus->parentWidget() == old)) {
    // A direct child of the page left (or the page itself) hands the focus
    // to the new page, which it enters; with no new page it goes nowhere.
    if (now) now->setFocus(Qt::OtherFocusReason);
    if (hold_) hold_->end();
  } else if (now && hold_) {
    hold_->pageShown(now);
  }
}

void PageControl::setActivePage(QWidget* page) { setPageIndex(indexOf(page)); }

void PageControl::arrangeChildren() {
  const QRect inner = rect().adjusted(inset_, inset_, -inset_, -inset_);
  for (QWidget* page : pages_) {
    const QSize before = page->size();
    page->setGeometry(inner);
    if (page->size() != before) realign(page);
  }
}

int PageControl::pageContaining(const QWidget* widget) const {
  for (int i = 0; widget && i < pageCount(); ++i)
    if (pages_[i] == widget || pages_[i]->isAncestorOf(widget)) return i;
  return -1;
}

void PageControl::onFocusChanged(QWidget* old, QWidget* now) {
  // While a control is held, Qt's focus is on a stand-in that stands on no
  // page, but counts as being on the control: coming back from the stand-in
  // enters no page that the control stands on.
  const int entered = pageContaining(now);
  QWidget* const from = hold_ ? hold_->focusBehind(old) : old;
  if (entered >= 0 && entered != pageContaining(from)) emit pageEntered(entered);
}
