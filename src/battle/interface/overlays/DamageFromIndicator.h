#pragma once
// Arrows at the screen edge toward enemy marksmen aiming from outside the view. Arrows are made
// hidden when an enemy is born and are never hidden again once shown.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

class HWeapon;
class Pawn;
namespace engine {
class Fields;
}

// Kept as the layout has it; nothing reads it.
struct DamageFrom {
    engine::Ref<engine::Image> image;
    float start = 0;
};

class DamageFromIndicator : public engine::Behaviour {
public:
    // The battle indicator's, or null outside a battle.
    static DamageFromIndicator* Current();

    void Add(Pawn* enemy);
    // Forgets the enemy; its arrow stays where it is.
    void Remove(Pawn* enemy);
    void Show(Pawn* enemy);
    // Turns and shows the arrows of the marksmen outside the view.
    void ShowDirect();
    void HideAll(Pawn* /*enemy*/) {}
    void ShowColor() {}
    void ShowRotaBtn() {}
    void RotateIconDirect();
    // The arrow of an enemy, or null.
    engine::SceneObject* ArrowOf(Pawn* enemy) const;

    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> _canvasTransform;
    std::vector<DamageFrom> froms = std::vector<DamageFrom>(8);
    engine::Ref<engine::SceneObject> indicateDirection;  // arrow template with a child "from0Icon"
    // Each attacker with its arrow, in the order they were born.
    std::vector<std::pair<engine::Ref<Pawn>, engine::Ref<engine::SceneObject>>> _DamageFromIndicator;
    engine::Ref<HWeapon> playerWeapon;

private:
    // The yaws toward the pawn (a) and of the player (b), and the aim's angle to the pawn; false
    // without a local player.
    bool Angles(Pawn* pawn, float& a, float& b, float& angle, bool& below);
};
