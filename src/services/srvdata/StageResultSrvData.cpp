#include "services/srvdata/StageResultSrvData.h"

#include <nlohmann/json.hpp>

#include "services/srvdata/RowValues.h"

using srvdata::RowInt;

void StageResultSrvData::InitWithDB(const Wexlo::RowMap& row) {
    id = RowInt(row, "stage_level_id");
    status = RowInt(row, "status");
    times = RowInt(row, "times");
    score = RowInt(row, "score");
    days = RowInt(row, "day");
    reset = RowInt(row, "reset");
    const std::string text = srvdata::RowText(row, "stars");
    if (!text.empty()) stars = nlohmann::json::parse(text).get<std::map<std::string, int>>();
}
