#pragma once
// A player's avatar frame with the VIP badge. The avatar picture itself is never fetched: the
// loading marker stays.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PlayerIconWidget : public engine::Behaviour {
public:
    // VIP above 0 shows the badge with its level, 0 hides it, below 0 leaves it as it is.
    void Refresh(const std::string& url, int vip);
    // The badge text of a VIP level ("charge008" filled with it).
    static std::string VipText(int vip);

    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::SceneObject> _loading;  // the loading marker
    engine::Ref<engine::Text> _vip;
    engine::Ref<engine::Text> _vipLab;  // the label on the same object as `_vip`
    engine::Ref<engine::Image> _vipBgImg;
};
