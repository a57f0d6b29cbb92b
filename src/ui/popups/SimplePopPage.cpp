/*
 * Turns an Options record into a visible pop-up and runs the action of the button that was tapped.
 * Init copies the record and Refresh fills the texts and picks the buttons by style. Update then
 * counts down until the dark background reacts. A tap ends in BtnClicked and the back key in
 * Close; both read their action from the stored record and finish in the base class's Close.
 */
#include "ui/popups/SimplePopPage.h"

#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace {
const bool registered_SimplePopPage = engine::ComponentRegistry::Register<SimplePopPage>("SimplePopPage");

void Show_SimplePopPage(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}
void SetText_SimplePopPage(const engine::Ref<Label>& label, const std::string& text) {
    if (label) label->Text(text);
}
}  // namespace

SimplePopPage::Options::Options()
    : tipLBtn(Wexlo::Localization::GetText("button001")),
      tipMBtn(Wexlo::Localization::GetText("button002")),
      tipRBtn(Wexlo::Localization::GetText("button002")) {}

SimplePopPage::OneButton::OneButton(std::string content, std::string caption, std::function<void()> action)
    : content(std::move(content)), caption(std::move(caption)), action(std::move(action)) {}

SimplePopPage::Options SimplePopPage::OneButton::Record() const {
    // The record starts with the localized default captions. The middle one is then replaced, even
    // by an empty caption; the left and right ones stay, but this style hides their buttons.
    Options o;
    o.style = Style::OneBtn;
    o.title = title;
    o.content = content;
    o.tipMBtn = caption;
    o.actionMBtn = action;
    o.needX = needX;
    o.actionXBtn = actionX;
    o.IsCanBgClose = IsCanBgClose;
    return o;
}

SimplePopPage::SimplePopPage() {
    RegisterMethod("BtnClicked", [this](const std::any& tag) {
        // The tag must hold exactly an int. Any other type becomes -1, which matches no button, so
        // the pop-up closes without an action.
        if (const int* t = std::any_cast<int>(&tag))
            BtnClicked(*t);
        else
            BtnClicked(-1);
    });
}

void SimplePopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    if (options && !options->empty())
        if (const Options* record = std::any_cast<Options>(&options->front())) _options = *record;
    if (Img_black) Img_black->setInteractable(false);
    Refresh();
    IsCanBgClose = _options.IsCanBgClose;
    // Update later makes the background interactable whatever the record says, so a record that
    // forbids background closing is honoured here, by disabling the button itself.
    if (Img_black) Img_black->setEnabled(IsCanBgClose);
}

void SimplePopPage::Refresh() {
    // An empty title or content leaves the template's own text in place.
    if (!_options.title.empty()) SetText_SimplePopPage(titleLabel, _options.title);
    if (!_options.content.empty()) SetText_SimplePopPage(contentLabel, _options.content);
    if (icon && _options.Icon) icon->setSprite(_options.Icon);
    const bool hasIcon = _options.style == Style::HaveIcon;
    switch (_options.style) {
        case Style::OneBtn:
            SetText_SimplePopPage(btnMidLabel, _options.tipMBtn);
            break;
        case Style::TwoBtn:
            SetText_SimplePopPage(btnLeftLabel, _options.tipLBtn);
            SetText_SimplePopPage(btnRightLabel, _options.tipRBtn);
            break;
        case Style::HaveIcon:
            SetText_SimplePopPage(btnLeftLabel, _options.tipLBtn);
            SetText_SimplePopPage(AddCoin, _options.AddCoinNum);
            break;
    }
    // The button pairs are middle alone for OneBtn, left and right for TwoBtn, left and video for
    // HaveIcon. The close button depends on needX in every style.
    Show_SimplePopPage(btnMid, _options.style == Style::OneBtn);
    Show_SimplePopPage(btnLeft, _options.style != Style::OneBtn);
    Show_SimplePopPage(btnRight, _options.style == Style::TwoBtn);
    Show_SimplePopPage(VideoBtn, hasIcon);
    if (icon) icon->gameObject()->SetActive(hasIcon);
    Show_SimplePopPage(btnX, _options.needX);
}

void SimplePopPage::Update() {
    // A stray tap in the first second does not close the pop-up; a paused game holds the count.
    time -= engine::Time::deltaTime();
    if (time <= 0 && Img_black) Img_black->setInteractable(true);
}

void SimplePopPage::BtnClicked(int tag) {
    // The action is a copy, so it stays valid while it runs even if it changes the stored record.
    std::function<void()> action;
    switch (tag) {
        case static_cast<int>(BtnTag::Left):
            action = _options.actionLBtn;
            break;
        case static_cast<int>(BtnTag::Middle):
            action = _options.actionMBtn;
            break;
        case static_cast<int>(BtnTag::Right):
            action = _options.actionRBtn;
            break;
        case static_cast<int>(BtnTag::X):
            action = _options.actionXBtn;
            break;
        case static_cast<int>(BtnTag::video):
            action = _options.actionVideoBtn;
            break;
        default:
            break;
    }
    if (action) action();
    engine::SceneObject::Destroy(gameObject());
    // Calls the base directly because this class's own Close could run the left action as well,
    // for example after a tap on the right button with ignorAndroidBack set.
    PopPageBase::Close();
}

void SimplePopPage::Close() {
    if (_options.ignorAndroidBack) {
        // Cleared before the action runs, so an action that itself calls Close goes straight to
        // the base and does not start the left action again.
        _options.ignorAndroidBack = false;
        if (_options.actionLBtn) _options.actionLBtn();
    }
    PopPageBase::Close();
}

void SimplePopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("titleLabel", titleLabel);
    fields.Ref("contentLabel", contentLabel);
    fields.Ref("btnLeftLabel", btnLeftLabel);
    fields.Ref("btnMidLabel", btnMidLabel);
    fields.Ref("btnRightLabel", btnRightLabel);
    fields.Ref("AddCoin", AddCoin);
    fields.Ref("btnLeft", btnLeft);
    fields.Ref("btnMid", btnMid);
    fields.Ref("btnRight", btnRight);
    fields.Ref("btnX", btnX);
    fields.Ref("VideoBtn", VideoBtn);
    fields.Ref("icon", icon);
    fields.Ref("Img_black", Img_black);
    fields.Field("time", time);
    fields.Ref("MidEffect", MidEffect);
    fields.Ref("RightEffect", RightEffect);
}
