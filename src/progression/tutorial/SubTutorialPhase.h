#pragma once
// The side guides by number; guide n is done once module-status record 500 + n exists.
enum class SubTutorialPhase {
    SubTutorialEp = 0,             // energy
    SubTutorialReward = 1,         // raid reward
    SubTutorialBlackListMode = 2,  // blacklist
    SubTutorialDelayUpgrade = 3,   // timed part upgrade
};
