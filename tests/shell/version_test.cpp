/*
 * Builds a `Variant` from app and device data and checks the flags it derives. Fields that a case
 * does not name keep their defaults, so each table varies only what it is about.
 */
#include "shell/version.h"

#include <gtest/gtest.h>

namespace plumora {
namespace {

TEST(Variant, StoreAndModelDecideHowTheGameIsDriven) {
    struct Case {
        const char* store;
        const char* model;
        bool isFireTV;
        bool isController;
        bool isCursorBuild;
    };
    // The model AFTM counts only with the Amazon store, while "Amazon FTV" decides by itself,
    // whatever the model. KFAFT has the letters AFT in the wrong place and AF is too short. Nexus
    // Player wins over a store that would otherwise mean a controller, such as Ouya. The
    // lower-case "ouya" matches nothing.
    for (const Case& test : std::initializer_list<Case>{
             {"Google Play", "Desktop", false, false, false},
             {"Google Play", "AFTM", false, false, false},
             {"Google Play", "Nexus Player", true, false, true},
             {"Amazon", "AFTM", true, false, true},
             {"Amazon", "KFAFT", false, false, false},
             {"Amazon", "AF", false, false, false},
             {"Amazon FTV", "Desktop", true, false, true},
             {"Amazon FTV", "Apple TV", true, false, true},
             {"Ouya", "Desktop", false, true, true},
             {"Ouya", "Nexus Player", true, false, true},
             {"Chrome", "Desktop", false, true, false},
             {"Chrome", "Nexus Player", true, false, true},
             {"Samsung", "Desktop", false, false, false},
             {"Corner Shop", "Apple TV", false, true, false},
             {"ouya", "", false, false, false},
         }) {
        SCOPED_TRACE(std::string{test.store} + " on " + test.model);
        const Variant variant{{.appStore = test.store}, {.model = test.model}};
        EXPECT_EQ(variant.myData.isFireTV, test.isFireTV);
        EXPECT_EQ(variant.myData.isController, test.isController);
        // Does not follow from the controller flag: Chrome on Desktop has a controller but is no
        // cursor build, while Ouya on Desktop is both.
        EXPECT_EQ(variant.isCursorBuild(), test.isCursorBuild);
    }
}

TEST(Variant, TheBundleDecidesOnPromotionsAndDivision) {
    struct Case {
        const char* bundleID;
        bool promoEnabled;
        bool showSubtraction;
    };
    // "freetime" begins with "free" yet gets the opposite result, so comparing beginnings would
    // mix the two up. An unknown bundle has promotions but no subtraction.
    for (const Case& test : std::initializer_list<Case>{
             {"org.example.plumora.free", true, true},
             {"org.example.plumora.freetime", false, false},
             {"org.example.plumora.full", true, true},
             {"org.example.plumora.school", true, true},
             {"org.example.plumora.multiplication", true, false},
             {"org.example.unknown", true, false},
         }) {
        const Variant variant{{.bundleID = test.bundleID}, {}};
        EXPECT_EQ(variant.promoEnabled, test.promoEnabled) << test.bundleID;
        EXPECT_EQ(variant.showSubtraction, test.showSubtraction) << test.bundleID;
    }
}

TEST(Variant, OnlyARealIosDeviceHasAMuteSwitch) {
    EXPECT_TRUE(Variant({}, {.platformName = "iOS"}).hasMuteSwitch);
    EXPECT_FALSE(Variant({}, {.platformName = "iOS", .simulator = true}).hasMuteSwitch);
    // The store alone rules the switch out, even though the platform name says iOS.
    EXPECT_FALSE(Variant({.appStore = "Mac"}, {.platformName = "iOS"}).hasMuteSwitch);
    EXPECT_FALSE(Variant({}, {.platformName = "Android"}).hasMuteSwitch);
}

}  // namespace
}  // namespace plumora
