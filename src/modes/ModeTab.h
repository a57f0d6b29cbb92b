#pragma once
// What every mode tab of the mission map shares: the chosen and fallen-back looks, choosing (the
// highlight and the bus events that close the other tabs and show this tab's panel), and the
// visibility test a tab runs when the map announces the current chapter.
#include <string>
#include <vector>

#include "common/GlobalMiscData.h"
#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"

class ModeTab : public engine::Behaviour {
public:
    // --- looks ---
    // Highlight shown, background without material, icon tinted IconWhite.
    void ShowChosen();
    // Highlight hidden, background with the grey material, icon tinted IconBlack.
    void ShowFallBack();

    // --- choosing ---
    // Sends each event with an empty option array, in order; the highlight comes before the sends
    // when `highlightFirst`, else after them.
    void Choose(const std::vector<const std::string*>& events, bool highlightFirst);
    // The tab's own fall-back; tabs with state of their own (the raid's entered flag) extend it.
    virtual void FallBack() { ShowFallBack(); }

    // --- visibility ---
    // The unlock rule of the tab's mode; shown by default.
    virtual bool IsVisible() const { return true; }
    // Sets the tab's own object active as IsVisible says.
    void RefreshVisible();

    // --- bus handlers (options are not read) ---
    MaybeOptions OnFallBack(bool hasCallback, const MaybeOptions& options);
    MaybeOptions OnVisibility(bool hasCallback, const MaybeOptions& options);
    // Adds (on) or removes (off) OnFallBack on `closeEvent` and OnVisibility on `showEvent`.
    void ListenTab(bool on, const std::string& closeEvent, const std::string& showEvent);

    // --- helpers for the tabs ---
    // The device reaches the internet.
    static bool HasNetwork();
    // The current chapter's isopen_1 (which = 1) or isopen_2 (which = 2) is 1; false without one.
    static bool CurrentChapterOpens(int which);
    // The mode's unlock stage is won (StageManager.IsOpenTheMode).
    static bool ModeOpen(GlobalMiscData::GameMode mode);

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> BG;        // background
    engine::Ref<engine::SceneObject> IsOn;  // highlight of the chosen tab
    std::string _Material;                // grey material of a tab not chosen (resource path)
    engine::Color IconWhite{1, 1, 1, 1};  // icon tint when chosen
    engine::Color IconBlack{0.3f, 0.3f, 0.3f, 1};  // icon tint when not chosen
    engine::Ref<engine::Image> Icon;

protected:
    // The look's fields under the tab's own names (the contract tab calls its highlight
    // "Xuanzhong" and its material "material").
    void SerializeLook(engine::Fields& fields, const std::string& highlightName, const std::string& materialName);
};
