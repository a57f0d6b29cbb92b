#pragma once
// The poison blob: flies in a straight line to where its target stood when it was made, then
// bursts there and hurts every pawn in its radius once, sparing the caster's team-mates.
#include <memory>
#include <string>

#include "battle/scripting/skills/items/SkillItemBase.h"
#include "engine/core/Types.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine

class LineMoveToAtkController : public SkillItemBase {
public:
    void Awake() override;
    // caster Pawn*, target Pawn*, start point Vector3, blast radius float, damage float
    void Init(const Options& options) override;
    void Fire() override;
    void TakeDamage() override;
    void Update() override;
    void PlaySkillItemEffect() override;
    void Serialize(engine::Fields& f) override;

    float moveSpeed = 1;        // metres a second of game time
    std::string exploseEffect;  // effect template at the burst
    engine::Ref<engine::SceneObject> bodyEffect;  // shown while flying
    std::shared_ptr<engine::AudioClip> boomClip;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Vector3 _posBorn{0, 0, 0};
    engine::Vector3 _posTarget{0, 0, 0};
    float _damageRadius = 1;
    float _damage = 0;
};
