#pragma once
// The rating prompt of the first chapter: five stars and a way to the game's store page. It only
// remembers (device key "EvaluatePopPage") that the player dealt with it: closing it, or confirming
// three stars or fewer; four or five stars leave it to come back.
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/navigation/PopPageBase.h"

class EvaluatePopPage : public PopPageBase {
public:
    // The device key and the text it holds once the prompt is dealt with.
    static inline const std::string kKey = "EvaluatePopPage";
    static inline const std::string kClosed = "EvaluatePopPageClose";

    EvaluatePopPage();

    // Without options the first layout (`Bg`), with any options the second (`Bg1`); five stars at first.
    void Init(const MaybeOptions& options) override;

    // --- the template's controls ---
    // Stars 0..value take the chosen colour, the rest white.
    void SetXing(int value);
    // Marks the prompt when three stars or fewer are chosen, then closes.
    void EvaluateGame();
    // Closes and marks the prompt.
    void CloseWin();
    // The game's page in the store.
    void JumpAPPMarket();
    void Close() override;

    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::Image>> images;  // the stars, in order
    engine::Color color{1, 0.92f, 0.016f, 1};        // a chosen star (yellow)
    int index = 0;                                   // the chosen star, 0-based
    engine::Ref<engine::SceneObject> Bg, Bg1;
    engine::Ref<engine::Button> BgEnterBtn, BgCloseBtn, Bg1EnterBtn, Bg1CloseBtn;

private:
    void ShowLayout(bool second);

    bool _starsSet = false;  // the five stars are chosen on the first showing only
};
