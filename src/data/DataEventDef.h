#pragma once
// Names of the data events besides the per-table ones.
class DataEventDef {
public:
    static constexpr const char* Data_PlayerModuleStatus_Change = "Data_PlayerModuleStatus_Change";
    static constexpr const char* Data_Challenge_TotalScore_Changed = "Data_Challenge_TotalScore_Changed";
    static constexpr const char* Data_Task_Change = "Data_Task_Change";
    // The texts were reloaded in another language; the pages refresh their words. No options.
    static constexpr const char* Data_Language_Changed = "Data_Language_Changed";

    // --- notices the foundations ask the pop-ups for (they sit below the pop-ups) ---
    // A reply told that the player signed in on another device; no options.
    static constexpr const char* Data_Notice_LoggedOutElsewhere = "Data_Notice_LoggedOutElsewhere";
    // A reply told that the server is stopped; no options.
    static constexpr const char* Data_Notice_ServerStopped = "Data_Notice_ServerStopped";
    // A one-button notice: options [title, content, button caption], each already localized
    // (an empty title shows none).
    static constexpr const char* Data_Notice_OneButton = "Data_Notice_OneButton";
};
