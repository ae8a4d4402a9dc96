#include "platform/key_repeat.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// More releases than a held key makes in a minute and a half.
constexpr std::size_t kDecidedKept = 4096;

}  // namespace

void RepeatRule::decide(bool repeat) {
  if (open_.verdict != Verdict::Open) return;
  open_.verdict = repeat ? Verdict::Repeat : Verdict::Real;
  decided_.push_back(open_);
  if (decided_.size() > kDecidedKept) decided_.pop_front();
  open_ = {};
}

void RepeatRule::press(uint32_t code, uint32_t time) {
  // On a clock that wraps, a press before the release is far after it.
  decide(code == open_.code && time - open_.time <= kRepeatSlackMs);
}

uint32_t RepeatRule::release(uint32_t code, uint32_t time) {
  decide(false);
  open_ = {code, time, ++messages_, Verdict::Open};
  return open_.message;
}

void RepeatRule::messageReturned(uint32_t number) {
  if (open_.message == number) decide(false);
}

RepeatRule::Verdict RepeatRule::take(uint32_t code, uint32_t time) {
  for (Release& r : decided_) {
    if (r.taken || r.code != code || r.time != time) continue;
    r.taken = true;
    const Verdict verdict = r.verdict;
    while (!decided_.empty() && decided_.front().taken) decided_.pop_front();
    return verdict;
  }
  if (open_.verdict == Verdict::Open && open_.code == code && open_.time == time) return Verdict::Open;
  return Verdict::NotSeen;
}

namespace {

// The message's name on the server, or none when it cannot be had.
xcb_atom_t messageAtom(xcb_connection_t* connection) {
  static const char kName[] = "_MIRAVANTA_AFTER_KEY_RELEASE";
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// Each watch of the program its own.
uint32_t newIdentity() {
  static uint32_t last = 0;
  return ++last;
}

}  // namespace

ServerRepeats::ServerRepeats(uint32_t messageType, Send send)
    : messageType_(messageType), identity_(newIdentity()), send_(std::move(send)) {}

std::unique_ptr<ServerRepeats> ServerRepeats::ofThisDisplay() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return nullptr;
  const xcb_atom_t type = messageAtom(connection);
  if (type == XCB_ATOM_NONE) return nullptr;
  auto source =
      std::make_unique<ServerRepeats>(type, [connection, type](uint32_t window, uint32_t watch, uint32_t number) {
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = type;
        message.data.data32[0] = number;
        message.data.data32[1] = watch;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
      });
  qGuiApp->installNativeEventFilter(source.get());
  return source;
}

bool ServerRepeats::nativeEventFilter(const QByteArray& type, void* event, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* generic = static_cast<const xcb_generic_event_t*>(event);
  switch (generic->response_type & 0x7f) {
    case XCB_KEY_PRESS: {
      const auto* key = static_cast<const xcb_key_press_event_t*>(event);
      rule_.press(key->detail, key->time);
      return false;
    }
    case XCB_KEY_RELEASE: {
      const auto* key = static_cast<const xcb_key_release_event_t*>(event);
      send_(key->event, identity_, rule_.release(key->detail, key->time));
      return false;
    }
    case XCB_CLIENT_MESSAGE: {
      const auto* message = static_cast<const xcb_client_message_event_t*>(event);
      if (message->type != messageType_ || message->format != 32 || message->data.data32[1] != identity_) return false;
      rule_.messageReturned(message->data.data32[0]);
      told();
      return true;
    }
    default:
      return false;
  }
}

RepeatRule::Verdict ServerRepeats::take(const QKeyEvent& release) {
  return rule_.take(release.nativeScanCode(), static_cast<uint32_t>(release.timestamp()));
}

RepeatWatch::RepeatWatch(QObject* parent, std::function<void()> decided, std::unique_ptr<RepeatSource> source)
    : QObject(parent), source_(std::move(source)) {
  if (!source_) return;
  // The key events before the decision may still wait to be handed out: the
  // one who asks hears of it from the event loop, after them.
  source_->whenDecided(
      [this, decided = std::move(decided)] { QMetaObject::invokeMethod(this, decided, Qt::QueuedConnection); });
}

RepeatRule::Verdict RepeatWatch::verdict(const QKeyEvent& release) {
  // Taken even for a release that the platform marked, to keep step with the
  // source.
  const RepeatRule::Verdict seen = source_ ? source_->take(release) : RepeatRule::Verdict::NotSeen;
  // The platform marks a repeat only once it has seen the press behind it.
  if (release.isAutoRepeat()) return RepeatRule::Verdict::Repeat;
  return seen == RepeatRule::Verdict::NotSeen ? RepeatRule::Verdict::Real : seen;
}
