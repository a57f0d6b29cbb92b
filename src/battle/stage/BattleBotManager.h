#pragma once
// Battle bots: templates by bot id and a parked battle interface. No battle flow uses them; the
// battle manager builds its own interface.
#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

class BattleBotManager : public FrameWork::Singleton<BattleBotManager> {
public:
    void Init() {}
    // A new instance of the template registered under `id`; none without one.
    engine::SceneObject* EnterBattle(int id, const engine::Vector3& position, const engine::Quaternion& rotation);
    // Parks the stored interface, inactive, under `pool`.
    void SetBattleHide();
    // The stored interface out of its parent, or a new "BattleUI" that is then stored.
    engine::SceneObject* ResetBattleUI();

    engine::Ref<engine::SceneObject> pool;
    engine::Ref<engine::SceneObject> BattleUI;
    std::map<int, engine::TemplatePtr> botTemplates;  // never registered
};
