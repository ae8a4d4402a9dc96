#pragma once
// The focus that a key leaves where it was. A control that has the focus
// keeps it when a key's release hides its page, takes the keys that follow,
// and has Qt's focus back with its page, so that a number typed on the main
// row stays whole though each digit, released, opens its line page. The hold
// ends at the first key that the control does not take and at any click in
// the window, and any other page change (a click's) takes the focus from the
// control, as hiding it does in Qt, so that keys meant for the chart never
// reach a hidden control.
//
// The hold belongs to its window and to it alone: the window hands it to its
// page controls and to its key preview, which call it as the comments below
// say.
#include <QHash>
#include <QItemSelection>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <optional>

class QKeyEvent;
class QWidget;

class FocusHold : public QObject {
  Q_OBJECT
 public:
  // The hold of the controls of `window`, which owns it.
  explicit FocusHold(QWidget* window);
  ~FocusHold() override;

  QWidget* window() const { return window_; }
  // The control that holds the focus while its page is hidden; null when
  // none does.
  QWidget* held() const { return held_; }
  // The widget that has Qt's focus for the held control, since Qt never
  // leaves the focus on a hidden widget: an empty widget of the window that
  // stands on no page, so that no page is entered, made at the first hold.
  QWidget* standIn() const { return standIn_; }
  // Where the focus counts as being while Qt's focus is on `widget`: for the
  // stand-in, the control handed to the hold last (even once the hold has
  // ended, so that a focus change reported afterwards still tells where the
  // focus came from); any other widget is itself.
  QWidget* focusBehind(QWidget* widget) const;

  // For the page control, before it hides a page; `focus` is the control
  // on that page that has the focus, or null. While the key preview handles
  // a key's release, the control keeps the focus: Qt's goes to the stand-in
  // as a popup takes it, so the control keeps its selection. Any other page
  // change ends the hold and takes the focus from `focus`, entering no page:
  // the examiner has turned from typing to the chart.
  void pageChanging(QWidget* focus);
  // `page` has just been shown: a held control on it, once visible in its
  // window, gets Qt's focus back, and the hold is over. The focus never left
  // it, so no page is entered (the page control reads focusBehind() to tell).
  void pageShown(const QWidget* page);
  // Ends the hold; Qt's focus goes nowhere.
  void end();

  // For the key preview: its handler is about to act on a key's real
  // release, whose page changes hold the focus.
  void keyHandling();
  // Its handler has acted on the key's real release. A key whose presses
  // took nothing in the held control ends the hold: if the release showed
  // the control's page again, the control simply has its focus back;
  // otherwise Qt's focus goes nowhere and the keys that follow reach only the
  // key preview. A key that the control did not take and whose release hid
  // its page gives no hold at all: a key that the hidden control refuses
  // shows that the examiner has turned from typing into it to driving the
  // chart, and each key typed on into it would change a value that nobody
  // can see.
  void keyHandled(const QKeyEvent& release);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class FocusStandIn;

  // What a key that a control takes changes in it: for a line edit its text
  // or its selection (a digit typed, a character deleted, a paste, Ctrl+A,
  // Shift with an arrow; a move of the caret alone edits nothing, nor does
  // Backspace in an empty edit); for a list, its current item or its
  // selection (an arrow that moves it, a letter that finds an item); for a
  // track bar, its position; for an editable memo, its text or its
  // selection. So a key that the control refuses (a letter in a digits-only
  // edit, Esc, F1–F12, Enter, an arrow past the end of a list) takes
  // nothing, and neither does any key in a control of another kind.
  struct Content {
    QString text;
    int selectionStart = -1;
    int selectionEnd = -1;
    QPersistentModelIndex current;
    QItemSelection selection;
    int position = 0;
    bool operator==(const Content& other) const;
  };
  static Content contentOf(const QWidget* control);

  // A key press on its way through the control it went to. It is judged by
  // what its own delivery changed there, from its arrival until the next
  // input event of the window (the next key, input-method event or click)
  // or the release being handled.
  struct Delivery {
    const QEvent* event;
    quint64 key;
    QPointer<QWidget> control;
    Content before;
  };
  // What the presses of a key down took: the control they went to last, and
  // whether any of them changed it (a key held down takes when any of its
  // presses does).
  struct Press {
    QPointer<QWidget> control;
    bool took = false;
  };
  // Judges the press on its way, if any, by what it changed.
  void closeDelivery();

  // `control` has the focus and its page is about to be hidden: it keeps
  // the focus, and Qt's goes to the stand-in.
  void hold(QWidget* control);
  // A key press, its shortcut check or an input-method event that reached
  // the stand-in: it goes to the held control. Modifiers and lock keys
  // pressed alone are no key here: they neither end a hold nor go to the
  // held control; Tab and Backtab go to no held control (the toolkit would
  // move the focus with them) and take nothing. False when the stand-in
  // should handle the event as any widget would.
  bool forward(QEvent* event);
  // Qt's focus left the stand-in. Whatever moved it (a click into a
  // control, a program's setFocus or clearFocus) ends the hold as it would
  // have moved the focus away from the held control, unless `keep`: only
  // the window's activation went, or a popup took it, which brings it back.
  void standInLostFocus(bool keep);
  // The hold is over; the held control, unless `gone`, has lost the focus
  // for good when Qt's focus did not come back to it: it shows no caret.
  void finish(bool gone = false);

  QWidget* const window_;
  QPointer<QWidget> held_;
  QPointer<QWidget> parkedFrom_;
  QPointer<QWidget> standIn_;
  // The held control's deletion ends the hold too.
  QMetaObject::Connection heldGone_;
  bool forwarding_ = false;
  // Between keyHandling() and keyHandled().
  bool handlingKey_ = false;
  std::optional<Delivery> delivery_;
  QHash<quint64, Press> presses_;  // by key, until its real release is handled
};
