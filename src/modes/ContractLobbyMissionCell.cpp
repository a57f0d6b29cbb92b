/*
 * Fills one lobby cell from a contract, marks each requirement against the player's primary
 * weapon, and starts the contract's battle. Init decides which contract the cell shows and keeps
 * it in levelContract; the buttons work from that copy. The page has to set ContractLobby before
 * it calls Init, because the kept list is reached through it, and it reads levelContract back
 * afterwards. A press runs from StartBtnClick through AttackBtnClicked to EnterBattle, and
 * _entering holds off a second start while one is under way.
 */
#include "modes/ContractLobbyMissionCell.h"

#include <string>

#include "armory/SpriteFields.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/device/Settings.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"

namespace {
const bool registered_ContractLobbyMissionCell =
    engine::ComponentRegistry::Register<ContractLobbyMissionCell>("ContractLobbyMissionCell");

const engine::Color kRed_ContractLobbyMissionCell{1, 0, 0, 1};
const engine::Color kGreen_ContractLobbyMissionCell{0, 1, 0, 1};

// Switches the whole game object that carries the component, not just the component; an unset
// reference is skipped, so a template may leave rows out.
template <class T>
void SetShown_ContractLobbyMissionCell(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

std::string Text_ContractLobbyMissionCell(const char* key) {
    return Wexlo::Localization::GetText(key);
}
}  // namespace

// --- showing ---

void ContractLobbyMissionCell::Awake() {
    // The strings are the names by which these methods are called, so renaming a method here must
    // leave its string as it is.
    RegisterMethod("StartBtnClick", [this] { StartBtnClick(); });
    RegisterMethod("DetailsBtnClick", [this] { DetailsBtnClick(); });
}

void ContractLobbyMissionCell::Init(bool isRefreshBtn, const Contract& contract, const Wexlo::StageLevel* stageLevel) {
    sl = stageLevel;
    // This shares the page's list instead of copying it, so the erase below shortens the page's
    // list too and the next cell finds the next contract in front.
    cellList = ContractLobby ? ContractLobby->SeveCellList : nullptr;
    if (!cellList || cellList->empty() || isRefreshBtn) {
        levelContract = contract;
    } else {
        // The kept contract wins over the one passed in. With A and B kept and C passed, the cell
        // shows A, the list is left with B, and C is not used.
        levelContract = cellList->front();
        cellList->erase(cellList->begin());
    }

    // The client is made up on each call and not saved: the localized prefix, three digits, four
    // stars and three digits, such as 482****107.
    if (PlayerName)
        PlayerName->setText(Text_ContractLobbyMissionCell("contract23") +
                            std::to_string(engine::Random::Range(100, 999)) + "****" +
                            std::to_string(engine::Random::Range(100, 999)));

    UserRoleInfo* role = UserRoleManager::Instance().userRoleInfo.get();
    const auto primary = role ? StorageManager::Instance().GetWeaponData(role->srvData.primary) : nullptr;
    // Without a role or a primary weapon both values fall back to 0. Type 0 matches no row below,
    // so the weapon type is marked as unmet, and so is any required power above 0.
    const int heldType = primary && primary->weaponInfo ? primary->weaponInfo->type : 0;
    const int power = primary ? primary->power.Value() : 0;

    struct TypeRow {
        int type;
        const char* key;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Image> row, mark;
    };
    const TypeRow rows[] = {{1, "Weapon056", ImposeWeaponTypeRF, ImposeWeaponTypeRFImage, ImposeRFImage},
                            {2, "Weapon046", ImposeWeaponTypSN, ImposeWeaponTypSNImage, ImposeSNImage},
                            {5, "Weapon047", ImposeWeaponTypeST, ImposeWeaponTypeSTImage, ImposeSTImage},
                            {6, "Weapon049", ImposeWeaponTypeHD, ImposeWeaponTypeHDImage, ImposeHDImage}};
    const int type = levelContract[0];
    // Only the row of the contract's type is filled, and the inner loop hides the other three. For
    // type 5 the ST row shows, with a green text and a tick if the held weapon is also type 5,
    // otherwise red with the warning mark. A type outside the table leaves the rows as they were.
    for (const TypeRow& row : rows) {
        if (row.type != type) continue;
        for (const TypeRow& other : rows) SetShown_ContractLobbyMissionCell(other.row, other.type == type);
        const bool met = heldType == type;
        if (row.label) {
            row.label->setText(Text_ContractLobbyMissionCell(row.key));
            row.label->setColor(met ? kGreen_ContractLobbyMissionCell : kRed_ContractLobbyMissionCell);
        }
        if (row.mark) row.mark->setSprite(met ? DuiGouSprite : GanTanHaoSprite);
    }

    // Equal power is enough: a contract asking for 1200 is met by a weapon of 1200 and missed by
    // one of 1199.
    const bool weak = power < levelContract[1];
    if (ImposeFire) {
        ImposeFire->setText(std::to_string(levelContract[1]));
        ImposeFire->setColor(weak ? kRed_ContractLobbyMissionCell : kGreen_ContractLobbyMissionCell);
    }
    if (ImposeFireImage) ImposeFireImage->setSprite(weak ? GanTanHaoSprite : DuiGouSprite);

    struct KillRow {
        int part;
        const char* key;
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Image> image;
    };
    const KillRow kills[] = {{2, "contract3", ImposeKillTypeLB, ImposeKillTypeLBImage},
                             {3, "contract4", ImposeKillTypeBY, ImposeKillTypeBYImage},
                             {4, "contract2", ImposeKillTypeHD, ImposeKillTypeHDImage}};
    const int part = levelContract[2];
    // Part 1 has no row of its own, so it hides all three images; part 3 shows the BY image and
    // hides the other two. Values outside 1 to 4 leave the images untouched.
    if (part >= 1 && part <= 4)
        for (const KillRow& kill : kills) {
            SetShown_ContractLobbyMissionCell(kill.image, kill.part == part);
            if (kill.part == part && kill.text) kill.text->setText(Text_ContractLobbyMissionCell(kill.key));
        }

    if (Reward) Reward->setText(std::to_string(ContractCallbacks::Diamonds(levelContract)));

    static const char* const levels[] = {"contract31", "contract30", "contract29", "contract28", "contract27"};
    const int level = levelContract[3];
    // Levels count from 1 and the arrays from 0, so level 1 takes index 0 with "contract31" and
    // level 5 takes index 4 with "contract27". The range test keeps other values from indexing
    // outside the arrays.
    if (level >= 1 && level <= 5) {
        if (auto* own = gameObject()->GetComponent<engine::Image>()) own->setSprite(LevelSprite[level - 1]);
        if (TatleImage) TatleImage->setColor(LevelColor[level - 1]);
        if (TaskName) TaskName->setText(Text_ContractLobbyMissionCell(levels[level - 1]));
    }
}

// --- buttons ---

void ContractLobbyMissionCell::StartBtnClick() {
    // Stored before the weapon check, so a press that the check turns down has still replaced the
    // stored contract. Join gives the same text form that the page uses for its saved list.
    engine::Settings::SetString("CurGVELevelData", ContractCallbacks::Join(levelContract));
    AttackBtnClicked();
}

void ContractLobbyMissionCell::AttackBtnClicked() {
    if (_entering) return;
    // The sprites go in the order SR, SN, ST, HD, which differs from the order the fields are
    // declared in.
    if (!ContractCallbacks::CheckWeapon(levelContract, {SRSprite, SNSprite, STSprite, HDSprite})) return;
    EnterBattle();
}

void ContractLobbyMissionCell::EnterBattle() {
    if (!sl || _entering) return;
    // No energy check: the start service charges a point only when one is left.
    SDK::FalcrestSDKMgr::GetInstance().gaManager.StartContract2();
    // Raised before the request, so a further press meets the flag at once. A refused start lowers
    // it again and the player can retry; an accepted one leaves it set.
    _entering = true;
    if (!ContractCallbacks::Start(sl->id)) _entering = false;
}

// The stage, levelContract and cellList are left out because Init sets them each time the cell is
// filled.
void ContractLobbyMissionCell::Serialize(engine::Fields& fields) {
    fields.Ref("TaskName", TaskName);
    fields.Ref("PlayerName", PlayerName);
    fields.Ref("ImposeWeaponTypeHD", ImposeWeaponTypeHD);
    fields.Ref("ImposeWeaponTypSN", ImposeWeaponTypSN);
    fields.Ref("ImposeWeaponTypeST", ImposeWeaponTypeST);
    fields.Ref("ImposeWeaponTypeRF", ImposeWeaponTypeRF);
    fields.Ref("ImposeWeaponTypeHDImage", ImposeWeaponTypeHDImage);
    fields.Ref("ImposeWeaponTypSNImage", ImposeWeaponTypSNImage);
    fields.Ref("ImposeWeaponTypeSTImage", ImposeWeaponTypeSTImage);
    fields.Ref("ImposeWeaponTypeRFImage", ImposeWeaponTypeRFImage);
    fields.Ref("ImposeHDImage", ImposeHDImage);
    fields.Ref("ImposeSNImage", ImposeSNImage);
    fields.Ref("ImposeSTImage", ImposeSTImage);
    fields.Ref("ImposeRFImage", ImposeRFImage);
    fields.Ref("ImposeKillTypeHD", ImposeKillTypeHD);
    fields.Ref("ImposeKillTypeBY", ImposeKillTypeBY);
    fields.Ref("ImposeKillTypeLB", ImposeKillTypeLB);
    fields.Ref("ImposeKillTypeHDImage", ImposeKillTypeHDImage);
    fields.Ref("ImposeKillTypeBYImage", ImposeKillTypeBYImage);
    fields.Ref("ImposeKillTypeLBImage", ImposeKillTypeLBImage);
    fields.Ref("Reward", Reward);
    fields.Ref("ImposeFire", ImposeFire);
    fields.Ref("ImposeFireImage", ImposeFireImage);
    // The keys count from 1 while the arrays count from 0: i = 0 reads Level1Sprite and
    // Level1Color.
    for (int i = 0; i < 5; ++i) {
        armory::SpriteField(fields, "Level" + std::to_string(i + 1) + "Sprite", LevelSprite[i]);
        fields.Field("Level" + std::to_string(i + 1) + "Color", LevelColor[i]);
    }
    armory::SpriteField(fields, "DuiGouSprite", DuiGouSprite);
    armory::SpriteField(fields, "GanTanHaoSprite", GanTanHaoSprite);
    fields.Ref("TatleImage", TatleImage);
    fields.Ref("ContractLobby", ContractLobby);
    armory::SpriteField(fields, "SRSprite", SRSprite);
    armory::SpriteField(fields, "SNSprite", SNSprite);
    armory::SpriteField(fields, "HDSprite", HDSprite);
    armory::SpriteField(fields, "STSprite", STSprite);
}
