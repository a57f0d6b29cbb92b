/*
 * Counts game time up from zero to a duration, draws the fill and the seconds left, and calls the
 * finish handlers when the end is reached. Begin arms the state that Update advances, and Pause
 * only holds it. The handler list is never changed in place: adding and removing build a copy and
 * swap it in, so Update can walk the list it loaded. Handlers survive a normal end and run again
 * after the next Begin, until they are removed or Cancel drops them.
 */
#include "battle/interface/panels/RoundIndicator.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
const bool registered_RoundIndicator = engine::ComponentRegistry::Register<RoundIndicator>("RoundIndicator");
}  // namespace

int RoundIndicator::AddOnFinished(FinishHandler handler) {
    const int id = nextHandlerId++;
    auto old = onFinished.load();
    while (true) {
        auto next = std::make_shared<Handlers>(*old);
        // The handler is copied, not moved, because a failed swap goes round again and needs it
        // once more.
        next->list.emplace_back(id, handler);
        // On failure old is reloaded with the current list, so the next round builds on what
        // another caller has just stored.
        if (onFinished.compare_exchange_weak(old, std::shared_ptr<const Handlers>(std::move(next)))) return id;
    }
}

void RoundIndicator::RemoveOnFinished(int id) {
    auto old = onFinished.load();
    while (true) {
        auto next = std::make_shared<Handlers>(*old);
        // An id that is not in the list removes nothing; an equal copy is swapped in.
        std::erase_if(next->list, [id](auto& h) { return h.first == id; });
        if (onFinished.compare_exchange_weak(old, std::shared_ptr<const Handlers>(std::move(next)))) return;
    }
}

void RoundIndicator::Awake() {
    if (auto* t = text.get()) t->setText("");
    if (auto* img = preImage.get()) img->setFillAmount(0);
    _passDuration = 0;
}

void RoundIndicator::Begin(float duration) {
    // A positive duration is what lets Update divide by it.
    if (duration <= 0) return;
    Show();
    // Calling this during a countdown restarts it from zero and lifts a pause.
    _duration = duration;
    _passDuration = 0;
    _needShow = true;
    _needPause = false;
    engine::Trace::Line("battle", "countdown " + std::to_string(static_cast<int>(duration)) + " s on " +
                                      gameObject()->name());
}

void RoundIndicator::Cancel() {
    _needShow = false;
    _needPause = false;
    _passDuration = 0;
    onFinished.store(std::make_shared<const Handlers>());
    Hide();
}

void RoundIndicator::Show() { gameObject()->SetActive(true); }

void RoundIndicator::Hide() { gameObject()->SetActive(false); }

void RoundIndicator::Update() {
    if (!_needShow || _needPause) return;
    // Capped at the duration, so the fill ends at exactly 1 and the seconds never go below 0.
    _passDuration = std::min(_passDuration + engine::Time::deltaTime(), _duration);
    if (auto* img = preImage.get()) img->setFillAmount(_passDuration / _duration);
    if (_passDuration > 0) {
        // The cast drops the fraction: 10 s with 0.3 s passed shows 9. The text is rewritten only
        // when this number changes.
        const int s = static_cast<int>(_duration - _passDuration);
        if (s != _curSeconds) {
            _curSeconds = s;
            if (auto* t = text.get()) t->setText(std::to_string(s));
        }
    }
    if (_passDuration >= _duration) {
        // The state is reset before the handlers run, so a handler may call Begin and its new
        // countdown is kept.
        _needShow = false;
        _passDuration = 0;
        engine::Trace::Line("battle", "countdown over on " + gameObject()->name());
        // The loaded pointer keeps this list alive: if a handler calls Cancel or removes another,
        // the rest of this round still runs.
        auto handlers = onFinished.load();
        for (auto& [id, h] : handlers->list)
            if (h) h();
    }
}

void RoundIndicator::Serialize(engine::Fields& fields) {
    fields.Ref("preImage", preImage);
    fields.Ref("text", text);
}
