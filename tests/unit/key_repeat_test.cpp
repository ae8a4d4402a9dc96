// The rule that tells a held key's repeats from its real release, on the X
// server's key events in the order it sends them; and the watches that ask
// the server, each hearing only its own answers.
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/key_repeat.h"

namespace {

using Verdict = RepeatRule::Verdict;

// One event of the server: a press, a release, or the message sent after
// the n-th release coming back.
struct Event {
  char kind;  // 'p', 'r' or 'm'
  uint32_t code, time;  // for 'm', time is the message's number
};

struct Expected {
  uint32_t code, time;
  Verdict verdict;
};

struct Case {
  const char* name;
  std::vector<Event> events;
  std::vector<Expected> expected;
};

constexpr uint32_t kRight = 114, kOne = 10;

TEST(RepeatRule, TellsARepeatFromARealRelease) {
  const Case cases[] = {
      {"a repeat: its press at once, at the release's time",
       {{'p', kRight, 1000}, {'r', kRight, 1660}, {'p', kRight, 1660}},
       {{kRight, 1660, Verdict::Repeat}}},
      {"a repeat whose press the server stamped a few milliseconds on",
       {{'r', kRight, 1660}, {'p', kRight, 1663}},
       {{kRight, 1660, Verdict::Repeat}}},
      {"let go and pressed again, as a hand does it",
       {{'r', kRight, 1660}, {'p', kRight, 1700}},
       {{kRight, 1660, Verdict::Real}}},
      {"another key pressed at once after it",
       {{'r', kRight, 1660}, {'p', kOne, 1660}},
       {{kRight, 1660, Verdict::Real}}},
      {"another key let go after it",
       {{'r', kRight, 1660}, {'r', kOne, 1661}},
       {{kRight, 1660, Verdict::Real}, {kOne, 1661, Verdict::Open}}},
      {"nothing but its message after it",
       {{'r', kRight, 1660}, {'m', 0, 1}},
       {{kRight, 1660, Verdict::Real}}},
      {"not told yet", {{'r', kRight, 1660}}, {{kRight, 1660, Verdict::Open}}},
      {"an earlier release's message decides no later release",
       {{'r', kRight, 1660}, {'p', kRight, 1660}, {'r', kRight, 1700}, {'m', 0, 1}},
       {{kRight, 1660, Verdict::Repeat}, {kRight, 1700, Verdict::Open}}},
      {"held on a server with detectable auto-repeat: presses, then the release",
       {{'p', kRight, 1000}, {'p', kRight, 1660}, {'p', kRight, 1700}, {'r', kRight, 2500}, {'m', 0, 1}},
       {{kRight, 2500, Verdict::Real}}},
      {"across the wrap of the server's clock",
       {{'r', kRight, 0xFFFFFFFE}, {'p', kRight, 1}},
       {{kRight, 0xFFFFFFFE, Verdict::Repeat}}},
      {"a press stamped before the release is no repeat",
       {{'r', kRight, 1660}, {'p', kRight, 1650}},
       {{kRight, 1660, Verdict::Real}}},
      {"a release the server never sent", {{'r', kRight, 1660}}, {{kRight, 1661, Verdict::NotSeen}}},
      // Qt hands out the releases in the server's order, and each is asked
      // about once: the repeat first, then the key's real release.
      {"let go in the millisecond of its last repeat",
       {{'r', kRight, 1660}, {'p', kRight, 1660}, {'r', kRight, 1660}, {'m', 0, 2}},
       {{kRight, 1660, Verdict::Repeat}, {kRight, 1660, Verdict::Real}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RepeatRule rule;
    for (const Event& e : c.events) {
      if (e.kind == 'p') rule.press(e.code, e.time);
      if (e.kind == 'r') rule.release(e.code, e.time);
      if (e.kind == 'm') rule.messageReturned(e.time);
    }
    for (const Expected& x : c.expected)
      EXPECT_EQ(static_cast<int>(rule.take(x.code, x.time)), static_cast<int>(x.verdict)) << x.code << " at " << x.time;
  }
}

TEST(RepeatRule, AReleaseLeftOpenIsToldLater) {
  RepeatRule rule;
  const uint32_t message = rule.release(kRight, 1660);
  EXPECT_EQ(static_cast<int>(rule.take(kRight, 1660)), static_cast<int>(Verdict::Open));
  rule.messageReturned(message);
  EXPECT_EQ(static_cast<int>(rule.take(kRight, 1660)), static_cast<int>(Verdict::Real));
  // Taken: the server sent no other release of that key and time.
  EXPECT_EQ(static_cast<int>(rule.take(kRight, 1660)), static_cast<int>(Verdict::NotSeen));
}

TEST(RepeatRule, RemembersEveryReleaseStillOnItsWay) {
  // A key held for ten seconds while the program was kept busy: Qt hands
  // out the 235 repeats after the server has sent them all, and its
  // release; each is still known for what it is.
  RepeatRule rule;
  rule.press(kRight, 1000);
  uint32_t time = 1660;
  for (int i = 0; i < 235; ++i, time += 40) {
    rule.release(kRight, time);
    rule.press(kRight, time);
  }
  const uint32_t message = rule.release(kRight, 11100);
  for (uint32_t t = 1660; t < time; t += 40)
    EXPECT_EQ(static_cast<int>(rule.take(kRight, t)), static_cast<int>(Verdict::Repeat)) << t;
  EXPECT_EQ(static_cast<int>(rule.take(kRight, 11100)), static_cast<int>(Verdict::Open));
  rule.messageReturned(message);
  EXPECT_EQ(static_cast<int>(rule.take(kRight, 11100)), static_cast<int>(Verdict::Real));
}

// A watch of the program and the messages it sent, as the server's event
// filter sees them.
struct Watch {
  struct Sent {
    uint32_t window, watch, number;
  };
  std::vector<Sent> sent;
  ServerRepeats source{kMessageType, [this](uint32_t window, uint32_t watch, uint32_t number) {
                         sent.push_back({window, watch, number});
                       }};
  static constexpr uint32_t kMessageType = 321;

  bool sees(void* event) { return source.nativeEventFilter("xcb_generic_event_t", event, nullptr); }
};

TEST(ServerRepeats, EachWatchTakesItsOwnAnswersOnly) {
  // Two watches of one program see the same release of Right in window 7:
  // each sends a message of its own, the first of its numbering.
  Watch first, second;
  xcb_key_release_event_t release;
  std::memset(&release, 0, sizeof release);
  release.response_type = XCB_KEY_RELEASE;
  release.detail = kRight;
  release.time = 1660;
  release.event = 7;
  // Qt goes on to make its own key event of it.
  EXPECT_FALSE(first.sees(&release));
  EXPECT_FALSE(second.sees(&release));
  ASSERT_EQ(first.sent.size(), 1u);
  ASSERT_EQ(second.sent.size(), 1u);
  EXPECT_EQ(first.sent[0].window, 7u);
  EXPECT_EQ(first.sent[0].number, second.sent[0].number);
  EXPECT_NE(first.sent[0].watch, second.sent[0].watch);

  QKeyEvent right(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, kRight, 0, 0);
  right.setTimestamp(1660);
  const auto answer = [](const Watch::Sent& sent) {
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = sent.window;
    message.type = Watch::kMessageType;
    message.data.data32[0] = sent.number;
    message.data.data32[1] = sent.watch;
    return message;
  };
  // The first watch's answer: it takes it, and the second, whose own
  // message bears the same number, still waits for its own.
  xcb_client_message_event_t toFirst = answer(first.sent[0]);
  EXPECT_FALSE(second.sees(&toFirst));
  EXPECT_TRUE(first.sees(&toFirst));
  EXPECT_EQ(static_cast<int>(second.source.take(right)), static_cast<int>(Verdict::Open));
  EXPECT_EQ(static_cast<int>(first.source.take(right)), static_cast<int>(Verdict::Real));
  xcb_client_message_event_t toSecond = answer(second.sent[0]);
  EXPECT_FALSE(first.sees(&toSecond));
  EXPECT_TRUE(second.sees(&toSecond));
  EXPECT_EQ(static_cast<int>(second.source.take(right)), static_cast<int>(Verdict::Real));
}

}  // namespace
