/*
 * Copies one joined mercenary row into the record through the lenient cell readers.
 */
#include "services/srvdata/LansquenetRoleSrvData.h"

#include "services/srvdata/RowValues.h"

void LansquenetRoleSrvData::InitWithDB(const Wexlo::RowMap& row) {
    id = srvdata::RowInt(row, "id");
    lansq_id = srvdata::RowInt(row, "lansq_id");
    exp = srvdata::RowInt(row, "exp");
    lv = srvdata::RowInt(row, "level");
    star = srvdata::RowInt(row, "star");
    // The order gives each equips index its meaning, and the list needs a name for every slot of
    // the array.
    const char* columns[] = {"lv_helmet", "lv_vest", "lv_uniform", "lv_boot", "lv_glove"};
    for (size_t i = 0; i < equips.size(); ++i) equips[i] = srvdata::RowInt(row, columns[i]);
    primary = srvdata::RowInt(row, "primary");
    secondary = srvdata::RowInt(row, "secondary");
}
