// The settings pop-up on the booted sample game with a fresh data folder.
#include <gtest/gtest.h>

#include <string>

#include "app/GameRoot.h"
#include "battle/interface/PVEUIManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/LocalDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Templates.h"
#include "engine/device/Host.h"
#include "engine/device/Settings.h"
#include "engine/media/AudioSource.h"
#include "lobby/SettingPage.h"
#include "ui/audio/UIAudioManager.h"
#include "lobby/MainPageFixture.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/selection/OptionWidget.h"

namespace {

// Drives the settings pop-up through its own widgets and handlers, then checks what the widgets
// show, what lands in the stored settings and what is traced. Most tests get the page from Open(),
// which pops it through PageManager; the last one builds it from its template under a pause object
// instead. The fixture counts the main page's refresh event in refreshes, which is how the
// language test sees a reload. The handler is bound to the fixture object, so TearDown has to take
// it off before that object goes away.
class SettingPageTest : public lobbytest::MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        EventDispatcher::RegEvent(UIEventKeyDef::UI_GameMianPage_RefreshUI, engine::Handler::Of(this, &SettingPageTest::Refreshed));
    }
    void TearDown() override {
        EventDispatcher::UnRegEvent(UIEventKeyDef::UI_GameMianPage_RefreshUI,
                                    engine::Handler::Of(this, &SettingPageTest::Refreshed));
        NavigationTest::TearDown();
    }
    MaybeOptions Refreshed(bool, const MaybeOptions&) {
        ++refreshes;
        return std::nullopt;
    }
    // Opened as the top bar opens it, and started.
    static SettingPage* Open() {
        // The cast gives null when the pop yields no SettingPage, so callers assert on the result
        // before touching a widget.
        auto* page = dynamic_cast<SettingPage*>(PageManager::Instance().PopPage("SettingPage", Options{}));
        engine::Engine::RunFrames(1);
        return page;
    }
    int refreshes = 0;
};

TEST_F(SettingPageTest, TheFirstOpeningShowsTheDefaultsAndStoresNothing) {
    SettingPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->_sensitivit->value(), 0.02f);
    EXPECT_FLOAT_EQ(GlobalMiscData::Instance().Sensitivity(), 0.02f);
    // The label is the share of the slider's 0.03 maximum, cut and not rounded: 0.02 / 0.03 =
    // 66.67, shown as 66%.
    EXPECT_EQ(page->sensitivittext->text(), "66%");
    EXPECT_TRUE(page->UI_Music->isOn());
    EXPECT_TRUE(page->_opMusic->State());
    EXPECT_TRUE(page->UI_YinXiao->isOn());
    EXPECT_FALSE(page->mLockFPS->isOn()) << "no rate stored: the 30-frame state";
    EXPECT_TRUE(page->mQualityMid->isOn()) << "no quality stored: the middle toggle";
    EXPECT_FALSE(page->mQualityHigh->isOn());
    // Showing the state chose nothing for the player.
    EXPECT_FALSE(engine::Settings::HasKey("KEY_Quality"));
    EXPECT_FALSE(engine::Settings::HasKey("KEY_Fps"));
    EXPECT_FALSE(engine::Settings::HasKey(SettingPage::SensitivityKey));
    EXPECT_TRUE(GameRoot::Instance()->LockQuality.empty());
}

// One step is 0.0003 either way: 0.01 becomes 0.0103 or 0.0097. Near the ends the result is cut to
// the range, so 0.0299 + 0.0003 = 0.0302 ends at 0.03 and 0.0002 - 0.0003 ends at 0.
TEST_F(SettingPageTest, PlusAndMinusStepAndClampToTheirRange) {
    SettingPage* page = Open();
    ASSERT_NE(page, nullptr);
    struct Case {
        float from;
        bool plus;
        float to;
    } cases[] = {{0.0299f, true, 0.03f}, {0.0002f, false, 0.0f}, {0.01f, true, 0.0103f}, {0.01f, false, 0.0097f}};
    for (const auto& c : cases) {
        // The start is set without a notification, so the stored value checked below comes from
        // the step and not from this line.
        page->_sensitivit->SetValueWithoutNotify(c.from);
        c.plus ? page->AddValue() : page->DeleValue();
        EXPECT_FLOAT_EQ(page->_sensitivit->value(), c.to) << c.from;
        EXPECT_FLOAT_EQ(engine::Settings::GetFloat(SettingPage::SensitivityKey), c.to) << c.from;
        // The expected trace is put together from the stored value and the label as they stand
        // after the step, so the log, the store and the screen have to agree.
        EXPECT_TRUE(WasTraced(std::string("SettingPage: sensitivity ") + (c.plus ? "plus" : "minus") + " -> " +
                              engine::Format::General(engine::Settings::GetFloat(SettingPage::SensitivityKey)) + " (" +
                              page->sensitivittext->text() + ")"))
            << c.from;
    }
    // The slider itself writes the same.
    page->_sensitivit->setValue(0.0155f);
    EXPECT_FLOAT_EQ(engine::Settings::GetFloat(SettingPage::SensitivityKey), 0.0155f);
    EXPECT_EQ(page->sensitivittext->text(), "51%");
}

TEST_F(SettingPageTest, TheMusicSwitchActsOnlyOnAChange) {
    SettingPage* page = Open();
    ASSERT_NE(page, nullptr);
    auto& audio = UIAudioManager::Instance();
    ASSERT_TRUE(audio.IsBgMusicOn());
    const size_t plays = engine::AudioSource::Records().size();
    page->OnClickMusic();  // the toggle agrees with the stored "on"
    EXPECT_EQ(engine::AudioSource::Records().size(), plays) << "nothing played or stopped";

    // Just the toggle is moved here; the stored state, the audio manager and the option widget
    // must follow from its change.
    page->UI_Music->setIsOn(false);
    EXPECT_EQ(LocalDataManager::Instance().GetSettingMusicState(), 0);
    EXPECT_FALSE(audio.IsBgMusicOn());
    EXPECT_FALSE(page->_opMusic->State());

    page->UI_Music->setIsOn(true);
    EXPECT_EQ(LocalDataManager::Instance().GetSettingMusicState(), 1);
    EXPECT_TRUE(audio.IsBgMusicOn());

    // The sound-effects switch alike, and each change says so.
    for (const auto& [on, line] : {std::pair{false, "SettingPage: sound effects off (key 0)"},
                                   std::pair{true, "SettingPage: sound effects on (key 1)"}}) {
        page->UI_YinXiao->setIsOn(on);
        EXPECT_EQ(LocalDataManager::Instance().GetSettingSoundState(), on ? 1 : 0);
        EXPECT_TRUE(WasTraced(line)) << line;
    }
}

TEST_F(SettingPageTest, ChoosingALanguageReloadsItsFileEvenWhenItIsTheCurrentOne) {
    SettingPage* page = Open();
    ASSERT_NE(page, nullptr);
    page->ChangeLanguge(0);
    EXPECT_GE(refreshes, 1);
    EXPECT_TRUE(WasTraced("SettingPage: language 0 (content_en)"));
    // The fallback of -1 keeps a missing key apart from a stored index 0.
    EXPECT_EQ(engine::Settings::GetInt("ChangeLanguage", -1), 0);
    // Child 1 of a language entry is the part that marks it as chosen, so it shows on one entry
    // and is hidden on the other.
    EXPECT_TRUE(page->_yuyan[0]->transform().GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(page->_yuyan[1]->transform().GetChild(1)->gameObject()->activeSelf());

    // An index without a file is kept, and nothing is reloaded.
    refreshes = 0;
    page->ChangeLanguge(12);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(engine::Settings::GetInt("ChangeLanguage", -1), 12);
}

TEST_F(SettingPageTest, TheSignedInPanelShowsTheUploadOrTheSyncByTheAutomaticSave) {
    engine::Host::SetAnswer("IsLogined", true);
    SettingPage* page = Open();
    ASSERT_NE(page, nullptr);
    struct Case {
        int autoSave;
        bool upload, sync;
    } cases[] = {{1, true, false}, {0, false, true}};
    for (const auto& c : cases) {
        // The setting is written before the event, because the page picks its button while
        // handling the event.
        engine::Settings::SetInt("IsAutoSave", c.autoSave);
        EventDispatcher::SendEvent(UIEventKeyDef::UI_Setting_Login, Options{});
        EXPECT_TRUE(page->DownObj->activeSelf());
        EXPECT_FALSE(page->SginBtn->activeSelf());
        EXPECT_EQ(page->SginText->text(), "Lv.1");
        EXPECT_EQ(page->UploadData->gameObject()->activeSelf(), c.upload) << c.autoSave;
        EXPECT_EQ(page->btnSync->gameObject()->activeSelf(), c.sync) << c.autoSave;
    }
}

TEST_F(SettingPageTest, InsideThePausePageDuringABattleTheSignInStaysAndCloseOnlyHides) {
    engine::SceneObject* battle = engine::SceneObject::Create("BattleUI");
    battle->AddComponent<PVEUIManager>();
    engine::Host::SetAnswer("IsLogined", true);
    engine::SceneObject* pause = engine::SceneObject::Create("PausePage");
    // The page is made straight from its template as a child of PausePage, so here it was not
    // PageManager that opened it.
    auto tpl = engine::AsTemplate(engine::Resources::Load("ABPath/Prefabs/UI/PopPages/SettingPage", engine::AssetType::Template));
    ASSERT_NE(tpl, nullptr);
    engine::SceneObject* obj = engine::Instantiate(tpl, pause, false);
    engine::Engine::RunFrames(1);
    auto* page = obj->GetComponent<SettingPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->DownObj->activeSelf()) << "left as the template shows it";
    EXPECT_TRUE(page->SginBtn->activeSelf());

    // The reference is tested after the close instead of the raw pointer, which could not tell
    // whether the page still exists.
    engine::Ref<SettingPage> ref = page;
    page->OnClickClose();
    // A frame passes before the check, so a destroy put off to the frame's end would be noticed.
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(obj->activeSelf());
    engine::SceneObject::Destroy(battle);
}

}  // namespace
