#pragma once
// A tutorial id paired with its phase; kept with its copy operation, nothing reads it.
#include <cstdint>

class TutorialData {
public:
    TutorialData& Init(const TutorialData& other) {
        TutorialID = other.TutorialID;
        TutorialPhaseID = other.TutorialPhaseID;
        return *this;
    }

    int32_t TutorialID = 0;
    int32_t TutorialPhaseID = 0;
};
