#pragma once
// On the part page's level-up animation: its frames lock the upgrade buttons, then hand the beat
// to the page ("WeaponPartInfo_PlayParticle") and free the buttons half a second later.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

class PartLevelUpAniCtr : public engine::Behaviour {
public:
    PartLevelUpAniCtr();

    void StartAni();
    void Play();

    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::Button>> btn;  // locked while the animation runs

private:
    engine::Routine AniIE();
    void SetButtons(bool interactable);
};
