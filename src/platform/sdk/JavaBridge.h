#pragma once
// The bridge to the phone's Java classes (class lookup, static fields, method calls). Only an
// Android build installs one; on the desktop there is none and callers do nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform::sdk {

struct JavaHandle {
    virtual ~JavaHandle() = default;
};
using JavaRef = std::shared_ptr<JavaHandle>;

// Boxed call arguments: long, int, long[], int[], a Java object or text.
using JavaValue = std::variant<std::int64_t, std::int32_t, std::vector<std::int64_t>,
                               std::vector<std::int32_t>, JavaRef, std::string>;

class IJavaBridge {
  public:
    virtual ~IJavaBridge() = default;
    virtual JavaRef FindClass(const std::string& name) = 0;
    virtual int GetStaticInt(const JavaRef& javaClass, const std::string& field) = 0;
    virtual JavaRef GetStaticObject(const JavaRef& javaClass, const std::string& field) = 0;
    virtual JavaRef CallObject(const JavaRef& object, const std::string& method,
                               const std::vector<JavaValue>& args) = 0;
    virtual bool CallBool(const JavaRef& object, const std::string& method) = 0;
    virtual void CallVoid(const JavaRef& object, const std::string& method,
                          const std::vector<JavaValue>& args) = 0;
    virtual JavaRef CallStaticObject(const JavaRef& javaClass, const std::string& method,
                                     const std::vector<JavaValue>& args) = 0;
};

// nullptr off Android.
IJavaBridge* JavaBridge();
// The engine's Android player class, holder of the static "currentActivity".
inline constexpr const char* kPlayerActivityClass = "org.quorvane.fighter.GameActivity";
// Installs a bridge (the Android start-up, or a test's recording fake); nullptr removes it.
void InstallJavaBridge(std::unique_ptr<IJavaBridge> bridge);

}  // namespace platform::sdk
