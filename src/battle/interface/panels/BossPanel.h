#pragma once
// The panel of a boss: the strike-type icon, the HP percentage and the break gauge's parts.
#include "battle/interface/panels/BotPanel.h"

namespace engine {
class ParticleSystem;
}

class BossPanel : public BotPanel {
public:
    void SetBossProperty(int id) override;
    void HpText(float hp) override;
    // Never destroys the panel; the break gauge hides.
    void HidePanel(bool hideAll) override;

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> BossProperty;
    engine::Ref<engine::Text> BossHPText, BreakTimeText;
    engine::Ref<engine::SceneObject> Loricae;  // the armour mark
    engine::Ref<engine::SceneObject> BreakShieldLight;
    engine::Ref<engine::ParticleSystem> Particle;
    engine::Ref<engine::SceneObject> BreakGround;  // holds the break gauge
};
