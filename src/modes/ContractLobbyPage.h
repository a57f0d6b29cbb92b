#pragma once
// The contract lobby: five contracts a day, one cell each, kept in the device texts until the
// first visit of a later server day; a rewarded video draws a new five on demand, and five wins
// a day show the come-back view until the next day.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/PlayerModuleStatus.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/ContractCallbacks.h"
#include "ui/navigation/PageBase.h"

class ContractLobbyPage : public PageBase {
public:
    using Contract = ContractCallbacks::Contract;
    using ContractList = std::vector<Contract>;

    // --- building ---
    // Every time the page is shown; options are not used.
    void Init(const MaybeOptions& options) override;
    // Five new contracts in new cells, saved; unless `isNextDay` the day's records are checked.
    void InsCell(bool isNextDay);
    // The day check of record 1007 + index: a missing record is written, one of an earlier day
    // resets the lobby.
    void SaveDataCell(int index);
    // A new record of cell `index` stamped now.
    PMS_ContractCell GetContractCell(int index) const;
    // Writes the record; `callback` hears true on success, false on failure.
    void UpdateSaveData(const PMS_ContractCell& pms, const std::function<void(bool)>& callback);
    void SaveData();
    // Every cell copy but the template.
    void ClearContract();

    // --- the video refresh ---
    // The video (or a notice when none can play); a rewarded one draws five new contracts.
    void VideoRefresh();
    void Refresh();
    // The close button: back to the page below.
    void CloseBtnClicked();

    // --- engine callbacks ---
    void Awake() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> TakeNum;  // contracts left today, "n/5"
    engine::Ref<engine::SceneObject> ContractLobbyMissionContent;  // first child: the cell template
    engine::Ref<engine::SceneObject> Cell;                          // the cell template (inactive)
    std::shared_ptr<ContractList> cellList = std::make_shared<ContractList>();  // contracts of the built cells
    // What new cells take before their own contract: empty on a new page, after a build the same
    // list as cellList, so a page shown again keeps its cells' contracts.
    std::shared_ptr<ContractList> SeveCellList = std::make_shared<ContractList>();
    bool IsRefreshBtn = false;  // the list is being drawn anew
    engine::Ref<engine::Button> RefreshBtn;
    engine::Ref<engine::SceneObject> ComeBackBG, UIParent;
    std::string material;  // grey material of the refresh button while no video is ready
    int refreshCellNum = 5;
    bool isRefresh = false;  // the saved list is usable
    std::string missionCellString;
    std::array<std::string, 5> strArr;
    int gveOfDaily = 0;

private:
    // A shown copy of the template under the container, initialised with the contract; the
    // contract the cell shows.
    Contract AddCell(const Contract& contract, const Wexlo::StageLevel* stage);
    void ShowCount(int left);
    void RefreshVideoLook();
    void CheckAllCells();
};
