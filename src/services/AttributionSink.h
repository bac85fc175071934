#pragma once
// Where named attribution events go. On the desktop: the log and `events.jsonl` in the data
// folder, one JSON object a line.
#include <filesystem>
#include <memory>
#include <string>

namespace BaseFeatures::API {

class IAttributionSink {
  public:
    virtual ~IAttributionSink() = default;
    virtual void NoParameterEvent(const std::string& name) = 0;
};

class LocalAttributionSink final : public IAttributionSink {
  public:
    explicit LocalAttributionSink(std::filesystem::path dataDir)
        : file_(std::move(dataDir) / "events.jsonl") {}
    void NoParameterEvent(const std::string& name) override;

  private:
    std::filesystem::path file_;
    bool warned_ = false;
};

}  // namespace BaseFeatures::API
