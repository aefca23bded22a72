/// The part of the rules table that is compiled into the program: its enumerations, short keys and card size.
#pragma once

#include "base/json_fwd.h"

namespace velmora::rules::wire {

Json writeVocabulary();

/// Whether a pushed table gives every word that this build knows the same meaning. It may add words of its
/// own.
bool keepsVocabulary(const Json& pushed);

}  // namespace velmora::rules::wire
