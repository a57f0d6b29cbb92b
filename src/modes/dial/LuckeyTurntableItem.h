#pragma once
// One slot view on the turntable ring: the goods picture, name, rarity, the owned-weapon cover and
// the lamp.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LuckeyTurntableItem : public engine::Behaviour {
public:
    static constexpr float WeaponWidth = 307, WeaponHeight = 96;
    static constexpr float GoodsSide = 227;

    // Takes the view's own image as its background.
    void Init();
    // The place's pictures and texts from the turntable.
    void Load();
    // The lamp.
    void Open();
    void Close();
    void SetId(int value) { id = value; }
    int GetID() const { return id; }

    void Serialize(engine::Fields& fields) override;

    int id = 0;
    engine::Ref<engine::Image> reward;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> property;
    engine::Ref<engine::SceneObject> gray;
    engine::Ref<engine::SceneObject> effect;
    engine::Ref<engine::Image> bg;
    float picSizeRate = 1;
};
