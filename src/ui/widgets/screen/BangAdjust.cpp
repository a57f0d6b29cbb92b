/*
 * Keeps two lists of edge elements and shifts their horizontal anchors as the screen turns. Start
 * subscribes SetIsBang, which either destroys the adjuster or subscribes OnRegist, so elements can
 * register over the bus only after a notch was reported. From then on LateUpdate polls the
 * orientation and OnScreenRotate adjusts both lists. These steps share mOrientationPre, the
 * orientation last handled, and mBangPrecent, the size of one shift.
 */
#include "ui/widgets/screen/BangAdjust.h"

#include <algorithm>
#include <string>

#include "core/Debug.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_BangAdjust = engine::ComponentRegistry::Register<BangAdjust>("BangAdjust");

using Orientation = engine::ScreenOrientation;

// any_cast matches the exact stored type only, so each numeric type is tried in turn; anything
// else counts as 0.
float Number_BangAdjust(const std::any& v) {
    if (const auto* f = std::any_cast<float>(&v)) return *f;
    if (const auto* d = std::any_cast<double>(&v)) return static_cast<float>(*d);
    if (const auto* i = std::any_cast<int>(&v)) return static_cast<float>(*i);
    return 0;
}

// Screens send the element as its object or as its rectangle.
engine::RectTransform* Element(const std::any& v) {
    // A raw pointer and a Ref are different types to any_cast, hence the separate tries. The
    // result is null if none matches or the object has no rectangle.
    if (const auto* r = std::any_cast<engine::RectTransform*>(&v)) return *r;
    if (const auto* r = std::any_cast<engine::Ref<engine::RectTransform>>(&v)) return r->get();
    engine::SceneObject* obj = nullptr;
    if (const auto* o = std::any_cast<engine::SceneObject*>(&v)) obj = *o;
    else if (const auto* o = std::any_cast<engine::Ref<engine::SceneObject>>(&v)) obj = o->get();
    return obj ? obj->GetComponent<engine::RectTransform>() : nullptr;
}

std::string Name_BangAdjust(engine::RectTransform* r) {
    return r ? r->gameObject()->name() : "null";
}

int Code(Orientation o) {
    return static_cast<int>(o);
}
}  // namespace

void BangAdjust::Awake() {
    // The first instance wins; a later one destroys its own object and leaves mInstance as it is.
    if (mInstance && mInstance.get() != this) {
        engine::SceneObject::Destroy(gameObject());
        return;
    }
    mInstance = this;
    engine::SceneObject::DontDestroyOnLoad(gameObject());
}

void BangAdjust::Start() {
    // Keeps a rejected duplicate from subscribing, should Start still run on it.
    if (mInstance.get() != this) return;
    EventDispatcher::RegEvent(UIEventKeyDef::UI_SetBang,
                              engine::Handler::Of(this, static_cast<MaybeOptions (BangAdjust::*)(
                                                                bool, const MaybeOptions&)>(&BangAdjust::SetIsBang)));
}

// Also runs for a duplicate or when no notch was reported, so it may drop handlers that were never
// registered.
void BangAdjust::OnDestroy() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_SetBang,
                                engine::Handler::Of(this, static_cast<MaybeOptions (BangAdjust::*)(
                                                                  bool, const MaybeOptions&)>(&BangAdjust::SetIsBang)));
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_RegBang, engine::Handler::Of(this, &BangAdjust::OnRegist));
}

// Fewer than two options are ignored, but a first value that is not a bool counts as no notch and
// so ends the adjuster.
MaybeOptions BangAdjust::SetIsBang(bool, const MaybeOptions& options) {
    if (!options || options->size() < 2) return std::nullopt;
    const auto* isBang = std::any_cast<bool>(&(*options)[0]);
    SetIsBang(isBang && *isBang, Number_BangAdjust((*options)[1]));
    return std::nullopt;
}

void BangAdjust::SetIsBang(bool isBang, float bangWidth) {
    Debug::Log("Bang SetIsBang isBang=" + std::string(isBang ? "True" : "False") +
               " bangWidth=" + std::to_string(bangWidth));
    mIsBang = isBang;
    if (!mIsBang) {
        // Ends the adjuster for good: OnDestroy removes its handlers, so it hears no later report.
        engine::SceneObject::Destroy(gameObject());
        return;
    }
    // Each report starts with empty lists; an element has to register again to be followed through
    // later turns.
    mObjLeft.clear();
    mObjRight.clear();
    // A repeated report must not register the element handler twice.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_RegBang, engine::Handler::Of(this, &BangAdjust::OnRegist));
    EventDispatcher::RegEvent(UIEventKeyDef::UI_RegBang, engine::Handler::Of(this, &BangAdjust::OnRegist));
    mBangWidth = bangWidth;
    const Orientation now = engine::Device::Orientation();
    Debug::Log("Bang SetBang input=" + std::to_string(Code(now)) + " screen=" + std::to_string(Code(now)));
    // Makes LateUpdate react only to turns that come after this report.
    mOrientationPre = now;
    const int width = engine::Device::ScreenWidth();
    // A notch of 88 pixels on a width of 2200 gives 0.04. Anchors are fractions of the parent, so
    // the shift is kept as a fraction too; a width of 0 gives no shift instead of a division by
    // zero.
    mBangPrecent = width > 0 ? bangWidth / static_cast<float>(width) : 0;
}

MaybeOptions BangAdjust::OnRegist(bool, const MaybeOptions& options) {
    if (!mIsBang || !options || options->size() < 2) return std::nullopt;
    engine::RectTransform* element = Element((*options)[1]);
    if (!element) return std::nullopt;
    const auto* left = std::any_cast<bool>(&(*options)[0]);
    const bool isLeft = left && *left;
    Debug::Log("Bang OnRegist isleft=" + std::string(isLeft ? "True" : "False") +
               " obj=" + Name_BangAdjust(element));
    auto& list = isLeft ? mObjLeft : mObjRight;
    // A second first-time adjustment would add the shift to the anchors again.
    if (std::find(list.begin(), list.end(), element) != list.end()) return std::nullopt;
    list.emplace_back(element);
    // Portrait stands in as the previous orientation because the element has not been shifted yet:
    // passing the real one would equal the current one and move nothing.
    AdjustBang(isLeft, Orientation::Portrait, element, true);
    return std::nullopt;
}

void BangAdjust::AdjustBang(bool isLeft, Orientation orientationPre, engine::RectTransform* element, bool isFirst) {
    if (!element) return;
    const Orientation cur = engine::Device::Orientation();
    Debug::Log("Bang AdjustBang isLeft=" + std::string(isLeft ? "True" : "False") +
               " cur=" + std::to_string(Code(cur)) + " pre=" + std::to_string(Code(orientationPre)) +
               " obj=" + Name_BangAdjust(element));
    float shift = 0;
    // At first only the element on the notch side moves: left ones in LandscapeLeft, right ones in
    // LandscapeRight. On a turn both kinds move. With 0.04, a left element registered in
    // LandscapeLeft gets +0.04, and a direct turn to LandscapeRight takes it off again, while a
    // right element goes from 0 to -0.04.
    if ((isLeft || !isFirst) && orientationPre != Orientation::LandscapeLeft && cur == Orientation::LandscapeLeft)
        shift = mBangPrecent;
    else if (!(isLeft && isFirst) && orientationPre != Orientation::LandscapeRight &&
             cur == Orientation::LandscapeRight)
        shift = -mBangPrecent;
    if (shift == 0) return;
    engine::Vector2 min = element->anchorMin();
    engine::Vector2 max = element->anchorMax();
    // Both anchors take the same shift, so the element moves sideways without being stretched.
    element->setAnchorMin({min.x + shift, min.y});
    element->setAnchorMax({max.x + shift, max.y});
}

void BangAdjust::LateUpdate() {
    if (!mIsBang) return;
    // Time is added up until the interval is reached and the check follows on the next frame, so a
    // turn is noticed after about a second at most.
    if (mTimeCheck < mTimeCheckInterval) {
        mTimeCheck += engine::Time::deltaTime();
        return;
    }
    mTimeCheck = 0;
    if (engine::Device::Orientation() != mOrientationPre) OnScreenRotate();
}

void BangAdjust::OnScreenRotate() {
    const Orientation cur = engine::Device::Orientation();
    Debug::Log("Bang OnScreenRotate curent=" + std::to_string(Code(cur)) + " pre=" +
               std::to_string(Code(mOrientationPre)));
    Debug::Log("Bang OnScreenRotate input=" + std::to_string(Code(cur)) + " screen=" + std::to_string(Code(cur)));
    if (!mIsBang) return;
    // Adjusts the elements that still exist and returns the indexes of the others in rising order;
    // erasing them here would upset the running index.
    auto adjust = [this](std::vector<engine::Ref<engine::RectTransform>>& list, bool isLeft) {
        std::vector<size_t> gone;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]) {
                AdjustBang(isLeft, mOrientationPre, list[i].get(), false);
            } else {
                Debug::Log(std::string(isLeft ? "Bang OnScreenRotate Left Need To Delete:"
                                              : "Bang OnScreenRotate Right Need To Delete:") +
                           std::to_string(i));
                gone.push_back(i);
            }
        }
        return gone;
    };
    auto goneLeft = adjust(mObjLeft, true);
    auto goneRight = adjust(mObjRight, false);
    // Must follow both adjust calls: they compare the old orientation with the current one, and
    // with the two equal AdjustBang shifts nothing.
    mOrientationPre = cur;
    auto drop = [](std::vector<engine::Ref<engine::RectTransform>>& list, const std::vector<size_t>& gone) {
        // Erases from the highest index down: with 1 and 3 gone, erasing 1 first would move entry
        // 3 to place 2.
        for (auto it = gone.rbegin(); it != gone.rend(); ++it) list.erase(list.begin() + static_cast<long>(*it));
    };
    drop(mObjLeft, goneLeft);
    drop(mObjRight, goneRight);
}
