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
    if (a > 99) on = true;
    if (on) CountDown();
}

void HeartBeatValue::CountUp() {
    for (int i = 0; i < num; ++i) {
        const float now = engine::Time::time();
        if (now >= next) {
            if (a >= 99) Open = false;
            if (a > 0 && a <= 99) {
                next = now + Rate;
                if (sw) ++a;
                Roll(HeartText1.get(), HeartText4.get(), std::to_string(a % 10), 0.01f);
                if (a % 10 == 0) Roll(HeartText2.get(), HeartText3.get(), std::to_string(a / 10), 0.01f);
            }
        }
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
    Roll(HeartText1.get(), HeartText4.get(), std::to_string(a % 10), 0.5f);
    if (a % 10 == 9) {
        if (a >= 10) {
            Roll(HeartText2.get(), HeartText3.get(), std::to_string(a / 10), 0.5f);
        } else {
            if (HeartText2) HeartText2->setText("");
            if (HeartText3) HeartText3->setText("");
            Roll(HeartText1.get(), HeartText4.get(), std::to_string(a % 10), 0.5f);
        }
    }
    if (a <= 1) on = false;
}

void HeartBeatValue::Roll(engine::Text* shown, engine::Text* incoming, const std::string& digit, float d) {
    if (!shown || !incoming) return;
    incoming->setText(digit);
    engine::Ref<engine::Text> out = shown, in = incoming;
    engine::TweenPtr last;
    for (engine::Text* t : {shown, incoming}) {
        engine::Transform& tr = t->gameObject()->transform();
        engine::Tweens::KillTarget(t->gameObject(), true);
        last = engine::Tweens::LocalMoveY(tr, tr.localPosition().y + kRollHeight, d);
    }
    // The incoming move is made last, so both have arrived when it completes.
    last->OnComplete([out, in, digit] {
        for (engine::Text* t : {in.get(), out.get()}) {
            if (!t) continue;
            engine::Transform& tr = t->gameObject()->transform();
            tr.setLocalPosition(tr.localPosition() - engine::Vector3(0, kRollHeight, 0));
        }
        if (out) out->setText(digit);
    });
}
