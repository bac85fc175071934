#pragma once
// Objects named by the end of their path in the loaded scenes: "BtnPress" finds the one object
// called so, "LblClicks/Text" the "Text" under a "LblClicks". Scripts and tests name what they
// press or check this way, so a path survives changes further up the tree.
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"

namespace platform::app {

struct PathLookup {
    GameObject* object = nullptr;
    std::string error;  // no match or several, with the candidates
};

// "Root/Child/Leaf".
std::string FullPath(const GameObject& object);
// A name or path in single quotes, as messages show it.
std::string Quoted(std::string_view text);
// Searches the active scene and the surviving objects, inactive ones included. Exactly one
// object must match.
PathLookup FindByPath(std::string_view path);

}  // namespace platform::app
