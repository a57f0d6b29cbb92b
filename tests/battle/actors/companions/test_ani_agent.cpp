// The animation agent: cross-fades by path with their callbacks, the one-shot exit callback, hash
// and number plays spaced by the per-layer frame count, the legacy clip player's forms, and the
// model's mirror, pause and clip lengths.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/companions/AniAgent.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

namespace {

using battletest::BattleTest;

// Drives an AniAgent against a small controller parsed from this JSON and reads the outcome back
// from the Animator, its request log included. SetUp registers the controller under Test/Soldier
// and MakeRig loads it by that name, so the registration has to come first. The tests call the
// agent, run engine frames where a change needs time, and then check state paths, layer weights,
// parameters or clip lengths. The legacy test shares none of this controller: it builds its own
// object around an Animation component with three clips.
const char* kController_AniAgent = R"({
    "parameters": [{"name": "layer0", "type": "Int", "default": -1}, {"name": "layer1", "type": "Int", "default": -1}],
    "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "attack_head", "length": 0.6},
              {"name": "death", "length": 1}, {"name": "open_scope", "length": 0.5}],
    "layers": [
        {"name": "Base", "defaultState": "Base.Idle", "states": [
            {"name": "Idle", "clip": "idle"},
            {"name": "Hurt.HeadHurt_attack", "clip": "attack_head"},
            {"name": "Dead.death_head0", "clip": "death", "onExit": ["DeathAniamtion"]},
            {"name": "Shot.Stand", "clip": "idle"}]},
        {"name": "Layer1", "weight": 0, "defaultState": "Layer1.None", "states": [
            {"name": "None"}, {"name": "OpenScope", "clip": "open_scope"}]}]
})";

class AniAgentTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::AnimatorController::Register("Test/Soldier", nlohmann::json::parse(kController_AniAgent));
    }
    struct Rig {
        battletest::Character<> c;
        AniAgent* ani;
        engine::Animator* animator;
    };
    static Rig MakeRig() {
        // Filled in by the lambda while MakeCharacter runs, so it can be used only after that call
        // has returned.
        engine::Animator* animator = nullptr;
        auto c = MakeCharacter("Soldier", Wexlo::GROUP_ID::Enemy, [&](engine::SceneObject* o) {
            // The animator and its controller go on before AniAgent, so an agent that looks for
            // them as it is added finds both.
            animator = o->AddComponent<engine::Animator>();
            animator->setRuntimeAnimatorController(engine::AnimatorController::Load("Test/Soldier"));
            o->AddComponent<AniAgent>();
        });
        return {c, c.obj->GetComponent<AniAgent>(), animator};
    }
    // Gives the full path with the layer name in front, such as Base.Idle. During a cross-fade
    // this is already the target state, which the callback check in the first test relies on.
    static std::string Current(engine::Animator* a, int layer = 0) {
        return a->GetCurrentAnimatorStateInfo(layer).path;
    }
    // At least one request must have been logged, because back() needs a non-empty log. The
    // reference points into that log, so callers read it at once and do not keep it.
    static const engine::AnimatorRequest& Last(engine::Animator* a) { return a->requests().back(); }
};

TEST_F(AniAgentTest, CrossFadesRunTheirCallbackAtOnceAndTheExitCallbackRunsOnceOnLeaving) {
    auto r = MakeRig();
    bool called = false;
    r.ani->CrossFade("Base.Hurt.HeadHurt_attack", 0.1f, [&] {
        called = true;
        EXPECT_EQ(Current(r.animator), "Base.Hurt.HeadHurt_attack");  // switched, not yet faded
        EXPECT_TRUE(r.animator->IsInTransition(0));
    });
    // Guards the two expectations inside the callback: if it never ran, they would be skipped
    // without failing anything.
    EXPECT_TRUE(called);
    EXPECT_EQ(Last(r.animator).kind, "CrossFadeInFixedTime");
    EXPECT_EQ(Last(r.animator).value, "0.1");

    std::vector<std::string> exits;
    // Both callbacks are given for the same path while the animator is already in another state.
    // The second replaces the first, which is why only "second" is expected later.
    r.ani->PlayExitCallBack("Base.Dead.death_head0", [&] { exits.push_back("first"); });
    r.ani->PlayExitCallBack("Base.Dead.death_head0", [&] { exits.push_back("second"); });
    EXPECT_TRUE(static_cast<bool>(r.ani->ExitStateCallBack));  // stored by the time it returns
    engine::Engine::RunFrames(3);
    // Three frames inside the state leave the callback untouched: entering or staying in it is not
    // enough, only leaving is.
    EXPECT_TRUE(exits.empty());
    r.ani->CrossFade("Base.Idle", 0.1f);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(exits, std::vector<std::string>{"second"});
    // Enters and leaves the same state once more, this time without a fade. A callback still held
    // would add a second entry to exits.
    r.ani->CrossFade("Base.Dead.death_head0", 0);
    r.ani->CrossFade("Base.Idle", 0);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(exits.size(), 1u);  // cleared after its run
}

TEST_F(AniAgentTest, HashAndNumberPlaysWaitForTheLayersFrameCount) {
    auto r = MakeRig();
    // The state name and layer name are joined to Base.Shot.Stand, and the fade used when none is
    // given is 0.2.
    r.ani->Play("Shot.Stand", "Base");
    EXPECT_EQ(Current(r.animator), "Base.Shot.Stand");
    EXPECT_EQ(Last(r.animator).kind, "CrossFade");
    EXPECT_EQ(Last(r.animator).value, "0.2");
    EXPECT_EQ(r.ani->GetPlayTime(0), 0);  // the count runs

    // Still shows the old state after one frame and the new one after the second, so the two
    // single-frame runs must stay separate to catch the moment of the switch.
    r.ani->Play(engine::AnimatorController::StringToHash("Base.Idle"), 0, 1);  // pending
    EXPECT_EQ(Current(r.animator), "Base.Shot.Stand");
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Current(r.animator), "Base.Shot.Stand");
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Current(r.animator), "Base.Idle");  // started when the count reached 0
    // The play time read 0 while the count was running; it is positive again only once the count
    // is over and the state has had frames to advance.
    engine::Engine::RunFrames(2);
    EXPECT_GT(r.ani->GetPlayTime(0), 0);

    // Layer 1 has weight 0 in the controller, so its state would not show. PlayState raises the
    // weight to 1 as well as writing 4 to the layer's parameter.
    r.ani->PlayState(4, 1, 1);
    EXPECT_FLOAT_EQ(r.animator->GetLayerWeight(1), 1);
    EXPECT_EQ(r.animator->GetInteger("layer1"), 4);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(r.animator->GetInteger("layer1"), -1);  // the number is reset once
    // Taken after the reset to -1. If the agent wrote -1 again in any of the next six frames, the
    // log would grow past this count.
    size_t requests = r.animator->requests().size();
    engine::Engine::RunFrames(6);
    EXPECT_EQ(r.animator->requests().size(), requests);

    // Emptied so that the message looked for below can only come from the two plays that follow.
    engine::Log::ClearLines();
    r.ani->Play(engine::AnimatorController::StringToHash("Base.Idle"), 3, 1);
    r.ani->PlayState(1, 5, 1);
    EXPECT_EQ(r.animator->requests().size(), requests);  // outside the agent's layers: ignored
    EXPECT_TRUE(engine::Log::Contains("layer 3 is not addressed"));

    r.ani->StopState(1);
    EXPECT_FLOAT_EQ(r.animator->GetLayerWeight(1), 0);
    EXPECT_TRUE(Last(r.animator).miss);  // no parameter answers the layer number
}

TEST_F(AniAgentTest, MirrorPauseAndClipLengths) {
    auto r = MakeRig();
    // A scale other than 1, set before Init, shows that mirroring keeps the model's size: x goes
    // from 2 to -2 and not to -1.
    r.c.obj->transform().setLocalScale({2, 1, 1});
    r.ani->Init(r.c.pawn);
    r.ani->Flip(true);
    // Repeated on purpose: the argument is a state and not a toggle, so the second call leaves x
    // at -2 where a toggle would bring back 2.
    r.ani->Flip(true);
    EXPECT_FLOAT_EQ(r.c.obj->transform().localScale().x, -2);
    r.ani->Flip(false);
    EXPECT_FLOAT_EQ(r.c.obj->transform().localScale().x, 2);

    // Set to something other than 1 so that Resume is seen to bring back the earlier speed and not
    // a default.
    r.ani->SetSpeed(0.5f);
    r.ani->Pause();
    EXPECT_FLOAT_EQ(r.animator->speed(), 0);
    r.ani->Resume();
    EXPECT_FLOAT_EQ(r.animator->speed(), 0.5f);

    // Found by name in the controller's clip list. The unknown name below falls back to idle,
    // which Base.Idle plays, hence its length of 1.
    EXPECT_FLOAT_EQ(r.ani->GetPlayTimeLength("attack_head"), 0.6f);
    EXPECT_FLOAT_EQ(r.ani->GetPlayTimeLength("no such clip"), 1);  // the clip playing on layer 0

    r.ani->Disabled();
    EXPECT_FALSE(r.animator->enabled());
    // Asked for while the animator is off. Enabling it again returns to the default state, so this
    // request leaves no trace.
    r.ani->CrossFade("Base.Shot.Stand", 0);
    r.ani->Reable();
    EXPECT_TRUE(r.animator->enabled());
    EXPECT_EQ(Current(r.animator), "Base.Idle");  // rebound to the model
    r.ani->ApplyRootMotion(true);
    EXPECT_TRUE(r.animator->applyRootMotion());
}

TEST_F(AniAgentTest, TheLegacyPlayerServesTheNamedForms) {
    auto* obj = engine::SceneObject::Create("Truck");
    // Kept inactive until the clips, the Turret child and the components are all there, so
    // whatever is looked up on activation is already in place.
    obj->SetActive(false);
    auto* legacy = obj->AddComponent<engine::Animation>();
    for (auto [name, loop] : {std::pair{"open", false}, std::pair{"fire", true}, std::pair{"recoil", true}}) {
        engine::AnimationClip clip;
        clip.name = name;
        clip.length = 1;
        clip.loop = loop;
        legacy->AddClip(clip, name);
    }
    legacy->clip = "open";
    engine::SceneObject::Create("Turret", obj);
    auto* pawn = obj->AddComponent<Pawn>();
    auto* ani = obj->AddComponent<AniAgent>();
    obj->SetActive(true);
    ani->Init(pawn);

    // Moved off layer 0 first, so that the check after Play shows the agent putting it back.
    legacy->GetState("open")->layer = 2;
    ani->Play("open", 0.1f);
    EXPECT_EQ(legacy->GetState("open")->layer, 0);
    EXPECT_EQ(legacy->requests().back().kind, "CrossFade");
    EXPECT_TRUE(legacy->IsPlaying("open"));

    // Builds a clip named from both parts, fire + recoil = firerecoil, that moves only the Turret
    // transform. It sits on layer 0 while fire goes to layer -1 beneath it, so both can play
    // together.
    ani->Play("fire", "recoil", "Turret");
    auto* mixed = legacy->GetState("firerecoil");
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->layer, 0);
    EXPECT_TRUE(mixed->loop);
    ASSERT_EQ(mixed->mixingTransforms().size(), 1u);
    EXPECT_EQ(mixed->mixingTransforms()[0]->name(), "Turret");
    EXPECT_EQ(legacy->GetState("fire")->layer, -1);
    EXPECT_TRUE(legacy->IsPlaying("fire"));
    EXPECT_TRUE(legacy->IsPlaying("firerecoil"));
    EXPECT_FALSE(legacy->IsPlaying("open"));  // same layer as the mixed clip
    ani->Play("fire", "recoil", "Turret");
    // Three clips were added above and the mixed one makes four; a second build would show as a
    // higher count.
    EXPECT_EQ(legacy->GetClipCount(), 4);  // built once

    ani->Stop();
    EXPECT_FALSE(legacy->isPlaying());
    EXPECT_EQ(legacy->clip, "");
    // Stop switches the whole component off as well as ending playback.
    EXPECT_FALSE(legacy->enabled());
}

}  // namespace
