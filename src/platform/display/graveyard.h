/// Keeps ended objects until a later turn of the loop, when none of their callbacks can be running.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/event_loop.h"

namespace velmora::platform {

class Graveyard {
 public:
  explicit Graveyard(EventLoop& loop) : loop_(loop) {}
  Graveyard(const Graveyard&) = delete;
  Graveyard& operator=(const Graveyard&) = delete;
  ~Graveyard() { sweep(); }

  void bury(std::shared_ptr<void> object) {
    if (buried_.empty()) sweepTimer_ = loop_.after(0ms, [this] { sweep(); });
    buried_.push_back(std::move(object));
  }

  void sweep() {
    // A destructor may bury more.
    while (!buried_.empty()) std::exchange(buried_, {}).clear();
  }

 private:
  EventLoop& loop_;
  std::vector<std::shared_ptr<void>> buried_;
  Timer sweepTimer_;
};

}  // namespace velmora::platform
