#pragma once
// Which releases of a held key its auto-repeat made. A release is a repeat
// when the very next key event is a press of the same key within 10 ms of its
// time; it is the key's real release when any other key event, or the message
// that the program sends itself through the X server after each release,
// comes first. Elsewhere than under X the platform marks the repeats itself.
#include <QAbstractNativeEventFilter>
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
  // clock, the tolerance Qt itself uses: a human lets go of a key and
  // presses it again far later.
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

// What tells the releases that the platform leaves unmarked.
class RepeatSource {
 public:
  virtual ~RepeatSource() = default;
  // What `release` is: Open while the source has not told yet, NotSeen when
  // it knows nothing of it. Asked once for each release as it comes, and
  // again for one left open until it is decided.
  virtual RepeatRule::Verdict take(const QKeyEvent& release) = 0;
  // `decided` runs once a release that was open has been decided.
  void whenDecided(std::function<void()> decided) { decided_ = std::move(decided); }

 protected:
  void told() const {
    if (decided_) decided_();
  }

 private:
  std::function<void()> decided_;
};

// The X server as the source. Under X a held key comes as its press, then,
// for each repeat, a release and a press again, both stamped with the time
// of the repeat (a server with detectable auto-repeat sends the presses
// alone). Qt marks such a release as a repeat only when the press behind it
// has already reached the program, and often it has not: the server may send
// the press many milliseconds after the release. But the server sends its
// events in the order it makes them, so after each release the program sends
// itself a message through the server, and the rule decides by what comes
// first: a round trip at most after the release.
class ServerRepeats : public RepeatSource, public QAbstractNativeEventFilter {
 public:
  // Sends message `number` of the watch `watch` to the client that made
  // `window` (this program), through the server.
  using Send = std::function<void(uint32_t window, uint32_t watch, uint32_t number)>;
  // The messages are of the server's type `messageType`.
  ServerRepeats(uint32_t messageType, Send send);
  // The source on the program's connection to its X server, watching the
  // server's events as Qt receives them; none elsewhere.
  static std::unique_ptr<ServerRepeats> ofThisDisplay();

  // The server's events before Qt turns them into its own. A message is
  // taken only when it carries this watch's identity: another watch of the
  // program sees the same events and sends its own messages.
  bool nativeEventFilter(const QByteArray& type, void* event, qintptr* result) override;
  RepeatRule::Verdict take(const QKeyEvent& release) override;

 private:
  RepeatRule rule_;
  const uint32_t messageType_;
  const uint32_t identity_;
  Send send_;
};

// The source's verdicts together with the platform's marks.
class RepeatWatch : public QObject {
 public:
  // `decided` runs from the event loop once a release that was still open
  // has been decided; with no `source`, the platform's marks alone count.
  RepeatWatch(QObject* parent, std::function<void()> decided, std::unique_ptr<RepeatSource> source);

  // What `release` is: a repeat, the key's real release, or, while the
  // source has not told yet, open. Asked once for each release as it comes,
  // and again for one left open until it is decided.
  RepeatRule::Verdict verdict(const QKeyEvent& release);

 private:
  std::unique_ptr<RepeatSource> source_;
};
