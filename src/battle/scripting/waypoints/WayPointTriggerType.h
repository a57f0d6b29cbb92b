#pragma once
// What a way-point notification tells a unit.
enum class WayPointTriggerType { StartTimmer = 0, MovePathEnd = 1, PauseBehaviour = 2, PlayHostageSnd = 3 };
