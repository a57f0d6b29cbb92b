/*
 * Loads named effect statuses from field data, then plays and stops them by name. Awake sorts the
 * loaded statuses into a second table by moment, so the fields must be read before it runs. Play
 * and Stop walk the loaded list, while the PlayWhen methods use the table. Both paths end in
 * PlayEffect, which branches on the handler's type. Looping sounds stay in a list that StopEffect
 * searches by handler.
 */
#include "battle/scripting/skills/MMEffectAgent.h"

#include <algorithm>

#include "battle/actors/bases/ActionController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "ui/audio/AudioManager.h"

namespace Wexlo {
namespace {
const bool registered_MMEffectAgent =
    engine::ComponentRegistry::Register<MMEffectAgent>("Wexlo.MMEffectAgent");

// An empty name counts as blank, because all_of is true for an empty range. Only spaces are
// tested, so a tab makes a name non-blank.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

// {"statusName": "...", "MMEffects": [{"EffectId": "...", "EffectType": 0, "isLoop": true,
// "whenPlay": 1}]}
MMEffectStatus ReadStatus(const nlohmann::json& j) {
    MMEffectStatus status;
    status.statusName = j.value("statusName", std::string());
    if (!j.contains("MMEffects") || !j["MMEffects"].is_array()) return status;
    for (const auto& e : j["MMEffects"]) {
        MMEffect effect;
        effect.handler->EffectId = e.value("EffectId", std::string());
        effect.handler->EffectType = e.value("EffectType", -1);
        effect.isLoop = e.value("isLoop", false);
        // The number is cast without a check. A value outside 1 to 3 survives here and still plays
        // through Play, but Awake puts it in no moment list.
        effect.whenPlay = static_cast<MMEffect::WhenPlayType>(e.value("whenPlay", 1));
        effect.isActor = e.value("isActor", true);
        status.MMEffects.push_back(std::move(effect));
    }
    return status;
}
}  // namespace

void MMEffectAgent::Init(HObject* owner) { _acOwner = dynamic_cast<ActionController*>(owner); }

void MMEffectAgent::Awake() {
    HObject::Awake();
    // Emptied first because emplace below never replaces an entry, so old lists would otherwise
    // survive a second run.
    _effectsWhenPlay.clear();
    using W = MMEffect::WhenPlayType;
    for (const MMEffectStatus& status : MMEffectStatuses) {
        std::map<W, std::vector<MMEffect>> lists{{W::START, {}}, {W::EVENT, {}}, {W::END, {}}};
        for (const MMEffect& effect : status.MMEffects) {
            auto it = lists.find(effect.whenPlay);
            // This copies the effect, but the copy shares its handler pointer with the one in
            // MMEffectStatuses. That is why Stop, which reads the loaded list, can end a loop
            // begun by PlayWhenStart.
            if (it != lists.end()) it->second.push_back(effect);
        }
        // A name given twice keeps its first status, as the lookup by name does.
        _effectsWhenPlay.emplace(status.statusName, std::move(lists));
    }
}

void MMEffectAgent::OnDestroy() { _effectsWhenPlay.clear(); }

void MMEffectAgent::Serialize(engine::Fields& f) {
    HObject::Serialize(f);
    // Missing or non-array data leaves the present statuses as they are; an empty array clears
    // them.
    if (!f.reading() || !f.Raw().contains("MMEffectStatuses")) return;
    const auto& list = f.Raw()["MMEffectStatuses"];
    if (!list.is_array()) return;
    MMEffectStatuses.clear();
    for (const auto& j : list)
        if (j.is_object()) MMEffectStatuses.push_back(ReadStatus(j));
}

void MMEffectAgent::Play(const std::string& status) {
    if (const auto* effects = GetEffectsWithStatus(status))
        for (const MMEffect& effect : *effects) PlayEffect(effect);
}

void MMEffectAgent::Stop(const std::string& status) {
    if (const auto* effects = GetEffectsWithStatus(status))
        for (const MMEffect& effect : *effects) StopEffect(effect.handler);
}

void MMEffectAgent::PlayWhenStart(const std::string& status) {
    if (!IsBlank(status)) PlayWithWhen(status, MMEffect::WhenPlayType::START);
}

void MMEffectAgent::PlayWhenEvent(const std::string& status) {
    if (!IsBlank(status)) PlayWithWhen(status, MMEffect::WhenPlayType::EVENT);
}

void MMEffectAgent::PlayWhenEnd(const std::string& status) {
    if (!IsBlank(status)) PlayWithWhen(status, MMEffect::WhenPlayType::END);
}

void MMEffectAgent::PlayWithWhen(const std::string& status, MMEffect::WhenPlayType type) {
    auto byStatus = _effectsWhenPlay.find(status);
    if (byStatus == _effectsWhenPlay.end()) return;
    auto byType = byStatus->second.find(type);
    if (byType == byStatus->second.end()) return;
    for (const MMEffect& effect : byType->second) PlayEffect(effect);
}

// The pointer leads into MMEffectStatuses, so it must not be kept across a reload of that list.
const std::vector<MMEffect>* MMEffectAgent::GetEffectsWithStatus(const std::string& name) const {
    for (const MMEffectStatus& status : MMEffectStatuses)
        if (status.statusName == name) return &status.MMEffects;
    return nullptr;
}

MMEffectAgent::Handle MMEffectAgent::PlayEffect(const MMEffect& effect) {
    if (!effect.handler) return nullptr;
    switch (effect.handler->EffectType) {
        case TypeParticle:
            return PlayParticle(effect.handler, nullptr, effect.isLoop);
        case TypeCamera:
            return PlayCamera(effect.handler, nullptr, effect.isActor);
        case TypeAudio:
            return PlayAudio(effect.handler, effect.isLoop);
        default:
            // A type without a case, such as TypeDefault, plays nothing yet still hands back its
            // handler, so a non-null result does not prove that something started.
            return effect.handler;
    }
}

MMEffectAgent::Handle MMEffectAgent::PlayAudio(const Handle& handler, bool isLoop) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(handler, isLoop, 1);
    // One-shot sounds are not listed, so StopEffect returns false for them. A loop played twice is
    // listed once, and a single stop removes it.
    if (isLoop && std::find(_effectList.begin(), _effectList.end(), handler) == _effectList.end())
        _effectList.push_back(handler);
    return handler;
}

MMEffectAgent::Handle MMEffectAgent::PlayParticle(const Handle&, engine::Transform*, bool) { return nullptr; }

MMEffectAgent::Handle MMEffectAgent::PlayCamera(const Handle&, engine::Transform*, bool) { return nullptr; }

bool MMEffectAgent::StopEffect(const Handle& handler) {
    auto it = std::find(_effectList.begin(), _effectList.end(), handler);
    if (it == _effectList.end()) return false;
    switch (handler->EffectType) {
        case TypeAudio:
            if (AudioManager* audio = AudioManager::Instance()) audio->StopEffect(handler);
            // Erased last because StopAll passes a reference to this very list element; the
            // handler must not be read after the erase.
            _effectList.erase(it);
            return true;
        case TypeParticle:
            _effectList.erase(it);
            return true;
        default:
            return false;
    }
}

// Walks from the back because StopEffect erases as it goes. With three entries the indexes are 2,
// 1, 0, and each erase shifts only entries already visited. The inner check covers a list that
// shrank by more than one.
void MMEffectAgent::StopAll() {
    for (size_t i = _effectList.size(); i-- > 0;)
        if (i < _effectList.size()) StopEffect(_effectList[i]);
}

}  // namespace Wexlo
