#pragma once
// Names of the data events besides the per-table ones.
class DataEventDef {
public:
    static constexpr const char* Data_PlayerModuleStatus_Change = "Data_PlayerModuleStatus_Change";
    static constexpr const char* Data_Challenge_TotalScore_Changed = "Data_Challenge_TotalScore_Changed";
    static constexpr const char* Data_Task_Change = "Data_Task_Change";
};
