#pragma once
// The mission map's chapter carousel: nine page dots and nine chapter cards, one card shown at a
// time, moved by a swipe, a dot or the arrows (one change per half second), the chapter's name,
// and the guided tutorial when its phase runs on the map.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class StageMSChangeCtrl;

class StageAniCtrl : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler {
public:
    static constexpr int CardCount = 9;
    static constexpr float SwipeDistance = 150;  // pixels
    static constexpr float ChangeCooldown = 0.5f;  // seconds

    // --- the map's entry ---
    // Current chapter, icon layouts, then the set-up routine.
    void Enter();
    engine::Routine SetUp();

    // --- changing chapter ---
    // Dropped during the cool-down; outside 1 ... cards or the shown chapter only starts it.
    void ChangeStage(int id);
    // 0: next chapter, 1: previous one.
    void ChangeStageWithDir(int a);
    void OnClickChapter(const engine::PointerEventData& event);
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    // --- state ---
    // The card of a chapter, or none before the cards are built.
    StageMSChangeCtrl* Card(int chapter) const;
    std::vector<StageMSChangeCtrl*> Cards() const;

    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::SceneObject>> trans;  // the cards, index i = chapter i + 1
    std::vector<engine::Ref<engine::Image>> StageGround;   // the dots, same order
    float MovePos = 1500;  // distance between two cards along x
    int chaper = 1;        // chapter of the shown card
    int ChapterNum = 0;    // chapter the carousel opens at (0: not chosen yet)
    float ChangeChapterCD = 0;  // seconds until the next change is accepted
    float posValue = 0;         // pointer x at the start of a swipe
    bool IsMouseUp = true;      // the current swipe has ended
    engine::Color hui{0.5f, 0.5f, 0.5f, 1};  // dot colour of other chapters
    engine::Color yellow{1, 0.8f, 0, 1};     // dot colour of the shown chapter
    engine::Ref<engine::Text> text_name;     // chapter name label, optional
    engine::Ref<engine::SceneObject> GridPrent, GridObj;
    engine::Ref<engine::SceneObject> ChapterParent, ChapterObj;
    std::vector<engine::Ref<engine::RectTransform>> chapter1, chapter2, chapter3, chapter4, chapter5, chapter6,
        chapter7, chapter8, chapter9;
    std::vector<std::vector<engine::Ref<engine::RectTransform>>> chapters;  // collects the nine
    engine::Ref<engine::Image> Leftbtn, RightBtn;

private:
    void BuildDot(int index);
    void BuildCard(int index);
    void Place();
    void RefreshCards();
    void RefreshArrows();
    void ShowName();
    void EndSwipe(const engine::PointerEventData& data);
    void TutorialHook();

    engine::RoutineHandle setUp_;
};
