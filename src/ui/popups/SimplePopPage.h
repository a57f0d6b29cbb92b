#pragma once
// The generic alert pop-up: a title, a text and one or two buttons (or a button and a video button
// beside a picture), set up from an Options record.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"

class SimplePopPage : public PopPageBase {
public:
    enum class Style { OneBtn = 0, TwoBtn = 1, HaveIcon = 2 };
    // The tags the template binds to BtnClicked.
    enum class BtnTag { Left = 0, Middle = 1, Right = 2, X = 3, video = 4 };

    // What the pop-up shows; the button texts default to the localized "button001" / "button002".
    struct Options {
        Options();

        Style style = Style::OneBtn;
        bool needX = false;             // show the close button
        bool ignorAndroidBack = false;  // the back key acts as the left button
        std::string title;              // already localized
        std::string content;            // already localized
        std::string tipLBtn;
        std::string tipMBtn;
        std::string tipRBtn;
        std::shared_ptr<engine::Sprite> Icon;  // picture of the icon style
        std::function<void()> actionLBtn, actionMBtn, actionRBtn, actionXBtn, actionVideoBtn;
        std::string AddCoinNum;    // amount beside the video button in the icon style
        bool IsCanBgClose = true;  // a tap on the dark background may close the pop-up
    };

    // A one-button notice. Only the middle button is shown, so the notice takes its one caption
    // and action when it is made: there is no other button to put them on.
    struct OneButton {
        OneButton(std::string content, std::string caption, std::function<void()> action = nullptr);

        std::string title;    // already localized
        std::string content;  // already localized
        std::string caption;  // already localized
        std::function<void()> action;
        bool needX = false;  // show the close button
        std::function<void()> actionX;
        bool IsCanBgClose = true;  // a tap on the dark background may close the pop-up

        // The record the pop-up shows.
        Options Record() const;
    };

    // --- opening and closing ---
    // [Options]: registers the pop-up and shows the record.
    void Init(const MaybeOptions& options) override;
    // The back key's way: with ignorAndroidBack the left action runs (once), then the pop-up closes.
    void Close() override;
    // A button of the template: its action, then the pop-up closes. A tag outside 0-4 only closes.
    void BtnClicked(int tag);

    const Options& options() const { return _options; }

    // --- engine callbacks ---
    SimplePopPage();
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> titleLabel, contentLabel, btnLeftLabel, btnMidLabel, btnRightLabel, AddCoin;
    engine::Ref<engine::Button> btnLeft, btnMid, btnRight, btnX, VideoBtn;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> Img_black;  // the dark background
    float time = 1;                         // seconds of game time before the background reacts
    engine::Ref<engine::SceneObject> MidEffect, RightEffect;
    bool IsCanBgClose = true;

private:
    void Refresh();

    Options _options;  // the record shown
};
