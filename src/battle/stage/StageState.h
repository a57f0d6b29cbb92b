#pragma once
// The outcome of the last settled main stage, kept by its end service for the lobby.
class StageState {
public:
    StageState(int stageID, int isWin) : stageID(stageID), isWin(isWin) {}

    int stageID = 0;  // stage level id
    int isWin = 0;    // the settlement's win flag: 1 won, 0 lost (any other value as reported)
};
