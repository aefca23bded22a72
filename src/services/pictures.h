/// The pictures that the services keep in the documents folder, and which names outsiders may give them.
#pragma once

#include <cstdint>
#include <string>

#include "app/consts.h"
#include "base/files.h"

namespace velmora::services {

inline constexpr const char* kAppIconName = "Icon-xxhdpi.png";
inline constexpr const char* kActionButtonName = "fq_button.png";
inline constexpr const char* kCancelButtonName = "fq_cancel.png";

/// "im1767268800.jpg": what the cross-promotion calls a picture fetched at that time.
std::string crossPromotionPictureName(std::int64_t unixTime);

/// A plain PNG or JPEG file name that is none of the app's own.
bool isForeignPictureName(const std::string& name);
/// Such a name, which the cross-promotion does not use either.
bool isPromotionPictureName(const std::string& name);

/// Leaves the file alone unless the bytes are a picture that decodes.
bool savePicture(const Path& file, const std::string& bytes);

/// Copies a resource into the documents folder, unless that has a file of its name.
void provideInDocuments(const app::Consts& consts, const Path& resource);

}  // namespace velmora::services
