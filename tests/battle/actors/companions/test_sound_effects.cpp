// Sound agents: the player's channels and the sound switch, an enemy's 3D source and its one-shots.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "engine/core/Random.h"
#include "engine/media/AudioSource.h"
#include "ui/audio/UIAudioManager.h"

namespace {

using battletest::BattleTest;

// Plays sounds through CharSndEffect and BotSndEffect and reads the outcome from their sources and
// from the record list that all AudioSources share. Because that list is shared, a test notes its
// size first and passes it to Since to see only what was added. The sound switch in UIAudioManager
// is shared as well, so a test sets it before each part that depends on it.
class SoundEffectsTest : public BattleTest {
protected:
    // The length matters only to code that asks for it; the name is what the records are compared
    // by.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float length = 1) {
        auto c = std::make_shared<engine::AudioClip>(name);
        c->length = length;
        return c;
    }
    static size_t Records() { return engine::AudioSource::Records().size(); }
    // What the sources recorded since `from`, as "action clip".
    static std::vector<std::string> Since(size_t from) {
        std::vector<std::string> out;
        auto& r = engine::AudioSource::Records();
        for (size_t i = from; i < r.size(); ++i) out.push_back(r[i].action + " " + r[i].clip);
        return out;
    }
};

TEST_F(SoundEffectsTest, ThePlayersVoicesFollowTheirChannelsAndTheSoundSwitch) {
    // Fixes the random sequence, so that a draw in the voice code gives the same result on each
    // run.
    engine::Random::InitState(1);
    auto* snd = engine::SceneObject::Create("Soldier")->AddComponent<CharSndEffect>();
    snd->comboKill = {Clip("combo")};
    snd->killOne = Clip("kill");
    snd->Run = Clip("run");
    // A chance of 1 makes the voice certain; it is set to 0 further down to leave the confirmation
    // alone.
    snd->commboChance = 1;
    // Stops the test here if the channels were not made, since the checks below dereference them.
    ASSERT_NE(snd->Channel(5), nullptr);

    UIAudioManager::Instance().BeEnabled(false);
    size_t from = Records();
    snd->PlayCombo(0);
    snd->PlayFootStep();
    EXPECT_TRUE(Since(from).empty());  // not even the confirmation

    UIAudioManager::Instance().BeEnabled(true);
    snd->PlayFootStep();
    // Footsteps loop on channel 0, the same channel the voice takes next. That is why the loop
    // flag has to be checked again after the combo.
    EXPECT_TRUE(snd->Channel(0)->loop);
    snd->PlayCombo(3);  // the voice replaces the footsteps and plays once
    EXPECT_EQ(snd->Channel(0)->clip->name(), "combo");
    EXPECT_FALSE(snd->Channel(0)->loop);
    EXPECT_EQ(snd->Channel(1)->clip->name(), "kill");

    snd->commboChance = 0;  // the voice is a draw; the confirmation is not
    from = Records();
    snd->PlayCombo(0);
    EXPECT_EQ(Since(from), std::vector<std::string>{"play kill"});
    snd->headKill.clear();
    snd->headkillOne = Clip("head");
    from = Records();
    // Unlike a combo whose voice is not drawn, an empty voice list also silences the confirmation,
    // even though headkillOne is set.
    snd->PlayHeadShot();  // no voices: nothing at all
    EXPECT_TRUE(Since(from).empty());

    snd->PlayTipSound(Clip("tip"));
    EXPECT_EQ(snd->Channel(2)->clip, nullptr);  // a one-shot leaves the channel's clip
    EXPECT_EQ(engine::AudioSource::Records().back().action, "oneshot");
}

TEST_F(SoundEffectsTest, RainShowsEvenWithTheSoundOffAndMovesUnderTheLevel) {
    // Has to exist before RainDay runs, as the rain is moved under it there.
    auto* level = engine::SceneObject::Create("LevelConfig");
    auto* snd = engine::SceneObject::Create("Soldier")->AddComponent<CharSndEffect>();
    auto* rain = engine::SceneObject::Create("Rain", snd->gameObject());
    rain->SetActive(false);
    rain->transform().setPosition({3, 4, 5});
    snd->Rain = rain;
    snd->RainSound = Clip("rain");
    UIAudioManager::Instance().BeEnabled(false);
    snd->RainDay();
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_EQ(rain->transform().parent(), &level->transform());
    // Moving to the new parent keeps the height the rain had under the soldier.
    EXPECT_FLOAT_EQ(rain->transform().position().y, 4);
    EXPECT_FALSE(snd->Channel(5)->isPlaying());
    UIAudioManager::Instance().BeEnabled(true);
    // Turning the switch on is followed by an explicit PlayRain, which starts the looping sound on
    // channel 5.
    snd->PlayRain();
    EXPECT_TRUE(snd->Channel(5)->isPlaying());
    EXPECT_TRUE(snd->Channel(5)->loop);
    snd->StopRain();
    EXPECT_FALSE(rain->activeSelf());
}

TEST_F(SoundEffectsTest, AnEnemyIsHeardIn3DOrAlikeEverywhereAndStopsOnlyItsOwnClip) {
    auto* bot = engine::SceneObject::Create("Bot")->AddComponent<BotSndEffect>();
    auto* src = bot->Source();
    ASSERT_NE(src, nullptr);
    EXPECT_FLOAT_EQ(src->spatialBlend, 1);
    EXPECT_EQ(src->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(src->minDistance, 1);
    EXPECT_FLOAT_EQ(src->maxDistance, 50);

    auto* obj = engine::SceneObject::Create("Speaker");
    // be2DSound is set while the object is inactive, so the source setup on activation already
    // sees it.
    obj->SetActive(false);
    auto* flat = obj->AddComponent<BotSndEffect>();
    flat->be2DSound = true;
    obj->SetActive(true);
    // Full volume reaches out to 499, so within that range distance makes no difference, and no
    // Doppler shift gives movement away.
    EXPECT_FLOAT_EQ(flat->Source()->minDistance, 499);
    EXPECT_FLOAT_EQ(flat->Source()->maxDistance, 500);
    EXPECT_FLOAT_EQ(flat->Source()->dopplerLevel, 0);

    bot->attack = {Clip("a0"), Clip("a1")};
    bot->volumeScale = 0.5f;
    // An index beyond the two clips still plays one of them, at the volume scaled to 0.5.
    bot->PlayAttack(7);
    EXPECT_EQ(engine::AudioSource::Records().back().clip, "a1");  // the last one
    EXPECT_FLOAT_EQ(engine::AudioSource::Records().back().volume, 0.5f);
    size_t from = Records();
    bot->PlayHurt();  // nothing set: nothing played
    EXPECT_TRUE(Since(from).empty());

    // Five seconds long, so it is still playing when the stop calls below are made.
    bot->appear = {Clip("appear", 5)};
    bot->step = Clip("step");
    bot->charge = Clip("charge");
    from = Records();
    bot->PlayAppear();
    // The step is a one-shot on top, so the source's own clip stays appear.
    EXPECT_EQ(Since(from), (std::vector<std::string>{"play appear", "oneshot step"}));
    // The charge clip is set but is not the one on the source, so this call must leave the appear
    // sound running.
    bot->StopPlayCharge();  // the source's clip is another
    EXPECT_TRUE(src->isPlaying());
    // The appear sound is what ends here.
    bot->StopBeepSound();
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
