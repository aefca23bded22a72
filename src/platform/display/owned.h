/// Ownership of the objects that C libraries hand out.
#pragma once

#include <memory>

namespace velmora::platform {

template <auto Release>
struct Releaser {
  template <class Object>
  void operator()(Object* object) const {
    Release(object);
  }
};

template <class Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

}  // namespace velmora::platform
