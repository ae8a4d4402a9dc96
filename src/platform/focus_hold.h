#pragma once
// The focus that a page change made by the program leaves where it was.
//
// In the widget set the program was designed on, a control that has the focus
// keeps it when the program hides the page it stands on: the keys that follow
// still reach it, and it shows its caret again when its page shows again. Qt
// never leaves the focus on a hidden widget, so the hold stands in for it:
//
// - the page control hands the focused control to the hold before it hides
//   the control's page; Qt's focus goes to a stand-in, an empty widget of the
//   window that stands on no page, so no page is entered;
// - each key pressed meanwhile goes from the stand-in to the held control;
// - when a page that holds the held control shows again, the control gets Qt's
//   focus back; the focus never left it, so no page is entered then either
//   (the page control reads focusBehind() to tell);
// - the hold ends at the first key that the held control does not take, once
//   the key preview has passed that key's release to its handler (the key
//   map): if that release showed the control's page again, the control simply
//   has its focus back; otherwise Qt's focus goes nowhere and the keys that
//   follow reach only the key preview, as with no control focused. A key that
//   the control did not take and whose release hides the control's page gives
//   no hold at all, for the same reason;
// - whatever else moves Qt's focus away from the stand-in (a click into a
//   control, a program's setFocus or clearFocus) ends the hold as it would
//   have moved the focus away from the held control; the window losing and
//   regaining its activation does not.
//
// What a control takes: a key takes when the control's content differs after
// its press from before it: for a line edit, its text (a digit typed, a
// character deleted, a paste; a move of the caret or of the selection edits
// nothing, nor does Backspace in an empty edit); for a list, its current item
// or its selection (an arrow that moves it, a letter that finds an item); for
// a track bar, its position; for an editable memo, its text. So a key that
// the control refuses (a letter in a digits-only edit, Esc, F1–F12, Enter, an
// arrow past the end of a list) takes nothing, and neither does any key in a
// control of another kind. Modifiers and lock keys pressed alone are no key
// here: they neither end a hold nor go to the held control. Tab and Backtab
// go to no held control (the toolkit would move the focus with them) and take
// nothing.
//
// The focus is one for the whole application, and so is the hold.
#include <QHash>
#include <QItemSelection>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QWidget;

class FocusHold : public QObject {
  Q_OBJECT
 public:
  // The application's hold, made at the first call.
  static FocusHold& instance();

  // The control that holds the focus while its page is hidden; null when
  // none does.
  QWidget* held() const { return held_; }
  // The widget that has Qt's focus for the held control: the stand-in of its
  // window (that of the last hold once it has ended).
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

  // For the key preview, once for each key of its window: a press before it
  // reaches `receiver`, where the focus is; a release before and after its
  // handler acts on it.
  void keyPressed(QWidget* receiver, const QKeyEvent& key);
  void keyReleasing(const QKeyEvent& key);
  void keyReleased();

 private:
  friend class FocusStandIn;
  using QObject::QObject;

  // What a key that a control takes changes in it (see above).
  struct Content {
    QString text;
    QPersistentModelIndex current;
    QItemSelection selection;
    int position = 0;
    bool operator==(const Content& other) const;
  };
  static Content contentOf(const QWidget* control);
  // The control a key press went to, and its content before the press.
  struct Press {
    QPointer<QWidget> control;
    Content before;
  };

  // A key press, or the shortcut check before it, that reached the stand-in.
  void forward(QKeyEvent* key);
  // Qt's focus left the stand-in; `keep` when only the window's activation
  // went, which brings it back.
  void standInLostFocus(bool keep);

  QPointer<QWidget> held_;
  QPointer<QWidget> parkedFrom_;
  QPointer<QWidget> standIn_;
  bool forwarding_ = false;
  QHash<quint64, Press> presses_;  // by key, until its release
  // The release being handled: the control its press went to, and whether
  // that press took nothing.
  QPointer<QWidget> releasing_;
  bool releasingTookNothing_ = false;
};
