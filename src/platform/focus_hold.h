#pragma once
// The focus that a page change made by the program leaves where it was.
//
// In the widget set the program was designed on, a control that has the focus
// keeps it when the program hides the page it stands on: the keys that follow
// still reach it, and it shows its caret again when its page shows again. Qt
// never leaves the focus on a hidden widget, so the hold of a window stands in
// for it:
//
// - the window's page controls hand the focused control to the hold before
//   they hide the control's page; Qt's focus goes to a stand-in, an empty
//   widget of the window that stands on no page, so no page is entered, and
//   goes as a popup takes it, so the control keeps its selection;
// - each key pressed meanwhile, and each input-method event, goes from the
//   stand-in to the held control;
// - when a page that holds the held control shows again, the control gets Qt's
//   focus back; the focus never left it, so no page is entered then either
//   (the page control reads focusBehind() to tell);
// - the hold ends at the first key that the held control does not take, once
//   the window's key preview has passed that key's release to its handler
//   (the key map): if that release showed the control's page again, the
//   control simply has its focus back; otherwise Qt's focus goes nowhere and
//   the keys that follow reach only the key preview, as with no control
//   focused. A key that the control did not take and whose release hides the
//   control's page gives no hold at all, for the same reason. It ends there
//   because a key that the hidden control refuses shows that the examiner has
//   turned from typing into it to driving the chart, and each key typed on
//   into it would change a value that nobody can see;
// - whatever else moves Qt's focus away from the stand-in (a click into a
//   control, a program's setFocus or clearFocus) ends the hold as it would
//   have moved the focus away from the held control, and so does the held
//   control's deletion; the window losing and regaining its activation does
//   not. A control whose hold has ended without its focus coming back has
//   lost the focus: it shows no caret.
//
// What a control takes: each key press is judged by what its own delivery
// changed in the control it went to, from its arrival until the next input
// event of the window (the next key, input-method event or click) or the
// release being handled. A key held down takes when any of its presses does.
// For a line edit that is its text or its selection (a digit typed, a
// character deleted, a paste, Ctrl+A, Shift with an arrow; a move of the caret
// alone edits nothing, nor does Backspace in an empty edit); for a list, its
// current item or its selection (an arrow that moves it, a letter that finds
// an item); for a track bar, its position; for an editable memo, its text or
// its selection. So a key that the control refuses (a letter in a
// digits-only edit, Esc, F1–F12, Enter, an arrow past the end of a list)
// takes nothing, and neither does any key in a control of another kind.
// Modifiers and lock keys pressed alone are no key here: they neither end a
// hold nor go to the held control. Tab and Backtab go to no held control (the
// toolkit would move the focus with them) and take nothing.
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
  // The widget that has Qt's focus for the held control: the stand-in of the
  // window, made at the first hold.
  QWidget* standIn() const { return standIn_; }
  // Where the focus counts as being while Qt's focus is on `widget`: for the
  // stand-in, the control handed to the hold last (even once the hold has
  // ended, so that a focus change reported afterwards still tells where the
  // focus came from); any other widget is itself.
  QWidget* focusBehind(QWidget* widget) const;

  // For the page control. `control` has the focus and its page is about to
  // be hidden: it keeps the focus, and Qt's goes to the stand-in.
  void hold(QWidget* control);
  // `page` has just been shown: a held control on it, once visible in its
  // window, gets Qt's focus back, and the hold is over.
  void pageShown(const QWidget* page);
  // Ends the hold; Qt's focus goes nowhere.
  void end();

  // For the key preview: its handler has acted on the key's real release. A
  // key whose presses took nothing in the held control ends the hold.
  void keyHandled(const QKeyEvent& release);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class FocusStandIn;

  // What a key that a control takes changes in it (see above).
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

  // A key press on its way through the control it went to.
  struct Delivery {
    const QEvent* event;
    quint64 key;
    QPointer<QWidget> control;
    Content before;
  };
  // What the presses of a key down took: the control they went to last, and
  // whether any of them changed it.
  struct Press {
    QPointer<QWidget> control;
    bool took = false;
  };
  // Judges the press on its way, if any, by what it changed.
  void closeDelivery();

  // A key press, its shortcut check or an input-method event that reached
  // the stand-in: it goes to the held control. False when the stand-in
  // should handle it as any widget would.
  bool forward(QEvent* event);
  // Qt's focus left the stand-in; `keep` when only the window's activation
  // went, or a popup took it, which brings it back.
  void standInLostFocus(bool keep);
  // The hold is over; the held control, unless `gone`, has lost the focus
  // for good when Qt's focus did not come back to it.
  void finish(bool gone = false);

  QWidget* const window_;
  QPointer<QWidget> held_;
  QPointer<QWidget> parkedFrom_;
  QPointer<QWidget> standIn_;
  QMetaObject::Connection heldGone_;
  bool forwarding_ = false;
  std::optional<Delivery> delivery_;
  QHash<quint64, Press> presses_;  // by key, until its real release is handled
};
