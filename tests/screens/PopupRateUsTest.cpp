// The rating prompt: five lit stars to begin with, a tapped star lights itself and those before
// it, and submitting records the rating, sending four or five stars to the store page.
#include "screens/PopupRateUs.h"

#include <gmock/gmock.h>

#include <ostream>

#include "PopupsFixture.h"
#include "platform/sdk/StoreLink.h"

namespace qf::test {
namespace {

using platform::sdk::StoreLink;
using QuorvaneFighter::Scripts::UI::PopupRateUs;

// Opens the rating prompt in the home canvas and checks the stars, the stored rating and the store
// links it asks for. SetUp() builds the home, finds the popup and activates it, so each test
// starts with an open prompt. Star values count from 0 while StarRated() counts from 1:
// StartOnClick(2) gives a rating of 3. Links go to StoreLink's shared record, which is cleared
// before and after each test so that one test's links never count in the next.
class PopupRateUsTest : public PopupsFixture {
  protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        StoreLink::ClearRecorded();
        BuildHome();
        popup = Popup<PopupRateUs>(QuorvaneFighter::Scenes::kPopupRateName);
        ASSERT_NE(popup, nullptr);
        popup->gameObject().SetActive(true);
        world.StepSeconds(0.6f);
    }
    void TearDown() override {
        StoreLink::ClearRecorded();
        PopupsFixture::TearDown();
    }
    // Counts the lit objects themselves, so a rating that changes without its stars being redrawn
    // is caught.
    int LitStars() const {
        int lit = 0;
        for (const auto& star : popup->ActivateStars) lit += star.Get()->ActiveSelf() ? 1 : 0;
        return lit;
    }
    PopupRateUs* popup = nullptr;
};

TEST_F(PopupRateUsTest, OpensWithFiveLitStars) {
    EXPECT_EQ(popup->StarRated(), 5);
    EXPECT_EQ(LitStars(), 5);
}

TEST_F(PopupRateUsTest, TappingTheSecondStarLightsTheFirstTwo) {
    // The object names count from 1, so this is the star whose value is 1, and it gives a rating
    // of 2.
    ASSERT_TRUE(world.Tap("Star_2"));
    EXPECT_EQ(popup->StarRated(), 2);
    EXPECT_TRUE(popup->ActivateStars[0].Get()->ActiveSelf());
    EXPECT_TRUE(popup->ActivateStars[1].Get()->ActiveSelf());
    EXPECT_EQ(LitStars(), 2);
}

TEST_F(PopupRateUsTest, ReopeningStartsAgainAtFiveStars) {
    // Leaves a rating of 1 behind, so the five stars after reopening cannot be left over from
    // before.
    popup->StartOnClick(0);
    popup->OnDeActive(0.2f);
    world.StepSeconds(0.4f);
    popup->gameObject().SetActive(true);
    EXPECT_EQ(popup->StarRated(), 5);
    EXPECT_EQ(LitStars(), 5);
}

TEST_F(PopupRateUsTest, AStarOutsideTheRowChangesNothing) {
    popup->StartOnClick(2);
    // The row takes 0 to 4; 5 lies just past its end and -1 just before its start, so both must
    // leave the 3 stars set above.
    popup->StartOnClick(5);
    popup->StartOnClick(-1);
    EXPECT_EQ(popup->StarRated(), 3);
    EXPECT_EQ(LitStars(), 3);
}

struct SubmitCase {
    const char* name;
    int starValue;  // the star button's value, 0 to 4
    bool opensStore;
};
void PrintTo(const SubmitCase& c, std::ostream* out) {
    *out << c.name;
}

class PopupRateUsSubmit : public PopupRateUsTest,
                          public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(PopupRateUsSubmit, SubmittingRecordsTheRatingAndSendsHappyPlayersToTheStore) {
    // Checked first, so that the true below can only come from this submit.
    EXPECT_FALSE(PopupRateUs::IsRated());
    popup->StartOnClick(GetParam().starValue);
    ASSERT_TRUE(world.Tap("btnSubmit"));

    EXPECT_TRUE(PopupRateUs::IsRated());
    EXPECT_EQ(platform::prefs::Prefs::GetInt("pref_is_rated"), 1);
    if (GetParam().opensStore) {
        EXPECT_THAT(StoreLink::Recorded(), ::testing::ElementsAre(StoreLink::PageLink()));
    } else {
        EXPECT_TRUE(StoreLink::Recorded().empty());
    }
    EXPECT_FALSE(popup->gameObject().ActiveSelf()) << "hidden at once";
}

// The two middle cases sit on either side of the limit: value 2 is three stars and stays in the
// game, value 3 is four stars and opens the store.
INSTANTIATE_TEST_SUITE_P(Stars, PopupRateUsSubmit,
                         ::testing::Values(SubmitCase{"OneStar", 0, false},
                                           SubmitCase{"ThreeStars", 2, false},
                                           SubmitCase{"FourStars", 3, true},
                                           SubmitCase{"FiveStars", 4, true}));

// The prompt opens at five stars, so a submit without choosing a star already qualifies for the
// store; the second one must add no link.
TEST_F(PopupRateUsTest, ADoubleSubmitOpensTheStoreOnce) {
    popup->SubmitOnClick();
    popup->SubmitOnClick();
    EXPECT_EQ(StoreLink::Recorded().size(), 1u);
}

}  // namespace
}  // namespace qf::test
