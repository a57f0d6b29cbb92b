#pragma once
// The contract panel of the mission map: one contract at a time (stage, weapon type, power, kill
// part, level, target, award), played from here or sent on a dispatch that pays half the award in
// diamonds once it has run; a claim or a won contract starts an eight-hour cool-down.
#include <memory>
#include <string>

#include "battle/stage/StageManager.h"
#include "core/Options.h"
#include "data/records/StageRecords.h"
#include "engine/assets/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class RewardModLevelInfo : public WidgetBase {
public:
    static constexpr int RefreshCoolDown = 28800;  // seconds from a claim to the next contract
    static constexpr int SendMinSeconds = 180, SendMaxSeconds = 900;

    // --- showing ---
    // Only from chapter 2 on with a later chapter downloaded; options ignored.
    void Init(const MaybeOptions& options) override;
    void ShowUI();
    // The kept contract, or a new one drawn and stored, then drawn on the panel.
    void RefreshUI();
    void ReafashPart();
    // The cool-down: over draws the next contract, running means Enter.
    void CheckSendTaskRefresh();
    // The dispatch: its end moves Receive to WaitingReceive; then the buttons follow the state.
    void CheckSendTaskState();

    // --- buttons ---
    // Weapon and power checks, then the start (a contract checks no energy).
    void AttackBtnClicked();
    void EnterBattle();
    // Asks to dispatch (a notice without network).
    void SendTask();
    // Confirmed: the dispatch runs for 180 to 900 s.
    void StartSendTask();
    // Claims the dispatch's diamonds; only while one waits to be claimed.
    void GetRawardBtnClick();
    void PopImposePage(const std::string& key);
    void DownLoadLevel() {}
    void TaskAwardBtn() {}

    // --- bus events (while shown) ---
    MaybeOptions GVESendTaskEnter(bool hasCallback, const MaybeOptions& options);
    MaybeOptions OnSendTaskPowerPageJump(bool hasCallback, const MaybeOptions& options);

    // --- engine callbacks ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> TitleText, TaskDesText;
    engine::Ref<engine::Text> EticPower, Award;
    engine::Ref<engine::Button> StartButton, SendButton, SendTaskEnterButton, SendNoBtn;
    engine::Ref<engine::Text> SendText, SendingText;
    const Wexlo::StageLevel* RewardModInfo = nullptr;  // the contract stage
    const Wexlo::Stage* Slid = nullptr;
    engine::Ref<engine::Button> GoPart;
    engine::Ref<engine::Text> LeveupPartNum;
    engine::Ref<engine::Text> Fire;  // required power
    engine::Ref<Label> weaponType;   // the required type's name
    engine::Ref<engine::Image> KillImage;
    engine::Ref<Label> KillText;
    engine::Ref<engine::Image> FireDuiImage, FireGantanhaoImage;  // power met / not met
    engine::Ref<engine::Image> WeapontypeImage;
    engine::Ref<engine::Image> WeapontypeDuiImage, WeapontypeGantanhaoImage;  // type met / not met
    // scoped rifle, shotgun, assault rifle, pistol
    std::shared_ptr<engine::Sprite> SNSprite, STSprite, SRSprite, HDSprite;
    std::shared_ptr<engine::Sprite> HeadKillSprite, BodyKillSprite, ArmsKillSprite;
    engine::Ref<engine::SceneObject> EnterBG, EnterText;
    engine::Ref<engine::Button> GetRawardBtn;  // claims the dispatch's diamonds
    int stageId = 0;
    StageManager::ContractOrder fireWeaponType{};  // the six terms
    engine::Ref<Label> DifficultyLevelText;

    // From the first press until the scene changes or the start is refused, so one press charges
    // energy once.
    bool _entering = false;

private:
    using State = StageManager::ContractModState;
    void DrawNewContract();
    void ShowSendButtons(bool sending);
};
