#pragma once
// A wave event at which an allied unit advances one movement phase.
class TeammateReceiveEventID {
public:
    int WaveEventID = 0;
};
