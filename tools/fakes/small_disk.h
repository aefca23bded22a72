/// A tiny disk laid over a folder, to see the app meet a full or a read-only one.
#pragma once

#include "base/files.h"

namespace velmora::fakes {

/// Mounted for the calling thread alone, in a mount namespace of its own, which takes root, or a process
/// of one thread where user namespaces are allowed. What the folder held is hidden until it goes.
class SmallDisk {
 public:
  explicit SmallDisk(Path folder);
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  /// False when this process may not mount one.
  bool mounted() const { return mounted_; }
  /// Takes all the room left.
  void fill();
  /// Gives back the room that `fill` took.
  void clear();
  void makeReadOnly();

 private:
  Path folder_;
  Path filler_;
  bool mounted_ = false;
};

}  // namespace velmora::fakes
