/*
 * Builds the dots and cards one per frame, then keeps the card of the shown chapter at x 0 with
 * its neighbours MovePos apart. Enter gathers the icon layouts and starts SetUp, which picks the
 * opening chapter and places everything. After that, swipes, dot clicks and the direction method
 * end in ChangeStage, which moves the cards and updates chaper. RefreshCards, Place, ShowName and
 * RefreshArrows read chaper, so it must be set before they run.
 */
#include "modes/StageAniCtrl.h"

#include <memory>
#include <string>

#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "data/Localization.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/ui/EventTrigger.h"
#include "modes/StageMSChangeCtrl.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"

namespace {
const bool registered_StageAniCtrl = engine::ComponentRegistry::Register<StageAniCtrl>("StageAniCtrl");

void SetX_StageAniCtrl(engine::Transform& t, float x) {
    auto p = t.localPosition();
    p.x = x;
    t.setLocalPosition(p);
}
}  // namespace

// --- the map's entry ---

void StageAniCtrl::Enter() {
    StageManager::Instance().ChangeCurrentChapter(chaper);
    // Filled before SetUp starts, because BuildCard takes its layout from chapters by index.
    for (auto* layout : {&chapter1, &chapter2, &chapter3, &chapter4, &chapter5, &chapter6, &chapter7, &chapter8,
                         &chapter9})
        chapters.push_back(*layout);
    // An earlier set-up still waiting between frames is stopped, so two routines do not build into
    // the same lists.
    StopCoroutine(setUp_);
    setUp_ = StartCoroutine(SetUp());
}

engine::Routine StageAniCtrl::SetUp() {
    // The child count tells whether the dots exist: nine dots added to the two children make 11,
    // so a later SetUp skips the loop. The cards use the same test with one child.
    if (GridPrent && GridObj && GridPrent->transform().childCount() == 2)
        for (int i = 0; i < CardCount; ++i) {
            BuildDot(i);
            co_await engine::WaitEndOfFrame();
        }
    if (ChapterParent && ChapterObj && ChapterParent->transform().childCount() == 1)
        for (int i = 0; i < CardCount; ++i) {
            BuildCard(i);
            co_await engine::WaitEndOfFrame();
        }
    // A chapter number set beforehand wins. Otherwise the newest unlocked chapter is stored in
    // both fields. ChangeStage leaves ChapterNum alone, so after opening at 3 and moving to 5,
    // another Enter goes back to 3.
    if (ChapterNum != 0) {
        chaper = ChapterNum;
    } else {
        chaper = ChapterNum = StageManager::Instance().GetNewestChapterUnLocked();
    }
    RefreshCards();
    Place();
    ShowName();
    RefreshArrows();
    TutorialHook();
    // Repeated because chaper may have changed since Enter passed it on.
    StageManager::Instance().ChangeCurrentChapter(chaper);
    engine::Trace::Line("modes", "carousel on chapter " + std::to_string(chaper) + " \"" +
                                     Wexlo::Localization::Instance().ChapterName(chaper) + "\"");
}

void StageAniCtrl::BuildDot(int index) {
    engine::SceneObject* dot = engine::Instantiate(GridObj.get(), GridPrent.get());
    dot->SetActive(true);
    // The name is the chapter number, counted from 1, and OnClickChapter reads it back.
    dot->setName(std::to_string(index + 1));
    dot->transform().setLocalPosition({0, 0, 0});
    dot->transform().setLocalScale({1, 1, 1});
    auto* trigger = dot->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = dot->AddComponent<engine::EventTrigger>();
    trigger->AddEntry(engine::EventTriggerType::PointerClick,
                      [this](engine::PointerEventData data) { OnClickChapter(data); });
    auto* image = dot->GetComponent<engine::Image>();
    if (image) image->setRaycastTarget(true);
    // Stored even when null, so that index i stays chapter i + 1; RefreshCards skips the gaps.
    StageGround.push_back(image);
}

void StageAniCtrl::BuildCard(int index) {
    engine::SceneObject* card = engine::Instantiate(ChapterObj.get(), ChapterParent.get());
    card->transform().setLocalPosition({0, 0, 0});
    card->transform().setLocalScale({1, 1, 1});
    if (auto* rect = card->GetComponent<engine::RectTransform>()) rect->setSizeDelta({0, 0});
    if (auto* ctrl = card->GetComponent<StageMSChangeCtrl>()) {
        // The card needs its number before it is shown, since its OnEnable works out lock and
        // download state from it.
        ctrl->chaper = index + 1;
        if (index < static_cast<int>(chapters.size())) ctrl->InitIconTrans(chapters[index]);
    }
    trans.push_back(card);
}

// --- changing chapter ---

void StageAniCtrl::ChangeStage(int id) {
    if (ChangeChapterCD > 0) return;
    ChangeChapterCD = ChangeCooldown;
    if (id < 1 || id == chaper || id > static_cast<int>(trans.size())) return;
    // Going from chapter 2 to 3 with MovePos 1500 gives a shift of -1500, which brings card 3 from
    // 1500 to 0.
    const float shift = MovePos * static_cast<float>(chaper - id);
    engine::Ref<StageAniCtrl> self(this);
    auto remaining = std::make_shared<int>(0);
    // Counted before the first tween starts, so the counter cannot reach 0 while cards are still
    // waiting for theirs.
    for (auto& card : trans)
        if (card) ++*remaining;
    for (auto& card : trans) {
        if (!card) continue;
        const float x = card->transform().localPosition().x + shift;
        engine::Tweens::LocalMoveX(card->transform(), x, 0)->OnComplete([self, remaining] {
            // The new card shows once every card has moved.
            if (--*remaining == 0 && self) self->RefreshCards();
        });
    }
    // The shift above needs the old chapter, while RefreshCards in the last tween's callback needs
    // the new one.
    chaper = id;
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Slide, true, 1, false);
    ShowName();
    RefreshArrows();
    engine::Trace::Line("modes", "carousel to chapter " + std::to_string(chaper));
}

void StageAniCtrl::ChangeStageWithDir(int a) {
    // Other values do nothing. Stepping past either end is refused by the range check in
    // ChangeStage.
    if (a == 0) ChangeStage(chaper + 1);
    else if (a == 1) ChangeStage(chaper - 1);
}

void StageAniCtrl::OnClickChapter(const engine::PointerEventData& event) {
    engine::SceneObject* dot = event.pointerPress ? event.pointerPress.get()
                                                  : event.pointerCurrentRaycast.gameObject.get();
    if (!dot) return;
    // A name that does not start with a number, or is too large for an int, makes stoi throw, and
    // the click is ignored.
    try {
        ChangeStage(std::stoi(dot->name()));
    } catch (const std::exception&) {
    }
}

void StageAniCtrl::OnPointerDown(engine::PointerEventData& data) {
    IsMouseUp = false;
    posValue = data.position.x;
}

void StageAniCtrl::OnPointerUp(engine::PointerEventData& data) {
    EndSwipe(data);
}

void StageAniCtrl::OnPointerExit(engine::PointerEventData& data) {
    EndSwipe(data);
}

void StageAniCtrl::EndSwipe(const engine::PointerEventData& data) {
    // Release and exit both arrive here; the first one ends the swipe and the second is ignored.
    // An exit without a press is ignored too.
    if (IsMouseUp) return;
    IsMouseUp = true;
    // With several fingers down the swipe ends without a chapter change.
    if (engine::Input::touchCount() > 1) return;
    const float dx = data.position.x - posValue;
    // A press at x 600 released at 450 gives -150 and moves to the next chapter. To the right the
    // distance must exceed 150.
    if (dx <= -SwipeDistance) ChangeStage(chaper + 1);
    else if (dx > SwipeDistance) ChangeStage(chaper - 1);
}

// --- state ---

StageMSChangeCtrl* StageAniCtrl::Card(int chapter) const {
    if (chapter < 1 || chapter > static_cast<int>(trans.size()) || !trans[chapter - 1]) return nullptr;
    return trans[chapter - 1]->GetComponent<StageMSChangeCtrl>();
}

// Cards without the component are left out, so a position in this list need not match a chapter
// number; use Card for that.
std::vector<StageMSChangeCtrl*> StageAniCtrl::Cards() const {
    std::vector<StageMSChangeCtrl*> cards;
    for (int i = 1; i <= static_cast<int>(trans.size()); ++i)
        if (auto* card = Card(i)) cards.push_back(card);
    return cards;
}

// With chaper 3 and MovePos 1500, card 1 lands at -3000, card 3 at 0 and card 4 at 1500.
void StageAniCtrl::Place() {
    for (size_t i = 0; i < trans.size(); ++i)
        if (trans[i])
            SetX_StageAniCtrl(trans[i]->transform(),
                              static_cast<float>(i + 1) * MovePos - static_cast<float>(chaper) * MovePos);
}

void StageAniCtrl::RefreshCards() {
    for (size_t i = 0; i < StageGround.size(); ++i) {
        engine::Image* dot = StageGround[i].get();
        if (!dot || dot->transform().childCount() == 0) continue;
        // The colour goes to the dot's first child, not to the dot's own image.
        if (auto* mark = dot->transform().GetChild(0)->gameObject()->GetComponent<engine::Image>())
            mark->setColor(static_cast<int>(i) + 1 == chaper ? yellow : hui);
    }
    // Hiding all cards first means the shown one is switched off and on again even if it was
    // already visible, so its OnDisable and OnEnable run and refresh it.
    for (auto& card : trans)
        if (card) card->SetActive(false);
    if (chaper >= 1 && chaper <= static_cast<int>(trans.size()) && trans[chaper - 1]) trans[chaper - 1]->SetActive(true);
}

void StageAniCtrl::RefreshArrows() {
    if (Leftbtn) Leftbtn->gameObject()->SetActive(chaper != 1);
    if (RightBtn) RightBtn->gameObject()->SetActive(chaper != CardCount);
}

void StageAniCtrl::ShowName() {
    if (text_name) text_name->setText(Wexlo::Localization::Instance().ChapterName(chaper));
}

// Runs at the end of SetUp, when cards and arrows are in place, and only in the three phases
// tested here.
void StageAniCtrl::TutorialHook() {
    const int phase = GlobalMiscData::TutorialPhase();
    if (phase != static_cast<int>(TutorialPhase::TutorialBattle) &&
        phase != static_cast<int>(TutorialPhase::TutorialBlackListMode) &&
        phase != static_cast<int>(TutorialPhase::TutorialReMode))
        return;
    TutorialManager::CreateAfterRefresh();
}

void StageAniCtrl::Awake() {
    RegisterMethod("ChangeStageWithDir", [this](const std::any& a) {
        // The pointer form of any_cast gives null for an argument that is not an int, so such a
        // call is ignored instead of throwing.
        if (const int* dir = std::any_cast<int>(&a)) ChangeStageWithDir(*dir);
    });
}

void StageAniCtrl::Update() {
    if (ChangeChapterCD > 0) ChangeChapterCD -= engine::Time::deltaTime();
}

void StageAniCtrl::Serialize(engine::Fields& fields) {
    fields.Field("MovePos", MovePos);
    fields.Field("hui", hui);
    fields.Field("yellow", yellow);
    fields.Ref("text_name", text_name);
    fields.Ref("GridPrent", GridPrent);
    fields.Ref("GridObj", GridObj);
    fields.Ref("ChapterParent", ChapterParent);
    fields.Ref("ChapterObj", ChapterObj);
    // Pairs each stored name with its list. Enter copies the lists into chapters in the same
    // order, so list n belongs to chapter n.
    const std::pair<const char*, std::vector<engine::Ref<engine::RectTransform>>*> layouts[] = {
        {"chapter1", &chapter1}, {"chapter2", &chapter2}, {"chapter3", &chapter3},
        {"chapter4", &chapter4}, {"chapter5", &chapter5}, {"chapter6", &chapter6},
        {"chapter7", &chapter7}, {"chapter8", &chapter8}, {"chapter9", &chapter9}};
    for (const auto& [name, list] : layouts) fields.RefList(name, *list);
    fields.Ref("Leftbtn", Leftbtn);
    fields.Ref("RightBtn", RightBtn);
}
