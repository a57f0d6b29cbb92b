/*
 * Draws the information layer of a battle: the current objective, hit and kill markers, kill
 * banners, the adrenaline gauge, the fire-delay ring, damage numbers and the trial-weapon offer.
 * Event methods change the widgets at once, while Update and the Banner routine count the marker,
 * ring and banner times in unscaled time, so those go on while the time scale is 0. For the
 * objective, ShowTaskLabel loads the stage's rows and hands the current one to DrawTaskRow, which
 * either draws it or calls MoveOn to step to the next, depending on flags and counts held in the
 * object. Damage numbers are borrowed from the default pool and remembered in _tempList so that
 * they can be cleared early.
 */
#include "battle/interface/BattleIndicator.h"

#include <algorithm>

#include "armory/StorageManager.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BattleLocals.h"
#include "battle/interface/BattlePageParts.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/LosePage.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/WinPage.h"
#include "battle/interface/overlays/DamageFromIndicator.h"
#include "battle/interface/overlays/HealthIndicator.h"
#include "battle/interface/overlays/PlayerBeHitShow.h"
#include "battle/interface/widgets/TeamUnit.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/Task.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVECameraController.h"
#include "common/GlobalMiscData.h"
#include "core/Assert.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "progression/UserRoleInfo.h"
#include "progression/UserRoleManager.h"
#include "resources/PoolUtils.h"
#include "resources/ResUtil.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/TopMenu.h"

namespace {
// Registration is a side effect of initialising this constant; its value is not read here.
const bool registered_BattleIndicator =
    engine::ComponentRegistry::Register<BattleIndicator>("BattleIndicator");

using Wexlo::LevelResult;
using Wexlo::Localization;

// A label the template leaves unset is skipped, so callers need no check of their own.
void SetLabel(const engine::Ref<Label>& label, const std::string& text) {
    if (label) label->Text(text);
}

// The row's desc is a localization key; the translated text is a pattern whose placeholder
// receives `value`.
std::string Described(const LevelResult& r, const std::string& value) {
    return Assert::Format(Localization::GetText(r.desc), {value});
}

// How far the stage's first objective has counted.
int FirstTaskCount() {
    // An empty list or a null first task counts as 0, so a row can be drawn before the stage has
    // any tasks.
    auto tasks = TaskManager::CurrentStageTaskList();
    return tasks.empty() || !tasks.front() ? 0 : tasks.front()->CompleteCount();
}

// An index past the end gives null, which lets a template supply fewer entries than the code
// addresses.
Label* At_BattleIndicator(const std::vector<engine::Ref<Label>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}
engine::SceneObject* At_BattleIndicator(const std::vector<engine::Ref<engine::SceneObject>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

bool PageShowing(const engine::Behaviour* page) { return page && page->gameObject()->activeInHierarchy(); }
}  // namespace

// Goes through the UI manager rather than a static of its own, so the result is null while there
// is no manager or it has no indicator set.
BattleIndicator* BattleIndicator::Current() {
    PVEUIManager* ui = PVEUIManager::Instance();
    return ui ? ui->indicator.get() : nullptr;
}

BattleIndicator::BattleIndicator() {
    RegisterRoutine("Banner", [this] { return Banner(); });
}

void BattleIndicator::Awake() {
    // The {0} is left in the stored text as a placeholder for the score.
    commoScore = Localization::GetText("pub002") + " +{0}";
    headScore = Localization::GetText("pub003") + " +{0}";
    fullenergy = GetComponent<engine::AudioSource>();
    if (auto* src = fullenergy.get()) src->setEnabled(false);
    player = battleui::LocalPlayerAgent();
}

void BattleIndicator::OnEnable() {
    if (UserRoleInfo* role = UserRoleManager::Instance().userRoleInfo.get())
        role->DaliyTaskModelHitEnemy = [this](int value) { DaliyTaskModelHitEnemy(value); };
    // The daily-task panel belongs to the target range and is hidden in every other game mode.
    battlepage::SetShown(DaliyTask,
                         GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::TargetRange);
    // Only the first enabling fills the bar; hiding and showing the layer again must not reset the
    // progress set since.
    if (!_firstShown) {
        _firstShown = true;
        SetFrendPro(1);
    }
}

// Drops the references only; numbers still on screen are not returned to the pool by this.
void BattleIndicator::OnDestroy() { _tempList.clear(); }

// --- objectives ---

void BattleIndicator::ShowTaskLabel() {
    // Rebuilds the row list on every call, so a change of sub-level is picked up without a reset.
    // `lenght` is not touched here: it is the 1-based position of the current row and must be at
    // least 1 whenever a row is to be drawn.
    const int subLevel = SectionManager::Instance().subLevelId;
    // A failed query is treated as a stage without rows.
    const auto rows = Wexlo::DAO<LevelResult>::GetInfosWithCondition("LevelResult", Options{std::string("level_id"), subLevel})
                          .value_or(std::vector<LevelResult>{});
    _levelResult.clear();
    // The first row of each phase from 0 to 3 wins and absent phases leave no gap: with rows for
    // phases 1 and 3 only, they land at indices 0 and 1. So `lenght` counts rows present, not
    // phase numbers.
    for (int phase = 0; phase <= 3; ++phase) {
        auto it = std::find_if(rows.begin(), rows.end(), [phase](const LevelResult& r) { return r.task_phase == phase; });
        if (it != rows.end()) _levelResult.push_back(*it);
    }
    // Past the last row there is no current objective, only a finished one. With two rows and
    // `lenght` 3, the current entry is hidden and ShowOKTask marks row 1 as done.
    if (static_cast<int>(_levelResult.size()) < lenght) {
        battlepage::SetShown(At_BattleIndicator(Taskobj, 0), false);
        ShowOKTask();
        return;
    }
    DrawTaskRow(_levelResult[lenght - 1]);
}

// Each completion test requires IsInitTask to be false. MoveOn sets it before drawing the next
// row, so one call advances by at most one row and the recursion ends there, even if the next
// row's condition already holds.
void BattleIndicator::DrawTaskRow(const LevelResult& r) {
    if (r.type == 29) {
        // This type has no condition of its own: the first draw after MoveOn shows it, and the
        // next draw ends it.
        if (!IsInitTask) return MoveOn();
        SetLabel(TaskLabel, Described(r, GetStringByParam(r.param1)));
    } else if (battlepage::IsContract()) {
        // Without a readable contract the row is labelled as in any other mode.
        const auto contract = WinPage::SavedContract();
        const auto objective = battlepage::ContractObjective();
        if (contract && objective) {
            battlepage::SetShown(TaskPartParent, true);
            SetLabel(TaskLabel, *objective);
            // The contract's third value selects the part line. Value 1 takes back the line shown
            // just above; a value outside 1 to 4 leaves it visible with whatever text it had.
            switch ((*contract)[2]) {
                case 1:
                    battlepage::SetShown(TaskPartParent, false);
                    break;
                case 2: SetLabel(TaskPartLabel, Localization::GetText("contract3")); break;
                case 3: SetLabel(TaskPartLabel, Localization::GetText("contract4")); break;
                case 4: SetLabel(TaskPartLabel, Localization::GetText("contract2")); break;
                default: break;
            }
        } else {
            battlepage::SetShown(TaskPartParent, false);
            SetLabel(TaskLabel, Described(r, std::to_string(r.param1)));
        }
    } else {
        SetLabel(TaskLabel, Described(r, std::to_string(r.param1)));
    }

    // The number to display can differ from the real count: a row just entered starts at 0
    // although the task may still hold the previous count. IsLeveltype forces a single 0 and is
    // used up by doing so, so call this only when the result is really displayed.
    auto shownCount = [this](int n) {
        if (IsLeveltype) {
            IsLeveltype = false;
            return 0;
        }
        return IsInitTask ? 0 : n;
    };
    auto setCount = [this](int shown, int of) {
        if (auto* c = TaskNumCount.get()) c->setText(std::to_string(shown) + "/" + std::to_string(of));
    };
    // The type decides how completion is recognised: by a task count (5, 13), by the number given
    // to SetExcuteNUm (28), or by a one-shot flag (1, 21, 30). A flag is cleared before MoveOn so
    // that it cannot finish a later row of the same type.
    switch (r.type) {
        case 5: {
            // With param1 = 5, a count of 3 shows "3/5" and a count of 5 moves on without drawing
            // this row again.
            const int n = FirstTaskCount();
            if (!IsInitTask && n == r.param1) return MoveOn();
            setCount(shownCount(n), r.param1);
            break;
        }
        case 28:
            if (!IsInitTask && executenum == r.param1) return MoveOn();
            setCount(executenum, r.param1);
            break;
        case 1:
            if (!IsInitTask && IsKillAll) {
                IsKillAll = false;
                return MoveOn();
            }
            break;
        case 21:
            if (!IsInitTask && IsTimeOver) {
                IsTimeOver = false;
                return MoveOn();
            }
            break;
        case 30:
            if (!IsInitTask && IsMbRun) {
                IsMbRun = false;
                return MoveOn();
            }
            break;
        case 13: {
            // param1 is the target's tag, not a count: the row's own target is param2 kills, at
            // least one, and a single kill shows no counter.
            const int n = FirstTaskCount();
            // With param2 = 0 the target becomes 1, so the first kill finishes the row; with
            // param2 = 3 the counter runs "0/3" to "2/3" and the third kill moves on.
            const int target = std::max(r.param2, 1);
            if (!IsInitTask && n >= target) return MoveOn();
            if (r.param2 <= 1)
                battlepage::SetShown(TaskNumCount, false);
            else setCount(shownCount(n), r.param2);
            break;
        }
        default: break;
    }
    ShowOKTask();
    // Reached only when the row was drawn, not when it moved on. A flag that does not fit the
    // current row's type is dropped here, so an event must set its flag while its row is current
    // and before the redraw.
    IsInitTask = IsKillAll = IsKilltarget = IsTimeOver = IsMbRun = false;
    Label* label = TaskLabel.get();
    engine::Text* count = TaskNumCount.get();
    // The counter is added to the trace only while its object is active, since its text may be
    // left over from an earlier row.
    engine::Trace::Line("battle", "objective \"" + (label ? label->Text() : "") + "\"" +
                                      (count && count->gameObject()->activeSelf() ? " " + count->text() : ""));
}

// IsInitTask must be set before the redraw: it makes the new row appear with a fresh start and
// keeps it from completing in the same call.
void BattleIndicator::MoveOn() {
    IsInitTask = true;
    ++lenght;
    ShowTaskLabel();
}

// The number matters to rows of type 28. Storing it redraws at once, and that redraw may move on
// to the next row.
void BattleIndicator::SetExcuteNUm(int num) {
    executenum = num;
    ShowTaskLabel();
}

// The finished row is the one before the current: `lenght` 2 gives index 0, while `lenght` 1 gives
// -1 and returns because nothing is done yet.
void BattleIndicator::ShowOKTask() {
    const int i = lenght - 2;
    if (i < 0 || i >= static_cast<int>(_levelResult.size())) return;
    battlepage::SetShown(At_BattleIndicator(Taskobj, 1), true);
    const LevelResult& r = _levelResult[i];
    // The entry is already visible at this point, but a row of this type leaves its text as it
    // was.
    if (r.type == 29) return;
    if (Label* done = At_BattleIndicator(NewTaskLable, 1)) {
        const std::string text = Described(r, std::to_string(r.param1));
        // Every redraw comes through here, so the trace is written only when the text really
        // changes.
        if (done->Text() != text) engine::Trace::Line("battle", "objective done \"" + text + "\"");
        done->Text(text);
    }
}

// Turns the parameter of a type 29 row into its grade; a number outside 1 to 5 gives an empty
// text.
std::string BattleIndicator::GetStringByParam(int param) {
    switch (param) {
        case 1: return "B";
        case 2: return "A";
        case 3: return "S";
        case 4: return "SS";
        case 5: return "SSS";
        default: return "";
    }
}

// --- markers and banners ---

void BattleIndicator::Replay(engine::SceneObject* o) {
    if (!o) return;
    if (o->activeSelf()) o->SetActive(false);
    o->SetActive(true);
}

void BattleIndicator::HitEnemy() {
    if (auto* img = HitImage.get()) Replay(img->gameObject());
}

void BattleIndicator::HitEnemyFDY() {
    if (auto* img = HitFDY.get()) Replay(img->gameObject());
}

// The kill marker replaces the HitFDY marker. Update repeats that hiding each frame while the kill
// image is active, so a HitEnemyFDY call arriving in the meantime does not stay visible.
void BattleIndicator::KillEnemy() {
    auto* img = KillImage.get();
    if (!img) return;
    Replay(img->gameObject());
    if (auto* fdy = HitFDY.get()) fdy->gameObject()->SetActive(false);
    engine::Trace::Line("battle", "kill marker");
}

void BattleIndicator::ShowHeadShootNum(int /*num*/) { StartBanner(HeadShoot, HeadShootIcon); }

void BattleIndicator::ShowChestKill() { StartBanner(ChestKill, ChestKillIcon); }

void BattleIndicator::ShowLimbaKill() { StartBanner(LimbaKill, LimbaKillIcon); }

// While the layer is hidden the request is dropped, not queued. A running banner is stopped first,
// because two routines would count down the same _holdLeft and `t` and fight over the alpha.
void BattleIndicator::StartBanner(const std::string& key, const std::shared_ptr<engine::Sprite>& icon) {
    if (!gameObject()->activeInHierarchy()) return;
    str = Localization::GetText(key);
    // The routine reads its icon from this field, so it must be set before the start.
    sp = icon;
    if (_banner) StopCoroutine(_banner);
    _banner = StartCoroutine(Banner());
    engine::Trace::Line("battle", "banner " + key);
}

// Holds the icon for IconDeleteTime seconds and then fades it for the same time: with a value of 2
// it stays opaque for 2 seconds and is gone after 4. Both waits use unscaled time, so a paused
// game does not freeze the banner.
engine::Routine BattleIndicator::Banner() {
    engine::CanvasGroup* group = nullptr;
    if (auto* img = ShootImage.get()) {
        img->setSprite(sp);
        group = img->GetComponent<engine::CanvasGroup>();
    }
    // Needed because an earlier banner has left the group faded, wholly or partly.
    if (group) group->setAlpha(1);
    IsStartShowTime = true;
    IsStartDelete = false;
    _holdLeft = IconDeleteTime;
    while (_holdLeft > 0) {
        co_await engine::NextFrame();
        _holdLeft -= engine::Time::unscaledDeltaTime();
    }
    IsStartShowTime = false;
    IsStartDelete = true;
    t = IconDeleteTime;
    while (t > 0) {
        co_await engine::NextFrame();
        t -= engine::Time::unscaledDeltaTime();
        // Alpha is the share of the fade still left: `t` = 0.5 of 2 gives 0.25. The loop is not
        // entered when IconDeleteTime is 0, so the division has a positive divisor. The image is
        // looked up again each frame because it may be gone after a wait.
        if (auto* img = ShootImage.get())
            if (auto* g = img->GetComponent<engine::CanvasGroup>()) g->setAlpha(t / IconDeleteTime);
    }
    IsStartDelete = false;
    t = 0;
}

// --- adrenaline gauge ---

void BattleIndicator::ShowBtValue(float value, float of, const engine::Color& c) {
    if (auto* img = Btprogress.get()) {
        img->setFillAmount(of != 0 ? value / of : 0);
        img->setColor(c);
    }
    BtManager* bt = BtManager::Instance();
    if (auto* txt = btvalue.get()) txt->setText(std::to_string(bt ? bt->CurbtValue() : 0));
}

// Shows one of three marks, 1 to 3 mapping to indices 0 to 2; any other number just hides them.
void BattleIndicator::ShowBtVNUM(int num) {
    BtVulaZero();
    if (num >= 1 && num <= 3) battlepage::SetShown(At_BattleIndicator(btvlueshow, num - 1), true);
}

void BattleIndicator::BtVulaZero() {
    for (auto& o : btvlueshow) battlepage::SetShown(o.get(), false);
}

// Lights the first `k` entries: 2 shows indices 0 and 1 and hides the rest. A `k` of 0 or less
// hides them all, and one above the list size shows them all.
void BattleIndicator::ShowBtBullet(int k) {
    for (int i = 0; i < static_cast<int>(btbullet.size()); ++i)
        battlepage::SetShown(btbullet[i].get(), i < k);
}

void BattleIndicator::ShBtmask(bool on) {
    battlepage::SetShown(btmask, on);
}

void BattleIndicator::HideShowBTshow(bool on) {
    battlepage::SetShown(btshow, on);
}

// --- fire-delay ring ---

void BattleIndicator::PlayerShootCDShow() {
    HWeapon* weapon = battleui::LocalMasterWeapon();
    _shootcd = _shootCdTimer = weapon ? weapon->FireDelay() : 0;
}

void BattleIndicator::PlugEnd() {
    if (BattleControl* control = BattleControl::Instance()) control->OtherStaOpenScope();
}

// --- the rest ---

void BattleIndicator::SetFrendPro(float f) {
    if (auto* bar = FrendPro.get()) bar->SetProgress(f);
}

// Without a record nothing changes. A record without a weapon, or with one already in storage,
// hides the offer; otherwise the game is paused until CloseTaskShow sets the time scale back to 1.
void BattleIndicator::ShowTrialWeapon() {
    UserRoleInfo* role = UserRoleManager::Instance().userRoleInfo.get();
    const auto& record = role ? role->TargetRangeTempWapon() : std::nullopt;
    if (!record) return;
    const auto& weapon = record->TempWeapondata;
    // Ownership is looked up by the weapon's own id, whereas the icon below is found through
    // weapon_id, the key of the purchase item.
    if (!weapon || StorageManager::Instance().GetWeaponData(weapon->props.id)) {
        battlepage::SetShown(WeaponBuble, false);
        return;
    }
    battlepage::SetShown(WeaponBuble, true);
    battlepage::SetShown(EnterMask, false);
    engine::Time::setTimeScale(0);
    if (auto* icon = WeaponIcon.get())
        if (const auto* item = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weapon->props.weapon_id))
            icon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(item->icon + "UINew", true, true));
    if (auto* name = WeaponName.get()) name->setText(Localization::GetText(weapon->name));
    engine::Trace::Line("battle", "trial weapon offered: " + weapon->name);
}

// Counterpart of ShowTrialWeapon: it must run after an offer was shown, or the time scale stays at
// 0.
void BattleIndicator::CloseTaskShow() {
    if (TopMenu* top = PageManager::Instance().topMenu.get()) top->gameObject()->SetActive(false);
    battlepage::SetShown(WeaponBuble, false);
    engine::Time::setTimeScale(1);
    PVEUIManager* ui = PVEUIManager::Instance();
    // With time running again, the mask's animator goes back to following the scaled time.
    if (engine::SceneObject* mask = ui ? ui->entermask.get() : nullptr)
        if (auto* ani = mask->GetComponent<engine::Animator>()) ani->setUpdateMode(engine::AnimatorUpdateMode::Normal);
    if (ui) {
        ui->HideAttackControl(false);
        if (auto* cross = ui->crosshairMng.get()) cross->gameObject()->SetActive(true);
    }
    PageManager::Instance()._curPageName = "BattleUI";
}

void BattleIndicator::DaliyTaskModelHitEnemy(int value) {
    KillEnemy();
    if (auto* txt = HitNum.get()) txt->setText(std::to_string(value));
}

void BattleIndicator::OnPlayerHpChange(float curHp, int totalHp, int deltaHp) {
    if (auto* h = healthIndicator.get()) h->OnPlayerHpChange(curHp, totalHp, deltaHp);
}

// Reads the attacker's skills from the start and stops at the first that is neither type 5 nor
// type 4. Types 5, 4, 1, 5 play the jet and the claw effect once each; the last 5 is not reached.
// Null entries are passed over without stopping.
void BattleIndicator::OnPlayerBeHit(Pawn* attacker, ActionController* /*player*/) {
    const ActorData* data = attacker ? attacker->ConfigData().get() : nullptr;
    if (!data || !data->skills) return;
    PlayerBeHitShow* show = playerBeHitShow.get();
    for (const auto& skill : *data->skills) {
        if (!skill) continue;
        if (skill->skillType == 5) {
            if (show) show->JetHit();
        } else if (skill->skillType == 4) {
            if (show) show->clawHit();
        } else {
            break;
        }
    }
}

// Like the two methods below, an id without a team unit is ignored.
void BattleIndicator::OnTeamKill(int id, const std::string& tag) {
    auto it = teamUnits.find(id);
    if (it != teamUnits.end() && it->second) it->second->Kill(tag);
}

void BattleIndicator::OnTeamMemBeKill(int instanceId) {
    auto it = teamUnits.find(instanceId);
    if (it != teamUnits.end() && it->second) it->second->OnKill();
}

void BattleIndicator::OnTeamMemHpChange(int instanceId, float newPercent) {
    auto it = teamUnits.find(instanceId);
    if (it != teamUnits.end() && it->second) it->second->SetHpPercent(newPercent);
}

// Nothing is spawned while the layer is hidden, so no number is left waiting to appear when it is
// shown again.
void BattleIndicator::ShowHitDamage(int damage, float x, float y, float z, int type, bool isCrit) {
    if (!gameObject()->activeInHierarchy() || damageNum.empty()) return;
    engine::SceneObject* num = PoolUtils::Spawn(damageNum, EPoolType::Default);
    if (!num) return;
    PVECameraController* cams = PVECameraController::Instance();
    engine::Camera* core = cams ? cams->Core() : nullptr;
    engine::Camera* ui = cams ? cams->UICamera() : nullptr;
    // The hit point is carried over from one camera to the other: world to viewport in the battle
    // camera, then viewport to world in the UI camera, so the number appears over the spot that
    // was hit.
    if (core && ui) num->transform().setPosition(ui->ViewportToWorldPoint(core->WorldToViewportPoint({x, y, z})));
    num->transform().SetParent(&transform(), true);
    if (auto* ani = num->GetComponent<engine::Animator>())
        ani->SetTrigger(damageNum_anis[engine::Random::Range(0, static_cast<int>(damageNum_anis.size()))]);
    if (auto* text = num->GetComponentInChildren<engine::Text>()) {
        // The size is set for normal hits too, because a reused number may still carry the 1.5 of
        // an earlier critical hit.
        const float s = isCrit ? 1.5f : 1;
        text->transform().setLocalScale({s, s, s});
        text->setText(std::to_string(damage));
        // Type 0 takes colour 0, type 2 takes colour 1 and any other type colour 2, so the
        // template must supply at least three colours.
        text->setColor(damageColors[type == 0 ? 0 : type == 2 ? 1 : 2]);
    }
    // Parenting with the world placement kept can alter the local scale, so it is set back to 1.
    // The critical size survives because it sits on the text child.
    num->transform().setLocalScale({1, 1, 1});
    // The entry stays in the list after the timed return to the pool, so whoever walks the list
    // must expect numbers that are no longer in use.
    _tempList.push_back(num);
    PoolUtils::Despawn(num, 1.5f, EPoolType::Default);
}

// Hides the numbers but leaves their return to the pool to the timer; DamgaeNumClear returns them
// at once.
void BattleIndicator::ClearTmpText() {
    for (auto& o : _tempList) battlepage::SetShown(o.get(), false);
}

void BattleIndicator::DamgaeNumClear() {
    engine::SpawnPool* pool = PoolUtils::GetPool(EPoolType::Default);
    for (auto& o : _tempList)
        if (engine::SceneObject* obj = o.get(); obj && pool && pool->IsSpawned(obj)) pool->Despawn(obj);
}

void BattleIndicator::PushBloodUnenable(engine::SceneObject* o) {
    engine::Ref<engine::SceneObject> target = o;
    // The target is passed as a parameter, not captured: parameters are copied into the
    // coroutine's frame, while the lambda object is destroyed at the end of this statement, long
    // before the 1.4 seconds are over.
    StartCoroutine([](engine::Ref<engine::SceneObject> obj) -> engine::Routine {
        co_await engine::WaitSeconds(1.4);
        if (obj) obj->SetActive(false);
    }(target));
}

void BattleIndicator::Show() {
    gameObject()->SetActive(true);
    // Effects that were visible when the layer was hidden would otherwise come back with it.
    if (auto* h = healthIndicator.get()) h->HideAll();
    if (auto* p = playerBeHitShow.get()) p->HideAll();
}

void BattleIndicator::HideAll() { gameObject()->SetActive(false); }

// --- every frame, real time ---

void BattleIndicator::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    if (auto* kill = KillImage.get(); kill && kill->gameObject()->activeSelf())
        if (auto* fdy = HitFDY.get()) fdy->gameObject()->SetActive(false);
    // The short-circuit matters: the time runs only while the flag is set, and it is set back to
    // 0.15 for the next use when it expires.
    if (IsKillImage && (killtime -= dt) <= 0) {
        killtime = 0.15f;
        IsKillImage = false;
        if (auto* kill = KillImage.get()) kill->setAlpha(0);
    }
    if (IsHitImage && (hittime -= dt) <= 0) {
        hittime = 0.15f;
        IsHitImage = false;
        if (auto* hit = HitImage.get()) hit->setAlpha(0);
    }
    HWeapon* weapon = battleui::LocalMasterWeapon();
    // The ring needs a pending delay, a weapon and at least one round; if one is missing, the
    // delay is cancelled and the ring hidden.
    if (_shootCdTimer > 0 && weapon && weapon->CurrAmmo() >= 1) {
        // Outside adrenaline the timer stands still and the ring is left as it is.
        if (BtManager::IsInBt()) {
            battlepage::SetShown(shootcd, true);
            _shootCdTimer -= dt;
            // The fill is the share of the delay still to wait: 0.6 left of 0.8 gives 0.75.
            if (auto* ring = shootcd.get()) ring->setFillAmount(_shootcd > 0 ? _shootCdTimer / _shootcd : 0);
        }
    } else {
        _shootCdTimer = 0;
        battlepage::SetShown(shootcd, false);
    }
    PVEUIManager* ui = PVEUIManager::Instance();
    // Both page references must be set before either is tested. Clearing the handle afterwards
    // makes the stop happen once, not on every frame the page is up.
    if (ui && ui->winPage && ui->losePage && (PageShowing(ui->winPage.get()) || PageShowing(ui->losePage.get())) &&
        _banner) {
        StopCoroutine(_banner);
        _banner = {};
    }
}

// The strings are the names the fields are stored under, so their spelling must stay as it is even
// if a member is renamed.
void BattleIndicator::Serialize(engine::Fields& fields) {
    fields.Ref("btshow", btshow);
    fields.Ref("btmask", btmask);
    fields.Ref("btvalue", btvalue);
    fields.RefList("btvlueshow", btvlueshow);
    fields.RefList("btbullet", btbullet);
    fields.Ref("Btprogress", Btprogress);
    fields.Ref("TaskLabel", TaskLabel);
    fields.Ref("TaskPartParent", TaskPartParent);
    fields.Ref("TaskPartLabel", TaskPartLabel);
    fields.Ref("TaskNumCount", TaskNumCount);
    fields.Ref("damageFromIndicator", damageFromIndicator);
    fields.Ref("playerBeHitShow", playerBeHitShow);
    fields.Ref("healthIndicator", healthIndicator);
    fields.Ref("timmer", timmer);
    fields.Asset("damageNum", damageNum);
    fields.Field("damageColors", damageColors);
    fields.Ref("shootcd", shootcd);
    fields.RefList("NewTaskLable", NewTaskLable);
    fields.RefList("Taskobj", Taskobj);
    // The three banner icons are sprites held by shared pointer, not scene references, and so go
    // through AssetField.
    battleui::AssetField(fields, "HeadShootIcon", HeadShootIcon);
    battleui::AssetField(fields, "ChestKillIcon", ChestKillIcon);
    battleui::AssetField(fields, "LimbaKillIcon", LimbaKillIcon);
    fields.Ref("ShootImage", ShootImage);
    fields.Ref("FrendPro", FrendPro);
    fields.Ref("KillImage", KillImage);
    fields.Ref("HitImage", HitImage);
    fields.Ref("HitFDY", HitFDY);
    fields.Ref("WeaponBuble", WeaponBuble);
    fields.Ref("EnterMask", EnterMask);
    fields.Ref("WeaponIcon", WeaponIcon);
    fields.Ref("WeaponName", WeaponName);
    fields.Ref("DaliyTask", DaliyTask);
    fields.Ref("HitNum", HitNum);
}
