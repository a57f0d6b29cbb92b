/*
 * Reads one stage row into the record, the star text as JSON and the other columns as integers.
 */
#include "services/srvdata/StageResultSrvData.h"

#include <nlohmann/json.hpp>

#include "services/srvdata/RowValues.h"

void StageResultSrvData::InitWithDB(const Wexlo::RowMap& row) {
    id = srvdata::RowInt(row, "stage_level_id");
    status = srvdata::RowInt(row, "status");
    times = srvdata::RowInt(row, "times");
    score = srvdata::RowInt(row, "score");
    days = srvdata::RowInt(row, "day");
    reset = srvdata::RowInt(row, "reset");
    const std::string text = srvdata::RowText(row, "stars");
    // An empty text would make parse throw, so it is skipped and stars stays untouched.
    if (!text.empty()) stars = nlohmann::json::parse(text).get<std::map<std::string, int>>();
}
