/*
 * Shows a pop-up that offers gold or gems for one rewarded video. Init fills the two amounts from
 * the options, and while the page is enabled it listens for the video refresh event, which can
 * turn the watch button off. A click hands the offer to AdvertisingManager, whose callback opens
 * the award pop-up with what was paid; the page closes whether or not a video could be played.
 */
#include "platform/VideoRandomPopPage.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/AdvertisingManager.h"
#include "platform/E_AdState.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_VideoRandomPopPage =
    engine::ComponentRegistry::Register<VideoRandomPopPage>("VideoRandomPopPage");

// A missing list, a short list or a value of another type counts as 0. std::any_cast matches only
// the exact stored type, so int and int64_t are tried one after the other.
int IntOption_VideoRandomPopPage(const MaybeOptions& options, size_t i) {
    if (!options || options->size() <= i) return 0;
    const std::any& v = (*options)[i];
    if (auto* n = std::any_cast<int>(&v)) return *n;
    if (auto* n = std::any_cast<int64_t>(&v)) return static_cast<int>(*n);
    return 0;
}
}  // namespace

VideoRandomPopPage::VideoRandomPopPage() {
    RegisterMethod("VideoBtnClick", [this] { VideoBtnClick(); });
}

void VideoRandomPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    // An icon that is already set is kept, so a repeated Init does not read the image again.
    if (!CoinIcon && Coin) CoinIcon = Coin->sprite();
    if (!DimIcon && Dim) DimIcon = Dim->sprite();
    const int gold = IntOption_VideoRandomPopPage(options, 0);
    const int gems = IntOption_VideoRandomPopPage(options, 1);
    ShowAmount(gold, CoinNum, Coin, CoinIcon);
    ShowAmount(gems, DimNum, Dim, DimIcon);
    // Init turns the button on again because OnVideoRefresh may have turned it off during an
    // earlier showing.
    if (VideoBtn) VideoBtn->setInteractable(true);
    engine::Trace::Line("popup", "VideoRandomPopPage gold " + std::to_string(gold) + " gems " + std::to_string(gems));
}

void VideoRandomPopPage::ShowAmount(int amount, const engine::Ref<engine::Text>& text,
                                    const engine::Ref<engine::Image>& image,
                                    const std::shared_ptr<engine::Sprite>& icon) {
    // With options (200, 0) the gold text reads "200" and its image shows, while the gem text and
    // image are switched off. A hidden text keeps its old string.
    const bool shown = amount >= 1;
    if (text) {
        if (shown) text->setText(std::to_string(amount));
        text->gameObject()->SetActive(shown);
    }
    if (image) {
        if (shown && icon) image->setSprite(icon);
        image->gameObject()->SetActive(shown);
    }
}

void VideoRandomPopPage::OnEnable() {
    // The flag pairs each registration with one removal, so a repeated OnEnable adds no second
    // handler.
    if (listening_) return;
    listening_ = true;
    EventDispatcher::RegEvent(UIEventKeyDef::Data_RewardVideoRefrush,
                              engine::Handler::Of(this, &VideoRandomPopPage::OnVideoRefresh));
}

void VideoRandomPopPage::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    EventDispatcher::UnRegEvent(UIEventKeyDef::Data_RewardVideoRefrush,
                                engine::Handler::Of(this, &VideoRandomPopPage::OnVideoRefresh));
}

MaybeOptions VideoRandomPopPage::OnVideoRefresh(bool, const MaybeOptions& options) {
    // This handler only turns the button off; turning it on is left to Init.
    if (IsPlayNoAd(options) && VideoBtn) VideoBtn->setInteractable(false);
    return std::nullopt;
}

void VideoRandomPopPage::VideoBtnClick() {
    auto& ads = AdvertisingManager::Instance();
    const int offer = static_cast<int>(AdvertisementType::TaskPageRandom);
    if (ads.IsLoadedAdvertisiment() && ads.IsPlayVideo(offer)) {
        ads.PlayOtherVideoAdvertisiment(
            AdvertisementType::TaskPageRandom,
            [](const AddMoney& paid) {
                // The amounts come from the payment passed to the callback, not from the options
                // shown on the page. The lambda captures nothing, so it does not depend on the
                // page, which closes below.
                PageManager::Instance().PopPage("NewAchievementsPopPage",
                                                Options{std::any(paid.Gold), std::any(paid.Gem)});
            },
            nullptr);
    } else {
        ads.PopNoVideoNotice("download009");
    }
    Close();
}

void VideoRandomPopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("CoinNum", CoinNum);
    fields.Ref("DimNum", DimNum);
    fields.Ref("Coin", Coin);
    fields.Ref("Dim", Dim);
    fields.Ref("VideoBtn", VideoBtn);
}
