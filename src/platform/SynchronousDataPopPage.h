#pragma once
// The comparison of the device's state with the cloud copy: level, gold, diamonds and weapons of
// each side, and the player's choice of which to keep. Each opening reports exactly one choice.
#include <functional>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"

class SynchronousDataPopPage : public PopPageBase {
public:
    enum class ClickCellBackType { close = 0, local = 1, server = 2 };

    SynchronousDataPopPage();

    // [device summary, cloud summary], each {level, gold, gem, weapon} as JSON.
    void Init(const MaybeOptions& options) override;
    // The template's choice buttons: each asks for a confirmation first.
    void LocalClick();
    void ServerClick();
    // Closed without a choice (close cross or back key): reports `close`.
    void Close() override;

    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> LocalLevel, LocalGole, LocalDem, LocalWeapon;
    engine::Ref<Label> ServerLevel, ServerGole, ServerDem, ServerWeapon;
    std::function<void(ClickCellBackType)> OnClose;  // set by the opener after opening
    bool isClose = true;                             // no choice confirmed yet

private:
    void Confirm(const std::string& textKey, ClickCellBackType choice);
    // Runs OnClose once with the choice and forgets it.
    void Report(ClickCellBackType choice);

    bool _closed = false;  // Close has run
};
