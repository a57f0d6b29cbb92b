/*
 * Fills one target portrait from a stage-level record: the picture from the chapter bundle or the
 * serialized list, the name from the stage table, and the beaten mark from StageManager. The
 * record's id drives all three lookups. Widgets left unassigned are skipped.
 */
#include "modes/BlackItem.h"

#include <string>

#include "armory/SpriteFields.h"
#include "battle/stage/StageManager.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "resources/HUtils.h"
#include "resources/ResManager.h"

namespace {
const bool registered_BlackItem = engine::ComponentRegistry::Register<BlackItem>("BlackItem");
}

void BlackItem::refashui(const Wexlo::StageLevel* stageLevel) {
    if (!stageLevel) return;
    const std::string id = std::to_string(stageLevel->id);
    std::shared_ptr<engine::Sprite> portrait;
    // The limit itself still counts as built in: 200200 is searched in sp, while 200201 of chapter
    // 3 loads sprite "200201" from bundle "outgame3".
    if (stageLevel->id > BuiltInPortraitsUpTo) {
        const std::string bundle = "outgame" + std::to_string(stageLevel->chapter_id);
        portrait = ResManager::LoadFromAb<engine::Sprite>(FrameWork::HotUpdate::HUtils::GetUiAbPath(bundle), id);
    } else {
        for (const auto& sprite : sp)
            if (sprite && sprite->name() == id) {
                portrait = sprite;
                break;
            }
    }
    // Set even when nothing was found, so a reused item is handed a null sprite and not left with
    // the previous target's picture.
    if (BlackIcon) BlackIcon->setSprite(portrait);
    const auto* stage = Wexlo::DAO<Wexlo::Stage>::GetById(stageLevel->id);
    if (BlackName && stage) BlackName->setText(Wexlo::Localization::GetText(stage->name));
    const bool beaten = StageManager::Instance().IsBlackStageWin(stageLevel->id);
    if (cha) cha->SetActive(beaten);
    engine::Trace::Line("modes", "target " + id + " portrait " + (portrait ? portrait->name() : "none") +
                                     (beaten ? ", beaten" : ""));
}

void BlackItem::Serialize(engine::Fields& fields) {
    fields.Ref("BlackIcon", BlackIcon);
    fields.Ref("BlackName", BlackName);
    fields.Ref("cha", cha);
    fields.RefList("tran", tran);
    // The built-in portraits by resource path.
    armory::SpriteListField(fields, "sp", sp);
}
