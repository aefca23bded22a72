/// The multipart/form-data body in which files are uploaded.
#pragma once

#include <string>
#include <vector>

#include "platform/net/http.h"

namespace velmora::platform {

struct FormPart {
  std::string name;
  std::string content;
  std::string fileName;  ///< Empty for a plain field, and then so is the type.
  std::string mimeType;
};

/// Makes the parts the body of `request` and adds the "Content-Type" header that goes with it.
void setMultipartBody(HttpRequest& request, const std::vector<FormPart>& parts);

}  // namespace velmora::platform
