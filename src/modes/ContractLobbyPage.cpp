/*
 * Turns the contracts saved on the device back into cells, or draws and saves new ones when the
 * saved text can't be used. Both ways go through AddCell, which collects in cellList what each
 * cell really shows; after a build SeveCellList points to that same list. The day check in
 * SaveDataCell and the video's Refresh both empty the cells and the list, raise IsRefreshBtn and
 * draw again through InsCell. The saved text, the number left and the won contract live in the
 * engine settings, so they outlast the page object.
 */
#include "modes/ContractLobbyPage.h"

#include <string>

#include "battle/stage/StageManager.h"
#include "common/TimeUtil.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/device/Settings.h"
#include "engine/ui/Image.h"
#include "modes/ContractLobbyMissionCell.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "services/module_state.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_ContractLobbyPage =
    engine::ComponentRegistry::Register<ContractLobbyPage>("ContractLobbyPage");

// The first key holds the contracts joined by '|', with "enter" in place of a finished one. The
// second holds how many are left, and the third the text of a won contract, which Init compares
// with the saved ones.
const char* const kCells = "SeveContractLobbyCell";
const char* const kLeft = "GVEofDaily";
const char* const kWon = "GVELobby";

// Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty piece.
// IsUsable depends on this to notice a damaged list.
std::vector<std::string> Split_ContractLobbyPage(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t at = 0;
    for (;;) {
        const size_t next = text.find(separator, at);
        pieces.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) return pieces;
        at = next + 1;
    }
}

std::string JoinPieces(const std::vector<std::string>& pieces) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) text += (i ? "|" : "") + pieces[i];
    return text;
}

// Usable when not empty, no piece is empty and every piece but "enter" reads as a contract.
bool IsUsable(const std::vector<std::string>& pieces, const std::string& text) {
    if (text.empty()) return false;
    // One bad piece turns down the whole text, and Init then draws a full new set instead of
    // showing part of the old one.
    for (const std::string& piece : pieces)
        if (piece.empty() || (piece != "enter" && !ContractCallbacks::Parse(piece))) return false;
    return true;
}

void SetShown_ContractLobbyPage(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

GAManager& GA_ContractLobbyPage() {
    return SDK::FalcrestSDKMgr::GetInstance().gaManager;
}
}  // namespace

// --- building ---

void ContractLobbyPage::Awake() {
    PageBase::Awake();
    RegisterMethod("VideoRefresh", [this] { VideoRefresh(); });
    RegisterMethod("CloseBtnClicked", [this] { CloseBtnClicked(); });
}

void ContractLobbyPage::Init(const MaybeOptions& options) {
    PageBase::Init(options);
    StageManager::Instance().GVEEntranceName = "ContractLobbyPage";

    // A stored 0 counts as not set and becomes 5, which is why a used-up day is held as -1 and not
    // as 0.
    if (engine::Settings::GetInt(kLeft, 0) == 0) engine::Settings::SetInt(kLeft, 5);
    gveOfDaily = engine::Settings::GetInt(kLeft, 0);
    ShowCount(gveOfDaily);

    missionCellString = engine::Settings::GetString(kCells);
    std::vector<std::string> pieces = Split_ContractLobbyPage(missionCellString, '|');
    if (IsUsable(pieces, missionCellString)) {
        const std::string won = engine::Settings::GetString(kWon);
        for (std::string& piece : pieces) {
            // A finished contract gets no cell but keeps its place in the text.
            if (piece == "enter") continue;
            // IsUsable has already parsed every piece other than "enter", so the result holds a
            // value here.
            const Contract contract = *ContractCallbacks::Parse(piece);
            if (!won.empty() && won == ContractCallbacks::Join(contract)) {
                // Won from here today: kept out of the list.
                if (Cell && ContractLobbyMissionContent)
                    engine::Instantiate(Cell.get(), ContractLobbyMissionContent.get(), false)->SetActive(false);
                // Marks the win in the saved text itself: "a|b|c" with b won is saved as
                // "a|enter|c", and later visits skip it whatever the won key holds by then.
                piece = "enter";
                continue;
            }
            AddCell(contract, StageManager::Instance().GetRewardModStageLevel());
        }
        missionCellString = JoinPieces(pieces);
        // Must come before the day check, which may clear this text and save a new day's draw in
        // its place.
        engine::Settings::SetString(kCells, missionCellString);
        isRefresh = false;
        CheckAllCells();
    } else {
        InsCell(false);
    }
    // Lowered only after the build, because AddCell passes it on to the cells and a day reset
    // during the check raises it.
    IsRefreshBtn = false;
    SeveCellList = cellList;
    RefreshVideoLook();
    engine::Trace::Line("modes", "contract lobby: " + std::to_string(cellList->size()) + " contracts, " +
                                     (TakeNum ? TakeNum->text() : std::string()) + " left");
}

void ContractLobbyPage::ShowCount(int left) {
    // -1 means that none are left: it shows the come-back view and "0/5", while 3 shows the
    // contracts and "3/5".
    const bool none = left == -1;
    SetShown_ContractLobbyPage(ComeBackBG, none);
    SetShown_ContractLobbyPage(UIParent, !none);
    if (RefreshBtn) RefreshBtn->gameObject()->SetActive(!none);
    if (TakeNum) TakeNum->setText((none ? "0" : std::to_string(left)) + "/5");
}

// The returned contract can differ from the one passed in, because the cell may take a kept one;
// callers that save must use the result.
ContractLobbyPage::Contract ContractLobbyPage::AddCell(const Contract& contract, const Wexlo::StageLevel* stage) {
    if (!Cell || !ContractLobbyMissionContent) return contract;
    engine::SceneObject* copy = engine::Instantiate(Cell.get(), ContractLobbyMissionContent.get(), false);
    copy->SetActive(true);
    auto* cell = copy->GetComponent<ContractLobbyMissionCell>();
    if (!cell) {
        engine::Log::Error("ContractLobbyPage: the cell template carries no ContractLobbyMissionCell");
        return contract;
    }
    // Has to be set before Init, which reads the kept list through this link.
    cell->ContractLobby = this;
    cell->Init(IsRefreshBtn, contract, stage);
    // When SeveCellList is this same list, the cell has just taken the front contract and this
    // puts it at the back. Five cells built from A to E thus leave the list in the order A to E
    // again.
    cellList->push_back(cell->levelContract);
    return cell->levelContract;
}

void ContractLobbyPage::InsCell(bool isNextDay) {
    auto& stages = StageManager::Instance();
    // Bounded by strArr as well, so a larger refreshCellNum still draws no more than five.
    for (int i = 0; i < refreshCellNum && i < static_cast<int>(strArr.size()); ++i) {
        const Contract drawn = stages.GetRewardModWeaponType();
        // The saved list is the shown one, so a cell that kept an earlier contract saves that.
        strArr[i] = ContractCallbacks::Join(AddCell(drawn, stages.GetRewardModStageLevel()));
    }
    missionCellString = JoinPieces({strArr.begin(), strArr.end()});
    engine::Settings::SetString(kCells, missionCellString);
    engine::Trace::Line("modes", "contract lobby: five contracts drawn");
    // With isNextDay the call comes from inside the day check, so checking again here would nest
    // one check in another.
    if (!isNextDay) CheckAllCells();
}

void ContractLobbyPage::CheckAllCells() {
    for (int i = 0; i < refreshCellNum; ++i) SaveDataCell(i);
}

void ContractLobbyPage::SaveData() {
    CheckAllCells();
}

void ContractLobbyPage::SaveDataCell(int index) {
    const PlayerModuleStatus* record =
        UserRoleManager::Instance().GetPlayerModuleStatus(PMS_ContractCell::Type + index);
    // A missing record only gets written; the contracts just built stay.
    if (!record) {
        UpdateSaveData(GetContractCell(index), nullptr);
        return;
    }
    const engine::DateTime today = TimeUtil::GetLocalTimeNow(true).Date();
    const engine::DateTime then = TimeUtil::GetServerTS(record->int6).Date();
    // Both sides are cut to whole dates, so midnights count and not hours: 23:50 yesterday against
    // 00:10 today is 1 day and resets, while 00:10 against 23:50 on one date is 0 and returns.
    if ((today - then).TotalDays() < 1) return;

    engine::Trace::Line("modes", "contract lobby: a new day");
    missionCellString.clear();
    engine::Settings::SetString(kCells, missionCellString);
    engine::Settings::SetInt(kLeft, 5);
    ShowCount(5);
    ClearContract();
    cellList->clear();
    IsRefreshBtn = true;
    isRefresh = false;
    InsCell(true);
    SeveCellList = cellList;
    UpdateSaveData(GetContractCell(index), nullptr);
}

PMS_ContractCell ContractLobbyPage::GetContractCell(int index) const {
    return ContractCallbacks::ContractCell(index);
}

void ContractLobbyPage::UpdateSaveData(const PMS_ContractCell& pms, const std::function<void(bool)>& callback) {
    UserRoleInfo* role = UserRoleManager::Instance().userRoleInfo.get();
    // The callback is captured by value, so it doesn't depend on the caller's variable still
    // existing when the reply comes. Without a role the id sent is 0.
    module_state::UpdateModule_State(
        role ? role->srvData.id : 0, &pms, [callback](const nlohmann::json&) { ContractCallbacks::SaveSuccess(callback); },
        [callback](int) { ContractCallbacks::SaveFailure(callback); });
}

void ContractLobbyPage::ClearContract() {
    if (!ContractLobbyMissionContent) return;
    // Counts down so that a removal can't shift the children still to be visited, and stops at 1
    // because child 0 is the template that new cells are copied from.
    for (int i = ContractLobbyMissionContent->transform().childCount() - 1; i >= 1; --i)
        engine::SceneObject::Destroy(ContractLobbyMissionContent->transform().GetChild(i)->gameObject());
}

// --- the video refresh ---

void ContractLobbyPage::VideoRefresh() {
    GA_ContractLobbyPage().RewardVideo14Click();
    auto& adverts = AdvertisingManager::Instance();
    if (!adverts.IsPlayVideo(AdvertisementType::GVERefresh)) {
        adverts.PopNoVideoNotice("download009", 7);
        return;
    }
    // The callback holds a Ref and tests it, since the page may be gone when the video ends; the
    // finish is reported either way.
    adverts.PlayVideoAdvertisiment(AdvertisementType::GVERefresh,
                                   [self = engine::Ref<ContractLobbyPage>(this)](const AddMoney&) {
                                       GA_ContractLobbyPage().RewardVideo14Finish();
                                       if (self) self->Refresh();
                                   });
}

void ContractLobbyPage::Refresh() {
    ClearContract();
    cellList->clear();
    // Needed although the list is now empty: cellList and SeveCellList are usually one list, so
    // once the first cell has added its contract, the second would take that one instead of its
    // own.
    IsRefreshBtn = true;
    InsCell(false);
    SeveCellList = cellList;
    CheckAllCells();
    RefreshVideoLook();
}

void ContractLobbyPage::RefreshVideoLook() {
    if (!RefreshBtn) return;
    const bool ready = AdvertisingManager::Instance().IsLoadedAdvertisiment();
    // A null material gives the normal look. It is also used when no grey material is named, so
    // the button is then just not interactable.
    if (auto* image = RefreshBtn->gameObject()->GetComponent<engine::Image>())
        image->setMaterial(ready || material.empty() ? nullptr : engine::Resources::Load<engine::Material>(material));
    RefreshBtn->setInteractable(ready);
}

void ContractLobbyPage::CloseBtnClicked() {
    PageManager::Instance().Back();
}

// --- engine callbacks ---

void ContractLobbyPage::OnDisable() {
    // Removes the cells only; the lists and the saved text stay, and the next Init rebuilds from
    // them.
    ClearContract();
}

// The contract lists and the number left are not stored here, because Init restores them from the
// settings.
void ContractLobbyPage::Serialize(engine::Fields& fields) {
    PageBase::Serialize(fields);
    fields.Ref("TakeNum", TakeNum);
    fields.Ref("ContractLobbyMissionContent", ContractLobbyMissionContent);
    fields.Ref("Cell", Cell);
    fields.Ref("RefreshBtn", RefreshBtn);
    fields.Ref("ComeBackBG", ComeBackBG);
    fields.Ref("UIParent", UIParent);
    fields.Asset("material", material);
    fields.Field("refreshCellNum", refreshCellNum);
}
