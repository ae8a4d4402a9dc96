#include "platform/page_control.h"

#include <QApplication>

PageControl::PageControl(QWidget* parent, int inset) : QWidget(parent), inset_(inset) {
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
  if (QWidget* old = activePage()) {
    // Hiding a page that holds the focus would let the toolkit hand the focus
    // to a control of another page, which would count as entering that page.
    if (QWidget* focus = QApplication::focusWidget(); focus && old->isAncestorOf(focus))
      focus->clearFocus();
    old->hide();
  }
  index_ = index;
  if (QWidget* now = activePage()) {
    now->show();
    now->raise();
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
  const int entered = pageContaining(now);
  if (entered >= 0 && entered != pageContaining(old)) emit pageEntered(entered);
}
