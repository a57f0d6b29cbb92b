#pragma once
// A remembered choice of one main-campaign stage: chapter, chapter tier, stage number and level
// type. A value: copied, never shared.
class StageSelect {
public:
    StageSelect() = default;  // all zero, as a fresh value; the mission map starts from Default()
    StageSelect(int cIndex, int cType, int lIndex, int lType)
        : cIndex(cIndex), cType(cType), lIndex(lIndex), lType(lType) {}

    // Chapter 1, normal tier, stage 1, normal level.
    static StageSelect Default() { return StageSelect(1, 1, 1, 0); }

    bool operator==(const StageSelect&) const = default;

    int cIndex = 0;  // chapter number
    int cType = 0;   // chapter tier (ChapterType, the "level" column)
    int lIndex = 0;  // stage number within the chapter ("stage_no")
    int lType = 0;   // level type (LevelType, "is_elite")
};
