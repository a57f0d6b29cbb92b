#pragma once
// Limits how often a unit looks for a new attack position: the first question always passes, the
// later ones once the configured interval has passed since the last search.
namespace Wexlo {
class BotAIConfig;
}

class HAIConfigHelper {
public:
    bool CanSeekAttackBunker();
    // The unit chose an attack position now.
    void OnSeekAttackBunker();

    float lastSeekAttackBunkerTime = 0;  // game time of the last search
    bool firstSeek = false;
    const Wexlo::BotAIConfig* aiConfig = nullptr;  // set by the agent that creates it
};
