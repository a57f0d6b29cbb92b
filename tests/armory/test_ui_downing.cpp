// The viewer's download panel over a weapon record whose downloader the test drives by hand.
#include <gtest/gtest.h>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "armory/UiDowning.h"
#include "armory/WeaponData.h"
#include "engine/core/SceneObject.h"

namespace {

using engine::SceneObject;

// 700 needs a download ("AWM"), 701 is built in ("M24"), 702 another download ("Barrett").
const char* kConfig_UiDowning = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, prefab_name TEXT, star_max INTEGER);
INSERT INTO WeaponInfo VALUES (700, 2, 'AWM', 1), (701, 2, 'M24', 1), (702, 2, 'Barrett', 1);
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
)";

// Builds the panel from bare objects and starts it hidden, so a test can see whether a check shows
// it. Only Init runs on the storage: the weapon records, and with them the downloaders, are made
// when first asked for. No real transfer is needed, because the tests set the downloader's fields
// and raise its events themselves.
class UiDowningTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kConfig_UiDowning, "CREATE TABLE p (id INTEGER);");
        StorageManager::Instance().Init();
        auto* panel = SceneObject::Create("DownLoading");
        downing = panel->AddComponent<UiDowning>();
        // Makes an object under the panel; the false keeps its local placement when it is
        // attached.
        auto child = [&](const char* name) {
            auto* obj = SceneObject::Create(name);
            obj->transform().SetParent(&panel->transform(), false);
            return obj;
        };
        downing->weaponDownSlider = child("slider")->AddComponent<engine::Slider>();
        downing->weaponDownText = child("text")->AddComponent<engine::Text>();
        downing->NetworkAnomaly = child("notice");
        downing->NetworkAnomaly->SetActive(false);
        panel->SetActive(false);
    }
    // Reads the object's own switch, so the answer does not depend on whether the panel above it
    // is shown.
    bool TextShown() const { return downing->weaponDownText->gameObject()->activeSelf(); }
    bool BarShown() const { return downing->weaponDownSlider->gameObject()->activeSelf(); }

    UiDowning* downing = nullptr;
};

// The callback has already run when the check returns true, so a caller must not do the same work
// again on that result.
TEST_F(UiDowningTest, PresentContentCallsBackAtOnceWithoutThePanel) {
    int called = 0;
    EXPECT_TRUE(downing->CheckWeaponDownLoad(701, [&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(downing->gameObject()->activeSelf());
}

TEST_F(UiDowningTest, FollowsProgressNetworkLossAndOnlyItsOwnCompletion) {
    int called = 0;
    EXPECT_FALSE(downing->CheckWeaponDownLoad(700, [&] { ++called; }));
    EXPECT_TRUE(downing->gameObject()->activeSelf());
    // The panel must follow the downloader of the shared display record. The test holds its own
    // pointer, so it can still raise events after the panel has let go.
    auto handle = StorageManager::Instance().GetLocalWeaponData(700)->GetWeaponMultiDownloader();
    ASSERT_EQ(handle, downing->mMultiDownloader);

    // With nothing received yet, the size text stays hidden.
    handle->currentSize = 0;
    downing->Update();
    EXPECT_FALSE(TextShown());
    // The sizes are in bytes and shown in units of 1048576: 1572864 gives 1.50 and 10485760 gives
    // 10.00. The bar takes TotalProgress as it is.
    handle->currentSize = 1572864, handle->totalSize = 10485760, handle->TotalProgress = 0.15f;
    downing->Update();
    EXPECT_TRUE(TextShown());
    EXPECT_EQ(downing->weaponDownText->text(), "1.50/10.00mb");
    EXPECT_FLOAT_EQ(downing->weaponDownSlider->value(), 0.15f);

    handle->OnNetWorkTooLower.Raise("NetworkSpeedTolower");
    // Bytes have arrived, so this Update would normally show the text, as it did above; while the
    // network notice is up it must not.
    downing->Update();
    EXPECT_TRUE(downing->NetworkAnomaly->activeSelf());
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(TextShown());
    // The handler restores the bar and the text itself, with no Update in between.
    handle->OnNetWorkNormal.Raise("NetworkNormal");
    EXPECT_FALSE(downing->NetworkAnomaly->activeSelf());
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(TextShown());

    // The success event carries a content name, which must match the prefab_name of the weapon
    // followed, here "AWM".
    handle->OnDownloadSuccess.Raise("Barrett");  // another weapon's content
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(downing->mIsDownLoadWeapon);
    handle->OnDownloadSuccess.Raise("AWM");
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(downing->gameObject()->activeSelf());
    handle->OnDownloadSuccess.Raise("AWM");  // no longer registered
    EXPECT_EQ(called, 1);
}

TEST_F(UiDowningTest, HidingStopsFollowingAndALaterCheckJoinsTheRunningDownload) {
    int called = 0;
    downing->CheckWeaponDownLoad(700, [&] { ++called; });
    auto handle = downing->mMultiDownloader;
    // Set by hand, since this is what tells the later check that a transfer is already under way.
    handle->isDownloading = true;  // the transfer runs
    // Hiding the panel drops the callback but not the download, so the success raised next reaches
    // nobody.
    downing->gameObject()->SetActive(false);
    EXPECT_FALSE(downing->mIsDownLoadWeapon);
    handle->OnDownloadSuccess.Raise("AWM");
    EXPECT_EQ(called, 0);

    handle->isAllDownloadComplete = false;
    EXPECT_FALSE(downing->CheckWeaponDownLoad(700, [&] { ++called; }));
    EXPECT_EQ(downing->mMultiDownloader, handle);  // joined, not started again
    // Both checks count into the same variable, so a 1 shows that the second callback ran and the
    // first was not kept.
    handle->OnDownloadSuccess.Raise("AWM");
    EXPECT_EQ(called, 1);
}

// The completion callback goes on to another weapon's download: that one is followed to its end.
TEST_F(UiDowningTest, ADownloadFollowedFromTheCompletionCallbackIsFollowedToItsEnd) {
    int second = 0;
    // The inner check runs while the first completion is still being handled. Whatever the panel
    // clears for the finished weapon must not wipe out the downloader, the callback or the visible
    // panel that this check has just set up.
    downing->CheckWeaponDownLoad(700, [&] { downing->CheckWeaponDownLoad(702, [&] { ++second; }); });
    auto first = downing->mMultiDownloader;
    first->OnDownloadSuccess.Raise("AWM");
    ASSERT_TRUE(downing->mIsDownLoadWeapon);
    EXPECT_TRUE(downing->gameObject()->activeSelf());
    auto next = downing->mMultiDownloader;
    // The second weapon has a downloader of its own; raising the event on the first one again
    // would prove nothing.
    ASSERT_NE(next, first);
    next->OnDownloadSuccess.Raise("Barrett");
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(downing->gameObject()->activeSelf());
}

}  // namespace
