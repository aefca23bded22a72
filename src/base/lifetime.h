/// Ties a callback to its owner where no handle exists to cancel it.
#pragma once

#include <memory>
#include <utility>

namespace velmora {

class Lifetime {
 public:
  /// Tells whether the owner still exists, for code that has just called out and may have ended it.
  class Watch {
   public:
    bool ended() const { return token_.expired(); }

   private:
    friend class Lifetime;
    explicit Watch(std::weak_ptr<const bool> token) : token_(std::move(token)) {}
    std::weak_ptr<const bool> token_;
  };

  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  Watch watch() const { return Watch(token_); }

  /// The function, made to do nothing once this lifetime has been destroyed or reset.
  template <class Function>
  auto guard(Function function) const {
    return [owner = watch(), function = std::move(function)](auto&&... args) {
      if (!owner.ended()) function(std::forward<decltype(args)>(args)...);
    };
  }

  /// Ends everything guarded so far.
  void reset() { token_ = std::make_shared<bool>(); }

 private:
  std::shared_ptr<const bool> token_ = std::make_shared<bool>();
};

}  // namespace velmora
