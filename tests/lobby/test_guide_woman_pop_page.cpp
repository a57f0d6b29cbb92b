// The guide pop-up's two forms over its own template: which buttons show and what they do, the
// background the armory switches on, the close event, and the page name it leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "core/EventDispatcher.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "lobby/GuideWomanPopPage.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/GASDK.h"
#include "progression/achievements/VipRewardsItemWidget.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

// Opens the guide pop-up through the page manager in its text form and its weapon form, and checks
// what its buttons, its background and the close event lead to. Analytics calls go to a recording
// replacement that writes into a list owned by the fixture, so a case can also check that nothing
// was reported. Closing takes effect only once a frame has run, so the cases hold the page by a
// reference that turns empty and step the engine before testing it. Routes out of the pop-up are
// read from the page manager's stored scene name and parameters or from a registered event
// handler.
class RecordingGASDK : public SDK::GASDK {
public:
    // Keeps a reference, not a copy: the list must outlive this object.
    explicit RecordingGASDK(std::vector<std::string>& sent) : sent_(sent) {}
    // Only the event name is kept; the value passed with it is ignored.
    void AddDesignEvents(const std::string& eventName, float) override { sent_.push_back(eventName); }

private:
    std::vector<std::string>& sent_;
};

class GuideWomanPopPageTest : public ::testing::Test {
protected:
    // The recorder goes in last, so anything reported while the lobby is entered does not end up
    // in the list the cases compare.
    void SetUp() override {
        armorytest::EnterTestLobby();
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/GuideWomanPopPage"});
        SDK::FalcrestSDKMgr::GetInstance().MyGASDK = std::make_unique<RecordingGASDK>(analytics);
    }
    // Destroys the recorder while the list it refers to still exists, since the fixture's members
    // go only after this.
    void TearDown() override { SDK::FalcrestSDKMgr::GetInstance().MyGASDK.reset(); }

    // Yields null when no page opened or another type did, so callers check the result before
    // using it.
    static GuideWomanPopPage* Open(const Options& options) {
        return dynamic_cast<GuideWomanPopPage*>(PageManager::Instance().PopPage("GuideWomanPopPage", options));
    }
    // Closed and gone by the end of the frame.
    static bool Gone(const engine::Ref<GuideWomanPopPage>& page) {
        // The frame must run first, because a closed page is still there until its end. Each call
        // therefore also advances the engine.
        engine::Engine::Frame();
        return !page;
    }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
    static std::string CurPage() { return PageManager::Instance().GetCurPageName(); }

    std::vector<std::string> analytics;
};

// [title, text, left, right, left shown, right shown, left action, right action]
Options TextForm(std::any leftShown, std::any rightShown, std::any leftAction, std::any rightAction) {
    // The page reads these by position, so the order is fixed. An empty value in a flag or action
    // slot means that nothing was said about it, which is different from false.
    return Options{std::any(std::string("Title")), std::any(std::string("Text")), std::any(std::string("L")),
                   std::any(std::string("R")),     leftShown,                     rightShown,
                   leftAction,                     rightAction};
}

TEST_F(GuideWomanPopPageTest, TheTextFormShowsTheAskedButtonsAndTheLeftClosesOnlyOnClose) {
    const std::string close = GuideWomanPopPage::kCloseAction;
    struct Case {
        const char* what;
        Options options;
        bool left, right;  // shown
        bool leftCloses;
    } cases[] = {
        {"the pack's guide", TextForm(true, true, close, std::string("StorePageLe")), true, true, true},
        {"both hidden", TextForm(false, false, close, std::string("StorePageLe")), false, false, false},
        {"another left action", TextForm(true, false, std::string("Go"), std::any()), true, false, false},
        // A hidden button's action is never read.
        {"close on a hidden left", TextForm(false, true, close, std::any()), false, true, false},
        // Nothing said about the buttons: the template's layout stays.
        {"no flags", TextForm(std::any(), std::any(), close, std::any()), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GuideWomanPopPage* page = Open(c.options);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(CurPage(), "GuideWomanPopPage");
        EXPECT_EQ(page->Title->text(), "Title");
        EXPECT_EQ(page->Des->text(), "Text");
        EXPECT_EQ(page->LeftBtnText->text(), "L");
        EXPECT_EQ(page->RightBtnText->text(), "R");
        EXPECT_EQ(Shown(page->LeftBtn), c.left);
        EXPECT_EQ(Shown(page->RightBtn), c.right);
        // Taken before the click, because the click may destroy the page and leave the raw pointer
        // dangling.
        engine::Ref<GuideWomanPopPage> ref(page);
        page->OnLeftBtnClick();
        EXPECT_EQ(Gone(ref), c.leftCloses);
        // The cases whose left action does not close need this, so that the next one starts
        // without an open pop-up.
        if (ref) ref->Close();
        EXPECT_TRUE(Gone(ref));
        EXPECT_EQ(CurPage(), "WinPage");  // also in the lobby
    }
    EXPECT_TRUE(analytics.empty());
}

TEST_F(GuideWomanPopPageTest, TheStoreActionGoesToTheStoreTabTwoAndReportsTheCheck) {
    GuideWomanPopPage* page = Open(TextForm(true, true, std::string("Close"), std::string("StorePageLe")));
    ASSERT_NE(page, nullptr);
    // Pressing the button rather than calling its handler also checks that the two are connected.
    ASSERT_TRUE(page->RightBtn->Press());
    auto& pages = PageManager::Instance();
    EXPECT_EQ(pages._sceneName, "UIScene");
    ASSERT_TRUE(pages._sceneParams && pages._sceneParams->size() == 2);
    // The action string and the page it leads to differ: "StorePageLe" on the button becomes
    // "StorePageLS" in the scene parameters, followed by tab 2.
    EXPECT_EQ(std::any_cast<std::string>((*pages._sceneParams)[0]), "StorePageLS");
    EXPECT_EQ(std::any_cast<int>((*pages._sceneParams)[1]), 2);
    EXPECT_EQ(analytics, std::vector<std::string>{"NewbieGiftCheck"});
}

TEST_F(GuideWomanPopPageTest, TheWeaponFormTakesTheLosePageToTheArmoryOrJustCloses) {
    Wexlo::WeaponInfo weapon;
    weapon.id = 102033;
    std::vector<const Wexlo::WeaponInfo*> asked;
    // The handler writes to a local list, so it has to be unregistered before the case ends.
    EventDispatcher::OnEvent handler([&](bool, const MaybeOptions& o) {
        asked.push_back(std::any_cast<const Wexlo::WeaponInfo*>(o->front()));
        return MaybeOptions();
    });
    EventDispatcher::RegEvent(UIEventKeyDef::UI_LosePage_GoLoseWeaponSystem, handler);
    // A weapon record in the first slot, in place of a title, selects the weapon form. The cast
    // matters: the value must be stored as a pointer to const, because the handler above extracts
    // exactly that type.
    const Options options{std::any(static_cast<const Wexlo::WeaponInfo*>(&weapon)), std::any(std::string("T")),
                          std::any(std::string("D")), std::any(std::string("L")), std::any(std::string("R"))};

    engine::Ref<GuideWomanPopPage> page(Open(options));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->weaponInfo, &weapon);
    // Joining the four labels checks each text and its place at once; two swapped labels would
    // change the string.
    EXPECT_EQ(page->Title->text() + page->Des->text() + page->LeftBtnText->text() + page->RightBtnText->text(),
              "TDLR");
    // The right button hands the weapon to the lose page and reports nothing. The left one, below,
    // does the reverse: it reports the check and sends no event, so the count stays at 1.
    page->OnRightBtnClick();
    EXPECT_TRUE(Gone(page));
    EXPECT_EQ(asked, std::vector<const Wexlo::WeaponInfo*>{&weapon});
    EXPECT_TRUE(analytics.empty());

    page = Open(options);
    page->OnLeftBtnClick();
    EXPECT_TRUE(Gone(page));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(analytics, std::vector<std::string>{"NewbieGiftCheck"});
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_LosePage_GoLoseWeaponSystem, handler);
}

TEST_F(GuideWomanPopPageTest, TheBackgroundTheArmoryEnablesAndTheCloseEventBothClose) {
    // The armory's chapter notice: no buttons, then the background switched on.
    engine::Ref<GuideWomanPopPage> page(Open(Options{std::any(std::string("Chapter 2")), std::any(std::string("")),
                                                     std::any(std::string()), std::any(std::string()),
                                                     std::any(false), std::any(false)}));
    ASSERT_TRUE(page);
    engine::Transform* bg = page->transform().Find("bg");
    ASSERT_NE(bg, nullptr);
    auto* button = bg->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->Press());  // off until the caller wants it
    // The background's closing action is already in place and only the disabled state holds it
    // back; the same button closes the page on the next press.
    button->setEnabled(true);
    EXPECT_TRUE(button->Press());
    EXPECT_TRUE(Gone(page));

    page = Open(TextForm(true, true, std::string("Close"), std::any()));
    EventDispatcher::SendEvent(UIEventKeyDef::UI_GuideWomanPopPage_Close);
    EXPECT_TRUE(Gone(page));
    EXPECT_FALSE(PageManager::Instance().HasPopPage());
    EventDispatcher::SendEvent(UIEventKeyDef::UI_GuideWomanPopPage_Close);  // nobody listens any more
    EXPECT_EQ(CurPage(), "WinPage");
}

TEST_F(GuideWomanPopPageTest, ARewardEntryGoesUnderTheListUnscaled) {
    GuideWomanPopPage* page = Open(TextForm(true, true, std::string("Close"), std::any()));
    ASSERT_NE(page, nullptr);
    page->Add(900001, 0, 1234567);
    std::vector<engine::SceneObject*> entries;
    // Inactive children of the list are skipped, so only entries on display are counted.
    for (auto* child : page->_rtItems->transform().children())
        if (child->activeSelf()) entries.push_back(child);
    ASSERT_EQ(entries.size(), 1u);
    auto* entry = entries[0]->GetComponent<VipRewardsItemWidget>();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->Parent);
    // Thousands are cut, not rounded: 1234567 is 1234.567 thousand and shows as 1234.5K, where
    // rounding would give 1234.6K.
    EXPECT_EQ(entry->_lbNum->text(), "1234.5K");
}

}  // namespace
