/*
 * Locks a set of buttons at one animation step and frees them by a delayed routine at a later one.
 * StartAni has to come before Play, because Play itself locks nothing.
 */
#include "armory/parts/PartLevelUpAniCtr.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_PartLevelUpAniCtr =
    engine::ComponentRegistry::Register<PartLevelUpAniCtr>("PartLevelUpAniCtr");
}

PartLevelUpAniCtr::PartLevelUpAniCtr() {
    RegisterMethod("StartAni", [this] { StartAni(); });
    RegisterMethod("Play", [this] { Play(); });
    RegisterRoutine("AniIE", [this] { return AniIE(); });
}

void PartLevelUpAniCtr::StartAni() {
    SetButtons(false);
}

void PartLevelUpAniCtr::Play() {
    EventDispatcher::SendEvent(UIEventKeyDef::WeaponPartInfo_PlayParticle);
    // Stopping the running wait restarts the delay instead of letting two waits overlap: with Play
    // at 0 s and again at 0.3 s, the buttons come back at 0.8 s.
    StopCoroutine("AniIE");
    StartCoroutine("AniIE");
}

engine::Routine PartLevelUpAniCtr::AniIE() {
    co_await engine::WaitSeconds(0.5f);
    SetButtons(true);
}

void PartLevelUpAniCtr::SetButtons(bool interactable) {
    for (auto& button : btn)
        if (button) button->setInteractable(interactable);
}

void PartLevelUpAniCtr::Serialize(engine::Fields& fields) {
    fields.RefList("btn", btn);
}
