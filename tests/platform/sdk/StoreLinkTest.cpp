// The store page link: built from the two build settings, and recorded instead of opened when no
// window is up.
#include "platform/sdk/StoreLink.h"

#include <gmock/gmock.h>

#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::sdk::StoreLink;

TEST(StoreLink, ThePageLinkIsThePrefixFollowedByTheApplicationId) {
    EXPECT_EQ(StoreLink::PageLink(), "market://details?id=com.quorvane.fighter");
}

TEST(StoreLink, WithoutAWindowTheLinkIsRecordedAndLogged) {
    HeadlessWorld world;
    StoreLink::ClearRecorded();
    StoreLink::OpenStorePage();
    StoreLink::OpenStorePage();
    EXPECT_THAT(StoreLink::Recorded(),
                ::testing::ElementsAre(StoreLink::PageLink(), StoreLink::PageLink()));
    StoreLink::ClearRecorded();
}

}  // namespace
}  // namespace qf::test
