#pragma once
// A fresh profile with the synthetic item table and the tween driver, for the home's panels.
#include "framework/tweens/AnimationBehaviour.h"
#include "profile/ProfileFixture.h"

namespace qf::test {

class ScreenFixture : public ProfileFixture {
  protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BaseFeatures::AnimationBehaviour::CreateSingleton();
        Boot();
    }
    DataManager& data() { return *DataManager::Singleton(); }
};

}  // namespace qf::test
