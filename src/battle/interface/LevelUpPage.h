#pragma once
// The level-up result panel of the battle screen: its labels are the template's; the click restarts
// or goes to stage select as the template's `_next` says. Nothing opens it.
#include <cstdint>

#include "battle/stage/PVELevelManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class LevelUpPage : public engine::Behaviour {
public:
    static constexpr int RestartNext = 2;

    LevelUpPage();
    // The labels keep their template values.
    void Show(const LevelUpData& /*levelUpData*/, int /*next*/) {}
    void Hide();
    void OnClick();
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> CurrentLevel, LevelFrom, LevelTo, HpFrom, HpTo, SPFrom, SPTo, LevelFrom1, LevelTo1;
    int32_t _next = 0;  // 2: the click restarts; else it goes to stage select
};
