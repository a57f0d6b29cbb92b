#pragma once
// A picked-up skill item flying across the screen: the skill's icon moves in a straight line on game
// time (so it stops while paused), then reports the pick and removes itself.
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class PickSkillItemAni : public engine::Behaviour {
public:
    using Completed = std::function<void(int skillId, int count)>;

    void Awake() override;
    void LateUpdate() override;

    void Init(int skillId, int count);
    void PlayAni(const engine::Vector3& from, const engine::Vector3& to, Completed routine);
    // The sprite of skills 1001 to 1004 and 1007; none for any other.
    std::shared_ptr<engine::Sprite> GetSkillSpriteById(int skillId) const;
    void ResetData();
    // Marks the flight running (a development aid).
    void Test() { _isDirty = true; }

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> skillIcon;
    std::vector<std::shared_ptr<engine::Sprite>> iconSprites;  // four
    float duration = 0.8f;                                     // seconds of game time
    int _skillId = 0, _count = 0;
    engine::Vector3 _posFrom{0, 0, 0}, _posTo{0, 0, 0}, _curPos{0, 0, 0};
    Completed _completedCallback;
    bool _isDirty = false;  // flight running
    float _elapse = 0;      // seconds of game time flown
    engine::Ref<engine::RectTransform> _rectTrans;
};
