/*
 * Draws one achievement row and sends the claim when a finished row is clicked. Refresh turns the
 * three options into _id, _state and _progressValue, looks up the record for that id and leaves
 * the drawing to RefreshUI. OnClickItem relies on that same state: it sends the request and
 * repaints the cell at once, while the reply later adds the medal, opens the award pop-up and
 * sends two events.
 */
#include "progression/achievements/AchievementsItem.h"

#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "services/AchieveAwardService.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

const bool registered_AchievementsItem =
    engine::ComponentRegistry::Register<AchievementsItem>("AchievementsItem");

void Paint(const engine::Ref<Label>& label, const engine::Color& color) {
    if (label && label->OriginalText()) label->OriginalText()->setColor(color);
}

// An empty path clears the image's sprite instead of leaving the last one in place.
void Show_AchievementsItem(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (image) image->setSprite(sprite.empty() ? nullptr : Wexlo::ResUtil::LoadSpriteWithPath(sprite));
}

int IntOption_AchievementsItem(const Options& options, size_t i) {
    // A missing option, or one that is neither int nor int64_t, reads as 0.
    if (i >= options.size()) return 0;
    if (const int* v = std::any_cast<int>(&options[i])) return *v;
    if (const int64_t* v = std::any_cast<int64_t>(&options[i])) return static_cast<int>(*v);
    return 0;
}

}  // namespace

AchievementsItem::AchievementsItem() {
    RegisterMethod("OnClickItem", [this] { OnClickItem(); });
}

void AchievementsItem::Refresh(const MaybeOptions& options) {
    // The empty list stands in for absent options, which makes the three values 0; it is a named
    // local because values refers to it.
    const Options none;
    const Options& values = options ? *options : none;
    _id = IntOption_AchievementsItem(values, 0);
    _state = IntOption_AchievementsItem(values, 1);
    _progressValue = IntOption_AchievementsItem(values, 2);
    _data = Wexlo::DAO<Wexlo::Achivement>::GetById(_id);
    RefreshUI();
}

void AchievementsItem::RefreshUI() {
    // With no record for the id, the widgets keep whatever they last showed.
    if (!_data) return;
    if (_lbName) _lbName->Key(_data->title);
    if (_lbRemark) {
        // For the other types this text is a template that gets param1 filled in.
        const std::string desc = Wexlo::Localization::GetText(_data->desc);
        // The series and type-12 texts carry no amount.
        const bool plain = _data->type == 11 || _data->type == 12;
        _lbRemark->Text(plain ? desc : Assert::Format(desc, {std::to_string(_data->param1)}));
    }
    if (_imgIcon) _imgIcon->setSprite(Wexlo::ResUtil::GetAchievementIcon(_data->icon));
    const bool finished = _state == 2;
    Paint(_lbName, finished ? _finishColor1 : _normalColor1);
    Paint(_lbRemark, finished ? _finishColor2 : _normalColor2);
    Paint(_lbReward, finished ? _finishColor3 : _normalColor3);
    if (_imgRewardBg) _imgRewardBg->setColor({1, 1, 1, 0});
    if (finished) {
        Show_AchievementsItem(_imgBg, _finishBg);
        Show_AchievementsItem(_imgIconBg, _finishIconBg);
        if (_objProgress) _objProgress->SetActive(false);
        if (_imgFinish) _imgFinish->gameObject()->SetActive(true);
        // A finished row shows no progress, so the label and the bar below are left as they were.
        return;
    }
    Show_AchievementsItem(_imgBg, _normalBg);
    Show_AchievementsItem(_imgIconBg, _normalIconBg);
    if (_objProgress) _objProgress->SetActive(true);
    if (_imgFinish) _imgFinish->gameObject()->SetActive(false);
    if (_lbProgress)
        _lbProgress->setText(Assert::Format("<color=#68CC12FF>{0}</color> / {1}",
                                            {std::to_string(_progressValue), std::to_string(_data->param1)}));
    // A param1 of 0 would divide by zero. Both sides are cast to float first, since 3 of 10 must
    // give 0.3 and integer division would give 0.
    if (_progressBar && _data->param1 != 0)
        _progressBar->setValue(static_cast<float>(_progressValue) / static_cast<float>(_data->param1));
}

void AchievementsItem::OnClickItem() {
    if (_state != 2) return;
    // Copied to a local that the callback captures by value, so the reply neither touches this
    // cell nor depends on which row it shows by then.
    const Wexlo::Achivement* record = _data;
    AchieveAwardService::Instance().achieveAward(
        {{"id", std::to_string(_id)}, {"pid", std::to_string(ServiceUtil::CurrentPlayerId())}},
        [record](const nlohmann::json&) {
            if (auto& role = UserRoleManager::Instance().userRoleInfo) role->AddNewMedall(record ? record->id : 0);
            // The option holds a const record pointer, one of the forms RecordOf in
            // AchievementsPopPage.cpp accepts, and so selects the achievement branch there.
            PageManager::Instance().PopPage("AchievementsPopPage", Options{std::any(record)});
            EventDispatcher::SendEvent(UIEventKeyDef::UI_DAW_AchiveAward, Options{std::any(record)});
            EventDispatcher::SendEvent("OnRefreshAchievementRed", Options{});
        });
    // The done look comes at once; the list is not rebuilt after the reply.
    if (_spriteFinish.empty() || _getAwardBg.empty()) return;
    if (_imgBg) {
        // Raycast and button are both switched off to stop further clicks here; _state itself
        // stays 2.
        _imgBg->setRaycastTarget(false);
        if (auto* button = _imgBg->gameObject()->GetComponent<engine::Button>()) button->setInteractable(false);
    }
    if (_imgFinish) {
        // The sprite goes in first, because the native size is taken from it.
        _imgFinish->setSprite(Wexlo::ResUtil::LoadSpriteWithPath(_spriteFinish));
        _imgFinish->SetNativeSize();
    }
    if (_imgBg) {
        Show_AchievementsItem(_imgBg, _finishBg);
        // Colour channels run from 0 to 1, so 110 of 255 becomes about 0.43.
        _imgBg->setColor({110.0f / 255, 78.0f / 255, 42.0f / 255, 1});
    }
    if (_receiveAward) _receiveAward->setText("");
}

void AchievementsItem::Serialize(engine::Fields& fields) {
    UITableCell::Serialize(fields);
    fields.Ref("_imgBg", _imgBg);
    fields.Asset("_normalBg", _normalBg);
    fields.Asset("_finishBg", _finishBg);
    fields.Asset("_getAwardBg", _getAwardBg);
    fields.Ref("_imgIconBg", _imgIconBg);
    fields.Asset("_normalIconBg", _normalIconBg);
    fields.Asset("_finishIconBg", _finishIconBg);
    fields.Ref("_imgIcon", _imgIcon);
    fields.Field("_normalColor1", _normalColor1);
    fields.Field("_normalColor2", _normalColor2);
    fields.Field("_normalColor3", _normalColor3);
    fields.Field("_finishColor1", _finishColor1);
    fields.Field("_finishColor2", _finishColor2);
    fields.Field("_finishColor3", _finishColor3);
    fields.Ref("_lbName", _lbName);
    fields.Ref("_lbRemark", _lbRemark);
    fields.Ref("_lbReward", _lbReward);
    fields.Ref("_imgRewardBg", _imgRewardBg);
    fields.Ref("_objProgress", _objProgress);
    fields.Ref("_lbProgress", _lbProgress);
    fields.Ref("_progressBar", _progressBar);
    fields.Ref("_imgFinish", _imgFinish);
    fields.Asset("_spriteFinish", _spriteFinish);
    fields.Ref("_receiveAward", _receiveAward);
}
