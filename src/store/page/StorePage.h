#pragma once
// The in-game store for gold and diamonds: a pop-up with a row of up to seven tabs, each showing
// one sub-page (items shelves, the fine-weapon lottery, boxes, gifts, the daily sale). Opened with
// [tab 0-6, sub-page parameter]; it gives back [current tab, current parameter] when returned to.
#include <any>
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/page/BusListener.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class StorePage : public PopPageBase {
public:
    static constexpr int MaxTabs = 7;
    static constexpr engine::Color CaptionNormal{1, 1, 1, 1};
    static constexpr engine::Color CaptionLight{1, 0.921568632f, 0.0156862754f, 1};

    StorePage();

    // --- opening and closing ---
    void Init(const MaybeOptions& options) override;
    MaybeOptions GetSaveOptions() override;
    void OnClickClose() { Close(); }
    void OnExit() override;

    // --- tabs ---
    // The chosen tab again does nothing; a tag outside 0-6 is a programming error.
    void SubPageBtnClicked(int tag);
    // The title key of a tab (none is -1).
    static std::string TitleKey(int tag);
    int CurrentTab() const { return _curBtnTag; }
    const std::any& CurrentSubPageParam() const { return _curSubPageParam; }

    // --- bus ---
    MaybeOptions OnFineWeaponBuySucc(bool, const MaybeOptions& options);
    MaybeOptions OnSubPageParamChanged(bool, const MaybeOptions& options);

    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<WidgetBase>> subPages;  // by tab
    std::vector<engine::Ref<engine::Image>> btnImgs;
    std::vector<engine::Ref<engine::Text>> btnText;
    std::vector<engine::Ref<engine::SceneObject>> frame;  // the highlight of each tab
    std::string btnSpriteNormal, btnSpriteLight;           // sprite paths
    engine::Ref<engine::SceneObject> fineWeaponsRedIcon;
    engine::Ref<Label> menuName;

private:
    // The previous tab's look off, the current one's on, the title and the lottery's red dot.
    void RefreshTabs();
    void DrawTab(int tag, bool chosen);
    void RefreshRedIcon();

    int _preBtnTag = -1;
    int _curBtnTag = -1;
    std::any _curSubPageParam;  // empty for none
    BusListener _buySucc, _paramChanged;  // from Init until exited
};
