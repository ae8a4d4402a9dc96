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

// The X server's key events as Qt receives them, before it turns them into
// key events of its own, and the message after each release.
class RepeatWatch::ServerEvents : public QAbstractNativeEventFilter {
 public:
  ServerEvents(xcb_connection_t* connection, xcb_atom_t message, std::function<void()> told)
      : connection_(connection), message_(message), told_(std::move(told)) {}

  bool nativeEventFilter(const QByteArray& type, void* event, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    switch (generic->response_type & 0x7f) {
      case XCB_KEY_PRESS: {
        const auto* key = static_cast<const xcb_key_press_event_t*>(event);
        rule.press(key->detail, key->time);
        return false;
      }
      case XCB_KEY_RELEASE: {
        const auto* key = static_cast<const xcb_key_release_event_t*>(event);
        send(key->event, rule.release(key->detail, key->time));
        return false;
      }
      case XCB_CLIENT_MESSAGE: {
        const auto* message = static_cast<const xcb_client_message_event_t*>(event);
        if (message->type != message_ || message->format != 32) return false;
        rule.messageReturned(message->data.data32[0]);
        // The key events before it may still wait to be handed out: the one
        // who asks hears of it from the event loop, after them.
        told_();
        return true;
      }
      default:
        return false;
    }
  }

  RepeatRule rule;

 private:
  // To the client that made `window`, this program, through the server.
  void send(xcb_window_t window, uint32_t number) {
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = message_;
    message.data.data32[0] = number;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
  }

  xcb_connection_t* connection_;
  xcb_atom_t message_;
  std::function<void()> told_;
};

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

}  // namespace

RepeatWatch::RepeatWatch(QObject* parent, std::function<void()> decided) : QObject(parent) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  const xcb_atom_t message = messageAtom(connection);
  if (message == XCB_ATOM_NONE) return;
  server_ = std::make_unique<ServerEvents>(connection, message, [this, decided = std::move(decided)] {
    QMetaObject::invokeMethod(this, decided, Qt::QueuedConnection);
  });
  qGuiApp->installNativeEventFilter(server_.get());
}

RepeatWatch::~RepeatWatch() {
  if (server_ && qGuiApp) qGuiApp->removeNativeEventFilter(server_.get());
}

RepeatRule::Verdict RepeatWatch::verdict(const QKeyEvent& release) {
  // Taken even for a release that the platform marked, to keep step with the
  // server.
  const RepeatRule::Verdict seen =
      server_ ? server_->rule.take(release.nativeScanCode(), static_cast<uint32_t>(release.timestamp()))
              : RepeatRule::Verdict::NotSeen;
  // The platform marks a repeat only once it has seen the press behind it.
  if (release.isAutoRepeat()) return RepeatRule::Verdict::Repeat;
  return seen == RepeatRule::Verdict::NotSeen ? RepeatRule::Verdict::Real : seen;
}
