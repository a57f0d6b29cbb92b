#pragma once
// App-wide helpers of the scene scripts.
class AppUtils {
public:
    // Pausing is the time scale's business; this hook does nothing.
    static void PauseGame() {}
};
