/*
 * Animates a number with two pairs of digit texts, one shown and one rolling in for units and for
 * tens. HeartBeat sets the range and the flags; Update then steps the value up every Rate seconds
 * while Open is set and down every Rest seconds while on is set. Both directions call Roll for the
 * digits that change, and Roll brings the texts back to their slots before it moves them again.
 */
#include "battle/weapons/heart/HeartBeatValue.h"

#include <string>

#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {
const bool registered_HeartBeatValue = engine::ComponentRegistry::Register<HeartBeatValue>("HeartBeatValue");
constexpr float kRollHeight = 20;  // canvas units a digit travels
}  // namespace

void HeartBeatValue::Serialize(engine::Fields& f) {
    f.Ref("HeartText1", HeartText1);
    f.Ref("HeartText2", HeartText2);
    f.Ref("HeartText3", HeartText3);
    f.Ref("HeartText4", HeartText4);
    f.Field("Rate", Rate);
    f.Field("Rest", Rest);
}

void HeartBeatValue::Awake() { _instance = this; }

void HeartBeatValue::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

void HeartBeatValue::HeartBeat(int HeartBeatStart, float HeartBeatOver) {
    a = HeartBeatStart;
    b = static_cast<int>(HeartBeatOver);
    num = b - HeartBeatStart;
    Open = true;
    sw = true;
}

void HeartBeatValue::Update() {
    if (Open && num > 0) CountUp();
    // Checked after CountUp, which clears on while the climb lasts, so a value past 99 still turns
    // to counting down.
    if (a > 99) on = true;
    if (on) CountDown();
}

void HeartBeatValue::CountUp() {
    // A step sets next to now + Rate, so with a positive Rate the later passes of the same frame
    // find it not yet due, and one frame makes at most one step.
    for (int i = 0; i < num; ++i) {
        const float now = engine::Time::time();
        if (now >= next) {
            if (a >= 99) Open = false;
            if (a > 0 && a <= 99) {
                next = now + Rate;
                if (sw) ++a;
                Roll(kUnits, kUnitsIn, std::to_string(a % 10), 0.01f);
                if (a % 10 == 0) Roll(kTens, kTensIn, std::to_string(a / 10), 0.01f);
            }
        }
        // From a start of 1 and a peak of 80, num is 79 and the climb ends when a reaches 79 + 1.
        if (a == num + 1) {
            Open = false;
            on = true;
        } else {
            on = false;
        }
    }
}

void HeartBeatValue::CountDown() {
    const float now = engine::Time::time();
    if (now < time) return;
    time = now + Rest;
    if (sw) --a;
    Roll(kUnits, kUnitsIn, std::to_string(a % 10), 0.5f);
    // A units digit of 9 after a step down means the tens changed too: 80 to 79 rolls the tens to
    // 7, while 10 to 9 clears both tens texts.
    if (a % 10 == 9) {
        if (a >= 10) {
            Roll(kTens, kTensIn, std::to_string(a / 10), 0.5f);
        } else {
            if (HeartText2) HeartText2->setText("");
            if (HeartText3) HeartText3->setText("");
            Roll(kUnits, kUnitsIn, std::to_string(a % 10), 0.5f);
        }
    }
    if (a <= 1) on = false;
}

engine::Text* HeartBeatValue::Digit(int slot) const {
    const engine::Ref<engine::Text>* texts[] = {&HeartText1, &HeartText2, &HeartText3, &HeartText4};
    return texts[slot]->get();
}

float HeartBeatValue::RestY(int slot) {
    engine::Text* text = Digit(slot);
    // Has to be read before the first move; later the text may be part way through a roll.
    if (!_rest[slot]) _rest[slot] = text->gameObject()->transform().localPosition().y;
    return *_rest[slot];
}

void HeartBeatValue::Roll(int shownSlot, int incomingSlot, const std::string& digit, float d) {
    engine::Text* shown = Digit(shownSlot);
    engine::Text* incoming = Digit(incomingSlot);
    if (!shown || !incoming) return;
    // A roll still running on this digit ends where it would have: both texts back in their slots,
    // the shown one on the digit that was rolling in. Each roll then starts from the slots, so
    // overlapping rolls never add up.
    bool rolling = false;
    for (int slot : {shownSlot, incomingSlot}) {
        engine::Text* t = Digit(slot);
        // KillTarget comes first in the expression so that it runs for both texts even when
        // rolling is already true.
        rolling = engine::Tweens::KillTarget(t->gameObject()) > 0 || rolling;
        engine::Transform& tr = t->gameObject()->transform();
        const engine::Vector3 at = tr.localPosition();
        tr.setLocalPosition({at.x, RestY(slot), at.z});
    }
    if (rolling) shown->setText(incoming->text());
    incoming->setText(digit);
    engine::Ref<engine::Text> out = shown, in = incoming;
    const float outY = RestY(shownSlot), inY = RestY(incomingSlot);
    engine::TweenPtr last;
    for (engine::Text* t : {shown, incoming}) {
        engine::Transform& tr = t->gameObject()->transform();
        last = engine::Tweens::LocalMoveY(tr, tr.localPosition().y + kRollHeight, d);
    }
    // The incoming move is made last, so both have arrived when it completes.
    last->OnComplete([out, in, outY, inY, digit] {
        for (auto [t, y] : {std::pair{in.get(), inY}, std::pair{out.get(), outY}}) {
            if (!t) continue;
            engine::Transform& tr = t->gameObject()->transform();
            const engine::Vector3 at = tr.localPosition();
            tr.setLocalPosition({at.x, y, at.z});
        }
        // The shown text takes over the new digit once it is back in its slot, which leaves the
        // incoming text free for the next roll.
        if (out) out->setText(digit);
    });
}
