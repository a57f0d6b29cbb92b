#pragma once
// Pointer events turned into listeners by numbered kind (pointer up is 3): entries from the
// template or added and cleared at run time.
//
// Template form: "triggers": [{"eventID": 3, "callback": [{"method": "OnPointUp"}]}]
// (the callback list is a UI event's template form, see UIEvent.h).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerExitHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<PointerEventData> callback;
    };

    std::vector<Entry>& triggers() { return triggers_; }
    // A new entry of that kind with one listener.
    void AddEntry(EventTriggerType kind, UIEvent<PointerEventData>::Listener listener);
    template <class F>
    requires(std::is_invocable_v<F&, PointerEventData> &&
             !std::is_same_v<std::decay_t<F>,
                             UIEvent<PointerEventData>::Listener>) void AddEntry(EventTriggerType kind,
                                                                                 F&& fn) {
        AddEntry(kind, UIEvent<PointerEventData>::Listener(
                           typename UIEvent<PointerEventData>::Listener::Function(std::forward<F>(fn))));
    }
    void ClearEntries() { triggers_.clear(); }
    // Runs every entry of that kind, in order.
    void Raise(EventTriggerType kind, PointerEventData& data);

    void OnPointerDown(PointerEventData& d) override { Raise(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Raise(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Raise(EventTriggerType::PointerClick, d); }
    void OnPointerExit(PointerEventData& d) override { Raise(EventTriggerType::PointerExit, d); }
    void OnDrag(PointerEventData& d) override { Raise(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Raise(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Raise(EventTriggerType::Drop, d); }

    void Serialize(Fields& fields) override;

private:
    std::vector<Entry> triggers_;
};

}  // namespace engine
