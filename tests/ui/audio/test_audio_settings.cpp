// UI sounds under the device's music and sound switches, and the battle's effect player with its
// per-id limits, handles and distance volumes.
#include <gtest/gtest.h>

#include "app/GameRoot.h"
#include "battle/weapons/PVECameraController.h"
#include "data/LocalDataManager.h"
#include "engine/core/Templates.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/widgets/WidgetsFixture.h"

namespace {

using widgets::WidgetsTest;

class UIAudioTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // The root only carries the sources here: its start sequence stays out of these tests.
        GameRoot::Instance()->setEnabled(false);
        music = Clip(UIAudioDefs::UIBasePath + UIAudioDefs::Bg_Game, 90);
        click = Clip(UIAudioDefs::UIBasePath + UIAudioDefs::Btn_Normal, 0.2f);
        exp = Clip(UIAudioDefs::UIBasePath + UIAudioDefs::UI_EXP_Increase, 1);
    }
    static UIAudioManager& Audio() { return UIAudioManager::Instance(); }

    std::shared_ptr<engine::AudioClip> music, click, exp;
};

TEST_F(UIAudioTest, SoundOffSilencesEveryEffectButtonsIncluded) {
    LocalDataManager::Instance().SaveSettingSound(0);
    Audio().Init();
    EXPECT_FALSE(Audio().BeEnabled());
    EXPECT_EQ(Audio().PlayEffect(UIAudioDefs::UI_EXP_Increase, true, 1, false), nullptr);
    Audio().PlayEffect(UIAudioDefs::Btn_Normal, 1, false);
    EXPECT_EQ(Audio().PlayEffect(click, 1, false), nullptr);
    EXPECT_TRUE(Audio().EffectSources().empty());

    LocalDataManager::Instance().SaveSettingSound(1);
    Audio().Init();
    EXPECT_TRUE(Audio().BeEnabled());
    engine::AudioSource* source = Audio().PlayEffect(UIAudioDefs::UI_EXP_Increase, true, 0.5f, false);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, exp);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(source->gameObject(), GameRoot::Instance()->gameObject());
    // The key form always plays at full volume, once.
    Audio().PlayEffect(UIAudioDefs::Btn_Normal, 0.3f, true);
    ASSERT_EQ(Audio().EffectSources().size(), 2u);
    engine::AudioSource* button = Audio().EffectSources()[1].get();
    EXPECT_EQ(button->clip, click);
    EXPECT_FLOAT_EQ(button->volume(), 1);
    EXPECT_FALSE(button->loop);
    // A missing clip takes no source.
    EXPECT_EQ(Audio().PlayEffect("NoSuchClip", true, 1, false), nullptr);
    EXPECT_EQ(Audio().EffectSources().size(), 2u);
}

TEST_F(UIAudioTest, IdleSourcesAreReusedAndLoopingOnesKept) {
    engine::AudioSource* looping = Audio().PlayEffect(click, 1, true);
    engine::AudioSource* once = Audio().PlayEffect(click, 1, false);
    ASSERT_NE(looping, once);
    Run(0.3);  // the click is over
    EXPECT_EQ(Audio().PlayEffect(exp, 1, false), once);
    engine::AudioSource* added = Audio().PlayEffect(click, 1, false);
    ASSERT_EQ(Audio().EffectSources().size(), 3u);
    EXPECT_EQ(added, Audio().EffectSources()[2].get());
}

TEST_F(UIAudioTest, MusicOffLeavesTheBackgroundAlone) {
    LocalDataManager::Instance().SaveSettingMusic(0);
    Audio().PlayBgMusic(UIAudioDefs::Bg_Game, 1, true);
    EXPECT_EQ(Audio().BgMusicSource(), nullptr);
    EXPECT_FALSE(Audio().IsBgMusicOn());

    LocalDataManager::Instance().SaveSettingMusic(1);
    Audio().PlayBgMusic(UIAudioDefs::Bg_Game, 0.8f, true);
    engine::AudioSource* bg = Audio().BgMusicSource();
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(bg->isPlaying());
    EXPECT_TRUE(bg->loop);
    EXPECT_FLOAT_EQ(bg->volume(), 0.8f);
    // A key without a clip keeps the current music.
    Audio().PlayBgMusic("NoSuchMusic", 1, true);
    EXPECT_EQ(bg->clip, music);
    EXPECT_TRUE(bg->isPlaying());
    Audio().SetBgMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(bg->volume(), 0.2f);

    // The second track plays once at full volume, whatever it is asked.
    Audio().PlayMusic(UIAudioDefs::Btn_Normal, 0.1f, true);
    engine::AudioSource* second = Audio().MusicSource();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->loop);
    EXPECT_FLOAT_EQ(second->volume(), 1);
    Audio().StopBgMusic();
    EXPECT_FALSE(bg->isPlaying());
    EXPECT_FALSE(second->isPlaying());
    EXPECT_FALSE(Audio().IsBgMusicOn());
}

class BattleAudioTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        Clip("Sound/shot", 1);
        Clip("Sound/reload", 2);
        auto config = std::make_shared<engine::DataAsset>("AudioConfig");
        config->dataType = "AudioResourceDic";
        config->data = nlohmann::json::parse(R"({"audios": [
            {"id": "shot", "path": "Sound/shot", "maxTrack": 2, "audioClip": "Sound/shot"},
            {"id": "reload", "path": "Sound/reload", "maxTrack": 5},
            {"id": "broken", "path": "Sound/none", "maxTrack": 5}]})");
        engine::Resources::Register("Data/AudioConfig", config);
    }
    void TearDown() override {
        engine::Resources::Unregister("Data/AudioConfig");
        WidgetsTest::TearDown();
    }
    // The battle scene's player with that many effect sources.
    Wexlo::AudioManager* MakePlayer(int tracks) {
        engine::Templates::Register(
            "Prefabs/BattleAudio",
            nlohmann::json{
                {"name", "Audio"},
                {"components", {{{"type", "Wexlo.AudioManager"}, {"fields", {{"effectTrack", tracks}}}}}}});
        return engine::Instantiate(engine::Templates::Load("Prefabs/BattleAudio"))
            ->GetComponent<Wexlo::AudioManager>();
    }
    static Wexlo::AudioManager::Handle Handle(const std::string& id) {
        auto h = std::make_shared<Wexlo::EffectHandler>();
        h->EffectId = id;
        h->EffectType = 0;
        return h;
    }
};

TEST_F(BattleAudioTest, EachIdHoldsAtMostItsTracksAndFreesThemWhenDone) {
    Wexlo::AudioManager* audio = MakePlayer(50);
    ASSERT_EQ(Wexlo::AudioManager::Instance(), audio);
    EXPECT_EQ(audio->EffectSources().size(), 50u);
    auto a = audio->PlayEffect(Handle("shot"), false, 1);
    auto b = audio->PlayEffect(Handle("shot"), false, 1);
    auto c = audio->PlayEffect(Handle("shot"), false, 1);
    EXPECT_EQ(a->InstanceId, 0);
    EXPECT_EQ(b->InstanceId, 1);
    EXPECT_EQ(c->InstanceId, -1);  // the third would pass maxTrack 2
    EXPECT_EQ(a->Path, "Sound/shot");
    EXPECT_EQ(audio->PlayCount("shot"), 2);
    EXPECT_TRUE(audio->EffectSources()[0]->isPlaying());
    // A handle that holds a source is not played twice.
    EXPECT_EQ(audio->PlayEffect(a, false, 1)->InstanceId, 0);
    EXPECT_EQ(audio->PlayCount("shot"), 2);

    // Stopping frees the source and one count at once: the next play takes it in the same frame.
    audio->StopEffect(a);
    EXPECT_EQ(a->InstanceId, -1);
    EXPECT_EQ(audio->PlayCount("shot"), 1);
    EXPECT_FALSE(audio->CheckOnPlay(0));
    EXPECT_EQ(audio->PlayEffect(c, false, 1)->InstanceId, 0);
    audio->StopEffect(a);  // holds nothing now: ignored
    EXPECT_EQ(audio->PlayCount("shot"), 2);

    // A play that ends frees its source and count in a later frame.
    Run(1.1);
    EXPECT_EQ(b->InstanceId, -1);
    EXPECT_EQ(c->InstanceId, -1);
    EXPECT_EQ(audio->PlayCount("shot"), 0);
    EXPECT_EQ(audio->EffectSources()[1]->clip, nullptr);

    // Unknown ids never play; a clip that does not load frees its source in the next frame.
    EXPECT_EQ(audio->PlayEffect(Handle("nothing"), false, 1)->InstanceId, -1);
    auto broken = audio->PlayEffect(Handle("broken"), false, 1);
    EXPECT_EQ(broken->InstanceId, 0);
    engine::Engine::Frame();
    EXPECT_EQ(broken->InstanceId, -1);
    EXPECT_EQ(audio->PlayCount("broken"), 0);
}

TEST_F(BattleAudioTest, AFullPoolPlaysNothingAndLeavesTheCountAlone) {
    Wexlo::AudioManager* audio = MakePlayer(2);
    auto a = audio->PlayEffect(Handle("reload"), true, 1);
    auto b = audio->PlayEffect(Handle("shot"), true, 1);
    auto c = audio->PlayEffect(Handle("reload"), true, 1);
    EXPECT_EQ(c->InstanceId, -1);
    EXPECT_EQ(audio->PlayCount("reload"), 1);
    audio->StopAllEffect();
    EXPECT_EQ(a->InstanceId, -1);
    EXPECT_EQ(b->InstanceId, -1);
    EXPECT_EQ(audio->PlayCount("reload"), 0);
    EXPECT_EQ(audio->PlayCount("shot"), 0);
    EXPECT_FALSE(audio->EffectSources()[0]->isPlaying());
}

TEST_F(BattleAudioTest, DistanceVolumesAndTheBackgroundClips) {
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<PVECameraController>();
    camera->_core = engine::SceneObject::Create("Core")->AddComponent<engine::Camera>();
    Wexlo::AudioManager* audio = MakePlayer(4);
    engine::Engine::Frame();  // the scene starts: the camera is taken
    auto* enemy = engine::SceneObject::Create("Enemy");
    struct Case {
        engine::Vector3 at;
        float volume;
    };
    for (const Case& c : {Case{{6, 0, 8}, 0.6666667f}, Case{{0, 40, 0}, 0.25f}, Case{{20, 0, 0}, 1}}) {
        enemy->transform().setPosition(c.at);
        auto h = audio->PlayWithDistance(Handle("reload"), enemy->transform(), false);
        ASSERT_GE(h->InstanceId, 0);
        EXPECT_FLOAT_EQ(audio->EffectSources()[h->InstanceId]->volume(), c.volume);
        audio->StopEffect(h);
    }

    audio->_backgroundClip = Clip("Sound/bg", 60);
    audio->_winClip = Clip("Sound/win", 5);
    audio->PlayBackground(true);
    engine::AudioSource* bg = audio->BackgroundSource();
    EXPECT_TRUE(bg->isPlaying());
    audio->PauseBackground();
    EXPECT_FALSE(bg->isPlaying());
    audio->ResumeBackground();
    EXPECT_TRUE(bg->isPlaying());
    audio->PlayWin();
    EXPECT_EQ(bg->clip, audio->_winClip);
    EXPECT_FALSE(bg->loop);
    audio->StopBackground();
    EXPECT_FALSE(bg->isPlaying());
}

}  // namespace
