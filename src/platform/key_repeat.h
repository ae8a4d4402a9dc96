#pragma once
// Which releases of a held key its auto-repeat made, and which one is its
// real release, whatever Qt marks.
//
// Under X a held key comes as its press, then, for each repeat, a release and
// a press again, both stamped with the time of the repeat (a server with
// detectable auto-repeat sends the presses alone). Qt marks such a release as
// a repeat only when the press behind it has already reached the program, and
// often it has not: the server may send the press many milliseconds after the
// release. But the server sends its events to the program in the order it
// makes them, so the program asks it: after each release it sends itself a
// message through the server. The release is a repeat when the very next key
// event is a press of the same key within a few milliseconds of its time; it
// is the key's real release when any other key event, or the message, comes
// first. So a release is known for what it is as soon as the server can tell,
// a round trip at most after it arrived, and never later.
//
// Elsewhere (Wayland, offscreen) the platform makes the repeats itself and
// marks them.
#include <QObject>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class QKeyEvent;

// The rule, on the server's key events in the order the server sent them:
// its key codes, its times in milliseconds, and the messages that the program
// sends itself after each release, numbered.
class RepeatRule {
 public:
  enum class Verdict { NotSeen, Open, Real, Repeat };
  // The most a repeat's press may come after its release on the server's
  // clock; a human lets go of a key and presses it again far later.
  static constexpr uint32_t kRepeatSlackMs = 10;

  void press(uint32_t code, uint32_t time);
  // Returns the number of the message to send after this release.
  uint32_t release(uint32_t code, uint32_t time);
  void messageReturned(uint32_t number);
  // What the release of `code` at `time` is: Open while the server has not
  // told yet, NotSeen for a release it never sent. A key let go in the
  // millisecond of its last repeat has two releases of one key and time: the
  // first one not yet taken answers, and a decided one is taken once asked,
  // so ask once for each release that Qt hands out, in its order.
  Verdict take(uint32_t code, uint32_t time);

 private:
  struct Release {
    uint32_t code = 0, time = 0, message = 0;
    Verdict verdict = Verdict::NotSeen;
    bool taken = false;
  };
  // Decides the open release, if any.
  void decide(bool repeat);

  Release open_;
  // The releases decided last, newest at the back: a program kept busy may
  // hand out its key events long after the server sent them, a held key's
  // many repeats at once.
  std::deque<Release> decided_;
  uint32_t messages_ = 0;
};

// The rule applied to the platform's key events: under X it watches the
// server's events and sends the messages; elsewhere it trusts the platform's
// marks.
class RepeatWatch : public QObject {
 public:
  // `decided` runs from the event loop once a release that was still open
  // has been decided.
  RepeatWatch(QObject* parent, std::function<void()> decided);
  ~RepeatWatch() override;

  // What `release` is: a repeat, the key's real release, or, while the
  // server has not told yet, open. Asked once for each release as it comes,
  // and again for one left open until it is decided.
  RepeatRule::Verdict verdict(const QKeyEvent& release);

 private:
  class ServerEvents;
  std::unique_ptr<ServerEvents> server_;  // under X only
};
