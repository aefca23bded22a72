/// The event dispatcher: one typed signal per event, whose listeners end with their subscriptions.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velmora {

namespace detail {
struct Listening {
  bool on = true;
};
}  // namespace detail

/// Owns one listener. Destroying or reassigning it removes the listener, also during an emit, so an
/// owner that subscribes twice through one member still listens once.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<detail::Listening> listener) : listener_(std::move(listener)) {}
  Subscription(Subscription&& other) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      cancel();
      listener_ = std::move(other.listener_);
    }
    return *this;
  }
  ~Subscription() { cancel(); }

  bool active() const { return listener_ && listener_->on; }
  void cancel() {
    if (const auto listener = std::exchange(listener_, nullptr)) listener->on = false;
  }

 private:
  std::shared_ptr<detail::Listening> listener_;
};

using Subscriptions = std::vector<Subscription>;

/// Calls its listeners in the order they were added. A listener may add or remove listeners, or
/// destroy the signal; one added during an emit hears the next.
template <class... Args>
class Signal {
 public:
  using Function = std::function<void(const Args&...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { removeAllListeners(); }

  [[nodiscard]] Subscription on(Function function) { return add(std::move(function), false); }
  [[nodiscard]] Subscription once(Function function) { return add(std::move(function), true); }

  void emit(const Args&... args) const {
    const auto listeners = listeners_;
    for (const auto& entry : listeners) {
      const auto listener = entry.lock();
      if (!listener || !listener->on) continue;
      if (listener->once) listener->on = false;
      listener->function(args...);
    }
  }

  bool hasListeners() const {
    for (const auto& entry : listeners_) {
      if (isListening(entry)) return true;
    }
    return false;
  }

  void removeAllListeners() {
    for (const auto& entry : std::exchange(listeners_, {})) {
      if (const auto listener = entry.lock()) listener->on = false;
    }
  }

 private:
  struct Listener : detail::Listening {
    Function function;
    bool once = false;
  };

  static bool isListening(const std::weak_ptr<Listener>& entry) {
    const auto listener = entry.lock();
    return listener && listener->on;
  }

  Subscription add(Function function, bool onlyOnce) {
    std::erase_if(listeners_, [](const auto& entry) { return !isListening(entry); });
    auto listener = std::make_shared<Listener>(Listener{{}, std::move(function), onlyOnce});
    listeners_.push_back(listener);
    return Subscription(std::move(listener));
  }

  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace velmora
