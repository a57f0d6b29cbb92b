/*
 * Declares the banners' objects together with the flags, start times and durations that their
 * update steps work from. A step needs its flag and its start time, or leftTime for the award, set
 * beforehand, and the show methods here set neither.
 */
#pragma once
// The warning banners' objects. No part of the battle shows them: every show and hide is empty, and
// the update steps are never run by its own frame step.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AlphaTween;
class Label;
namespace engine {
class AudioClip;
class Fields;
}

class WarningIndicator : public engine::Behaviour {
public:
    void ShowEnemyWarning(bool /*isLeft*/) {}
    void ShowPartBroken() {}
    void ShowBreaking() {}
    void ShowBombWarning() {}
    void CloseBombWarning(bool /*forceClose*/) {}
    void ShowBoomWarning() {}
    void ShowJetWarning() {}
    void ShowGrenadeWarning() {}
    void ShowOtherWarning() {}
    void ShowBossWarning() {}
    void ShowGemBotWarning() {}
    void ShowDestory() {}
    // The callback is dropped without being stored or called, so a caller must not wait for it to
    // continue; the same holds for ShowAwardWarning.
    void ShowPropsWarning(std::function<void()> /*callback*/) {}
    void ShowAwardWarning(std::function<void()> /*callback*/) {}
    void ShowRPGWarning() {}
    void HideBossWarning() {}
    void HidePropsWarning() {}
    void HideAwardWarning() {}
    void HideAll() {}

    // --- update steps, as the banners would run them ---
    void UpdateGrenadeAndRpg();
    // Hides BossDisable after disableTime, measured from startWarningTime.
    void UpdateBossDisable();
    void UpdateBoss();
    void UpdateProps();
    void UpdateAward();
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    void CheckEnemy();

    // Binds five references only; the durations keep the defaults given below unless code changes
    // them.
    void Serialize(engine::Fields& fields) override;

    std::shared_ptr<engine::AudioClip> bossEffect;
    float checkInterval = 2, checkTime = 0;
    engine::Ref<AlphaTween> warningLeft, warningRight;
    engine::Ref<engine::SceneObject> warningGrenade;
    engine::Ref<engine::Image> warningRPG, warningBomb;
    engine::Ref<engine::SceneObject> warningBoss, warningGemBot, DestoryGemBot, warningAward, warningProps,
        warningBoom, warningJet, warningAOE, BossDisable;
    engine::Ref<Label> lb_Disable;
    engine::Ref<engine::Text> awardCountDown;
    float warningTime = 2, bossWarningTime = 3, awardWarningTime = 3, propsWarningTime = 3, disableTime = 2;
    // The first three are moments on the game clock, while leftTime is the remainder of the award
    // countdown and shrinks with each UpdateAward.
    float startWarningTime = 0, startBossWarningTime = 0, startPropsWarningTime = 0, leftTime = 0;  // seconds
    // One flag per update step; onWarning alone covers the whole group hidden by
    // UpdateGrenadeAndRpg.
    bool onWarning = false, onBossWarning = false, onDisableWarning = false, onAwardWarning = false,
         onPropsWarning = false;
    // The whole second last written to awardCountDown, rounded up.
    int oldSecond = 4;
    // Emptied just before being called, so a stored callback runs at most once.
    std::function<void()> _awardWarningCallback, _propsWarningCallback;
    int bombWarningCount = 0;
};
