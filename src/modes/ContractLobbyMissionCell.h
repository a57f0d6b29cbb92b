#pragma once
// One contract of the lobby: its client, weapon type, power and kill part marked against the
// player's primary weapon, its level and reward, and the start into its battle.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/ContractLobbyPage.h"

class ContractLobbyMissionCell : public engine::Behaviour {
public:
    using Contract = ContractCallbacks::Contract;

    // --- showing ---
    // Fills the cell; unless `isRefreshBtn`, the page's kept list hands over its first contract.
    void Init(bool isRefreshBtn, const Contract& contract, const Wexlo::StageLevel* stageLevel);

    // --- buttons ---
    // Keeps the contract as the one being played, then the weapon check.
    void StartBtnClick();
    void DetailsBtnClick() {}
    void AttackBtnClicked();
    // The start request of the contract's stage; a contract checks no energy.
    void EnterBattle();

    // --- engine callbacks ---
    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> TaskName, PlayerName;
    engine::Ref<engine::Text> ImposeWeaponTypeHD, ImposeWeaponTypSN, ImposeWeaponTypeST, ImposeWeaponTypeRF;
    // which weapon-type row is visible
    engine::Ref<engine::Image> ImposeWeaponTypeHDImage, ImposeWeaponTypSNImage, ImposeWeaponTypeSTImage,
        ImposeWeaponTypeRFImage;
    // tick or warning mark of that row
    engine::Ref<engine::Image> ImposeHDImage, ImposeSNImage, ImposeSTImage, ImposeRFImage;
    engine::Ref<engine::Text> ImposeKillTypeHD, ImposeKillTypeBY, ImposeKillTypeLB;
    engine::Ref<engine::Image> ImposeKillTypeHDImage, ImposeKillTypeBYImage, ImposeKillTypeLBImage;
    engine::Ref<engine::Text> Reward, ImposeFire;
    engine::Ref<engine::Image> ImposeFireImage;
    std::array<std::shared_ptr<engine::Sprite>, 5> LevelSprite;  // Level1Sprite ... Level5Sprite
    std::shared_ptr<engine::Sprite> DuiGouSprite, GanTanHaoSprite;  // tick, warning mark
    engine::Ref<engine::Image> TatleImage;
    std::array<engine::Color, 5> LevelColor{};  // Level1Color ... Level5Color
    const Wexlo::StageLevel* sl = nullptr;       // the contract's stage
    Contract levelContract{};
    std::shared_ptr<ContractLobbyPage::ContractList> cellList;  // the page's SeveCellList
    engine::Ref<ContractLobbyPage> ContractLobby;
    std::shared_ptr<engine::Sprite> SRSprite, SNSprite, HDSprite, STSprite;

    // From the first press until the scene changes or the start is refused, so one press charges
    // energy once.
    bool _entering = false;
};
