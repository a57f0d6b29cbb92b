#pragma once
// A boss's panel with a second panel of weak-point crosses over another anchor.
#include <string>
#include <vector>

#include "battle/interface/UIAgent.h"
#include "engine/ui/Image.h"

// The weak-point crosses.
class BossUIPanel : public engine::Behaviour {
public:
    void ShowPanel();
    void HidePanel();
    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::Image>> cross;
};

class BossUIAgent : public UIAgent {
public:
    void Start() override;
    void Update() override;
    void ShowLockPanel();
    void HideLockPanel();
    void Serialize(engine::Fields& fields) override;

    std::string bossWeakPointPanlPrefab;
    engine::Ref<engine::SceneObject> boss_uiPointTransform;
    engine::Ref<engine::RectTransform> BOSS_panelRT;
    engine::Ref<BossUIPanel> bossUP;

private:
    void PlaceWeakPointPanel();
};
