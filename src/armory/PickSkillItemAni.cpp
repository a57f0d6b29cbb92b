/*
 * Moves a skill icon from one point to another over a set duration, then calls back with the skill
 * and count and destroys its object. Init comes first and PlayAni second, because Init resets the
 * flight and would drop a callback already given. LateUpdate does nothing until PlayAni marks the
 * flight as running.
 */
#include "armory/PickSkillItemAni.h"

#include <utility>

#include "armory/SpriteFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_PickSkillItemAni =
    engine::ComponentRegistry::Register<PickSkillItemAni>("PickSkillItemAni");
}

void PickSkillItemAni::Awake() {
    _rectTrans = gameObject()->GetComponent<engine::RectTransform>();
}

void PickSkillItemAni::ResetData() {
    _curPos = engine::Vector3(0, 0, 0);
    _elapse = 0;
    _isDirty = false;
    _completedCallback = nullptr;
}

void PickSkillItemAni::Init(int skillId, int count) {
    ResetData();
    _skillId = skillId;
    _count = count;
    // An unknown skill leaves the icon's present sprite in place.
    if (auto sprite = GetSkillSpriteById(skillId); sprite && skillIcon) skillIcon->setSprite(sprite);
}

std::shared_ptr<engine::Sprite> PickSkillItemAni::GetSkillSpriteById(int skillId) const {
    int index = -1;
    switch (skillId) {
        case 1001: index = 0; break;
        case 1002: index = 1; break;
        case 1003: index = 2; break;
        case 1004:
        // Skills 1004 and 1007 share the fourth sprite.
        case 1007: index = 3; break;
        default: break;
    }
    // Also covers a list bound with too few sprites, which gives none instead of reading past its
    // end.
    if (index < 0 || index >= static_cast<int>(iconSprites.size())) return nullptr;
    return iconSprites[index];
}

void PickSkillItemAni::PlayAni(const engine::Vector3& from, const engine::Vector3& to, Completed routine) {
    _posFrom = from;
    _posTo = to;
    _completedCallback = std::move(routine);
    _curPos = from;
    _isDirty = true;
    transform().setPosition(from);
}

void PickSkillItemAni::LateUpdate() {
    if (!_isDirty) return;
    _elapse += engine::Time::deltaTime();
    // A duration of 0 ends the flight here on its first frame, so the division below never sees
    // zero.
    if (_elapse >= duration) {
        transform().setPosition(_posTo);
        // The callback is moved out and the values copied before the reset, which clears the
        // stored callback. The flight is already marked as finished when the callback runs.
        Completed done = std::move(_completedCallback);
        const int skillId = _skillId, count = _count;
        ResetData();
        if (done) done(skillId, count);
        engine::SceneObject::Destroy(gameObject());
        return;
    }
    // Only x and y fly; depth keeps its start value until the end.
    const float t = _elapse / duration;
    // With a duration of 0.8 and 0.2 seconds flown, t is 0.25, so a flight from x 100 to 300
    // stands at 150.
    _curPos.x = _posFrom.x + (_posTo.x - _posFrom.x) * t;
    _curPos.y = _posFrom.y + (_posTo.y - _posFrom.y) * t;
    transform().setPosition(_curPos);
}

void PickSkillItemAni::Serialize(engine::Fields& f) {
    f.Ref("skillIcon", skillIcon);
    armory::SpriteListField(f, "iconSprites", iconSprites);
    f.Field("duration", duration);
}
