#include "services/srvdata/LansquenetRoleSrvData.h"

#include "services/srvdata/RowValues.h"

using srvdata::RowInt;

void LansquenetRoleSrvData::InitWithDB(const Wexlo::RowMap& row) {
    id = RowInt(row, "id");
    lansq_id = RowInt(row, "lansq_id");
    exp = RowInt(row, "exp");
    lv = RowInt(row, "level");
    star = RowInt(row, "star");
    const char* columns[] = {"lv_helmet", "lv_vest", "lv_uniform", "lv_boot", "lv_glove"};
    for (size_t i = 0; i < equips.size(); ++i) equips[i] = RowInt(row, columns[i]);
    primary = RowInt(row, "primary");
    secondary = RowInt(row, "secondary");
}
