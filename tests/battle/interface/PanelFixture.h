#pragma once
// Small code-built battle screen parts: a unit panel template with an HP bar, and the player's
// health overlay under a battle indicator.
#include <string>

#include "battle/interface/BattleIndicator.h"
#include "battle/interface/overlays/HealthIndicator.h"
#include "battle/interface/panels/BotPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/ProgressBar.h"

namespace paneltest {

inline const std::string kPanel = "Test/UnitPanel";

// A panel ("Panel") with its parts "Bg" (hidden) and "Body", and an HP bar "Hp"; registered under
// kPanel. `panelType` adds the panel behaviour (BotPanel or a derived one).
template <class PanelType = BotPanel>
void RegisterPanel(const std::string& path = kPanel) {
    auto* root = engine::SceneObject::Create("Panel");
    engine::RectTransform::Ensure(root);
    auto* bg = engine::SceneObject::Create("Bg", root);
    bg->SetActive(false);
    auto* body = engine::SceneObject::Create("Body", root);
    auto* hp = engine::SceneObject::Create("Hp", root);
    hp->AddComponent<Wexlo::ProgressBar>();
    auto* panel = root->AddComponent<PanelType>();
    panel->bg = bg;
    panel->panel = body;
    engine::Templates::Register(path, root);
    engine::SceneObject::DestroyImmediate(root);
}

// The indicator's health overlay with its breathing layer "HpRed" (a canvas group shows its alpha).
inline HealthIndicator* AddHealthOverlay(BattleIndicator* indicator) {
    auto* obj = engine::SceneObject::Create("Health", indicator->gameObject());
    auto* red = engine::SceneObject::Create("HpRed", obj);
    red->AddComponent<engine::CanvasGroup>();
    auto* health = obj->AddComponent<HealthIndicator>();
    health->HpRed = red->AddComponent<engine::Image>();
    indicator->healthIndicator = health;
    return health;
}

inline float RedAlpha(HealthIndicator* health) {
    return health->HpRed->GetComponent<engine::CanvasGroup>()->alpha();
}

}  // namespace paneltest
