/*
 * Runs a countdown from _showTime, displays it as elapsed time and sends the cancel event once it
 * has gone far enough below zero. Init sets the time and swaps the music, Update does the counting
 * frame by frame, and OnDisable silences the music again.
 */
#include "ui/popups/SimpleAlertPVP.h"

#include <algorithm>

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"

namespace {
const bool registeredPvp = engine::ComponentRegistry::Register<SimpleAlertPVP>("SimpleAlertPVP");
const bool registeredGve = engine::ComponentRegistry::Register<SimpleAlertGVE>("SimpleAlertGVE");

constexpr float kMaxStep = 0.3f;  // seconds: a long frame counts no more than this
constexpr float kCancelAfter = -20;
constexpr float kCountFrom = 20;  // the counter shows seconds since this many were left
}  // namespace

SimpleAlertMatchCounter::SimpleAlertMatchCounter(std::string cancelEvent)
    : _cancelEvent(std::move(cancelEvent)) {
    RegisterMethod("Init", [this] { Init(); });
}

void SimpleAlertMatchCounter::Init() {
    _timeCount = _showTime;
    if (_counter) _counter->setText(std::to_string(static_cast<int>(_showTime)));
    if (_cancelButton) _cancelButton->setInteractable(false);
    UIAudioManager::Instance().StopBgMusic();
    UIAudioManager::Instance().PlayBgMusic(UIAudioDefs::Ef_PK_Match_Loading, 1, true);
}

void SimpleAlertMatchCounter::Update() {
    // Unscaled time keeps the wait running while game time is paused or slowed.
    _timeCount -= std::min(engine::Time::unscaledDeltaTime(), kMaxStep);
    // With the default _showTime of 20 this is reached after more than 40 counted seconds.
    if (_timeCount < kCancelAfter) EventDispatcher::SendEvent(_cancelEvent, Options{});
    if (_counter) {
        // With 14.5 left the text is "0:05" (20 - 14.5 = 5.5, cut to 5); with 7.2 left it is
        // "0:12".
        const std::string prefix = _timeCount >= 10 ? "0:0" : "0:";
        _counter->setText(prefix + std::to_string(static_cast<int>(kCountFrom - _timeCount)));
    }
}

void SimpleAlertMatchCounter::OnDisable() {
    UIAudioManager::Instance().StopBgMusic();
}

void SimpleAlertMatchCounter::Serialize(engine::Fields& fields) {
    fields.Ref("_counter", _counter);
    fields.Field("_showTime", _showTime);
    fields.Field("_minShowTime", _minShowTime);
    fields.Ref("_cancelButton", _cancelButton);
}

void SimpleAlertPVP::Serialize(engine::Fields& fields) {
    // The base binds the counter and the button; without this call they would stay unset.
    SimpleAlertMatchCounter::Serialize(fields);
    fields.Ref("_1v1", _1v1);
    fields.Ref("_2v2", _2v2);
}
