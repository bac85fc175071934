#pragma once
// Loadable content: data records, clips, sprites, prefabs. Assets are shared: the catalogue keeps
// every loaded asset for the rest of the run and hands out shared pointers to it.
#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace platform::assets {

class Asset : public Object {
  public:
    ~Asset() override = default;
    const std::string& Address() const { return address_; }
    void SetAddress(std::string address) { address_ = std::move(address); }

  private:
    std::string address_;
};

using AssetPtr = std::shared_ptr<Asset>;

// A plain asset holding text, for data files read by game code.
class TextAsset final : public Asset {
  public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace platform::assets
