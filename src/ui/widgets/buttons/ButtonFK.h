#pragma once
// Press feedback and the click sound of a lobby or battle button: the button shrinks, fades or
// changes colour while held (on real time, so it also answers in a paused game), and may fire a
// small particle effect under itself.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
}  // namespace engine

enum class FKType { _default = 0, _disappear = 1, _changecolor = 2 };

class ButtonFK : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void Start() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Button> btn;
    FKType type = FKType::_default;
    engine::Color color;        // the image's colour at start
    engine::Color changecolor;  // pressed colour of _changecolor
    float changetime = 0.15f;   // seconds of every press and release tween
    float scale_x = 1, scale_y = 1, scale_z = 1;  // local scale at start
    bool IsBattleUI = false;       // no press look, the battle click sound
    std::string PS;                // template of the effect played on press; "" = none
    float Scale = 1;               // start size of that effect
    int canshu = 0;                // non-zero: the effect's sibling index under the button
    bool IsOnlyNeedMusic = false;  // the click sound only
    engine::Ref<engine::ParticleSystem> obj;

private:
    void OnClickSound();
    bool LooksFrozen() const { return IsBattleUI || IsOnlyNeedMusic; }
    engine::Image* image() const;
};
