#pragma once
// The guide character's message: a title, a text and up to two buttons, filled in one of two
// forms by whoever opens it.
//   text:   [title, text, left text, right text, left shown, right shown, left action, right action]
//           (texts already localized; the actions are read only for a shown button: "Close" on the
//           left closes, "StorePageLe" on the right goes to the lobby's store on its tab 2)
//   weapon: [WeaponInfo, title, text, left text, right text] (left closes, right takes the lose
//           page's player to the armory on that weapon)
// Closing always leaves "WinPage" as the current page name, also in the lobby.
#include <string>

#include "core/Options.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

class GuideWomanPopPage : public PopPageBase {
public:
    GuideWomanPopPage();

    // --- showing and closing ---
    void Init(const MaybeOptions& options) override;
    void Close() override;

    // --- the buttons (bound in the template) ---
    void OnLeftBtnClick();
    void OnRightBtnClick();

    // One reward entry under the list; no caller uses it yet.
    void Add(int id, int revId, int num);

    // --- engine callbacks ---
    void OnEnable() override;
    void OnDisable() override;
    void OnPageDestroy() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> Title, Des, LeftBtnText, RightBtnText;
    engine::Ref<engine::Button> LeftBtn, RightBtn;
    const Wexlo::WeaponInfo* weaponInfo = nullptr;  // set by the weapon form only
    engine::Ref<engine::SceneObject> _objItem;       // template of a reward entry
    engine::Ref<engine::SceneObject> _rtItems;       // parent of the reward entries

    static inline const std::string kCloseAction = "Close";
    static inline const std::string kStoreAction = "StorePageLe";

private:
    void InitText(const Options& options);
    void InitWeapon(const Options& options);
    // The close event while shown.
    MaybeOptions OnCloseEvent(bool, const MaybeOptions&);
    void StopListening();

    std::string leftAction_;   // the text form's left action, empty = none
    std::string rightAction_;  // the text form's right action, empty = none
    bool listening_ = false;
};
