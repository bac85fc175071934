/*
 * Checks small helpers for text markup, button actions, clip events and Android vibration, each in
 * a headless world where objects are needed. The vibration tests replace the Java side with a
 * bridge that writes every call to a list of strings, so the expected traffic can be compared as
 * text. Each of them installs its bridge before Initialise, which queries the device, and then
 * clears the list to look only at the vibration calls. The bridge and the vibration state are
 * shared by the whole process, so the fixture resets both after every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/extensions/AndroidVibration.h"
#include "framework/extensions/AnimationEventCallback.h"
#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/DebugExtensions.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::sdk::JavaRef;
using platform::sdk::JavaValue;

TEST(DebugExtensions, AddColorWrapsInMarkup) {
    EXPECT_EQ(BaseFeatures::DebugExtensions::AddColor("hi", "red"), "<color=red>hi</color>");
}

TEST(ButtonExtensions, SetActionKeepsOneRuntimeActionAndThePersistentOnes) {
    qf::test::HeadlessWorld world;
    auto* button = platform::GameObject::Create("btn")->AddComponent<platform::ui::Button>();
    std::vector<std::string> calls;
    // Stands for a listener saved with the scene. SetAction must leave it in place and replace
    // only the action set at run time, so a press gives "scene" and then "second", without
    // "first".
    button->onClick.AddPersistentListener([&] { calls.push_back("scene"); });
    BaseFeatures::ButtonExtensions::SetAction(button, [&] { calls.push_back("first"); });
    BaseFeatures::ButtonExtensions::SetAction(button, [&] { calls.push_back("second"); });
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "second"}));
    button->SetInteractable(false);
    button->Press();
    // Still two entries: a press on a button that is not interactable reaches neither the
    // persistent nor the runtime action.
    EXPECT_EQ(calls.size(), 2u);
}

TEST(AnimationEventCallback, DoneRaisesOnDoneFromTheClipEvent) {
    qf::test::HeadlessWorld world;
    platform::GameObject* object = platform::GameObject::Create("reveal");
    auto* callback =
        object->AddComponent<QuorvaneFighter::Scripts::Helpers::AnimationEventCallback>();
    int done = 0;
    callback->Done();  // no handlers: nothing happens
    callback->onDone.Subscribe([&] { ++done; });
    // The message is looked up by method name, as a clip event does it, and the result tells
    // whether a component handled it. That is why "Other" gives false.
    EXPECT_TRUE(object->SendMessage("Done"));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(object->SendMessage("Other"));
}

// Records the Java calls, as an Android build's bridge would see them.
class RecordingBridge : public platform::sdk::IJavaBridge {
  public:
    // The list is held by reference, so it belongs to the test and can be read while the bridge is
    // owned elsewhere. The sdk value picks the modern or the legacy path.
    explicit RecordingBridge(int sdk, std::vector<std::string>& calls) : sdk_(sdk), calls_(calls) {}
    JavaRef FindClass(const std::string& name) override {
        calls_.push_back("class " + name);
        // A fresh handle that is not null, so the code under test sees the class as found and
        // carries on.
        return std::make_shared<platform::sdk::JavaHandle>();
    }
    int GetStaticInt(const JavaRef&, const std::string& field) override {
        calls_.push_back("int " + field);
        // Only SDK_INT gives the level under test; every other int field reads as 255.
        return field == "SDK_INT" ? sdk_ : 255;
    }
    JavaRef GetStaticObject(const JavaRef&, const std::string& field) override {
        calls_.push_back("object " + field);
        return std::make_shared<platform::sdk::JavaHandle>();
    }
    JavaRef CallObject(const JavaRef&, const std::string& method,
                       const std::vector<JavaValue>&) override {
        calls_.push_back("call " + method);
        return std::make_shared<platform::sdk::JavaHandle>();
    }
    bool CallBool(const JavaRef&, const std::string& method) override {
        calls_.push_back("bool " + method);
        // Every yes-or-no query succeeds, which is why the modern test expects both vibration and
        // amplitude control to be logged as supported.
        return true;
    }
    // Appends in two steps: GCC 12 warns falsely (-Wrestrict) on "text" + to_string() when
    // optimising.
    void CallVoid(const JavaRef&, const std::string& method,
                  const std::vector<JavaValue>& args) override {
        // The line records argument types as well as values: a 64-bit number is written bare, a
        // 32-bit one gets an "i" and an object becomes "effect". Other kinds, such as arrays,
        // leave no trace. So (300 as a long) gives "void vibrate 300".
        std::string line = "void " + method;
        for (const auto& a : args) {
            if (auto* l = std::get_if<std::int64_t>(&a)) (line += " ") += std::to_string(*l);
            if (auto* i = std::get_if<std::int32_t>(&a)) (line += " i") += std::to_string(*i);
            if (std::holds_alternative<JavaRef>(a)) line += " effect";
        }
        calls_.push_back(line);
    }
    JavaRef CallStaticObject(const JavaRef&, const std::string& method,
                             const std::vector<JavaValue>& args) override {
        // Uses the same notation for numbers, but object arguments are not written here.
        std::string line = "static " + method;
        for (const auto& a : args) {
            if (auto* l = std::get_if<std::int64_t>(&a)) (line += " ") += std::to_string(*l);
            if (auto* i = std::get_if<std::int32_t>(&a)) (line += " i") += std::to_string(*i);
        }
        calls_.push_back(line);
        return std::make_shared<platform::sdk::JavaHandle>();
    }

  private:
    int sdk_;
    std::vector<std::string>& calls_;
};

class AndroidVibrationTest : public testing::Test {
  protected:
    void TearDown() override {
        // The test's call list is already gone by now, so the bridge that refers to it is removed
        // before Reset runs.
        platform::sdk::InstallJavaBridge(nullptr);
        BaseFeatures::AndroidVibration::Reset();
    }
    qf::test::HeadlessWorld world;
};

TEST_F(AndroidVibrationTest, WithoutABridgeEveryCallDoesNothingAndLogsNothing) {
    using BaseFeatures::AndroidVibration;
    // With no bridge installed, as on a desktop, the whole interface must stay quiet, even when
    // called with valid patterns.
    AndroidVibration::Initialise();
    AndroidVibration::CreateOneShot(300);
    AndroidVibration::CreateWaveform({100, 50}, -1);
    AndroidVibration::CreateWaveform({100, 50}, {255, 0}, 0);
    AndroidVibration::Cancel();
    EXPECT_FALSE(AndroidVibration::HasVibrator());
    EXPECT_TRUE(world.Logs().empty());
}

TEST_F(AndroidVibrationTest, ModernDevicesVibrateThroughEffects) {
    std::vector<std::string> calls;
    // Android has had VibrationEffect since API level 26, so 30 takes the effect path and the 25
    // used below takes the older one.
    platform::sdk::InstallJavaBridge(std::make_unique<RecordingBridge>(30, calls));
    BaseFeatures::AndroidVibration::Initialise();
    EXPECT_TRUE(
        world.Logged("Android Vibration support: Use modern API:True, Supports vibration:True, "
                     "Supports Amplitude Control:True"));
    // Drops the lookups and queries made by Initialise, leaving only what the vibration calls add.
    calls.clear();
    BaseFeatures::AndroidVibration::CreateOneShot(300, -1);
    BaseFeatures::AndroidVibration::CreateOneShot(0, -1);  // nothing for zero length
    // The amplitude of -1 arrives as 255, and the effect is built first and then handed to
    // vibrate. The zero-length call adds no line at all.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"static createOneShot 300 i255", "void vibrate effect"}));
}

TEST_F(AndroidVibrationTest, LegacyDevicesVibrateWithDurations) {
    std::vector<std::string> calls;
    platform::sdk::InstallJavaBridge(std::make_unique<RecordingBridge>(25, calls));
    BaseFeatures::AndroidVibration::Initialise();
    EXPECT_TRUE(world.Logged("Use modern API:False"));
    calls.clear();
    BaseFeatures::AndroidVibration::CreateOneShot(300);
    BaseFeatures::AndroidVibration::CreateWaveform({100, 50}, {255, 0}, 1);  // amplitudes dropped
    // The duration is passed as a long, hence no "i". For the waveform only the repeat index 1 is
    // visible, since the bridge does not write the pattern array.
    EXPECT_EQ(calls, (std::vector<std::string>{"void vibrate 300", "void vibrate i1"}));
}

}  // namespace
