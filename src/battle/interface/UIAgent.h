#pragma once
// The panel of an actor: made from a template under the battle canvas, kept over an anchor of the
// actor every frame, and shown or hidden on the actor's events (HP bar, level, marks, warning); it
// can carry a circular countdown too.
#include <string>

#include "battle/actors/bases/HObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

class BotPanel;
class Pawn;
class RoundIndicator;
namespace engine {
class Camera;
class Fields;
}
namespace Wexlo {
class ProgressBar;
class UserNameAndTitle;
}  // namespace Wexlo

class UIAgent : public HObject {
public:
    // --- overridden by the boss agents ---
    void Update() override;
    virtual void Init(Pawn* owner);
    virtual void InitIndicae();
    virtual void UpdateHPProgress(float p);
    virtual void UpdateBreakProgress(float /*p*/) {}
    virtual void ShowProgressBar();
    virtual void ShowPanel();
    virtual void HidePanel(bool hideAll);
    virtual void GetBossProperty(int /*id*/) {}
    virtual float BossHPText(float hp) { return hp; }

    // --- panel ---
    void TryToGetProgressBar(engine::SceneObject* go);
    void UpdateWidgetPos();
    void HideProgressBar();
    void dieHidePanel(bool hideAll);
    // The level shows; the name is left empty.
    void SetBotName(const std::string& name, int lv, const std::string& color);
    void SetBotIcon(const std::string& name);
    void ShowWarning();
    void ShowShootUi(int kind);
    void ShowShootHead() {}
    void SetPanelEnable(bool on);
    void SetName(const std::string& name, const std::string& title);
    void ShowKiller();
    void UiagentSetTypeIcon(const std::string& type);
    void SetDColor(int v);
    void NoHide();
    void DelayHidePanel() {}
    // The mode-page panel, reached by no battle.
    void survivamodepageinit(int type);
    void delete_();

    // --- countdown ---
    void InitRoundIndicator();
    void ShowRoundIndicator();
    void HideRoundIndicator();

    // --- properties ---
    bool isShow() const { return _isShow; }
    void isShow(bool on) { _isShow = on; }
    ::RoundIndicator* RoundIndicator() const { return _roundIndicator.get(); }
    engine::SceneObject* CanvasTransfrom() const { return _canvasTransform.get(); }
    void CanvasTransfrom(engine::SceneObject* canvas) { _canvasTransform = canvas; }
    Pawn* Owner() const { return _owner.get(); }
    engine::SceneObject* Panel() const;
    BotPanel* PanelOf() const { return _botPanel.get(); }
    Wexlo::ProgressBar* HpBar() const { return _hpProgressBar.get(); }
    float Progress() const { return _progress; }
    bool LowHp() const { return _lowHp; }

    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    std::string panelPrefab;           // template of the panel
    std::string RoundIndicatorPrefab;  // template of the countdown
    float minHPPercentShow = 0.3f;     // the bar stays up at or below this fraction
    bool HideHP = false;               // never show the panel
    int enemyTypeID = 0;               // not read
    bool IsSurvivModePage = false;

protected:
    // The canvas point over a world position; false when it is not a number.
    bool ToCanvas(const engine::Vector3& world, engine::Vector3& out, bool testInvalid) const;
    // Instantiates a template under the canvas, scale 1, first child (drawn behind the rest).
    engine::SceneObject* MakeUnderCanvas(const std::string& path);

    engine::Ref<engine::SceneObject> _uiPointTransform;  // anchor on the actor
    engine::Ref<Wexlo::ProgressBar> _hpProgressBar;
    engine::Ref<engine::RectTransform> _panelRT;
    engine::Ref<::RoundIndicator> _roundIndicator;
    engine::Ref<engine::RectTransform> _roundIndicatorRT;
    engine::Ref<engine::SceneObject> _canvasTransform;
    engine::Ref<BotPanel> _botPanel;
    bool _isShow = false;
    float _progress = 1;  // last HP fraction
    engine::Ref<Wexlo::UserNameAndTitle> _name;
    engine::Ref<Pawn> _owner;
    engine::Ref<engine::Camera> _worldCamera, _uiCamera;
    bool _lowHp = false;
};
