/*
 * Runs one contract through a cycle of states held by StageManager: NotReceive while it is open,
 * Receive while a dispatch runs, WaitingReceive until the reward is claimed, Enter during the
 * cool-down, then NotReceive again. The contract and both timers live in the settings, the timers
 * as absolute end times, so they go on while the panel is closed. CheckSendTaskRefresh settles the
 * cool-down and CheckSendTaskState the dispatch, after which the buttons are set from the state.
 * RefreshUI fills the panel from the stored contract and draws a new one when none can be read.
 */
#include "modes/RewardModLevelInfo.h"

#include <string>

#include "armory/SpriteFields.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "common/TimeUtil.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Settings.h"
#include "modes/ContractCallbacks.h"
#include "modes/ModeEntry.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "resources/HUtils.h"
#include "services/DGAddService.h"
#include "store/Currency.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_RewardModLevelInfo =
    engine::ComponentRegistry::Register<RewardModLevelInfo>("RewardModLevelInfo");

const engine::Color kRed_RewardModLevelInfo{1, 0, 0, 1};
const engine::Color kWhite_RewardModLevelInfo{1, 1, 1, 1};

// Settings shared by the methods below: the terms as joined text, the stage id (0 for none) and
// two end times (0 for not running). The contract tab reads and clears the cool-down's end under
// the same string, so the two must stay equal.
const char* const kTerms = "SurvivalModePageCurGVELevelData";
const char* const kStage = "GVEStageLevelID";
const char* const kSendEnd = "GVESendTaskEndTime";
const char* const kRefreshCD_RewardModLevelInfo = "GVESendRefreshCD";

int Now_RewardModLevelInfo() {
    return static_cast<int>(TimeUtil::GetLocalTS());
}

template <class T>
void SetShown_RewardModLevelInfo(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
// For a Ref to a SceneObject both overloads fit and the non-template one wins, so the object is
// switched itself instead of through gameObject().
void SetShown_RewardModLevelInfo(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->setInteractable(on);
}

// The state's numeric value is the index, so the names must keep the order of the enumerators and
// a new state needs an entry here.
const char* StateName_RewardModLevelInfo(StageManager::ContractModState state) {
    static const char* const names[] = {"NotReceive", "Receive", "WaitingReceive", "Enter"};
    return names[static_cast<int>(state)];
}

void SetState_RewardModLevelInfo(StageManager::ContractModState state) {
    auto& stages = StageManager::Instance();
    if (stages.CurContractModState() == state) return;
    stages.CurContractModState(state);
    engine::Trace::Line("modes", std::string("contract state ") + StateName_RewardModLevelInfo(state));
}

GAManager& GA_RewardModLevelInfo() {
    return SDK::FalcrestSDKMgr::GetInstance().gaManager;
}

}  // namespace

// --- showing ---

void RewardModLevelInfo::Awake() {
    RegisterMethod("AttackBtnClicked", [this] { AttackBtnClicked(); });
    RegisterMethod("SendTask", [this] { SendTask(); });
    RegisterMethod("GetRawardBtnClick", [this] { GetRawardBtnClick(); });
}

void RewardModLevelInfo::OnEnable() {
    EventDispatcher::RegEvent(UIEventKeyDef::UI_GVESendTaskEnter,
                              engine::Handler::Of(this, &RewardModLevelInfo::GVESendTaskEnter));
    EventDispatcher::RegEvent(UIEventKeyDef::UI_GVESendTaskPowerPageJump,
                              engine::Handler::Of(this, &RewardModLevelInfo::OnSendTaskPowerPageJump));
    StageManager::Instance().GVEEntranceName = "SurvivalModePage";
}

void RewardModLevelInfo::OnDisable() {
    // Removal builds a fresh handler, so it must name the same object and method as the
    // registration in OnEnable.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_GVESendTaskEnter,
                                engine::Handler::Of(this, &RewardModLevelInfo::GVESendTaskEnter));
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_GVESendTaskPowerPageJump,
                                engine::Handler::Of(this, &RewardModLevelInfo::OnSendTaskPowerPageJump));
}

void RewardModLevelInfo::Init(const MaybeOptions&) {
    auto& stages = StageManager::Instance();
    if (stages.GetNewestChapterUnLocked() <= 1 || !stages.ReturnChapterIsDownload()) return;
    ReafashPart();
    RefreshUI();
    // The order matters: the cool-down may change both the state and the contract, and
    // CheckSendTaskState comes last because it sets the buttons from the resulting state.
    CheckSendTaskRefresh();
    CheckSendTaskState();
}

void RewardModLevelInfo::ShowUI() {
    RefreshUI();
}

void RewardModLevelInfo::DrawNewContract() {
    auto& stages = StageManager::Instance();
    const Wexlo::StageLevel* stage = stages.GetRewardModStageLevel();
    // Without a stage, settings and members stay as they were. RefreshUI recognises the failure by
    // RewardModInfo still being null, which is why it resets that member before the call.
    if (!stage) return;
    RewardModInfo = stage;
    fireWeaponType = stages.GetRewardModWeaponType();
    engine::Settings::SetInt(kStage, stage->id);
    engine::Settings::SetString(kTerms, ContractCallbacks::Join(fireWeaponType));
    engine::Trace::Line("modes", "contract drawn: stage " + std::to_string(stage->id) + " terms " +
                                     ContractCallbacks::Join(fireWeaponType));
}

void RewardModLevelInfo::RefreshUI() {
    const int kept = engine::Settings::GetInt(kStage, 0);
    const auto* keptStage = kept != 0 ? Wexlo::DAO<Wexlo::StageLevel>::GetById(kept) : nullptr;
    const auto keptTerms = ContractCallbacks::Parse(engine::Settings::GetString(kTerms));
    if (keptStage && keptTerms) {
        RewardModInfo = keptStage;
        fireWeaponType = *keptTerms;
    } else {
        // No contract kept, or one whose stage or text no longer reads: a new one is drawn.
        RewardModInfo = nullptr;
        DrawNewContract();
        if (!RewardModInfo) {
            // No contract to name: the objective line says nothing rather than its unfilled text.
            if (TaskDesText) TaskDesText->Text("");
            return;
        }
    }
    stageId = RewardModInfo->id;

    UserRoleInfo* role = UserRoleManager::Instance().userRoleInfo.get();
    const auto primary = role ? StorageManager::Instance().GetWeaponData(role->srvData.primary) : nullptr;
    // Without a role or a primary weapon, type and power both fall to 0, so a positive requirement
    // shows as not met.
    const int heldType = primary && primary->weaponInfo ? primary->weaponInfo->type : 0;
    const int power = primary ? primary->power.Value() : 0;
    // The terms by index: 0 weapon type, 1 required power, 2 kill part, 3 difficulty level, 4 the
    // target named in the objective line, 5 award.
    const int type = fireWeaponType[0], need = fireWeaponType[1];

    SetShown_RewardModLevelInfo(WeapontypeDuiImage, heldType == type);
    SetShown_RewardModLevelInfo(WeapontypeGantanhaoImage, heldType != type);
    // Equal power is enough: with 500 required, 500 shows as met in white, while 499 shows as not
    // met in red.
    const bool weak = power < need;
    SetShown_RewardModLevelInfo(FireDuiImage, !weak);
    SetShown_RewardModLevelInfo(FireGantanhaoImage, weak);
    if (Fire) {
        Fire->setColor(weak ? kRed_RewardModLevelInfo : kWhite_RewardModLevelInfo);
        Fire->setText(std::to_string(need));
    }

    struct TypeLook {
        int type;
        const char* key;
        std::shared_ptr<engine::Sprite> sprite;
    };
    const TypeLook looks[] = {{1, "Weapon056", SRSprite}, {2, "Weapon046", SNSprite}, {5, "Weapon047", STSprite},
                              {6, "Weapon049", HDSprite}};
    if (type == 0) {
        SetShown_RewardModLevelInfo(weaponType, false);
        SetShown_RewardModLevelInfo(WeapontypeImage, false);
    }
    // Type 2, for example, picks Weapon046 with SNSprite; a type without a row leaves the label
    // and icon untouched by this loop.
    for (const TypeLook& look : looks) {
        if (look.type != type) continue;
        SetShown_RewardModLevelInfo(weaponType, true);
        SetShown_RewardModLevelInfo(WeapontypeImage, true);
        if (weaponType) weaponType->Key(look.key);
        if (WeapontypeImage) WeapontypeImage->setSprite(look.sprite);
    }

    const int part = fireWeaponType[2];
    // Part 1 has no row in the table below, so the icon is hidden here and KillText keeps its key.
    if (part == 1) SetShown_RewardModLevelInfo(KillImage, false);
    struct KillLook {
        int part;
        const char* key;
        std::shared_ptr<engine::Sprite> sprite;
    };
    const KillLook kills[] = {{2, "contract3", ArmsKillSprite}, {3, "contract4", BodyKillSprite},
                              {4, "contract2", HeadKillSprite}};
    for (const KillLook& kill : kills) {
        if (kill.part != part) continue;
        SetShown_RewardModLevelInfo(KillImage, true);
        if (KillImage) KillImage->setSprite(kill.sprite);
        if (KillText) KillText->Key(kill.key);
    }

    // Listed from level 1 up while the key numbers run down: level 1 gives contract31, and level 5
    // gives levels[4], contract27, the one tinted red. The range test below keeps a level outside
    // 1 to 5 from indexing past the table.
    static const char* const levels[] = {"contract31", "contract30", "contract29", "contract28", "contract27"};
    const int level = fireWeaponType[3];
    if (level >= 1 && level <= 5 && DifficultyLevelText) {
        DifficultyLevelText->Key(levels[level - 1]);
        // The label takes the key, but the colour belongs to the Text component on the same
        // object, which may be absent.
        if (auto* text = DifficultyLevelText->gameObject()->GetComponent<engine::Text>())
            text->setColor(level == 5 ? kRed_RewardModLevelInfo : kWhite_RewardModLevelInfo);
    }

    if (Award) Award->setText(std::to_string(fireWeaponType[5]));
    Slid = Wexlo::DAO<Wexlo::Stage>::GetById(RewardModInfo->id);
    if (TitleText) TitleText->Key("mp26");
    if (TaskDesText)
        TaskDesText->Text(Assert::Format(Wexlo::Localization::GetText("cond148"),
                                               {StageManager::ReturnPartName(fireWeaponType[4])}));
    engine::Trace::Line("modes", "contract panel: stage " + std::to_string(stageId) + " terms " +
                                     ContractCallbacks::Join(fireWeaponType));
}

void RewardModLevelInfo::ReafashPart() {
    ModeEntry::RefreshPartShortcut(GoPart.get(), LeveupPartNum.get());
}

void RewardModLevelInfo::CheckSendTaskRefresh() {
    const int coolDownEnd = engine::Settings::GetInt(kRefreshCD_RewardModLevelInfo, 0);
    const auto state = StageManager::Instance().CurContractModState();
    // Strictly past the end: with an end of 1000, a check at 1000 still gives Enter and one at
    // 1001 draws anew. A counting tab clears the setting itself when it finishes, so this branch
    // handles an end that passed without that.
    if (coolDownEnd != 0 && Now_RewardModLevelInfo() > coolDownEnd) {
        auto& stages = StageManager::Instance();
        engine::Settings::SetString(kTerms, ContractCallbacks::Join(stages.GetRewardModWeaponType()));
        const Wexlo::StageLevel* stage = stages.GetRewardModStageLevel();
        // A missing stage is stored as 0, which makes RefreshUI below try another draw rather than
        // show the previous contract.
        engine::Settings::SetInt(kStage, stage ? stage->id : 0);
        SetState_RewardModLevelInfo(State::NotReceive);
        engine::Settings::SetInt(kRefreshCD_RewardModLevelInfo, 0);
        // The panel shows what is now stored, so the contract played is the one on screen.
        RefreshUI();
    } else if (coolDownEnd != 0) {
        SetState_RewardModLevelInfo(State::Enter);
    } else if (state == State::Enter) {
        // Enter with no end stored means the cool-down has already been cleared, so the contract
        // opens again.
        SetState_RewardModLevelInfo(State::NotReceive);
    }
}

void RewardModLevelInfo::CheckSendTaskState() {
    const int sendEnd = engine::Settings::GetInt(kSendEnd, 0);
    if (sendEnd != 0) {
        // With an end of 1000, a check at 999 gives Receive and one at 1001 gives WaitingReceive;
        // at exactly 1000 neither branch runs and the state stands until a later check.
        if (Now_RewardModLevelInfo() < sendEnd) {
            SetState_RewardModLevelInfo(State::Receive);
        } else if (Now_RewardModLevelInfo() > sendEnd) {
            SetState_RewardModLevelInfo(State::WaitingReceive);
            // Cleared so that later checks stop forcing WaitingReceive; a leftover end would pull
            // the state back after the claim and let the same dispatch pay again.
            engine::Settings::SetInt(kSendEnd, 0);
        }
    }
    switch (StageManager::Instance().CurContractModState()) {
    case State::WaitingReceive:
        ShowSendButtons(true);
        SetShown_RewardModLevelInfo(GetRawardBtn, true);
        break;
    case State::Receive:
        ShowSendButtons(true);
        SetShown_RewardModLevelInfo(GetRawardBtn, false);
        break;
    case State::Enter:
        SetShown_RewardModLevelInfo(EnterBG, false);
        SetShown_RewardModLevelInfo(EnterText, true);
        SetShown_RewardModLevelInfo(GetRawardBtn, false);
        break;
    case State::NotReceive:
        ShowSendButtons(false);
        SetShown_RewardModLevelInfo(GetRawardBtn, false);
        SetShown_RewardModLevelInfo(EnterBG, true);
        SetShown_RewardModLevelInfo(EnterText, false);
        break;
    }
}

// The two send buttons swap visibility, while StartButton stays in view but cannot be pressed, so
// a contract out on a dispatch is not played as well.
void RewardModLevelInfo::ShowSendButtons(bool sending) {
    SetShown_RewardModLevelInfo(SendNoBtn, sending);
    SetShown_RewardModLevelInfo(SendButton, !sending);
    SetInteractable(StartButton, !sending);
}

// --- buttons ---

void RewardModLevelInfo::AttackBtnClicked() {
    if (!RewardModInfo || _entering) return;
    // A failed check returns before _entering is set, so the button works again once the player
    // has changed weapon.
    if (!ContractCallbacks::CheckWeapon(fireWeaponType, {SRSprite, SNSprite, STSprite, HDSprite})) return;
    EnterBattle();
}

void RewardModLevelInfo::EnterBattle() {
    if (!RewardModInfo || _entering) return;
    // No energy check: the start service charges a point only when one is left, so a contract
    // can be played at 0 energy.
    GA_RewardModLevelInfo().StartContract1();
    stageId = RewardModInfo->id;
    // Set before Start, so a press arriving during the call is refused. A false return clears it
    // for another try; after a successful start it stays set.
    _entering = true;
    if (!ContractCallbacks::Start(stageId)) _entering = false;
}

void RewardModLevelInfo::SendTask() {
    using Wexlo::Localization;
    if (!FrameWork::HotUpdate::HUtils::isNetworking()) {
        HudManager::Instance().PopOneBtnNotice(
            {Localization::GetText("warn002_unavailable"), Localization::GetText("bank15"), &ContractCallbacks::CloseOnly});
        return;
    }
    // The confirmation comes later, when the panel may be gone, so the callback holds a Ref and
    // tests it before use.
    SimplePopPage::OneButton notice(Localization::GetText("contract38"), Localization::GetText("Equip014"),
                                    [self = engine::Ref<RewardModLevelInfo>(this)] {
                                        if (self) self->StartSendTask();
                                    });
    notice.needX = true;
    HudManager::Instance().PopOneBtnNotice(notice);
}

void RewardModLevelInfo::StartSendTask() {
    // Only an open contract goes out: during a dispatch or the cool-down the button may still
    // stand (the cool-down leaves it as it was), and a second dispatch would pay again.
    if (StageManager::Instance().CurContractModState() != State::NotReceive) {
        engine::Trace::Line("modes", "contract dispatch refused: no open contract");
        return;
    }
    // The + 1 lets 900 itself be drawn, as the upper bound is left out. Sent at 1000, the dispatch
    // ends between 1180 and 1900.
    const int end = Now_RewardModLevelInfo() + engine::Random::Range(SendMinSeconds, SendMaxSeconds + 1);
    engine::Settings::SetInt(kSendEnd, end);
    engine::Trace::Line("modes", "contract dispatch until " + std::to_string(end));
    SetState_RewardModLevelInfo(State::Receive);
    ShowSendButtons(true);
    GA_RewardModLevelInfo().DistributeMission();
}

void RewardModLevelInfo::GetRawardBtnClick() {
    // Only a finished dispatch pays, and only once.
    if (StageManager::Instance().CurContractModState() != State::WaitingReceive) return;
    SetShown_RewardModLevelInfo(GetRawardBtn, false);
    SetShown_RewardModLevelInfo(EnterBG, false);
    SetShown_RewardModLevelInfo(EnterText, true);
    // The payment is worked out from the stored terms rather than from fireWeaponType, so the
    // contract on record decides the amount.
    const auto terms = ContractCallbacks::Parse(engine::Settings::GetString(kTerms));
    if (!terms) {
        // Nothing readable to pay: the dispatch is dropped and a new contract offered.
        engine::Settings::SetInt(kStage, 0);
        SetState_RewardModLevelInfo(State::NotReceive);
        RefreshUI();
        // Undoes the hiding above: in NotReceive it shows EnterBG again, hides EnterText and makes
        // StartButton pressable.
        CheckSendTaskState();
        return;
    }
    const int diamonds = ContractCallbacks::Diamonds(*terms);
    // The callback below captures this local by reference, so it must have finished before the
    // method returns.
    bool granted = false;
    DGAddService::Instance().AddCurrency(std::optional<Currency>(Currency(PriceType::Diamond, diamonds)),
                                         [&granted](const AddMoney& added) {
                                             granted = true;
                                             ContractCallbacks::OnRewardClaimed(added);
                                         });
    // The local service answers within the call; a refused grant leaves the claim to be tried again.
    if (!granted) {
        engine::Trace::Line("modes", "contract claim refused");
        // The state is still WaitingReceive, so putting the three elements back is enough for the
        // next press to pass the check at the top.
        SetShown_RewardModLevelInfo(GetRawardBtn, true);
        SetShown_RewardModLevelInfo(EnterBG, true);
        SetShown_RewardModLevelInfo(EnterText, false);
        return;
    }
    engine::Trace::Line("modes", "contract claim: " + std::to_string(diamonds) + " diamonds");
    // Stored before the event goes out, because the contract tab's handler reads this setting to
    // start its countdown. A claim at 10000 gives an end of 10000 + 28800 = 38800.
    engine::Settings::SetInt(kRefreshCD_RewardModLevelInfo, Now_RewardModLevelInfo() + RefreshCoolDown);
    SetState_RewardModLevelInfo(State::Enter);
    EventDispatcher::SendEvent(UIEventKeyDef::UI_GVESendTaskDownTimeRefresh, Options{});
    GA_RewardModLevelInfo().SuccessContract1();
    // The zero makes the next RefreshUI draw a new contract, even though the old terms text is
    // still stored.
    engine::Settings::SetInt(kStage, 0);
}

void RewardModLevelInfo::PopImposePage(const std::string& key) {
    // Copied so the button opens the page for the type that was required when the notice appeared,
    // whatever contract is drawn meanwhile.
    const int type = fireWeaponType[0];
    HudManager::Instance().PopOneBtnNotice({Wexlo::Localization::GetText(key), Wexlo::Localization::GetText("Equip008"),
                                            [type] {
                                                PageManager::Instance().GoPage("WeaponSystemPage",
                                                                               Options{std::any(type), std::any(0)});
                                            }});
}

// --- bus events ---

MaybeOptions RewardModLevelInfo::GVESendTaskEnter(bool, const MaybeOptions&) {
    // Starts from NotReceive and lets the checks restore what still runs: an unfinished cool-down
    // gives Enter, an unfinished dispatch Receive. When the tab's countdown sends the event the
    // cool-down setting is already 0, so that check changes nothing, and RefreshUI draws a new
    // contract if the claim left the stage at 0.
    SetState_RewardModLevelInfo(State::NotReceive);
    CheckSendTaskRefresh();
    CheckSendTaskState();
    RefreshUI();
    return std::nullopt;
}

MaybeOptions RewardModLevelInfo::OnSendTaskPowerPageJump(bool, const MaybeOptions&) {
    // Joins the button's path, so the network test and the confirmation apply here too.
    SendTask();
    return std::nullopt;
}

// The strings are the names the values are bound by, spellings such as GetRawardBtn included, and
// do not follow a member that is renamed. Sprites are shared pointers rather than Refs, hence
// their separate helper.
void RewardModLevelInfo::Serialize(engine::Fields& fields) {
    fields.Ref("TitleText", TitleText);
    fields.Ref("TaskDesText", TaskDesText);
    fields.Ref("EticPower", EticPower);
    fields.Ref("Award", Award);
    fields.Ref("StartButton", StartButton);
    fields.Ref("SendButton", SendButton);
    fields.Ref("SendTaskEnterButton", SendTaskEnterButton);
    fields.Ref("SendNoBtn", SendNoBtn);
    fields.Ref("SendText", SendText);
    fields.Ref("SendingText", SendingText);
    fields.Ref("GoPart", GoPart);
    fields.Ref("LeveupPartNum", LeveupPartNum);
    fields.Ref("Fire", Fire);
    fields.Ref("weaponType", weaponType);
    fields.Ref("KillImage", KillImage);
    fields.Ref("KillText", KillText);
    fields.Ref("FireDuiImage", FireDuiImage);
    fields.Ref("FireGantanhaoImage", FireGantanhaoImage);
    fields.Ref("WeapontypeImage", WeapontypeImage);
    fields.Ref("WeapontypeDuiImage", WeapontypeDuiImage);
    fields.Ref("WeapontypeGantanhaoImage", WeapontypeGantanhaoImage);
    armory::SpriteField(fields, "SNSprite", SNSprite);
    armory::SpriteField(fields, "STSprite", STSprite);
    armory::SpriteField(fields, "SRSprite", SRSprite);
    armory::SpriteField(fields, "HDSprite", HDSprite);
    armory::SpriteField(fields, "HeadKillSprite", HeadKillSprite);
    armory::SpriteField(fields, "BodyKillSprite", BodyKillSprite);
    armory::SpriteField(fields, "ArmsKillSprite", ArmsKillSprite);
    fields.Ref("EnterBG", EnterBG);
    fields.Ref("EnterText", EnterText);
    fields.Ref("GetRawardBtn", GetRawardBtn);
    fields.Ref("DifficultyLevelText", DifficultyLevelText);
}
