/*
 * Loads the promotion rows, then lets each push moment filter them by its own conditions and a
 * random draw before handing a chosen row to PopLibao. Fire, the energy period and the first-login
 * push share one set of timer fields (isinCD, CanPush, Giftcd, cdtimer), which Update runs down
 * frame by frame. The energy period also lives in two module-state records, so its elapsed time
 * comes from the wall clock and not from frames. Init has to run first: with an empty row map the
 * walks find nothing and Refash gives up. Refash also needs the role manager to hold the player's
 * records.
 */
#include "store/PushgitManager.h"

#include <cmath>
#include <cstdlib>

#include "app/GameRoot.h"
#include "armory/StorageManager.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/StaticVoidCtrl.h"
#include "common/TimeManager.h"
#include "common/TimeUtil.h"
#include "core/Constant.h"
#include "data/DAO.h"
#include "data/rows/ProgressRows.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Settings.h"
#include "platform/NetTimeService.h"
#include "progression/UserRoleManager.h"
#include "services/module_state.h"
#include "ui/navigation/PageManager.h"

namespace {

constexpr int kLocalPlayer_PushgitManager = 39;
constexpr int kSignRecord = static_cast<int>(E_PlayerModuleStatusType::DailySignInfo);  // 100
constexpr int kStampRecord = static_cast<int>(E_PlayerModuleStatusType::Unknow_302);
constexpr int kCoinRecord = static_cast<int>(E_PlayerModuleStatusType::PackageCurrency);  // 8003
constexpr int kPaidRecord = 607;
constexpr int kMainPageLimitTimeID = 605;
constexpr int kTreasureID = 606;
const std::string kIsMaxEpShow = "IsMaxEpShow";

// Null when the role manager holds no record of that type, so each caller tests the pointer before
// reading from it.
PlayerModuleStatus* Record_PushgitManager(int type) {
    return UserRoleManager::Instance().GetPlayerModuleStatus(type);
}

int PlayerId_PushgitManager() {
    auto role = UserRoleManager::Instance().userRoleInfo;
    return role ? role->srvData.id : 0;
}

// A module-state write of six values whose answer nobody waits for.
void WriteRecord_PushgitManager(int type, const int (&values)[6]) {
    ServiceRequest request{{"pid", std::to_string(PlayerId_PushgitManager())},
                           {"type", std::to_string(type)}};
    // The request counts from 1 while the array counts from 0: values[4] goes out as Int_5 and
    // values[5] as Int_6.
    for (int i = 0; i < 6; ++i) request["Int_" + std::to_string(i + 1)] = std::to_string(values[i]);
    module_state::UpdateModule_State(request, [](const nlohmann::json&) {});
}

// strtof stops at the first character it can't use, so "12abc" gives 12. Only text with no leading
// number, the empty string included, gives none.
std::optional<float> Number_PushgitManager(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    if (end == begin) return std::nullopt;
    return value;
}

}  // namespace

// --- start-up ---

FrameWork::LoadToken PushgitManager::Init() {
    // The map holds plain pointers to the table's rows and frees none of them, so the rows must
    // outlive it. Clearing first keeps rows of an earlier load from staying behind.
    _Prmotion.clear();
    if (auto rows = Wexlo::DAO<Wexlo::promotion>::GetAllInfos("promotion"))
        for (const Wexlo::promotion* row : *rows) _Prmotion[row->id] = row;
    _vipTimeCD = 180;
    if (GameRoot* root = GameRoot::Instance()) {
        root->onUpdate += engine::Handler::Of(this, &PushgitManager::Update);
        root->StartCoroutine(AskServerTime(0.1f));
    }
    return FrameWork::CompletedToken();
}

// _dateTime changes only when the answer can be parsed; otherwise it keeps its earlier value, 0 at
// first. The fraction of a second is dropped.
engine::Routine PushgitManager::AskServerTime(float delay) {
    co_await engine::WaitSeconds(delay);
    NetTimeService::Instance().GetNetTime(
        [this](const std::string& text) {
            if (auto seconds = TimeUtil::ParseServerSeconds(text))
                _dateTime = static_cast<int64_t>(std::trunc(*seconds));
        },
        nullptr);
}

void PushgitManager::InitPushTime() {
    TimeManager::Instance().InitTime(kMainPageLimitTimeID, MainPageLimitTimeCd);
    TimeManager::Instance().InitTime(kTreasureID, TreasureCd);
}

// --- records 100 and 302 ---

void PushgitManager::Write(int num, float value) {
    const PlayerModuleStatus* r100 = Record_PushgitManager(kSignRecord);
    const int values[6] = {r100 ? r100->int1 : 0, r100 ? r100->int2 : 0, r100 ? r100->int3 : 0,
                           r100 ? r100->int4 : 0, num, static_cast<int>(value)};
    WriteRecord_PushgitManager(kSignRecord, values);
    // The seconds used and the stamp they are counted from must move together. After Write(1, 120)
    // at wall second 5000, second 5060 gives 120 + 60 = 180 used; with an older stamp, time
    // already included in the 120 would be counted again.
    CalcTime();
}

void PushgitManager::CalcTime() {
    const PlayerModuleStatus* r302 = Record_PushgitManager(kStampRecord);
    if (!r302) {
        WriteRecord_PushgitManager(kStampRecord, {0, 0, 0, 0, 0, 0});
        return;
    }
    const int values[6] = {r302->int1, r302->int2, r302->int3, r302->int4, r302->int5,
                           static_cast<int>(LocalWallSeconds())};
    WriteRecord_PushgitManager(kStampRecord, values);
}

std::optional<PlayerModuleStatus> PushgitManager::Read() {
    return Read(false);
}

// Checks two places, the player table and the role manager, since either can lack the record. The
// result is a copy, so a later write doesn't change what the caller holds.
std::optional<PlayerModuleStatus> PushgitManager::Read(bool retried) {
    const auto stored = Wexlo::DAO<T_PlayerMouduleStatus>::GetInfoWithCondition(
        Constant::tbl_player_module_status,
        Options{std::string("player_id"), kLocalPlayer_PushgitManager, std::string("type"), kSignRecord});
    if (!stored) {
        engine::Settings::DeleteKey("FirseWin100103");
        Write(0, 0);
    }
    std::optional<PlayerModuleStatus> r100;
    if (const PlayerModuleStatus* held = Record_PushgitManager(kSignRecord)) {
        r100 = *held;
    } else {
        Write(0, 0);
        // The flag allows a single further pass, so a record that stays absent can't make this
        // recurse without end.
        if (!retried) Read(true);
    }
    // Refash looks up record 302 straight after this call and stops without it.
    if (!Record_PushgitManager(kStampRecord)) CalcTime();
    return r100;
}

// --- the infinite-energy period ---

int64_t PushgitManager::LocalWallSeconds() {
    return static_cast<int64_t>(std::floor(engine::DeviceClock::LocalNow()));
}

int64_t PushgitManager::UsedEpSeconds(const PlayerModuleStatus& r100, const PlayerModuleStatus& r302) {
    return r100.int6 + (LocalWallSeconds() - r302.int6);
}

// Runs once from Refash and then on each frame of a live period, so it sets absolute values and
// never adds to them. The Ep type is what later makes Update report the end through EpInfinite.
void PushgitManager::EnterEpPeriod(int64_t used, int triggercd) {
    type = CDType::Ep;
    isinCD = true;
    CanPush = false;
    cdtimer = static_cast<float>(used);
    Giftcd = static_cast<float>(triggercd);
}

void PushgitManager::Refash() {
    // Read comes first because it creates whichever of the two records is absent.
    const auto r100 = Read();
    if (!r100) return;
    const PlayerModuleStatus* r302 = Record_PushgitManager(kStampRecord);
    if (!r302) return;
    const Wexlo::promotion* pack = Promotion(InfiniteEpPromotionId);
    if (!pack || !HoldsEpPeriod(*r100)) return;
    const int64_t used = UsedEpSeconds(*r100, *r302);
    // A period already used up changes nothing here. With a triggercd of 1800, 600 seconds used
    // resumes with 1200 left, while 1800 used returns.
    if (used >= pack->triggercd) return;
    EnterEpPeriod(used, pack->triggercd);
    _isMaxEp = true;
}

// Leaves type alone, because Update still tests it after this call to tell an energy period from
// an ordinary cool-down.
void PushgitManager::EndCoolDown() {
    CanPush = true;
    isinCD = false;
    Giftcd = 0;
    cdtimer = 0;
}

void PushgitManager::Update() {
    if (engine::Trace::Verbose()) engine::Trace::Line("tick", "PushgitManager");
    // While this flag is on, elapsed time is worked out afresh from the records each frame, so
    // time spent with the game closed counts too. Frame time isn't added in this branch.
    if (_isMaxEp) {
        const PlayerModuleStatus* r100 = Record_PushgitManager(kSignRecord);
        const PlayerModuleStatus* r302 = Record_PushgitManager(kStampRecord);
        if (!r100 || !r302) return;
        if (HoldsEpPeriod(*r100)) {
            const Wexlo::promotion* pack = Promotion(InfiniteEpPromotionId);
            const int64_t used = UsedEpSeconds(*r100, *r302);
            if (pack && used < pack->triggercd) {
                EnterEpPeriod(used, pack->triggercd);
            } else {
                // This sets both timers to 0, so the test below sees 0 < 0 fail and takes the
                // branch that clears the stored setting and the flag.
                EndCoolDown();
                type = CDType::Non;
                if (EpInfinite) EpInfinite(false);
            }
        }
        if (cdtimer < Giftcd) {
            // With time left, the stored setting decides whether the flag stays on. If it reads 0,
            // later frames use the plain countdown below, which carries on from the cdtimer set
            // here.
            _isMaxEp = engine::Settings::GetInt(kIsMaxEpShow, 0) != 0;
        } else {
            engine::Settings::SetInt(kIsMaxEpShow, 0);
            _isMaxEp = false;
        }
        return;
    }
    if (!isinCD) return;
    cdtimer += engine::Time::deltaTime();
    if (cdtimer < Giftcd) return;
    EndCoolDown();
    if (type == CDType::Ep) {
        type = CDType::Non;
        if (EpInfinite) EpInfinite(false);
        engine::Settings::SetInt(kIsMaxEpShow, 0);
        _isMaxEp = false;
    }
}

// --- push moments: the common rules ---

const Wexlo::promotion* PushgitManager::Promotion(int id) const {
    // Uses find because operator[] would insert an empty entry for an unknown id, and the walks
    // take their upper bound from the map's size.
    auto it = _Prmotion.find(id);
    return it == _Prmotion.end() ? nullptr : it->second;
}

bool PushgitManager::LevelPassed(const Wexlo::promotion& p) const {
    return p.level == 0 || StageManager::Instance().IsStageLevelWin(p.level);
}

bool PushgitManager::RandomPushWhitTrigger(const Wexlo::promotion& p) const {
    // Zero is ruled out first, since a draw of exactly 0 would otherwise pass the <= test against
    // a chance of 0.
    return p.istrigger != 0 && engine::Random::value() <= p.istrigger;
}

bool PushgitManager::TutorialDone() {
    // The two pack-back checks don't use this; they test the phase themselves, with a lower limit
    // of 8.
    return GlobalMiscData::TutorialPhase() >= 9;
}

void PushgitManager::Fire(const Wexlo::promotion& p) {
    PopLibao(Options{p.id, 1});
    // A row with triggercd 0 leaves CanPush as it was, so another push may follow at once.
    // Otherwise pushes that test CanPush wait until Update has counted triggercd seconds.
    if (p.triggercd != 0) {
        isinCD = true;
        CanPush = false;
        Giftcd = static_cast<float>(p.triggercd);
    }
    cdtimer = 0;
}

// --- push moments ---

void PushgitManager::FirstLogin() {
    // A refusal here leaves firstlogin true, so the push is tried again on the next call.
    if (!firstlogin || isinCD || !TutorialDone()) return;
    const Wexlo::promotion* login = nullptr;
    for (const auto& [id, p] : _Prmotion)
        if (p->login == 1) login = p;
    if (login) {
        Giftcd = static_cast<float>(login->triggercd);
        cdtimer = 0;
        PopLibao(Options{login->id});
    }
    // CanPush isn't cleared, so this cool-down doesn't hold back the other moments. Without a
    // login row Giftcd is normally still 0, and the next Update ends the cool-down.
    isinCD = true;
    firstlogin = false;
    TimeManager::Instance().SetTimeUpdate(kMainPageLimitTimeID, MainPageLimitTimeCd);
}

bool PushgitManager::EnterBattle(float powerFacter) {
    const int n = static_cast<int>(_Prmotion.size());
    // Rows are tried in rising id order and the first to pass its draw ends the walk, so low ids
    // get the first chance. A gap in the ids is skipped by the null test.
    for (int id = 1; id <= n; ++id) {
        const Wexlo::promotion* p = Promotion(id);
        if (!p || !LevelPassed(*p) || !RangJungle(powerFacter, p->inlevel) || !TutorialDone() || !CanPush)
            continue;
        if (RandomPushWhitTrigger(*p)) {
            Fire(*p);
            return true;
        }
    }
    return false;
}

void PushgitManager::OnEnterWeaponSystemPage(float powerfacter) {
    const int n = static_cast<int>(_Prmotion.size());
    for (int id = 1; id <= n; ++id) {
        const Wexlo::promotion* p = Promotion(id);
        if (!p || !LevelPassed(*p) || !RangJungle(powerfacter, p->outlevel)) continue;
        auto& storage = StorageManager::Instance();
        auto role = UserRoleManager::Instance().userRoleInfo;
        const int primary = role ? role->srvData.primary : 0;
        auto weapon = storage.GetWeaponData(primary);
        const bool upgraded = weapon && weapon->CalcPartUpNum(weapon->weaponInfo) >= 1;
        // The row is skipped only when the primary weapon has no upgraded part and the count is
        // above 0. One upgraded part, or a count of 0, lets it go on to the draw.
        if (!upgraded && storage.WeaponShowRedNum(primary) > 0) continue;
        if (!CanPush || !TutorialDone()) continue;
        // The walk continues after a hit. A row with a cool-down clears CanPush, which turns the
        // later ids away; a row without one lets them draw too.
        if (RandomPushWhitTrigger(*p)) Fire(*p);
    }
}

void PushgitManager::EnterPropPage() {
    // The highest id is never offered here.
    const int n = static_cast<int>(_Prmotion.size());
    for (int id = 1; id <= n - 1; ++id) {
        const Wexlo::promotion* p = Promotion(id);
        if (!p || !LevelPassed(*p) || p->prop == 0 || !CanPush) continue;
        if (RandomPushWhitTrigger(*p)) Fire(*p);
    }
}

// A row is considered only if nomoney is above 0 and the pack covers the need. Pack 1 ends the
// walk only once it has met those tests; if it doesn't cover the need, the walk moves on to id 2.
// Id 3 is never pushed from here.
bool PushgitManager::OnQuitPartUpgrade(const std::function<bool(const Wexlo::promotion&)>& covers) {
    const int n = static_cast<int>(_Prmotion.size());
    for (int id = 1; id <= n; ++id) {
        const Wexlo::promotion* p = Promotion(id);
        if (!p || !LevelPassed(*p) || !(p->nomoney > 0 && covers(*p))) continue;
        const bool fired = CanPush && TutorialDone() && id != 3 && RandomPushWhitTrigger(*p);
        if (fired) {
            Fire(*p);
            return true;
        }
        // The first pack makes up the shortfall: when it stays back, nothing else is offered.
        if (id == 1) return false;
    }
    return false;
}

bool PushgitManager::OnQuitpartUpGradeMoney(int money) {
    // The comparison is strict and uses the gold scaled to the player's progress: a pack worth 800
    // covers 799 but not 800. The diamond variant compares with the row's plain figure.
    return OnQuitPartUpgrade([money](const Wexlo::promotion& p) { return money < RealMoneyIntheGift(p.gold); });
}

bool PushgitManager::OnQuitpartUpGradeDimond(int Dimond) {
    return OnQuitPartUpgrade([Dimond](const Wexlo::promotion& p) { return Dimond < p.diamond; });
}

void PushgitManager::CoinPackback() {
    auto& stages = StageManager::Instance();
    // Returning here leaves IsPushCoin set, so the request waits until the phase and stage
    // conditions are met.
    if (GlobalMiscData::TutorialPhase() < 8 || !IsPushCoin ||
        !(stages.IsBlackStageWin(200102) || stages.IsStageLevelWin(100115)))
        return;
    const int newest = stages.GetNewestChapterUnLocked();
    const PlayerModuleStatus* offered = Record_PushgitManager(kCoinRecord);
    // The record keeps the newest chapter at the last offer, which limits this to one offer a
    // chapter. With 3 stored and chapter 4 newest, the pack is offered and 4 is stored; the next
    // check finds 4 < 4 false.
    if (!offered || offered->int1 < newest) {
        PopLibao(Options{1, 1});
        ISpush = true;
        module_state::Record(kCoinRecord, newest);
    }
    IsPushCoin = false;
}

void PushgitManager::TreasurePackback() {
    if (GlobalMiscData::TutorialPhase() < 8) return;
    const bool asked = IsLoseTreasure;
    // From here on the request is used up, even if a later condition turns the offer down. Only
    // the phase test above leaves it standing.
    IsLoseTreasure = false;
    auto& stages = StageManager::Instance();
    if (!asked || !(stages.IsBlackStageWin(200102) || stages.IsStageLevelWin(100115))) return;
    auto role = UserRoleManager::Instance().userRoleInfo;
    auto weapon = role ? role->GetPlayerCurrentWeapon() : nullptr;
    if (!weapon) return;
    const Wexlo::StageLevel* last =
        stages.GetLastUnLockedStageLevelOfChapter(stages.GetNewestChapterUnLocked(), ChapterType::Normal);
    // Goes on only when the stage's fire exceeds the current weapon's power; equal values make no
    // offer.
    if (!last || !(last->fire > static_cast<float>(weapon->power.Value()))) return;
    // A countdown still running blocks a new offer. One that has completed, or that doesn't exist,
    // lets it through.
    if (auto countdown = TimeManager::Instance().GetUpdateTime(kTreasureID);
        countdown && countdown->timeState != TimeState::Complete)
        return;
    // The mere presence of record 607 selects promotion 4; its values aren't read.
    const int id = Record_PushgitManager(kPaidRecord) ? 4 : 3;
    PopLibao(Options{id, 1});
    ISpush = true;
    TimeManager::Instance().SetTimeUpdate(kTreasureID, TreasureCd);
}

// --- cool-down ---

void PushgitManager::SetTime(int id) {
    const Wexlo::promotion* p = Promotion(id);
    if (!p) {
        engine::Log::Error("PushgitManager.SetTime: no promotion " + std::to_string(id));
        return;
    }
    isinCD = true;
    // cdtimer isn't reset, so seconds already counted go towards the new length: 40 counted
    // against a triggercd of 100 leaves 60.
    Giftcd = static_cast<float>(p->triggercd);
}

// Neither the records nor _isMaxEp is touched and EpInfinite isn't called. During a live energy
// period the next Update therefore fills these fields in again.
void PushgitManager::CleverCD() {
    Giftcd = 0;
    cdtimer = 0;
    isinCD = false;
    CanPush = true;
    type = CDType::Non;
}

// --- pop-ups ---

void PushgitManager::NoHaveEp() {
    PageManager::Instance().PopPage("PopTiliPage", std::nullopt);
}

void PushgitManager::PopLibao(const Options& param) {
    // The pointer form of any_cast gives null when the first value isn't an int, where the value
    // form would throw.
    const int* id = param.empty() ? nullptr : std::any_cast<int>(&param[0]);
    if (!id) {
        engine::Log::Error("PushgitManager.PopLibao: no promotion id");
        return;
    }
    engine::Trace::Line("popup", "promotion " + std::to_string(*id) + " pushed");
    // Promotions 2 to 6 are shown by their own screens, never through this pop-up.
    if (*id >= 2 && *id <= 6) return;
    PageManager::Instance().PopPage("PackagePopPage", param);
}

// --- helpers ---

bool PushgitManager::RangJungle(float a, const std::string& range) {
    if (range == "0") return false;
    const size_t comma = range.find(',');
    // Without a comma, substr takes the whole text as the lower bound. "0.5,0.8" matches 0.6 and
    // both of its ends, while "-2" alone means -2 to 0.
    const auto lo = Number_PushgitManager(range.substr(0, comma));
    const auto hi = comma == std::string::npos ? std::optional<float>(0.0f)
                                               : Number_PushgitManager(range.substr(comma + 1));
    // An unreadable range matches nothing.
    if (!lo || !hi) return false;
    return *lo <= a && a <= *hi;
}

int PushgitManager::RealMoneyIntheGift(int money) {
    return StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(money));
}
