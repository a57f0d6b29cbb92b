#pragma once
// The battle's game-end flag and events. Only the start-up call and the hub's marker types exist so far.
#include "core/Singleton.h"

// placeholder: the battle events come with stage play.
class PVEGameEvents : public FrameWork::Singleton<PVEGameEvents> {
public:
    // Marker of the hub's notification arguments.
    class GameEventArgs {
    public:
        virtual ~GameEventArgs() = default;
    };
    // Marker of the hub's senders.
    class GameEventSender {
    public:
        virtual ~GameEventSender() = default;
    };

    void Init() { IsGameEnd = false; }

    bool IsGameEnd = false;  // the running battle has ended
};
