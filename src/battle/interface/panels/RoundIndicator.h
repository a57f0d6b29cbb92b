#pragma once
// A circular countdown over an actor (hostage, bomb fixer, some bosses), on game time. It shows the
// whole seconds left, rounded down, and stays up after its end until cancelled.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Fields;
}

class RoundIndicator : public engine::Behaviour {
public:
    using FinishHandler = std::function<void()>;

    // Handlers are told apart by the id add gives back.
    int AddOnFinished(FinishHandler handler);
    void RemoveOnFinished(int id);

    // Ignored for a duration <= 0.
    void Begin(float duration);
    // Stops the countdown, drops every handler and hides it.
    void Cancel();
    void Show();
    void Hide();
    void Pause() { _needPause = true; }
    void Continue() { _needPause = false; }

    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> preImage;  // radial fill
    engine::Ref<engine::Text> text;
    float _duration = 0, _passDuration = 0;  // seconds
    bool _needShow = false, _needPause = false;
    int _curSeconds = 15;

private:
    struct Handlers {
        std::vector<std::pair<int, FinishHandler>> list;
    };
    // Swapped whole, so adding and removing never take a lock.
    std::atomic<std::shared_ptr<const Handlers>> onFinished{std::make_shared<const Handlers>()};
    int nextHandlerId = 1;
};
