#pragma once
// A long list or grid of equal cells inside a scroll view that only makes the cells in view:
// cells scrolled out are parked outside the view and reused, oldest first, for those scrolled in.
// Cells sit in rows of `numPerRowOrCol` (vertical scrolling) or columns (horizontal scrolling).
//
// The owning screen sets CellTotalOfTable and CellRefreshWithIndex and calls Reload whenever its
// data change; the visible cells are filled after the next frame's updates.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Types.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/CellPadding.h"
#include "ui/widgets/UITableCell.h"

// Where the block of rows or columns sits across the scrolling axis.
enum class CellAlign { LeftOrTop = 0, Center = 1, RightOrBot = 2 };

class UITableView : public engine::Behaviour {
public:
    // Indices [from, from + count).
    struct Range {
        int from = 0, count = 0;
        bool operator==(const Range&) const = default;
        bool Contains(int i) const { return i >= from && i < from + count; }
    };

    // --- loading ---
    void Reload();
    // Parks every cell and forgets the load.
    void Reset();
    // The scroll view moved.
    void OnScrolling(engine::Vector2 position);

    // --- cells ---
    // The oldest parked cell, taken off the park; none when the park is empty.
    UITableCell* GetReuseCell();
    // A parked cell, or a bare new instance of the cell template (no parent, not initialised).
    UITableCell* GetCanUseCell();
    // The cell showing that index, or none.
    UITableCell* InuseCell(int index) const;
    int ReuseCount() const { return static_cast<int>(_reuseCells.size()); }
    Range CurVisibleRange() const { return _curVisibleRange; }

    // --- arithmetic ---
    // A cell's top-left corner from the content's top-left (y up, so y <= 0).
    engine::Vector2 CalcCellPosition(int index) const;
    float CalcCellAlignOffset(bool horizontal, CellAlign align) const;
    Range CalcVisibleRange() const;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    // --- set on the template ---
    engine::Ref<engine::ScrollRect> scrollRect;        // its content holds the cells
    engine::Ref<engine::RectTransform> rectTransform;  // the visible area
    CellPadding padding;
    engine::Vector2 cellSize{0, 0};
    engine::Vector2 spacing{0, 0};
    int numPerRowOrCol = 1;  // cells per row, or per column when scrolling sideways
    CellAlign cellAlign = CellAlign::Center;
    engine::TemplatePtr cellPrefab;

    // --- set by the owning screen ---
    std::function<int()> CellTotalOfTable;
    std::function<void(UITableCell*, int)> CellRefreshWithIndex;

private:
    bool Horizontal() const { return scrollRect && scrollRect->horizontal(); }
    engine::RectTransform* Content() const { return scrollRect ? scrollRect->content() : nullptr; }
    engine::Vector2 ViewSize() const;
    int Line(int index) const;  // row or column of the index
    int Slot(int index) const;  // place inside its row or column

    void RefreshVisibleCell();
    void CollectReuseCell();
    void ShowNewVisibleCell();
    UITableCell* CreateNewCell();
    void SetCellPosition(UITableCell* cell, int index) const;
    void ResetContent();
    void AddReuseCell(UITableCell* cell);
    void RemoveReuseCell(UITableCell* cell);
    void AddInuseCell(int index, UITableCell* cell);
    void RemoveInuseCell(int index);

    int _cellTotal = 0;
    Range _curVisibleRange;                             // indices that have cells now
    Range _newVisibleRange;                             // indices in view after the last scroll
    float _cellAlignOffset = 0;                         // cross-axis offset from cellAlign
    bool _isDirty = false;                              // the visible range is due after this frame's updates
    std::vector<engine::Ref<UITableCell>> _reuseCells;  // parked, oldest first
    std::map<int, engine::Ref<UITableCell>> _inuseCells;
};
