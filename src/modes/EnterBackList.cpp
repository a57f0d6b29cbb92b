/*
 * Stages the blacklist target page in two parts: a timed reveal of the portraits and the start of
 * the chosen battle. Init takes the target row and hands on to ChangeLevel, which finds its index
 * in the chapter's list, then to LevelPosTaionChange and the StartPosChange routine, which ends by
 * revealing the enter button. That index, pos, ties the list to the portrait slots. EnterGame
 * checks energy, pauses downloads, marks the stage and sends the start request; a refusal brings
 * the button back.
 */
#include "modes/EnterBackList.h"

#include "battle/stage/SectionManager.h"
#include "data/DAO.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "modes/BlacklistModel.h"
#include "modes/ModeEntry.h"
#include "modes/ModePanelUi.h"
#include "battle/stage/StageManager.h"
#include "resources/DownloadMgr.h"
#include "services/SpecialActionStartService.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_EnterBackList = engine::ComponentRegistry::Register<EnterBackList>("EnterBackList");
constexpr float kChosenScale = 1.5f;
constexpr float kRevealPause = 0.1f;
constexpr float kLastScale = 1.75f;
constexpr float kLastScaleSeconds = 0.5f;
constexpr float kNextSlideGap = 75.0f;

engine::Image* ButtonImage(engine::Button* button) {
    return button ? button->gameObject()->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

EnterBackList::EnterBackList() {
    RegisterMethod("EnterGame", [this] { EnterGame(); });
    RegisterMethod("Close", [this] { Close(); });
    RegisterMethod("StartMove", [this] { StartCoroutine(StartMove()); });
}

void EnterBackList::OnAwake() {
    PageBase::OnAwake();
}

void EnterBackList::Init(const MaybeOptions& options) {
    PageBase::Init(options);
    // Cleared first, so options without a StageLevel pointer in front cannot leave the target of
    // an earlier opening in place.
    _Level = nullptr;
    // any_cast matches the exact type, so the caller must pass a pointer to const StageLevel; a
    // non-const one is ignored.
    if (options && !options->empty())
        if (const auto* level = std::any_cast<const Wexlo::StageLevel*>(&options->front())) _Level = *level;
    if (auto& top = PageManager::Instance().topMenu) top->gameObject()->SetActive(false);
    // Each opening waits for its reveal before the button takes a press.
    if (EnterBtn) {
        EnterBtn->gameObject()->SetActive(true);
        EnterBtn->setInteractable(false);
    }
    if (!_Level) {
        engine::Trace::Line("error", "EnterBlackList opened without a target");
        return;
    }
    ChangeLevel();
}

void EnterBackList::ChangeLevel() {
    const auto list = StageManager::Instance().GetAllBlackListNum(_Level->chapter_id);
    for (size_t i = 0; i < list.size(); ++i) {
        // List order and slot order are the same, so a target third in the list gives pos 2 and is
        // shown by _blackitem[2]. Rows beyond the last slot are still searched but not drawn.
        if (list[i]->id == _Level->id) pos = static_cast<int>(i);
        if (i < _blackitem.size() && _blackitem[i]) _blackitem[i]->refashui(list[i]);
    }
    engine::Trace::Line("modes", "EnterBlackList: target " + std::to_string(_Level->id) + " at " +
                                     std::to_string(pos) + " of " + std::to_string(list.size()));
    LevelPosTaionChange();
}

void EnterBackList::LevelPosTaionChange() {
    for (auto& item : _blackitem) {
        if (!item) continue;
        auto& t = item->gameObject()->transform();
        // The layout position has to be saved before the portrait jumps to StartPos, since
        // StartPosChange flies it back to the saved spot.
        _itemlist.push_back(t.localPosition());
        if (StartPos) {
            t.setLocalPosition(StartPos->transform().localPosition());
            t.setLocalScale(StartPos->transform().localScale());
        }
    }
    StartCoroutine(StartPosChange());
}

engine::Routine EnterBackList::StartPosChange() {
    for (size_t i = 0; i < _blackitem.size(); ++i) {
        if (_blackitem[i] && i < _itemlist.size()) {
            auto& t = _blackitem[i]->gameObject()->transform();
            engine::Tweens::LocalMove(t, _itemlist[i], sp);
            engine::Tweens::Scale(t, engine::Vector3(1, 1, 1), sp);
        }
        // Waits out the flight plus 0.1 s, so portraits land one after another; with sp at 1, five
        // slots take 5.5 s before the button is revealed. An empty slot waits as well.
        co_await engine::WaitSeconds(sp + kRevealPause);
    }
    RevealEnterButton(false);
    // pos can lie beyond the slots when the chapter lists more targets than the page has
    // portraits, so the bounds are checked before indexing.
    if (pos >= 0 && static_cast<size_t>(pos) < _blackitem.size() && _blackitem[pos] && _transform) {
        auto& t = _blackitem[pos]->gameObject()->transform();
        engine::Tweens::LocalMove(t, _transform->transform().localPosition(), sp);
        engine::Tweens::Scale(t, _transform->transform().localScale() * kChosenScale, sp);
        t.SetAsLastSibling();
    }
}

engine::Routine EnterBackList::StartMove() {
    // The callbacks hold the portrait by reference-checked handle: a closed page moves nothing.
    const float slide = sp;
    const float length = Lenght;
    for (size_t i = 1; i < _blackitem.size(); ++i) {
        if (engine::Ref<BlackItem> item = _blackitem[i]) {
            auto& t = item->gameObject()->transform();
            engine::Tweens::LocalMoveX(t, t.localPosition().x + length, slide)->OnComplete([item, slide, length] {
                if (!item) return;
                auto& moved = item->gameObject()->transform();
                moved.SetAsLastSibling();
                // Starts from where the first slide ended: from x 100 with a length of 600 the
                // portrait reaches 700, then returns to 25, which is 75 left of its start.
                engine::Tweens::LocalMoveX(moved, moved.localPosition().x - length - kNextSlideGap, slide);
            });
        }
        // Covers the slide out and the slide back, so the next portrait starts after this one has
        // settled: 2.1 s with sp at 1.
        co_await engine::WaitSeconds(slide * 2 + kRevealPause);
    }
    if (pos >= 0 && static_cast<size_t>(pos) < _blackitem.size() && _blackitem[pos]) {
        engine::Ref<BlackItem> chosen = _blackitem[pos];
        auto& t = chosen->gameObject()->transform();
        auto showFirst = [chosen] {
            if (chosen && !chosen->tran.empty() && chosen->tran.front()) chosen->tran.front()->SetActive(true);
        };
        // The last slot's portrait already ends up in front, so it only grows in place. A portrait
        // from another slot slides out and back once more, to come up from under the later ones.
        if (static_cast<size_t>(pos) + 1 == _blackitem.size()) {
            t.SetAsLastSibling();
            engine::Tweens::Scale(t, kLastScale, kLastScaleSeconds);
            showFirst();
        } else {
            engine::Tweens::LocalMoveX(t, t.localPosition().x + length, slide)
                ->OnComplete([chosen, slide, length, showFirst] {
                    if (!chosen) return;
                    showFirst();
                    auto& moved = chosen->gameObject()->transform();
                    moved.SetAsLastSibling();
                    engine::Tweens::LocalMoveX(moved, moved.localPosition().x - length, slide)
                        ->OnComplete([chosen] {
                            if (chosen) engine::Tweens::Scale(chosen->gameObject()->transform(), kLastScale,
                                                              kLastScaleSeconds);
                        });
                });
        }
    }
    // The chosen portrait may still be sliding or growing at this point, as the routine does not
    // wait for those tweens.
    RevealEnterButton(true);
}

void EnterBackList::RevealEnterButton(bool textToButtonColour) {
    if (!EnterBtn) return;
    engine::Button* button = EnterBtn.get();
    engine::Ref<engine::Button> ref = EnterBtn;
    // Holds the button's handle and not the page, so a button destroyed during the fade is
    // skipped.
    auto usable = [ref] {
        if (ref) ref->setInteractable(true);
    };
    engine::Image* image = ButtonImage(button);
    if (image) engine::Tweens::Fade(image, 1.0f, sp)->OnComplete(usable);
    engine::Text* text = EnterBtnText.get();
    if (textToButtonColour) {
        auto* child = button->transform().childCount() > 0 ? button->transform().GetChild(0) : nullptr;
        text = child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
    }
    if (text) {
        engine::Color to{1, 1, 1, 1};
        if (textToButtonColour && image) {
            to = image->color();
            // Alpha is forced to 1 because the image is still fading and its current alpha may be
            // near 0: a button at (0.2, 0.4, 0.6, 0) gives text at (0.2, 0.4, 0.6, 1).
            to.a = 1;
        }
        auto tween = engine::Tweens::Color(text, to, sp);
        if (!textToButtonColour) tween->OnComplete(usable);
    }
    // With neither image nor text there is no tween whose end could enable the button, so it is
    // done at once.
    if (!image && !text) usable();
    engine::Trace::Line("modes", "EnterBlackList: enter button fades in");
}

void EnterBackList::EnterGame() {
    if (!_Level) return;
    // Comes before the downloads are paused and the button is hidden, so a failed check leaves
    // both as they were.
    if (!ModeEntry::CheckEnergy(BlacklistModel::Energy)) return;
    FrameWork::HotUpdate::DownloadMgr::Instance().PauseAllDownload();
    engine::Trace::Line("download", "downloads paused");
    ModePanelUi::SetShown(EnterBtn, false);
    HudManager::Instance().PopWaitView();
    auto& section = SectionManager::Instance();
    section.SetSubLevelId(_Level->id);
    ModeEntry::StartEpClockIfFull();
    const int stageId = section.subLevelId;
    ModePanelUi::ReportStart(GlobalMiscData::GameMode::BlackList, "Blacklist", stageId);
    const ServiceRequest request{
        {"id", std::to_string(stageId)}, {"pid", std::to_string(ModePanelUi::PlayerId())}, {"mode", "2"}};
    bool entering = false;
    ModePanelUi::SendStart(
        entering,
        [&request](const ServiceSuccess& ok, const ServiceFail& fail) {
            // request is held by reference, so this lambda must run before EnterGame returns. The
            // one fail callback serves both failure slots.
            SpecialActionStartService::Instance().stageStart(request, ok, fail, fail);
        },
        [stageId](const nlohmann::json&) {
            UIAudioManager::Instance().StopBgMusic();
            const auto* level = Wexlo::DAO<Wexlo::StageLevel>::GetById(stageId);
            if (!level) return;
            engine::Trace::Line("modes", "EnterBlackList: scene " + level->scene_name);
            PageManager::Instance().GoScene(level->scene_name, std::nullopt);
        },
        [this] {
            // After a refused start the page is usable again.
            ModePanelUi::SetShown(EnterBtn, true);
            HudManager::Instance().HideWaitView();
        });
}

void EnterBackList::Close() {
    PageBase::Close();
}

void EnterBackList::Serialize(engine::Fields& fields) {
    PageBase::Serialize(fields);
    fields.RefList("_blackitem", _blackitem);
    fields.Ref("StartPos", StartPos);
    fields.Ref("_transform", _transform);
    fields.Field("sp", sp);
    fields.Field("Lenght", Lenght);
    fields.Ref("EnterBtn", EnterBtn);
    fields.Ref("EnterBtnText", EnterBtnText);
}
