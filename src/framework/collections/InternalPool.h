#pragma once
// A pool of list items under one parent. The template placed in the screen is itself the first
// item handed out; copies are made only when more items are needed at once. Never shrinks.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace BaseFeatures {

template <typename T>
class InternalPool {
  public:
    explicit InternalPool(T* templateItem) : _template(templateItem) {
        _inactivePool.push_back(templateItem);
    }

    T* GetPool(platform::Transform* parent) {
        if (_inactivePool.empty()) {
            platform::GameObject* copy =
                platform::GameObject::Instantiate(_template->gameObject(), parent, true);
            copy->SetActive(false);
            _inactivePool.push_back(copy->GetComponent<T>());
        }
        T* item = _inactivePool.back();
        _inactivePool.pop_back();
        item->gameObject().SetActive(true);
        _activePool.push_back(item);
        return item;
    }

    void DeSpawnAll() {
        while (!_activePool.empty()) {
            T* item = _activePool.back();
            _activePool.pop_back();
            item->gameObject().SetActive(false);
            _inactivePool.push_back(item);
        }
    }

    int CountActive() const { return static_cast<int>(_activePool.size()); }
    const std::vector<T*>& Active() const { return _activePool; }

  private:
    std::vector<T*> _activePool;    // top is the back
    std::vector<T*> _inactivePool;  // top is the back
    T* _template;
};

}  // namespace BaseFeatures
