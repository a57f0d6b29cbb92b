/*
 * Keeps an icon in endless motion while the component lives, by letting the last tween of a cycle
 * start the next one. OnEnable records the place and calls Move, which either blinks the image
 * (IsMove false) or runs the motion chosen by MoveType. Most motions come back through Move, so a
 * changed setting counts from the next cycle; rotate loops inside StartRotate instead and walks
 * through the objects in `_rotate`.
 */
#include "ui/widgets/effects/IconMove.h"

#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"

namespace {
const bool registered_IconMove = engine::ComponentRegistry::Register<IconMove>("IconMove");
}

void IconMove::OnEnable() {
    // Taken on each enable, before Move shifts the icon, so that OnDisable has the resting place
    // to return to.
    pos = transform().localPosition();
    Move();
}

void IconMove::OnDisable() {
    // The motion runs on; only the icon's place is put back.
    transform().setLocalPosition(pos);
}

void IconMove::Move() {
    engine::Ref<IconMove> self(this);
    auto again = [self] {
        if (self) self->Move();
    };
    if (!IsMove) {
        auto* image = GetComponent<engine::Image>();
        if (!image) return;
        engine::Color c = image->color();
        // The blink starts from full alpha, then fades to 0.3 and back to 1, each leg lasting
        // `time`.
        c.a = 1;
        image->setColor(c);
        engine::Ref<engine::Image> img(image);
        engine::Tweens::Fade(image, 0.3f, time)->OnComplete([self, img, again] {
            if (self && img) engine::Tweens::Fade(img.get(), 1, self->time)->OnComplete(again);
        });
        return;
    }
    switch (MoveType) {
        // The sign sets only the first leg. With a positive value, left begins towards larger x
        // and right towards smaller x; top begins towards larger y and down towards smaller y.
        case type::left: BackAndForth(true, value); break;
        case type::right: BackAndForth(true, -value); break;
        case type::top: BackAndForth(false, value); break;
        case type::down: BackAndForth(false, -value); break;
        case type::rotate: StartRotate(); break;
        case type::move: {
            const engine::Vector3 start = transform().localPosition();
            engine::Tweens::LocalMoveX(transform(), start.x + value, time)->OnComplete([self, start] {
                if (!self) return;
                // This motion is one-way: the icon jumps back to where the cycle began and slides
                // again. From x 10 with value 50 it runs to 60, then restarts at 10.
                self->transform().setLocalPosition(start);
                self->Move();
            });
            break;
        }
    }
}

// Moves by `first` along one axis, then by the opposite amount, and then asks Move for the next
// cycle. Each leg measures from the position at its own start, so the second must wait for the
// first to finish: from x 10 with `first` 5, the icon goes to 15 and back to 10.
void IconMove::BackAndForth(bool alongX, float first) {
    engine::Ref<IconMove> self(this);
    auto leg = [alongX](IconMove& m, float by) {
        const engine::Vector3 p = m.transform().localPosition();
        return alongX ? engine::Tweens::LocalMoveX(m.transform(), p.x + by, m.time)
                      : engine::Tweens::LocalMoveY(m.transform(), p.y + by, m.time);
    };
    leg(*this, first)->OnComplete([self, leg, first] {
        if (!self) return;
        leg(*self, -first)->OnComplete([self] {
            if (self) self->Move();
        });
    });
}

// Spins one object of `_rotate`, waits WaiteTime, then goes on to the next. An empty list or an
// empty slot at the current index ends the chain.
void IconMove::StartRotate() {
    if (_rotate.empty()) return;
    // Brings an index outside the list back to the first object, in case the list and `a` no
    // longer match.
    if (a < 0 || a >= static_cast<int>(_rotate.size())) a = 0;
    engine::SceneObject* target = _rotate[static_cast<size_t>(a)].get();
    if (!target) return;
    engine::Ref<IconMove> self(this);
    engine::Ref<engine::SceneObject> spun(target);
    engine::Transform* t = &target->transform();
    // Angles run straight to the end value, so 720 is two whole turns.
    engine::Tweens::Vector([t] { return t->eulerAngles(); }, [t](const engine::Vector3& e) { t->setEulerAngles(e); },
                           {0, angles, 0}, time)
        ->SetTarget(target)
        ->OnComplete([self, spun] {
            if (!self) return;
            // Resets the angles so that the object rests upright and its next turn starts from
            // zero again.
            if (spun) spun->transform().setEulerAngles({0, 0, 0});
            engine::Tweens::Delay(self->WaiteTime)->OnComplete([self] {
                if (!self) return;
                // Steps through the list and wraps at its end: with three objects, `a` runs 0, 1,
                // 2 and then 0.
                self->a = self->a + 1 >= static_cast<int>(self->_rotate.size()) ? 0 : self->a + 1;
                self->StartRotate();
            });
        });
}

void IconMove::Serialize(engine::Fields& f) {
    f.Field("time", time);
    f.Field("value", value);
    f.Field("IsMove", IsMove);
    f.RefList("_rotate", _rotate);
    f.Field("MoveType", MoveType);
    f.Field("angles", angles);
    f.Field("WaiteTime", WaiteTime);
}
