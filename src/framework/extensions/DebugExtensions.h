#pragma once
#include <string>

namespace BaseFeatures {

class DebugExtensions {
  public:
    // Rich-text colour markup; the log turns it into terminal colour.
    static std::string AddColor(const std::string& value, const std::string& color) {
        return "<color=" + color + ">" + value + "</color>";
    }
};

}  // namespace BaseFeatures
