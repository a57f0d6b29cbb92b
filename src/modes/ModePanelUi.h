#pragma once
// Small pieces every side-mode panel of the mission map draws or opens the same way.
#include <any>
#include <functional>
#include <string>

#include "common/GlobalMiscData.h"
#include "data/records/StageRecords.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "services/ServiceUtil.h"

class UserRoleInfo;

class ModePanelUi {
public:
    static int CurrentChapterId();
    static int PlayerId();
    // Null before sign-in.
    static UserRoleInfo* Role();

    template <class T>
    static void SetShown(const engine::Ref<T>& object, bool shown) {
        if (!object) return;
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            object->SetActive(shown);
        else
            object->gameObject()->SetActive(shown);
    }
    // The required power in green when `power` reaches it, else red, with the two marks; true
    // when enough.
    static bool ShowPower(engine::Text* label, float fire, float power, const engine::Ref<engine::SceneObject>& yes,
                          const engine::Ref<engine::SceneObject>& no);
    // The one-button notice with the text of `textKey` and the "Equip008" button doing `action`.
    static void WeaponNotice(const std::string& textKey, std::function<void()> action);
    // "PowerNotEnoughPopPage" [game mode, chapter, stage row, fire, fifth].
    static void PowerNotEnough(GlobalMiscData::GameMode mode, const Wexlo::StageLevel& level, std::any fifth);
    // Game mode, then the progression start ("chapter" + current chapter, model, stage id).
    // Sends a start request with `entering` set for its duration; the local services answer within
    // the call, so no success by the return means the start was refused (then `refused` runs).
    using StartSend = std::function<void(const ServiceSuccess&, const ServiceFail&)>;
    static void SendStart(bool& entering, const StartSend& send, ServiceSuccess success,
                          const std::function<void()>& refused = nullptr);
    static void ReportStart(GlobalMiscData::GameMode mode, const std::string& model, int stageId);
};
