/*
 * Drives the boss panel and its break gauge. Init builds the panel and collects the segments that
 * the later calls draw on. Damage reaches the gauge through UpdateBreakProgress, which draws a
 * fraction. A break goes through SetBreakTime, then BreakStart after a delay, then Update, which
 * feeds the elapsed time to ReBreakProgress until the gauge is full and the break ends. Both
 * drawing methods write the same segments, counted from index 0.
 */
#include "battle/interface/panels/BossBattleInforUIAgent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "battle/actors/bases/Pawn.h"
#include "battle/interface/panels/BossPanel.h"
#include "battle/interface/widgets/UserNameAndTitle.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ProgressBar.h"

namespace {
const bool registered_BossBattleInforUIAgent =
    engine::ComponentRegistry::Register<BossBattleInforUIAgent>("BossBattleInforUIAgent");

constexpr int kSegments = 10;

void SetShown_BossBattleInforUIAgent(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void BossBattleInforUIAgent::Init(Pawn* owner) {
    _owner = owner;
    if (owner) owner->SelfUIAgent(this);
    InitBossIndicae();
}

void BossBattleInforUIAgent::InitBossIndicae() {
    // The rect transform doubles as the mark that the panel exists, so a second Init changes the
    // owner but builds nothing new.
    if (_panelRT) return;
    engine::SceneObject* go = MakeUnderCanvas(panelPrefab);
    if (!go) return;
    _name = go->GetComponentInChildren<Wexlo::UserNameAndTitle>(true);
    _botPanel = go->GetComponent<BotPanel>();
    bosspanl = go->GetComponent<BossPanel>();
    _panelRT = go->GetComponent<engine::RectTransform>();
    // Added when the prefab has none; otherwise the check at the top would let another panel be
    // built.
    if (!_panelRT) _panelRT = go->AddComponent<engine::RectTransform>();
    TryToGetProgressBar(go);
    TryTobreakGetProgressBar(go);
    HidePanel(false);
}

// Sizes the list by the number of children but fills it by name. With two children named Break0
// and Break2, slot 0 is filled, slot 1 stays null and Break2 is not looked up; users of Segment
// skip null slots.
void BossBattleInforUIAgent::TryTobreakGetProgressBar(engine::SceneObject* go) {
    engine::Transform* ground = go ? go->transform().Find("BreakGround") : nullptr;
    a = ground ? ground->gameObject() : nullptr;
    _breakprogressArray.clear();
    if (!ground) return;
    const int count = ground->childCount();
    _breakprogressArray.resize(count);
    for (int i = 0; i < count; ++i) {
        engine::Transform* child = ground->Find("Break" + std::to_string(i));
        Wexlo::ProgressBar* bar = child ? child->gameObject()->GetComponent<Wexlo::ProgressBar>() : nullptr;
        _breakprogressArray[i] = bar;
        if (!bar) continue;
        bar->IsNeedAnimation = true;
        bar->SetProgress(1);
    }
}

Wexlo::ProgressBar* BossBattleInforUIAgent::Segment(int i) const {
    return i >= 0 && i < static_cast<int>(_breakprogressArray.size()) ? _breakprogressArray[i].get() : nullptr;
}

void BossBattleInforUIAgent::ShowAnimation(int i, bool on) const {
    Wexlo::ProgressBar* bar = Segment(i);
    if (engine::RectTransform* anim = bar ? bar->ProgressAnimation() : nullptr) anim->gameObject()->SetActive(on);
}

void BossBattleInforUIAgent::Tint(int i) const {
    Wexlo::ProgressBar* bar = Segment(i);
    engine::Transform* fill = bar ? bar->transform().Find("progress_mask/progress") : nullptr;
    if (auto* img = fill ? fill->gameObject()->GetComponent<engine::Image>() : nullptr) img->setColor(kSegmentColor);
}

void BossBattleInforUIAgent::ShowPanel() {
    Pawn* owner = _owner.get();
    if ((owner && !owner->IsAlived()) || HideHP) return;
    ShowProgressBar();
    if (BotPanel* panel = _botPanel.get()) panel->ShowPanel();
}

void BossBattleInforUIAgent::ShowProgressBar() {
    UIAgent::ShowProgressBar();
    Wexlo::ProgressBar* bar = _breakProgressBar.get();
    // The gauge is redrawn from the last stored fraction only when the bar goes from off to on, so
    // repeated calls cost nothing.
    if (!bar || bar->gameObject()->activeSelf()) return;
    bar->gameObject()->SetActive(true);
    UpdateBreakProgress(_breakprogress);
}

// Draws a break fraction, clamped to 0-1. For p = 0.37, n is 3: segments 0 to 2 are full, segment
// 3 shows 0.7 and segments 4 to 9 are empty with their animation on.
void BossBattleInforUIAgent::UpdateBreakProgress(float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    _breakprogress = p;
    const int n = static_cast<int>(std::floor(p * kSegments));
    for (int i = 0; i < n; ++i) {
        if (auto* s = Segment(i)) s->SetProgress(1);
        ShowAnimation(i, false);
    }
    // At p = 1 the loop above has filled all ten segments and there is no partial one to draw.
    if (n >= kSegments) return;
    for (int i = 0; i <= n; ++i) Tint(i);
    for (int j = kSegments - 1; j >= n; --j) {
        if (auto* s = Segment(j)) s->SetProgress(0);
        if (j <= kSegments - 2) ShowAnimation(j + 1, true);
    }
    // The loop above turns animations on from segment n + 1 upward, so at zero the first segment
    // needs its own call.
    if (_breakprogress <= 0) ShowAnimation(0, true);
    // Comes after the emptying loop, which has also set segment n to zero.
    if (auto* s = Segment(n)) s->SetProgress(p * kSegments - std::floor(p * kSegments));
}

void BossBattleInforUIAgent::GetBossProperty(int strikeType) {
    // Type 0 hides the whole break gauge; a later call with another type does not bring it back.
    if (strikeType == 0) SetShown_BossBattleInforUIAgent(a.get(), false);
    if (BossPanel* panel = bosspanl.get()) panel->SetBossProperty(strikeType);
}

float BossBattleInforUIAgent::BossHPText(float hp) {
    if (BossPanel* panel = bosspanl.get()) panel->HpText(hp);
    return hp;
}

bool BossBattleInforUIAgent::SetBreakTime(bool isBreak, float time) {
    BossPanel* panel = bosspanl.get();
    if (panel) {
        SetShown_BossBattleInforUIAgent(panel->BreakShieldLight.get(), true);
        if (auto* fx = panel->Particle.get()) fx->Play();
    }
    // Only the latest break starts a countdown: an earlier one's pending start would restart it later.
    StopCoroutine(_breakStart);
    _breakStart = StartCoroutine(BreakStart(isBreak));
    BossBreakTimeTotal = ShowTimeText = time;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", time);
    engine::Trace::Line("battle", std::string("boss break ") + buf + " s");
    return isBreak;
}

engine::Routine BossBattleInforUIAgent::BreakStart(bool isBreak) {
    co_await engine::WaitSeconds(2);
    // A countdown that ended meanwhile (a break right after a break) used up what this one showed.
    if (!IsBreakTime) ShowTimeText = BossBreakTimeTotal;
    IsBreakTime = isBreak;
    // The armour mark stays off during the countdown; ReBreakProgress puts it back when the break
    // is over.
    if (BossPanel* panel = bosspanl.get()) SetShown_BossBattleInforUIAgent(panel->Loricae.get(), false);
}

void BossBattleInforUIAgent::Update() {
    if (!IsBreakTime) return;
    const float dt = engine::Time::deltaTime();
    // Two counters run in opposite directions: ShowTimeText falls for the label, and BossBreakTime
    // rises to fill the gauge. Only the printed value is held at zero.
    ShowTimeText -= dt;
    BossBreakTime += dt;
    if (BossPanel* panel = bosspanl.get())
        if (auto* t = panel->BreakTimeText.get()) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.1f", std::max(0.0f, ShowTimeText));
            t->setText(buf);
        }
    ReBreakProgress(BossBreakTime);
}

// Draws the refill after r seconds. With a break of 8 s and r = 3, f is 3.75: segments 0 to 2 are
// full and segment 3 shows 0.75. At r = 8, f reaches 10 and the break ends.
void BossBattleInforUIAgent::ReBreakProgress(float r) {
    BossPanel* panel = bosspanl.get();
    if (panel) SetShown_BossBattleInforUIAgent(panel->BreakShieldLight.get(), false);
    IsBreakTime = true;
    if (BossBreakTimeTotal <= 0) return;
    engine::Text* text = panel ? panel->BreakTimeText.get() : nullptr;
    if (text) text->gameObject()->SetActive(true);
    const float f = r / BossBreakTimeTotal * kSegments;
    const int n = static_cast<int>(std::floor(f));
    if (n >= kSegments) {
        if (panel) SetShown_BossBattleInforUIAgent(panel->Loricae.get(), true);
        // A long frame can carry n past ten: 1.25 s into a 1 s break gives 12, so the list's size
        // limits the loop.
        for (int i = 0; i < std::min<int>(n, static_cast<int>(_breakprogressArray.size())); ++i) Tint(i);
        if (text) text->gameObject()->SetActive(false);
        // Reset here so that the next break starts filling from empty.
        BossBreakTime = 0;
        IsBreakTime = false;
        engine::Trace::Line("battle", "boss break over");
        return;
    }
    Wexlo::ProgressBar* seg = Segment(n);
    // Activity in the hierarchy is tested, so hiding the gauge's parent also stops the drawing
    // below, while the countdown itself goes on. A missing segment counts as hidden.
    auto segmentShown = [seg] { return seg && seg->gameObject()->activeInHierarchy(); };
    for (int i = 0; i < n && segmentShown(); ++i) {
        if (auto* s = Segment(i)) s->SetProgress(1);
        ShowAnimation(i, false);
    }
    for (int i = 0; i <= n && segmentShown(); ++i) Tint(i);
    for (int j = kSegments - 1; j >= n && segmentShown(); --j)
        if (auto* s = Segment(j)) s->SetProgress(0);
    if (segmentShown()) seg->SetProgress(f - std::floor(f));
}

void BossBattleInforUIAgent::Serialize(engine::Fields& fields) {
    UIAgent::Serialize(fields);
    fields.Ref("_breakProgressBar", _breakProgressBar);
}
