/*
 * Draws one stage entry of a chapter and keeps its selected state. Init reads the stage row and
 * the selected flag from the options, loads the matching Stage row, draws, then sets the chapter's
 * progress. RefreshUI can be run again, and both selection methods use it to redraw.
 */
#include "modes/LevelPartWidget.h"

#include <algorithm>
#include <utility>

#include "battle/stage/StageManager.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_LevelPartWidget =
    engine::ComponentRegistry::Register<LevelPartWidget>("LevelPartWidget");
}

void LevelPartWidget::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    // Both entries must be present; one of the wrong type keeps the member's earlier value, as
    // any_cast then gives null.
    if (!options || options->size() < 2) return;
    if (const auto* level = std::any_cast<const Wexlo::StageLevel*>(&(*options)[0])) stageLevel = *level;
    if (const auto* selected = std::any_cast<bool>(&(*options)[1])) isSelected = *selected;
    if (!stageLevel) return;
    // Data comes first because RefreshUI takes number, name and icon from the Stage row.
    RefreshData();
    RefreshUI();
    auto& stages = StageManager::Instance();
    const int total = stages.GetMaxStageNumOfChapter(stageLevel->chapter_id);
    // The guard avoids a division by zero, and the float casts keep the fraction: 3 won of 12
    // gives 0.25, not 0.
    if (TaskProgress && total > 0)
        TaskProgress->SetInitProgress(static_cast<float>(stages.GetWinnedStageCountInCurChpter(stageLevel->chapter_id)) /
                                      static_cast<float>(total));
}

void LevelPartWidget::RefreshData() {
    if (!stageLevel) return;
    // The Stage row is matched by chapter, number and elite flag, not by id; the values must
    // follow the order of the question marks.
    stage = Wexlo::DAO<Wexlo::Stage>::GetInfoWithSqlPrepare(
        "select * from Stage where chapter_id = ? and no = ? and is_elite = ?",
        Options{std::any(stageLevel->chapter_id), std::any(stageLevel->stage_no), std::any(stageLevel->is_elite)});
    isLocked = StageManager::Instance().IsStageLevelLocked(stageLevel->id, lv, star);
    awardInfos.clear();
}

void LevelPartWidget::RefreshUI() {
    if (!stageLevel) return;
    if (BossFlag) BossFlag->gameObject()->SetActive(false);
    if (Surface) Surface->SetActive(!isSelected);
    auto history = StageManager::Instance().GetHistoryResultByStageLevelId(stageLevel->id);
    // Counts the results equal to 1, so {1, 0, 1} gives 2 and lights the first two icons, not the
    // first and third. No history gives 0.
    const int stars = history ? static_cast<int>(std::count(history->begin(), history->end(), 1)) : 0;
    for (size_t k = 0; k < starIcons.size(); ++k) {
        if (!starIcons[k]) continue;
        const std::string& sprite = static_cast<int>(k) < stars ? starLight : starNormal;
        if (!sprite.empty()) starIcons[k]->setSprite(engine::Resources::Load<engine::Sprite>(sprite));
    }
    if (lockIcon) lockIcon->gameObject()->SetActive(false);
    // Number, name and icon are filled in once. The flag drops only when a Stage row is there, so
    // a refresh without one does not use up the chance.
    if (isFirstInitUI && stage) {
        isFirstInitUI = false;
        if (levelNum) levelNum->setText(std::to_string(stage->no));
        if (levelName) levelName->setText(Wexlo::Localization::GetText(stage->name));
        if (levelIcon) levelIcon->setSprite(StageManager::Instance().GetStageMapWithIconNameAtWexlo(stage->icon));
    }
    SetIconMaterial();
}

void LevelPartWidget::SetIconMaterial() {
    if (!levelIcon) return;
    const std::string& path = isSelected ? SelectedMaterial : NoSelectMaterial;
    // An empty path clears the material instead of loading one.
    levelIcon->setMaterial(path.empty() ? nullptr : engine::Resources::Load<engine::Material>(path));
}

void LevelPartWidget::LevelBtnClicked() {
    if (isSelected) return;
    isSelected = true;
    RefreshUI();
}

void LevelPartWidget::CancleSelected() {
    isSelected = false;
    RefreshUI();
}

void LevelPartWidget::RankList(std::vector<int>& list) {
    // The bound adds to i instead of subtracting from size(), which for an empty list would wrap
    // to a huge value.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i + 1] < list[i]) std::swap(list[i], list[i + 1]);
}

void LevelPartWidget::Serialize(engine::Fields& fields) {
    fields.Asset("SelectedMaterial", SelectedMaterial);
    fields.Asset("NoSelectMaterial", NoSelectMaterial);
    fields.Field("WidgetType", WidgetType);
    fields.Ref("levelNum", levelNum);
    fields.Ref("levelName", levelName);
    fields.Ref("selectedLightFrame", selectedLightFrame);
    fields.Ref("selectedSign", selectedSign);
    fields.Ref("levelIcon", levelIcon);
    fields.Ref("lockIcon", lockIcon);
    fields.RefList("starIcons", starIcons);
    fields.Ref("BossFlag", BossFlag);
    fields.Asset("starNormal", starNormal);
    fields.Asset("starLight", starLight);
    fields.Ref("condLabel1", condLabel1);
    fields.Ref("condLabel2", condLabel2);
    fields.Ref("Surface", Surface);
    fields.Ref("TaskProgress", TaskProgress);
}
