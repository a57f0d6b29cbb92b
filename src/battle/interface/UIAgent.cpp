/*
 * Gives an actor a panel on the battle canvas and keeps it over the actor on screen. Init stores
 * the owner and both cameras and then builds the panel from its template, so the canvas has to be
 * set before it. From then on Update projects the anchor through the world camera into the UI
 * camera's space and moves the panel and the countdown there. The last HP fraction is kept here
 * and decides whether a hide request really removes the bar. Panel calls pass through to the
 * BotPanel and do nothing while there is none.
 */
#include "battle/interface/UIAgent.h"

#include <cmath>

#include "battle/actors/bases/Pawn.h"
#include "battle/interface/panels/BotPanel.h"
#include "battle/interface/panels/RoundIndicator.h"
#include "battle/interface/widgets/UserNameAndTitle.h"
#include "battle/weapons/PVECameraController.h"
#include "core/Assert.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ProgressBar.h"

namespace {
const bool registered_UIAgent = engine::ComponentRegistry::Register<UIAgent>("UIAgent");

// A single NaN coordinate is enough to reject the point, since a position set from it would lose
// the widget.
bool IsNumber(const engine::Vector3& v) { return !std::isnan(v.x) && !std::isnan(v.y) && !std::isnan(v.z); }
}  // namespace

// The cameras are fetched before InitIndicae because that ends by placing the panel, which needs
// them. Without a camera controller both stay empty and UpdateWidgetPos returns early.
void UIAgent::Init(Pawn* owner) {
    _owner = owner;
    if (owner) owner->SelfUIAgent(this);
    if (PVECameraController* cams = PVECameraController::Instance()) {
        _worldCamera = cams->Core();
        _uiCamera = cams->UICamera();
    }
    InitIndicae();
}

// Returns null for an empty path or a template that does not load, so callers test the result
// before they look for components.
engine::SceneObject* UIAgent::MakeUnderCanvas(const std::string& path) {
    auto tpl = path.empty() ? nullptr : engine::Templates::Load(path);
    if (!tpl) return nullptr;
    engine::SceneObject* canvas = _canvasTransform.get();
    engine::SceneObject* go = engine::Instantiate(tpl, canvas, false);
    go->transform().setLocalScale({1, 1, 1});
    go->transform().SetAsFirstSibling();
    return go;
}

// Builds the panel once: a filled _panelRT ends later calls, while a failed load leaves it empty
// and lets the next call try again.
void UIAgent::InitIndicae() {
    if (_panelRT) return;
    engine::SceneObject* go = MakeUnderCanvas(panelPrefab);
    if (!go) return;
    _name = go->GetComponentInChildren<Wexlo::UserNameAndTitle>(true);
    _botPanel = go->GetComponent<BotPanel>();
    _panelRT = go->GetComponent<engine::RectTransform>();
    // The transform is also what Panel() and the build-once test rely on, so one is added when the
    // template root has none.
    if (!_panelRT) _panelRT = go->AddComponent<engine::RectTransform>();
    TryToGetProgressBar(go);
    HidePanel(false);
    UpdateWidgetPos();
}

engine::SceneObject* UIAgent::Panel() const {
    engine::RectTransform* rt = _panelRT.get();
    return rt ? rt->gameObject() : nullptr;
}

// Looks on the root first and then among its children, inactive ones included, as the bar may be
// switched off in the template. A bar that is found starts full.
void UIAgent::TryToGetProgressBar(engine::SceneObject* go) {
    if (!go) return;
    Wexlo::ProgressBar* bar = go->GetComponent<Wexlo::ProgressBar>();
    if (!bar) bar = go->GetComponentInChildren<Wexlo::ProgressBar>(true);
    _hpProgressBar = bar;
    if (!bar) return;
    bar->IsNeedAnimation = true;
    bar->SetInitProgress(1);
}

void UIAgent::Update() { UpdateWidgetPos(); }

// Goes from world to viewport with the battle camera, then from viewport to world with the UI
// camera. `out` is written only on success, so a caller must not use it after false.
bool UIAgent::ToCanvas(const engine::Vector3& world, engine::Vector3& out, bool testInvalid) const {
    engine::Camera* cam = _worldCamera.get();
    engine::Camera* ui = _uiCamera.get();
    if (!cam || !ui) return false;
    const engine::Vector3 p = cam->WorldToViewportPoint(world);
    if (testInvalid && !IsNumber(p)) return false;
    out = ui->ViewportToWorldPoint(p);
    return true;
}

void UIAgent::UpdateWidgetPos() {
    if (!_worldCamera) return;
    engine::SceneObject* anchor = _uiPointTransform.get();
    // Without an anchor the widgets follow the actor's own position.
    const engine::Vector3 world = anchor ? anchor->transform().position() : transform().position();
    engine::Vector3 p;
    if (!ToCanvas(world, p, true)) return;
    // A hidden panel is not moved; the countdown below is moved whether or not it shows.
    if (engine::SceneObject* panel = Panel(); panel && panel->activeInHierarchy()) panel->transform().setPosition(p);
    if (auto* rt = _roundIndicatorRT.get()) rt->gameObject()->transform().setPosition(p);
}

// Negative values become 0, while values above 1 pass through. The fraction is stored even when
// the bar is inactive, so that ShowProgressBar can draw it later.
void UIAgent::UpdateHPProgress(float p) {
    Wexlo::ProgressBar* bar = _hpProgressBar.get();
    if (!bar) return;
    _progress = p <= 0 ? 0 : p;
    if (bar->gameObject()->activeInHierarchy()) bar->SetProgress(_progress);
    BossHPText(_progress);
}

void UIAgent::ShowProgressBar() {
    Wexlo::ProgressBar* bar = _hpProgressBar.get();
    if (!bar || bar->gameObject()->activeSelf()) return;
    // The bar is activated first because UpdateHPProgress draws only on an active one; in the
    // other order it would appear with its old length.
    bar->gameObject()->SetActive(true);
    UpdateHPProgress(_progress);
}

// A wounded actor keeps its bar. With the default limit of 0.3, a fraction of 0.25 leaves it up
// and sets _lowHp, 0.5 hides it, and 0 hides it too.
void UIAgent::HideProgressBar() {
    Wexlo::ProgressBar* bar = _hpProgressBar.get();
    if (!bar) return;
    if (_progress > 0 && _progress <= minHPPercentShow) {
        _lowHp = true;
        return;
    }
    bar->gameObject()->SetActive(false);
}

// A dead owner or HideHP blocks the panel; an agent without an owner may still show it.
void UIAgent::ShowPanel() {
    Pawn* owner = _owner.get();
    if ((owner && !owner->IsAlived()) || HideHP) return;
    ShowProgressBar();
    if (BotPanel* panel = _botPanel.get()) panel->ShowPanel();
}

void UIAgent::HidePanel(bool hideAll) {
    HideProgressBar();
    if (BotPanel* panel = _botPanel.get()) panel->HidePanel(hideAll);
}

// Unlike HidePanel, this leaves the bar alone when there is no BotPanel.
void UIAgent::dieHidePanel(bool hideAll) {
    if (!_botPanel) return;
    HideProgressBar();
    _botPanel->HidePanel(hideAll);
}

void UIAgent::SetBotName(const std::string& /*name*/, int lv, const std::string& color) {
    BotPanel* panel = _botPanel.get();
    if (!panel) return;
    panel->SetName("");
    panel->SetLevel(Assert::Format("LV.{0}", {std::to_string(lv)}));
    panel->SetColor(color);
    engine::Trace::Line("battle", "panel LV." + std::to_string(lv) + " over " + gameObject()->name());
}

void UIAgent::SetBotIcon(const std::string& /*name*/) {
    // The head icon is taken and never shown: no unit asks for it.
}

void UIAgent::ShowWarning() {
    if (BotPanel* panel = _botPanel.get()) panel->ShowWarning();
}

void UIAgent::ShowShootUi(int kind) {
    if (BotPanel* panel = _botPanel.get()) panel->ShowShootUi(kind);
}

void UIAgent::SetPanelEnable(bool on) {
    if (BotPanel* panel = _botPanel.get()) panel->gameObject()->SetActive(on);
}

void UIAgent::SetName(const std::string& name, const std::string& title) {
    if (auto* plate = _name.get()) plate->SetName(name, title);
}

void UIAgent::ShowKiller() {
    if (auto* plate = _name.get()) plate->ShowKillerTitle();
}

void UIAgent::UiagentSetTypeIcon(const std::string& type) {
    if (BotPanel* panel = _botPanel.get()) panel->SetTypeIcon(type);
}

// A value above 8 is reduced to its tens digit or digits and sets both the bar and the mark: 35
// gives 3 and 3. A value up to 8 goes to the bar as it is and clears the mark: 5 gives 5 and 0.
void UIAgent::SetDColor(int v) {
    BotPanel* panel = _botPanel.get();
    if (!panel) return;
    const int d = v > 8 ? v / 10 : 0;
    panel->SetProgressBar(v > 8 ? d : v);
    panel->SetMark(v > 8 ? d : 0);
}

void UIAgent::NoHide() {
    if (BotPanel* panel = _botPanel.get()) panel->ishide = false;
}

// Builds the same panel under the main UI root instead of the canvas and shares the build-once
// test with InitIndicae, so whichever runs first wins.
void UIAgent::survivamodepageinit(int type) {
    if (_panelRT) return;
    auto tpl = panelPrefab.empty() ? nullptr : engine::Templates::Load(panelPrefab);
    if (!tpl) return;
    engine::SceneObject* root = PageManager::Instance().mainUIRoot();
    engine::SceneObject* go = engine::Instantiate(tpl, root, false);
    _name = go->GetComponentInChildren<Wexlo::UserNameAndTitle>(true);
    _botPanel = go->GetComponent<BotPanel>();
    _panelRT = go->GetComponent<engine::RectTransform>();
    TryToGetProgressBar(go);
    IsSurvivModePage = true;
    if (BotPanel* panel = _botPanel.get()) {
        panel->IsSurvivModePage = true;
        if (auto* btn = panel->UIBTN.get()) btn->SetActive(true);
        // The type is stored before ModePageBtn, which takes no argument.
        panel->BtnType = type;
        panel->ModePageBtn();
    }
    go->transform().setLocalPosition({0, 0, 0});
    // Last sibling puts it in front of the other children, the opposite of MakeUnderCanvas.
    go->transform().SetAsLastSibling();
}

void UIAgent::delete_() {
    if (BotPanel* panel = _botPanel.get()) panel->deleteMode();
}

void UIAgent::InitRoundIndicator() {
    if (_roundIndicator) return;
    engine::SceneObject* go = MakeUnderCanvas(RoundIndicatorPrefab);
    if (!go) return;
    _roundIndicator = go->GetComponent<::RoundIndicator>();
    _roundIndicatorRT = go->GetComponent<engine::RectTransform>();
    // A pivot at the top centre makes the countdown hang below the projected point.
    if (auto* rt = _roundIndicatorRT.get()) rt->setPivot({0.5f, 1});
    HideRoundIndicator();
}

void UIAgent::ShowRoundIndicator() {
    if (auto* r = _roundIndicator.get()) r->Show();
}

void UIAgent::HideRoundIndicator() {
    if (auto* r = _roundIndicator.get()) r->Hide();
}

void UIAgent::OnDestroy() {
    if (auto* bar = _hpProgressBar.get()) engine::SceneObject::Destroy(bar->gameObject());
    if (auto* r = _roundIndicator.get()) engine::SceneObject::Destroy(r->gameObject());
}

// Only the settings and the anchor are read here; the panel, bar and countdown references are
// filled at run time by the init methods.
void UIAgent::Serialize(engine::Fields& fields) {
    fields.Asset("panelPrefab", panelPrefab);
    fields.Asset("RoundIndicatorPrefab", RoundIndicatorPrefab);
    fields.Field("minHPPercentShow", minHPPercentShow);
    fields.Ref("_uiPointTransform", _uiPointTransform);
    fields.Field("HideHP", HideHP);
    fields.Field("enemyTypeID", enemyTypeID);
}
