#pragma once
// The panel over an actor: level, name, HP bar, type marks and the warning mark. A hit shows it for
// a second; death hides it, and hiding it with everything destroys it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Wexlo {
class ProgressBar;
}
namespace engine {
class Fields;
}

class BotPanel : public engine::Behaviour {
public:
    // --- overridden by the boss panel ---
    virtual void SetBossProperty(int /*id*/) {}
    virtual void HidePanel(bool hideAll);
    virtual void HpText(float /*hp*/) {}

    // --- showing ---
    void ShowPanel();
    void HideAll();
    void ShowWarning();
    void EndWarning();
    void ShowShootHead();
    void ShowShootUi(int /*kind*/) {}

    // --- contents ---
    void SetName(const std::string& text);
    void SetLevel(const std::string& text);
    // A colour text ("#rrggbb"); an empty one changes nothing.
    void SetColor(const std::string& color);
    void SetIcon(const std::string& path);
    void SetMark(int n);
    void SetProgress(float p);
    void SetTypeIcon(const std::string& /*type*/) {}
    void SetProgressBar(int /*v*/) {}

    // --- the mode-page button, reached by no battle ---
    void ModePageBtn();
    void deleteMode();

    BotPanel();
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> botName, level;
    engine::Ref<engine::Image> icon;
    engine::Ref<Wexlo::ProgressBar> hpProgress;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::SceneObject> bg, panel, ShootHead;
    bool hasIcon = false;
    std::vector<engine::Ref<engine::SceneObject>> TypeIcon;  // not read
    std::vector<engine::Ref<engine::SceneObject>> typemark;
    engine::Ref<engine::Image> progresscolor;  // not read
    engine::Ref<engine::Text> shootui;         // not read
    bool ishide = true;                        // the panel may hide
    engine::Ref<engine::SceneObject> MARKKK, warning;
    bool IsSurvivModePage = false;
    engine::Ref<engine::SceneObject> UIBTN;
    int BtnType = 0;

protected:
    // The parts that hide with the panel; the icon goes back to the middle.
    void HideParts();
};
