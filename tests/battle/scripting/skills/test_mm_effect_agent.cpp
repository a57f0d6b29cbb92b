// The effect agent on the sample "Prefabs/Env_audio_config": blank statuses, looping sounds kept
// once and stopped, one-shots that cannot be stopped, and stopping every loop at once.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/scripting/skills/MMEffectAgent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "ui/audio/AudioManager.h"

namespace {

class EffectAgentTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        OpenSample();
        // The tests play through a real AudioManager, built from a small template registered here.
        // It is created before the effect agent, so it exists when the first sound is asked for.
        engine::Templates::Register(
            "Prefabs/TestBattleAudio",
            nlohmann::json{{"name", "Audio"},
                           {"components", {{{"type", "Wexlo.AudioManager"}, {"fields", {{"effectTrack", 8}}}}}}});
        audio = engine::Instantiate(engine::Templates::Load("Prefabs/TestBattleAudio"))
                    ->GetComponent<Wexlo::AudioManager>();
        auto* obj = engine::Instantiate(engine::Templates::Load("Prefabs/Env_audio_config"));
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a null agent.
        ASSERT_NE(obj, nullptr);
        agent = obj->GetComponent<Wexlo::MMEffectAgent>();
        ASSERT_NE(agent, nullptr);
    }
    // Makes a handler of type 0, a sound, directly, without a status in the template.
    static Wexlo::MMEffectAgent::Handle Sound(const std::string& id) {
        auto h = std::make_shared<Wexlo::EffectHandler>();
        h->EffectId = id;
        h->EffectType = 0;
        return h;
    }

    Wexlo::AudioManager* audio = nullptr;
    Wexlo::MMEffectAgent* agent = nullptr;
};

TEST_F(EffectAgentTest, TheTemplateHoldsTheLevelsStatuses) {
    for (const char* name : {"combo_kill", "grand1", "grand4", "headshot1", "headshot4", "heartbeat"})
        EXPECT_NE(agent->GetEffectsWithStatus(name), nullptr) << name;
    EXPECT_EQ(agent->GetEffectsWithStatus("nothing"), nullptr);
}

TEST_F(EffectAgentTest, ABlankStatusPlaysNothing) {
    // A name of spaces alone counts as blank, just as the empty one does.
    for (const char* name : {"", "   "}) {
        agent->PlayWhenStart(name);
        agent->PlayWhenEvent(name);
        agent->PlayWhenEnd(name);
    }
    for (const auto& source : audio->EffectSources()) EXPECT_FALSE(source->isPlaying());
}

TEST_F(EffectAgentTest, ALoopPlayedTwiceIsKeptOnceAndOneStopEndsIt) {
    agent->Play("heartbeat");
    // Both ways of playing share _effectList. The heartbeat is already in it, so the second call
    // neither adds an entry nor starts another sound, and a single Stop is enough.
    agent->PlayWhenStart("heartbeat");
    EXPECT_EQ(agent->_effectList.size(), 1u);
    EXPECT_EQ(audio->PlayCount("heartbeat"), 1);
    agent->Stop("heartbeat");
    EXPECT_TRUE(agent->_effectList.empty());
    EXPECT_EQ(audio->PlayCount("heartbeat"), 0);
}

TEST_F(EffectAgentTest, AOneShotCannotBeStopped) {
    agent->Play("combo_kill");
    EXPECT_EQ(audio->PlayCount("combo_kill"), 1);
    EXPECT_TRUE(agent->_effectList.empty());
    // A one-shot is not entered in _effectList. StopEffect returns false for its handler and the
    // sound plays on.
    EXPECT_FALSE(agent->StopEffect(agent->GetEffectsWithStatus("combo_kill")->front().handler));
    EXPECT_EQ(audio->PlayCount("combo_kill"), 1);
}

TEST_F(EffectAgentTest, StopAllEndsEveryLoop) {
    // The true asks for a loop, which is what puts each sound into the list that StopAll empties.
    for (const char* id : {"grand1", "grand2", "grand3"}) agent->PlayAudio(Sound(id), true);
    ASSERT_EQ(agent->_effectList.size(), 3u);
    agent->StopAll();
    EXPECT_TRUE(agent->_effectList.empty());
    for (const char* id : {"grand1", "grand2", "grand3"}) EXPECT_EQ(audio->PlayCount(id), 0) << id;
}

TEST_F(EffectAgentTest, OnlySoundsPlayAndCameraEffectsNeverStop) {
    Wexlo::MMEffect particle;
    particle.handler->EffectType = Wexlo::MMEffectAgent::TypeParticle;
    Wexlo::MMEffect camera;
    camera.handler->EffectType = Wexlo::MMEffectAgent::TypeCamera;
    // An effect left as constructed already has a handler and plays as a sound, so PlayEffect
    // returns that handler. Particle and camera effects give null.
    Wexlo::MMEffect other;
    EXPECT_EQ(agent->PlayEffect(particle), nullptr);
    EXPECT_EQ(agent->PlayEffect(camera), nullptr);
    EXPECT_EQ(agent->PlayEffect(other), other.handler);
    // PlayEffect does not keep a camera effect, so its handler is put in the list by hand.
    // StopEffect then refuses it by its type and leaves the entry in place.
    agent->_effectList.push_back(camera.handler);
    EXPECT_FALSE(agent->StopEffect(camera.handler));
    EXPECT_EQ(agent->_effectList.size(), 1u);
}

}  // namespace
