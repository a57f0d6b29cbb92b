/*
 * Pages a scroll view with two arrows. Start derives the step Celln from the number of cells
 * beyond the visible places; a click moves to a step boundary, while MoveLeft and MoveRight make
 * Update glide a little each frame until cleared. Positions are normalized, 0 at the left end and
 * 1 at the right.
 */
#include "ui/widgets/selection/SlidingBox.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {
const bool registered_SlidingBox = engine::ComponentRegistry::Register<SlidingBox>("SlidingBox");

// A material is stored by its path: writing hands over the path, reading loads the material again
// or leaves it null if there is no path.
void MaterialField(engine::Fields& f, const std::string& name, std::shared_ptr<engine::Material>& m) {
    std::string path = m ? m->path() : "";
    f.Asset(name, path);
    if (f.reading()) m = path.empty() ? nullptr : engine::Resources::Load<engine::Material>(path);
}
}  // namespace

SlidingBox::SlidingBox() {
    RegisterMethod("OnLeftPress", [this] { OnLeftPress(); });
    RegisterMethod("OnRightPress", [this] { OnRightPress(); });
    RegisterMethod("OnLeftBtnClick", [this] { OnLeftBtnClick(); });
    RegisterMethod("OnRightBtnClick", [this] { OnRightBtnClick(); });
}

void SlidingBox::Start() {
    // The cells may be those of another box, but CellCount, the layout and the scroll view stay
    // this one's.
    SlidingBox* counted = sbox ? sbox.get() : this;
    const int children = counted->slidBoxContent ? counted->slidBoxContent->transform().childCount() : 0;
    Cells = children - CellCount;
    if (!CanStep()) {
        // Everything fits: the arrows have nothing to page.
        engine::Log::Error("SlidingBox " + gameObject()->name() + ": " + std::to_string(children) +
                           " cells for " + std::to_string(CellCount) + " places, no steps");
        Celln = 0;
        return;
    }
    const float left = glp ? static_cast<float>(glp->padding().left) : 0;
    const float spacing = glp ? glp->spacing().x : 0;
    // 8 cells for 5 places make Cells 3 and, without padding or spacing, a step of 1/3. Padding 10
    // and spacing 20 give 1.03 / 3 = 0.343.
    Celln = (left * 0.001f + 1 + spacing * 0.001f) / static_cast<float>(Cells);
}

float SlidingBox::Position() const {
    return sc ? sc->horizontalNormalizedPosition() : 0;
}

void SlidingBox::SetPosition(float p) {
    if (sc) sc->setHorizontalNormalizedPosition(p);
}

void SlidingBox::Grey(const engine::Ref<engine::Image>& arrow, bool greyed) {
    if (arrow) arrow->setMaterial(greyed ? BlackOrWhite : None);
}

void SlidingBox::Update() {
    if (!sc) return;
    float p = Position();
    // Within 0.02 of an end already counts as the end, so the arrow greys without an exact hit.
    Grey(LeftBtn, p <= 0.02f);
    if (p >= 0.98f) {
        Grey(RightBtn, true);
        Grey(LeftBtn, false);
    } else {
        Grey(RightBtn, false);
    }
    if (MoveLeft) {
        // The glide is per frame, not per second: the full range takes about 100 frames.
        p -= 0.01f;
        if (p <= 0) {
            p = 0;
            Grey(LeftBtn, true);
        } else {
            Grey(LeftBtn, false);
            Grey(RightBtn, false);
        }
        SetPosition(p);
    }
    if (MoveRight) {
        // p carries over from the left move, so with both flags set the two cancel out, except at
        // the left end.
        p += 0.01f;
        if (p >= 1) {
            p = 1;
            Grey(RightBtn, true);
        } else {
            Grey(LeftBtn, false);
            Grey(RightBtn, false);
        }
        SetPosition(p);
    }
}

void SlidingBox::OnLeftBtnClick() {
    MoveLeft = false;
    float p = Position();
    ScVn = p;
    // Must come before the fmod: Celln is 0 when Start found no steps, and fmod by zero gives NaN.
    if (!CanStep()) return;
    // With Celln 0.25, position 0.5 leaves r 0 and goes to 0.25, 0.6 goes back to 0.5, and 0.1 in
    // the first cell goes to 0.
    const float r = std::fmod(p, Celln);
    // On a boundary past the first cell: a whole step; otherwise back to the boundary on the left.
    if (r < 0.01f && p >= r + Celln) p = std::max(0.0f, p - Celln);
    else p -= r;
    SetPosition(p);
}

void SlidingBox::OnRightBtnClick() {
    MoveRight = false;
    float p = Position();
    ScVn = p;
    if (!CanStep()) return;
    // With Celln 0.25, 0.3 goes on to 0.5. At 0.495 d is only 0.005, a step too small to see, so
    // it goes to 0.745.
    const float d = Celln - std::fmod(p, Celln);
    // Just short of a boundary: a whole step; otherwise on to the next boundary.
    if (d < 0.01f) p = std::min(1.0f, p + Celln);
    else p += d;
    SetPosition(p);
}

// Scrolls just far enough to show cell n, counted from 0. With Celln 0.25 and CellCount 4, cell 5
// is in view from 0.5 up, so 0.3 becomes 0.5 and 0.8 stays.
void SlidingBox::Move(int n) {
    float p = Position();
    const float first = Celln * static_cast<float>(n);
    const float last = Celln * static_cast<float>(n - CellCount + 1);
    if (p > first) p = first;
    if (p < last) p = last;
    SetPosition(p);
}

void SlidingBox::Serialize(engine::Fields& f) {
    f.Field("CellCount", CellCount);
    f.Ref("sc", sc);
    f.Ref("LeftBtn", LeftBtn);
    f.Ref("RightBtn", RightBtn);
    MaterialField(f, "BlackOrWhite", BlackOrWhite);
    MaterialField(f, "None", None);
    f.Ref("glp", glp);
    f.Ref("slidBoxContent", slidBoxContent);
    f.Ref("sbox", sbox);
}
