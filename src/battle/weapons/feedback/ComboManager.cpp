/*
 * Drives the kill and head-shot widgets of the battle screen and drains the assess score held by
 * BattleDataManager. ShowComboInfo filters by game mode and hands the statistics to ShowKill,
 * which fills the labels, reports multiple head shots to TaskManager and sets OnTime; Update then
 * ages the labels and hides them. ShowComboHitIcon writes to the same head label from a count of
 * its own, currHeadCombo, which ClearComboInfo resets.
 */
#include "battle/weapons/feedback/ComboManager.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/interface/BattleLocals.h"
#include "battle/stage/BattleDataManager.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/TaskManager.h"
#include "common/GlobalMiscData.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ProgressBar.h"

namespace {
const bool registered_ComboManager = engine::ComponentRegistry::Register<ComboManager>("ComboManager");

// Takes a scene object or a component; for a component the owning object is switched. An unset
// reference is skipped, so a template may leave widgets out.
template <class T>
void Shown_ComboManager(const engine::Ref<T>& part, bool on) {
    if (!part) return;
    if constexpr (std::is_same_v<T, engine::SceneObject>) part->SetActive(on);
    else part->gameObject()->SetActive(on);
}

const engine::Color kLightGrey{225 / 255.0f, 216 / 255.0f, 208 / 255.0f, 1};
const engine::Color kRed_ComboManager{1, 0, 0, 1};
const engine::Color kBlack_ComboManager{0, 0, 0, 1};
}  // namespace

void ComboManager::Serialize(engine::Fields& f) {
    f.Field("Constant_Duration", Constant_Duration);
    f.Ref("comboSign", comboSign);
    f.Ref("comboProgress", comboProgress);
    f.Ref("comboHeadNum", comboHeadNum);
    f.Ref("leftComboBG", leftComboBG);
    f.Ref("rightComboBG", rightComboBG);
    f.Ref("HRrightCombo", HRrightCombo);
    f.Ref("killNum", killNum);
    battleui::AssetField(f, "HeadShot", HeadShot);
    battleui::AssetField(f, "OnHeadShot", OnHeadShot);
    battleui::AssetField(f, "doubleKill", doubleKill);
    battleui::AssetField(f, "tripleKill", tripleKill);
    f.Field("isComboShow", isComboShow);
    f.Field("attenuator", attenuator);
}

void ComboManager::Awake() {
    RankLevel = 1;
    HideAll();
}

void ComboManager::HideAll() {
    Shown_ComboManager(comboProgress, false);
    Shown_ComboManager(comboHeadNum, false);
    Shown_ComboManager(HRrightCombo, false);
    Shown_ComboManager(rightComboBG, false);
    Shown_ComboManager(leftComboBG, false);
    Shown_ComboManager(killNum, false);
}

void ComboManager::Update() {
    if (isComboShow) {
        BattleDataManager& data = PVEGameManager::Instance().DataManager();
        const float score = data.Assess_Score();
        ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
        Wexlo::AIAgent* agent = local ? local->AIAgent() : nullptr;
        // An empty score keeps the bar at zero. A positive one is drained and redrawn only while
        // the local player's agent exists and is in a state other than Move; otherwise bar and
        // score stand still.
        if (score <= 0) {
            if (comboProgress) comboProgress->SetProgress(0);
        } else if (agent && agent->StateMech().CurrentState() != AI_STATE::Move) {
            // With the default Constant_Duration of 8, a score of 6 fills 0.75 of the bar, and 8
            // or more fills it whole. The bar shows the score from before this frame's drain.
            if (comboProgress) comboProgress->SetProgress(score >= Constant_Duration ? 1 : score / Constant_Duration);
            // The result is not clamped, so the last step can hand on a value slightly below zero;
            // the test above accepts that as empty.
            const float left = score - engine::Time::deltaTime() * attenuator;
            data.Assess_Score(left);
            if (left <= 0) engine::Trace::Line("battle", "combo score drained");
        }
    }
    if (OnTime) {
        Times += engine::Time::deltaTime();
        if (Times >= 1) {
            Shown_ComboManager(comboHeadNum, false);
            Shown_ComboManager(HRrightCombo, false);
            Shown_ComboManager(leftComboBG, false);
            Shown_ComboManager(killNum, false);
            OnTime = false;
            // Starts the next kill's labels at age zero; without this they would vanish on their
            // first Update.
            Times = 0;
        }
    }
}

// The level, score, head-shot and hit-point arguments are ignored, as the numbers come from data.
// In other modes nothing is counted or recorded.
void ComboManager::ShowComboInfo(int /*comboLevel*/, int /*score*/, int /*headshoot*/,
                                 const engine::Vector3& /*hitPoint*/, const BattleDataManager& data,
                                 engine::Object* victim) {
    using Mode = GlobalMiscData::GameMode;
    const Mode mode = GlobalMiscData::Instance()._gameMode;
    if (mode != Mode::SinglePVE && mode != Mode::RewardMode) return;
    ShowKill(data.KillCount(), data.HeadShot(), data.OnHeadShot(), victim);
}

// All head-shot labels share this one text and icon, so a later call within a kill replaces the
// earlier one.
void ComboManager::HeadLabel(const char* text, const std::shared_ptr<engine::Sprite>& icon) {
    Shown_ComboManager(comboHeadNum, true);
    Shown_ComboManager(HRrightCombo, true);
    if (comboHeadNum) comboHeadNum->setText(text);
    if (HRrightCombo) HRrightCombo->setSprite(icon);
}

void ComboManager::ShowKill(int killCount, int headshoot, int OnheadShot, engine::Object* victim) {
    ++_countkill;
    auto record = std::make_shared<TaskEventData>();
    record->victim = victim;
    // A count below one hides the counter only; the record, the head-shot labels and the
    // objectives below are still handled.
    if (killCount < 1) {
        Shown_ComboManager(killNum, false);
        Shown_ComboManager(leftComboBG, false);
    } else {
        Shown_ComboManager(killNum, true);
        Shown_ComboManager(leftComboBG, true);
        if (killNum) killNum->setText(std::to_string(killCount));
    }
    // The list shares ownership of the record, so it outlives this call, while the objectives get
    // a raw pointer to the same object.
    MultipleComboList.push_back(record);
    TaskManager& tasks = TaskManager::Instance();
    // The two chains are independent and the second has the last word on the label. With headshoot
    // 2 and OnheadShot 2, the OnHeadShot icon is set and OnComboHeadShoot reported, then the
    // doubleKill icon replaces it and OnDoubleHeadShoot is reported too.
    if (headshoot == 1) {
        HeadLabel("爆头", HeadShot);
    } else if (headshoot > 1) {
        HeadLabel("连爆", OnHeadShot);
        tasks.OnComboHeadShoot(record.get());
    }
    if (OnheadShot == 3) {
        HeadLabel("多杀爆头", tripleKill);
        tasks.OnTribleHeadShoot(record.get());
    } else if (OnheadShot == 2) {
        HeadLabel("双杀爆头", doubleKill);
        tasks.OnDoubleHeadShoot(record.get());
    }
    OnTime = true;
    engine::Trace::Line("battle", "combo kill " + std::to_string(killCount) + " head " + std::to_string(headshoot));
}

void ComboManager::ShowComboHitIcon(bool headshoot, int /*comboLevel*/) {
    if (!headshoot) return;
    ++currHeadCombo;
    // The tests build on each other, so their order matters: a count of 2 gives a light grey
    // number on black, 5 turns the number red, and 10 also turns the background red, each
    // overriding the colour set before it.
    if (currHeadCombo >= 2) {
        if (comboHeadNum) {
            comboHeadNum->setText(std::to_string(currHeadCombo));
            comboHeadNum->setColor(kLightGrey);
        }
        Shown_ComboManager(rightComboBG, true);
        if (rightComboBG) rightComboBG->setColor(kBlack_ComboManager);
    }
    if (currHeadCombo >= 5) {
        // Off before on, so that a label already visible is switched on afresh; a lone
        // SetActive(true) would change nothing.
        Shown_ComboManager(comboHeadNum, false);
        Shown_ComboManager(comboHeadNum, true);
        Shown_ComboManager(HRrightCombo, true);
        if (comboHeadNum) comboHeadNum->setColor(kRed_ComboManager);
    }
    if (currHeadCombo >= 10 && rightComboBG) rightComboBG->setColor(kRed_ComboManager);
}

// The next head shot counts as the first again. The kill counter, its label and the recorded kills
// are left alone.
void ComboManager::ClearComboInfo() {
    currHeadCombo = 0;
    Shown_ComboManager(HRrightCombo, false);
    Shown_ComboManager(comboHeadNum, false);
    Shown_ComboManager(rightComboBG, false);
    Shown_ComboManager(leftComboBG, false);
    Shown_ComboManager(comboSign, false);
    Shown_ComboManager(comboProgress, false);
}

void ComboManager::ClearCountKill() {
    // After a single kill its record stays, and later kills are appended behind it, so the list
    // can be longer than CountKill().
    if (_countkill >= 2) MultipleComboList.clear();
    _countkill = 0;
}
