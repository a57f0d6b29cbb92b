#pragma once
// The state of one timed part upgrade.
enum class UpgradeState { None = 0, Processing = 1, TimeEnd = 2, CompletedUpgrade = 3 };
