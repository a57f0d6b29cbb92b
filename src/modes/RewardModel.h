#pragma once
// The raid panel: an unlocked stage drawn at random, replayed for the chapter's raid gold. The
// raid start counts the day's raids, which pick the battle's difficulty row.
#include "core/Options.h"
#include "data/records/StageRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class RewardModel : public WidgetBase {
public:
    // Wires the start button; once, when the map is created.
    void Register();
    // Options are ignored: the shortcut, then RefreshUI.
    void Init(const MaybeOptions& options) override;
    void ShowUI();
    void RefreshUI();
    void ReafashPart();
    void StartGame() { AttackBtnClicked(); }
    // Energy, the stage, the energy clock; then EnterBattle. Ignored while a start is under way.
    void AttackBtnClicked();
    void EnterBattle();

    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> TitleText;
    engine::Ref<engine::Text> EticPower;
    engine::Ref<Label> TaskDesText;
    engine::Ref<engine::Text> Award;
    engine::Ref<engine::Button> LeftArrow, RightArrow;  // in the layout, not wired
    engine::Ref<engine::Button> StartButton;
    const Wexlo::StageLevel* RewardInfo = nullptr;  // the raid stage
    const Wexlo::Stage* Slid = nullptr;
    int StageID = 0;  // entered instead of the raid stage when IsNeedAssist is set
    bool IsNeedAssist = false;
    engine::Ref<engine::Button> GoPart;
    engine::Ref<engine::Text> LevelupPartNum;
    bool _entering = false;  // one charge per press

private:
    int ChosenStage() const;
};
