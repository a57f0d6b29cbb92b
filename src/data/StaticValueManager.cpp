/*
 * Copies the rows of "StaticValue" into a map and answers lookups from it; Init returns a
 * completed token even when it got no rows.
 */
#include "data/StaticValueManager.h"

#include "data/DAO.h"
#include "data/records/StaticValue.h"

FrameWork::LoadToken StaticValueManager::Init() {
    if (auto rows = Wexlo::DAO<Wexlo::StaticValue>::GetAllInfos("StaticValue")) {
        // try_emplace keeps the first value of an id, so a repeated row or a second Init doesn't
        // replace it.
        for (const Wexlo::StaticValue* row : *rows) StaticValueDict.try_emplace(row->id, row->value);
    }
    return FrameWork::CompletedToken();
}

float StaticValueManager::GetStaticValue(StaticType statictype) const {
    auto it = StaticValueDict.find(static_cast<int>(statictype));
    return it == StaticValueDict.end() ? 0.0f : it->second;
}
