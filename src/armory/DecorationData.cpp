/*
 * Turns a database row into a decoration record, then completes it from the item table.
 */
#include "armory/DecorationData.h"

#include "data/DAO.h"
#include "data/records/ItemRecords.h"

namespace {
// A missing column gives 0.
int IntOf_DecorationData(const Wexlo::RowMap& row, const char* column) {
    int value = 0;
    if (auto it = row.find(column); it != row.end()) Wexlo::Cell::ToInt32(it->second, value);
    return value;
}
}  // namespace

void DecorationData::init(const Wexlo::RowMap& data) {
    player_id = IntOf_DecorationData(data, "player_id");
    props_id = IntOf_DecorationData(data, "prop_id");
    count = IntOf_DecorationData(data, "count");
    // Needs props_id from above. Without a matching row, type and icon keep their earlier values.
    if (const Wexlo::Props* prop = Wexlo::DAO<Wexlo::Props>::GetById(props_id)) {
        type = prop->sub_type;
        icon = prop->icon;
    }
}
