#pragma once
// What the multi-kill and final-mode panels share: one stage of the current chapter on offer, the
// weapon-kind and power checks on the start button, and the entry road into a multiple-stage battle.
// Each panel names its stage source, reward, weapon kinds and game mode.
#include <memory>
#include <string>

#include "common/GlobalMiscData.h"
#include "core/Options.h"
#include "data/records/StageRecords.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class WeaponData;

class TwinModeInfo : public WidgetBase {
public:
    TwinModeInfo();

    // --- showing ---
    // RefreshUI, then the part-upgrade shortcut.
    void Init(const MaybeOptions& options) override;
    // RefreshUI only.
    void ShowUI();
    void RefreshUI();
    void ReafashPart();
    // The start button is bound in the template.
    void Register() {}

    // --- the start ---
    // Weapon kind, power, energy; then EnterBattle. Ignored while a start is under way.
    void AttackBtnClicked();
    void EnterBattle();

    void Serialize(engine::Fields& fields) override;

    std::shared_ptr<WeaponData> info;  // the primary weapon at the last refresh
    int StageID = 0;                   // entered instead of the offered stage when IsNeedAssist is set
    bool IsNeedAssist = false;
    engine::Ref<Label> TitleText;
    engine::Ref<Label> TaskDesText;
    engine::Ref<engine::Text> EticPower;
    engine::Ref<engine::Text> Award;
    engine::Ref<engine::Text> Fire;
    engine::Ref<engine::SceneObject> FRyes;
    engine::Ref<engine::SceneObject> FRno;
    engine::Ref<engine::Button> GoPart;
    engine::Ref<engine::Text> LevelupPartNum;
    // From the press until the scene changes or the start is refused: energy is charged once.
    bool _entering = false;

protected:
    // --- what each mode names ---
    virtual const Wexlo::StageLevel* PickStage(int chapterId) = 0;
    virtual const Wexlo::StageLevel* OfferedStage() const = 0;
    virtual int ShowReward(int chapterId) const = 0;
    virtual void ShowKindMarks(int weaponType) = 0;
    virtual bool KindAccepted(int weaponType) const = 0;
    virtual std::string KindNotice() const = 0;   // text key of the wrong-kind notice
    virtual int KindForWeaponPage() const = 0;    // the WeaponType the notice's button opens
    virtual GlobalMiscData::GameMode Mode() const = 0;
    virtual std::string AnalyticsName() const = 0;
    virtual bool PausesDownloads() const = 0;
};
