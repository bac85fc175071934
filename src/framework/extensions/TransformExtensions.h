#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace BaseFeatures {

class TransformExtensions {
  public:
    // Breadth-first: the shallowest descendant named `key` (or matching the path "a/b"); the start
    // object itself never matches. Logs and returns nullptr when none is found.
    static platform::Transform* FindDeepChilds(platform::Transform* transf, const std::string& key);
    // Each key is searched under the previous result.
    static platform::Transform* FindDeepChilds(platform::Transform* transf,
                                               const std::vector<std::string>& keys);

    template <typename T>
    static T* FindDeepChilds(platform::Transform* transf, const std::string& key) {
        platform::Transform* t = FindDeepChilds(transf, key);
        return t ? t->GetComponent<T>() : nullptr;
    }
    template <typename T>
    static T* FindDeepChilds(platform::Transform* transf, const std::vector<std::string>& keys) {
        platform::Transform* t = FindDeepChilds(transf, keys);
        return t ? t->GetComponent<T>() : nullptr;
    }

    static glm::vec3 GetPosition(const platform::Component* obj) {
        return obj->transform().Position();
    }
    static glm::vec3 GetLocalPosition(const platform::Component* obj) {
        return obj->transform().LocalPosition();
    }
    static void SetLocalPosition(platform::Component* obj, const glm::vec3& localPosition) {
        obj->transform().SetLocalPosition(localPosition);
    }
};

}  // namespace BaseFeatures
