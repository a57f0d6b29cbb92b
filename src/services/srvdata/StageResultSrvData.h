#pragma once
// The player's result of one stage, read from its "player_stage_level" row.
#include <map>
#include <optional>
#include <string>

#include "data/RowMap.h"

class StageResultSrvData {
public:
    // The star text is read as a JSON object of integers when it is not empty; a text that is no
    // such object throws (the rows are written by the services).
    void InitWithDB(const Wexlo::RowMap& row);

    int id = 0;  // the stage level id
    int status = 0;
    std::optional<std::map<std::string, int>> stars;  // objective id -> 1 earned, 0 not; unset without a text
    int times = 0;
    int days = 0;  // day of the year of the row
    int score = 0;
    int reset = 0;  // wins counted
};
