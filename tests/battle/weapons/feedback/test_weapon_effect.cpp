// A weapon's feedback: impact effects and sounds by surface tag, the zombie guard, holes off the
// actors' layers, the sound switch (the whizz ignores it), the shell delay and the real-time flash.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PlayerEffect.h"
#include "battle/weapons/feedback/MuzzleFlashAnimate.h"
#include "battle/weapons/feedback/WeaponEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "resources/PoolUtils.h"
#include "ui/audio/UIAudioManager.h"

namespace {

using battletest::BattleTest;

// Feeds made-up raycast hits to a WeaponEffect and looks at what appears: children on the hit
// object, objects taken from the effect pool, and entries in the audio record. Each impact effect
// is a template named after its kind, so a clone's name tells which branch was taken. Surface
// supplies the tag and layer that steer the choice. Sounds are judged by how far the record has
// grown, since it is shared and keeps earlier entries. Timed behaviour is checked by running
// frames of 0.125 s.
class WeaponEffectTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The sound switch belongs to a shared manager and one test turns it off, so it is turned
        // on again before each test.
        UIAudioManager::Instance().BeEnabled(true);
        for (const char* kind : {"wood", "metal", "concrete", "pawn", "boss_metal", "boss_pawn", "zombie", "hole"})
            engine::Templates::Register(std::string("Test/Hit/") + kind,
                                        {{"name", kind}, {"components", {{{"type", "AudioSource"}}}}});
        fx.woodParticle = "Test/Hit/wood";
        fx.metalParticle = "Test/Hit/metal";
        fx.concreteParticle = "Test/Hit/concrete";
        fx.hitPawnParticle = "Test/Hit/pawn";
        fx.bossMetalParticle = "Test/Hit/boss_metal";
        fx.bossPawnParticle = "Test/Hit/boss_pawn";
        fx.zombieParticle = "Test/Hit/zombie";
        fx.hole = "Test/Hit/hole";
        fx.hitWoodSound = Clip("wood");
        fx.hitMetalSound = Clip("metal");
        fx.hitBossPawnSound = Clip("boss_pawn");
        fx.hitZombie = Clip("zombie");
    }
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        auto c = std::make_shared<engine::AudioClip>(name);
        c->length = 1;
        return c;
    }
    // A hit on a fresh surface with that tag and layer.
    static engine::RaycastHit Surface(const std::string& tag, int layer = 10) {
        auto* obj = engine::SceneObject::Create("Surface");
        obj->setTag(tag);
        obj->setLayer(layer);
        engine::RaycastHit hit;
        hit.collider = obj->AddComponent<engine::BoxCollider>();
        hit.point = {1, 2, 3};
        hit.normal = {0, 1, 0};
        return hit;
    }
    static size_t Records() { return engine::AudioSource::Records().size(); }

    WeaponEffect fx;
};

TEST_F(WeaponEffectTest, TagsPickTheImpactEffect) {
    struct Case {
        const char* tag;
        const char* effect;
    };
    // The boss prefix matters for bodies only: boss_mat_metal is normalised to mat_metal and gets
    // the ordinary metal effect although a boss one is set, while boss_mat_pawn gets its own. An
    // empty or unlisted tag falls back to concrete.
    const Case cases[] = {
        {"mat_wood", "wood"},             {"old_wood_metal", "metal"},  // metal is tested first
        {"boss_mat_metal", "metal"},      {"boss_mat_pawn", "boss_pawn"},
        {"mat_pawn", "pawn"},             {"", "concrete"},
        {"mat_sand", "concrete"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeaponEffect::NormaliseTag("boss_mat_metal"), "mat_metal");
        auto hit = Surface(c.tag);
        fx.PlayEffectWhenHit(hit);
        // Exactly one child, although a hit on this layer also leaves a hole: the hole is not
        // parented to the hit object. It must be an assert because the next line reads child 0.
        ASSERT_EQ(hit.collider->transform().childCount(), 1) << c.tag;  // it follows the hit object
        EXPECT_EQ(hit.collider->transform().GetChild(0)->gameObject()->name(), std::string(c.effect) + "(Clone)")
            << c.tag;
    }
    // Get returns a pair, the sound first and the effect path second.
    EXPECT_EQ(fx.Get(WeaponEffect::HitMaterial::pawn).first, nullptr);  // bodies make no impact sound
    EXPECT_EQ(fx.Get(WeaponEffect::HitMaterial::sand).second, "");
}

TEST_F(WeaponEffectTest, ImpactSoundsOneHitInThreeWhileSoundIsOn) {
    // The sound is a random one in three, so a fixed seed makes the count repeatable. About 10 of
    // 30 hits should play, and the bounds below leave wide room around that.
    engine::Random::InitState(3);
    int played = 0;
    for (int i = 0; i < 30; ++i) {
        size_t from = Records();
        fx.PlayEffectWhenHit(Surface("mat_wood"));
        // Adds at most 1 per hit, however many records that hit produced.
        played += Records() > from;
    }
    EXPECT_GT(played, 3);
    EXPECT_LT(played, 20);

    UIAudioManager::Instance().BeEnabled(false);
    size_t from = Records();
    // Thirty hits, because a single silent one proves nothing at one in three; all thirty staying
    // silent by chance has odds of about 5 in a million.
    for (int i = 0; i < 30; ++i) fx.PlayEffectWhenHit(Surface("mat_wood"));
    fx.audio = engine::SceneObject::Create("Gun")->AddComponent<engine::AudioSource>();
    fx.shootSound = Clip("shot");
    fx.PlayShootSound();
    // Covers the impacts and the shot together: neither may have added a record since the switch
    // went off.
    EXPECT_EQ(Records(), from);

    PlayerEffect whizz;  // the whizz plays whatever the setting
    auto* soldier = engine::SceneObject::Create("Soldier");
    whizz._source = soldier->AddComponent<engine::AudioSource>();
    whizz._zipSounds = {Clip("zip")};
    whizz.PlayZipSound();
    EXPECT_EQ(engine::AudioSource::Records().back().clip, "zip");
}

TEST_F(WeaponEffectTest, ZombiesTakeNoMarksDuringTheGuardTime) {
    auto* level = engine::SceneObject::Create("Level")->AddComponent<PVELevelManager>();
    level->Guardtime(3);
    const float start = engine::Time::time();
    // The guard time is measured from this moment, so the start is taken from the current clock
    // and the test does not depend on what the clock reads.
    level->_gameStartTime = start;
    engine::Engine::RunFrames(8);  // 1 s after the start
    auto early = Surface("mat_zombie_head");
    fx.PlayEffectWhenHit(early);
    EXPECT_EQ(early.collider->transform().childCount(), 0);
    // 8 + 24 frames are 4 s, past the 3 s guard. A new surface is used, so its child count shows
    // this hit alone.
    engine::Engine::RunFrames(24);  // 4 s
    auto late = Surface("mat_zombie_head");
    fx.PlayEffectWhenHit(late);
    ASSERT_EQ(late.collider->transform().childCount(), 1);
    EXPECT_EQ(late.collider->transform().GetChild(0)->gameObject()->name(), "zombie(Clone)");
}

TEST_F(WeaponEffectTest, ActorsTakeNoHoleAndPooledMarksReturn) {
    // Layer 16 has to carry the name "enemy" for the effect to treat it as an actor's. The name
    // table is global, so the last line of the test clears it again.
    ASSERT_TRUE(engine::LayerMask::SetLayerName(16, "enemy"));
    auto* pool = PoolUtils::GetPool(EPoolType::Effect);
    fx.PlayEffectWhenHit(Surface("mat_pawn", 16));
    EXPECT_EQ(pool->SpawnedCount(), 1);  // the effect, no hole
    fx.PlayEffectWhenHit(Surface("mat_concrete", 10));
    // One effect from the body, then an effect and a hole from the concrete.
    EXPECT_EQ(pool->SpawnedCount(), 3);
    // 5 frames are 0.625 s, enough for the hole only; with the next 12 the total is 2.125 s and
    // both effects have gone back as well.
    engine::Engine::RunFrames(5);  // the hole after 0.5 s
    EXPECT_EQ(pool->SpawnedCount(), 2);
    engine::Engine::RunFrames(12);  // the effects after 2 s
    EXPECT_EQ(pool->SpawnedCount(), 0);
    engine::LayerMask::SetLayerName(16, "");
}

TEST_F(WeaponEffectTest, TheShellDelayFollowsTheFireRate) {
    // The delay is 1 / rate held between 0.5 and 1: rate 3 gives 0.33, raised to 0.5; rate 0.5
    // gives 2, cut to 1; rate 1.5 gives 0.67 and passes unchanged.
    const std::pair<float, float> cases[] = {{3, 0.5f}, {0.5f, 1}, {1.5f, 1 / 1.5f}};
    for (auto [rate, delay] : cases) {
        WeaponEffect e;
        e.Init(nullptr, nullptr, rate);
        // Without a weapon Init leaves the default in place, and the same effect can still be set
        // up by a later call.
        EXPECT_FLOAT_EQ(e.bulletShellSoundDelay, 0.1f) << "no weapon, no set-up";
        auto* gun = engine::SceneObject::Create("Gun");
        // Inactive, so the weapon is not woken; Init is only handed its pointer.
        gun->SetActive(false);
        auto* weapon = gun->AddComponent<HWeapon>();
        e.Init(weapon, nullptr, rate);
        EXPECT_FLOAT_EQ(e.bulletShellSoundDelay, delay) << rate;
    }
}

TEST_F(WeaponEffectTest, TheFlashKeepsItsLifetimeInRealSeconds) {
    auto* obj = engine::SceneObject::Create("Flash");
    auto* flash = obj->AddComponent<MuzzleFlashAnimate>();
    // The flash hides its own object as soon as it is added and shows it again in play.
    EXPECT_FALSE(obj->activeSelf());
    // At 0.1 the two frames below are only 0.025 s of game time, so a flash timed on game time
    // would still be visible at the end.
    engine::Time::setTimeScale(0.1f);
    flash->play();
    engine::Engine::Frame();  // 0.125 s
    EXPECT_TRUE(obj->activeSelf());
    engine::Engine::Frame();  // 0.25 s of real time: past its 0.2
    EXPECT_FALSE(obj->activeSelf());
    engine::Time::setTimeScale(1);
}

}  // namespace
