#pragma once
// The random video offer after a won stage: gold or gems for one rewarded video. Opened with
// (gold, gems), one of them 0. The watch button turns off while it is shown when the host reports
// that it has no video.
#include <memory>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

class VideoRandomPopPage : public PopPageBase {
public:
    VideoRandomPopPage();

    void Init(const MaybeOptions& options) override;
    void OnEnable() override;
    void OnDisable() override;
    // Plays the offer's video when one may be shown, else the no-video notice; closes either way.
    void VideoBtnClick();

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> CoinNum, DimNum;    // the amounts
    std::shared_ptr<engine::Sprite> CoinIcon, DimIcon;  // taken from the template's images
    engine::Ref<engine::Image> Coin, Dim;
    engine::Ref<engine::Button> VideoBtn;

private:
    MaybeOptions OnVideoRefresh(bool, const MaybeOptions& options);
    static void ShowAmount(int amount, const engine::Ref<engine::Text>& text, const engine::Ref<engine::Image>& image,
                           const std::shared_ptr<engine::Sprite>& icon);

    bool listening_ = false;
};
