#pragma once
// Names of the battle's events on the bus.
class BattleEventDef {
public:
    // [bool win]: the stage is decided; the close-up view ends the battle 1.4 s later.
    static constexpr const char* Battle_Win_Event = "Battle_Win_Event";
    // Named in the table; nothing sends or hears them.
    static constexpr const char* Battle_Animation_Event = "Battle_Animation_Event";
    static constexpr const char* Battle_Enemy_Point = "Battle_Enemy_Point";
};
