// Lighting state of the open scene, renderer lightmap fields, particle and audio state.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Lighting.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"

using namespace engine;

// Loads a lit scene, fills the global lighting state, then switches to an empty scene to see that
// state cleared. The probe count comes from the loaded scene's probe groups.
TEST(LightingTest, SceneStateFollowsItsProbeGroupsAndResetsOnSwitch) {
    Log::SetEcho(false);
    SceneManager::Register("Lit", nlohmann::json::parse(R"({"objects": [
        {"name": "Probes", "components": [{"type": "LightProbeGroup", "fields": {"probeCount": 2}}]},
        {"name": "City", "children": [{"name": "House", "components": [{"type": "MeshRenderer",
            "fields": {"lightmapIndex": 1, "lightmapScaleOffset": [0.5, 0.5, 0.25, 0], "isPartOfStaticBatch": true}}]}]}
    ]})"));
    SceneManager::Register("Dark", nlohmann::json::parse(R"({"objects": []})"));

    // Baked probes are accepted only when their number equals the scene's probe count: one against
    // zero fails here, one against two fails below, and two against two succeeds.
    EXPECT_FALSE(LightProbes::SetBakedProbes({SphericalHarmonicsL2{}}));  // no probes yet
    SceneManager::LoadScene("Lit");
    Engine::Frame();
    EXPECT_EQ(LightProbes::count(), 2);
    EXPECT_FALSE(LightProbes::SetBakedProbes({SphericalHarmonicsL2{}}));  // count differs
    SphericalHarmonicsL2 sh;
    sh(2, 8) = 0.75f;
    // Fixes the memory layout: each channel holds 9 coefficients in a row, so (2, 8) is 2 * 9 + 8
    // = 26, the last of 27.
    EXPECT_EQ(&sh.values[26], &sh(2, 8));
    ASSERT_TRUE(LightProbes::SetBakedProbes({sh, sh}));
    EXPECT_FLOAT_EQ(LightProbes::bakedProbes()[1](2, 8), 0.75f);

    auto* house = SceneObject::Find("City/House")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(house);
    EXPECT_EQ(house->lightmapIndex, 1);
    EXPECT_EQ(house->lightmapScaleOffset, Vector4(0.5f, 0.5f, 0.25f, 0));
    EXPECT_TRUE(house->isPartOfStaticBatch);

    // Lightmaps and fog are set by hand so that the scene switch has something to clear.
    LightmapSettings::setLightmaps({LightmapData{std::make_shared<Texture>("Lightmap-0"), nullptr, nullptr}});
    RenderSettings::setFog(true);
    RenderSettings::setFogDensity(0.2f);
    SceneManager::LoadScene("Dark");
    Engine::Frame();
    EXPECT_EQ(LightProbes::count(), 0);
    EXPECT_TRUE(LightProbes::bakedProbes().empty());
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
    EXPECT_FALSE(RenderSettings::fog());
}

// Contrasts the two clocks: particles follow scaled game time, audio follows real time.
TEST(LightingTest, ParticleAndAudioStateFollowTheirClocks) {
    auto* obj = SceneObject::Create("Fx");
    auto* ps = obj->AddComponent<ParticleSystem>();
    // A looping system would not end by itself. Without the loop it plays for delay + duration +
    // lifetime = 0.5 + 1 + 0.5 = 2 seconds, which the checks at 1.9 and 2.1 seconds enclose.
    ps->loop = false;
    ps->duration = 1;
    ps->startDelayMultiplier = 0.5f;
    ps->startLifetimeMultiplier = 0.5f;
    ps->Play();
    Time::setTimeScale(0);
    Engine::RunSeconds(5);
    EXPECT_TRUE(ps->isPlaying());  // game time stood still
    Time::setTimeScale(1);
    Engine::RunSeconds(1.9);
    EXPECT_TRUE(ps->isPlaying());
    Engine::RunSeconds(0.2);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ParticleSystem::Plays().empty());

    auto clip = std::make_shared<AudioClip>("Battle_01");
    clip->length = 1;
    auto* src = obj->AddComponent<AudioSource>();
    src->clip = clip;
    // At pitch 2 the clip of 1 second lasts 0.5. After 0.4 seconds 0.1 is left, the pause uses up
    // none of it, and the 0.2 seconds after resuming finish it.
    src->pitch = 2;
    src->Play();
    Time::setTimeScale(0);  // audio runs on real time
    Engine::RunSeconds(0.4);
    EXPECT_TRUE(src->isPlaying());
    src->Pause();
    Engine::RunSeconds(1);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    Engine::RunSeconds(0.2);
    EXPECT_FALSE(src->isPlaying());
    src->PlayOneShot(clip, 0.5f);
    EXPECT_EQ(src->clip, clip);
    std::vector<std::string> actions;
    for (auto& r : AudioSource::Records()) actions.push_back(r.action);
    // The list is compared from its first entry, so this test relies on no audio record being
    // there when it starts. Setting pitch leaves no entry, as it is a plain field.
    EXPECT_EQ(actions, (std::vector<std::string>{"play", "pause", "resume", "oneshot"}));
    EXPECT_FLOAT_EQ(AudioSource::Records().back().volume, 0.5f);
    // The time scale is global, and leaving it at 0 would freeze game time for later tests.
    Time::setTimeScale(1);
}
