#pragma once
// A page control without tabs: one page shows at a time, or none (index -1).
#include <QList>
#include <QPointer>
#include <QWidget>

#include "platform/align.h"

class FocusHold;

class PageControl : public QWidget, public ArrangesChildren {
  Q_OBJECT
 public:
  // `inset` is the margin between the control's edge and its pages; `hold`
  // is the focus hold of the control's window.
  PageControl(QWidget* parent, FocusHold& hold, int inset = 4);
  ~PageControl() override;

  // Adds a new page named `name`; pages keep the order in which they are added.
  QWidget* addPage(const QString& name);
  int pageCount() const { return static_cast<int>(pages_.size()); }
  QWidget* page(int index) const;
  int indexOf(const QWidget* page) const;

  int pageIndex() const { return index_; }
  // Values below -1, from the page count up and the current index are
  // ignored; -1 shows no page. The change takes effect before this returns.
  // A control with the focus on the page left keeps the focus while its page
  // is hidden when a key's release changes the page, and has it back when
  // the page shows again, entering no page; any other change takes the focus
  // from it, entering no page either (focus_hold.h). Only a direct child of
  // the page left hands the focus to the new page, which it enters (to none
  // on -1).
  void setPageIndex(int index);
  QWidget* activePage() const { return page(index_); }
  // A page that is not in the control gives index -1.
  void setActivePage(QWidget* page);

  void arrangeChildren() override;

 signals:
  // The input focus moved into `page` from outside it. A page change made by
  // the program emits it only when it hands the focus of a direct child of
  // the page left to the new page.
  void pageEntered(int index);

 private:
  void onFocusChanged(QWidget* old, QWidget* now);
  int pageContaining(const QWidget* widget) const;

  QList<QWidget*> pages_;
  // The window's, which may go first as the window closes.
  QPointer<FocusHold> hold_;
  int index_ = -1;
  int inset_;
};
