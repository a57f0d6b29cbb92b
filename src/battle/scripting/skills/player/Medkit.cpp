/*
 * Heals the player's pawn at the cast and then at intervals from Update. DoCast gives the first
 * heal, raises `isCure` and stamps both clocks: `lasttime` spaces the heals and `endtime` limits
 * the whole run. The effects hung by each heal gather in `_effects` until DespawnEffect destroys
 * them.
 */
#include "battle/scripting/skills/player/Medkit.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
const bool registered_Medkit = engine::ComponentRegistry::Register<Medkit>("Medkit");
}  // namespace

Medkit::Medkit() { RegisterMethod("DespawnEffect", [this] { DespawnEffect(); }); }

void Medkit::OnMedicKit(Pawn* pawn, bool onlyEffect) {
    if (!pawn) return;
    if (!onlyEffect && pawn->ConfigData()) {
        // A share of the configured hit points, not of what is missing: a ratio of 0.2 with 500
        // gives 100 however hurt the pawn is.
        const float heal = _damageratio * static_cast<float>(pawn->ConfigData()->hp());
        pawn->HPChange(heal);
        engine::Trace::Line("battle", "skill " + std::to_string(_id) + " heals " + std::to_string(static_cast<int>(heal)));
    }
    playerskills::HangEffect(CureEffect, dynamic_cast<ActionController*>(pawn), _effects);
    _targets.emplace_back(pawn);
}

void Medkit::DespawnEffect() { playerskills::DestroyEffects(_effects); }

void Medkit::TellUi(Pawn* pawn) const {
    PVEUIManager* ui = PVEUIManager::Instance();
    if (!ui || !pawn->ConfigData()) return;
    ui->OnPlayerHpChange(pawn->HitPoint().Value(), pawn->ConfigData()->hp(), _damage);
}

void Medkit::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "Medkit");
    playerskills::PlayKitSound(*this, &CharSndEffect::PlayUseMedic);
    ActionController* pawn = playerskills::LivingPawn(*this);
    // For any other owner `isCure` is not raised here, so Update has nothing to repeat.
    if (pawn && dynamic_cast<AIPlayer*>(Owner())) {
        OnMedicKit(pawn, false);
        isCure = true;
        TellUi(pawn);
        lasttime = endtime = engine::Time::time();
        _inCD = true;
    }
    Invoke("DespawnEffect", 2);
}

void Medkit::Update() {
    HSkillRoutine::Update();
    // A dead pawn gets no further heals, even while `isCure` is still set.
    ActionController* pawn = playerskills::LivingPawn(*this);
    if (!pawn || !isCure) return;
    const float now = engine::Time::time();
    if (now - lasttime >= PreSecond) {
        // Set to now, not moved on by one interval, so missed heals are not made up: with an
        // interval of 1, a frame of 2.5 seconds gives one heal.
        lasttime = now;
        OnMedicKit(pawn, false);
        if (dynamic_cast<AIPlayer*>(Owner())) TellUi(pawn);
    }
    // Tested after the heal, so one that falls due in the closing frame still happens.
    if (now - endtime > _duration) isCure = false;
}

void Medkit::Serialize(engine::Fields& f) {
    HSkillRoutine::Serialize(f);
    f.Asset("CureEffect", CureEffect);
    f.Field("PreSecond", PreSecond);
}
