/*
 * Searches a transform hierarchy by name, level by level, using a queue. The version with several
 * keys chains single searches, each starting from the last result.
 */
#include "framework/extensions/TransformExtensions.h"

#include <deque>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace BaseFeatures {

platform::Transform* TransformExtensions::FindDeepChilds(platform::Transform* transf,
                                                         const std::string& key) {
    // A null start returns quietly, without the error logged for a failed search.
    if (!transf) return nullptr;
    std::deque<platform::Transform*> queue{transf};
    while (!queue.empty()) {
        platform::Transform* front = queue.front();
        // Find looks below the front node, so its children are tested before they are queued.
        if (platform::Transform* found = front->Find(key)) return found;
        queue.pop_front();
        for (int i = 0; i < front->ChildCount(); ++i) queue.push_back(front->GetChild(i));
    }
    platform::Debug::LogError(
        fmt::format("Error! Not found object with name \"{0}\" - is child of object \"{1}\"", key,
                    transf->gameObject().Name()));
    return nullptr;
}

platform::Transform* TransformExtensions::FindDeepChilds(platform::Transform* transf,
                                                         const std::vector<std::string>& keys) {
    platform::Transform* current = transf;
    for (const std::string& key : keys) {
        current = FindDeepChilds(current, key);
        // Stops at the first key not found; other matches of earlier keys are not tried. An empty
        // key list returns the start itself.
        if (!current) return nullptr;
    }
    return current;
}

}  // namespace BaseFeatures
