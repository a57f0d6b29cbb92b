#pragma once
// The gold pig's entry among the top-up store's pack cells ("GoldPigItem"): the pig's level,
// diamonds, countdown and state colours; its button opens the pig's pop-up.
#include <string>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/ATMManager.h"

class GoldPigItem : public engine::Behaviour {
public:
    GoldPigItem();

    // Draws the entry for a pig state; None hides it, CountDown only changes the level sprite.
    void ChangeGoldBigState(E_AtmState state);
    // Opens "GoldPigPopPage" with the pig's state.
    void GoldBigBtnOnClick();

    // --- engine callbacks and bus handlers ---
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;
    MaybeOptions OnPigRefresh(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnCountDownUpdate(bool hasCallBack, const MaybeOptions& options);

    engine::Ref<engine::Text> Money;  // the pig's diamonds
    engine::Ref<engine::Text> time;   // the window's countdown
    engine::Ref<engine::Image> ImgPig;
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Image> BGkuang;  // frame
    engine::Ref<engine::Image> BtnBG;
    engine::Ref<engine::Image> BGLight;
    std::string LevelPigS1, LevelPigS2, LevelPigS3, LevelPigS4, LevelPigS5;  // sprite paths
    engine::Color BGColorLevel1, BGColorLevel2, BGColorLevel3;
    engine::Color BGkuangColorLevel1, BGkuangColorLevel2, BGkuangColorLevel3;
    engine::Color BtnColor2;

private:
    void Redraw();
};
