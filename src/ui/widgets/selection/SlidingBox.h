#pragma once
// Pages a horizontal scroll view cell by cell with two arrow buttons: holding an arrow scrolls,
// releasing it snaps to a cell boundary; an arrow greys out at its end. Positions are the view's
// normalised horizontal position (0 left end, 1 right end).
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"

namespace engine {
class GridLayoutGroup;
class Image;
class ScrollRect;
}  // namespace engine

class SlidingBox : public engine::Behaviour {
public:
    SlidingBox();
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    // --- arrows (bound to their press and release in the template) ---
    void OnLeftPress() { MoveLeft = true; }
    void OnRightPress() { MoveRight = true; }
    void OnLeftBtnClick();
    void OnRightBtnClick();
    // Scrolls the least needed to bring cell n into view.
    void Move(int n);

    float ScVn = 0;      // position at the last arrow release
    float Celln = 0;     // position step of one cell
    int CellCount = 4;   // cells visible at once
    int Cells = 0;       // steps: cells - CellCount
    engine::Ref<engine::ScrollRect> sc;
    engine::Ref<engine::Image> LeftBtn, RightBtn;
    std::shared_ptr<engine::Material> BlackOrWhite, None;  // greyed and normal arrow
    engine::Ref<engine::GridLayoutGroup> glp;
    bool MoveLeft = false, MoveRight = false;
    engine::Ref<engine::SceneObject> slidBoxContent;
    engine::Ref<SlidingBox> sbox;  // whose content is counted: itself or a twin

private:
    float Position() const;
    void SetPosition(float p);
    void Grey(const engine::Ref<engine::Image>& arrow, bool greyed);
    bool CanStep() const { return Cells > 0; }
};
