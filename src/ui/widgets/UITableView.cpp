/*
 * Keeps cells only for the indices that meet the view and recycles the others. Reload parks what
 * is shown, asks for the total, sizes the content and sets a dirty flag; scrolling sets the same
 * flag. LateUpdate then works out the visible range once, and RefreshVisibleCell compares it with
 * the previous range to move cells between the in-use map and the parked queue. The callbacks must
 * be set before Reload, since scrolling alone does not refill a cell that stays in view.
 */
#include "ui/widgets/UITableView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_UITableView = engine::ComponentRegistry::Register<UITableView>("UITableView");

// Where parked cells wait, outside any view.
const engine::Vector2 kParked{-1000, -1000};
}  // namespace

// --- arithmetic ---

engine::Vector2 UITableView::ViewSize() const {
    return rectTransform ? rectTransform->rect().size() : engine::Vector2{0, 0};
}

int UITableView::Line(int index) const {
    // Rounds up and steps back one, which for indices from 0 equals whole division: with 3 per
    // row, index 5 gives ceil(6/3) - 1 = 1 and index 6 gives ceil(7/3) - 1 = 2.
    return static_cast<int>(std::ceil(static_cast<float>(index + 1) / static_cast<float>(numPerRowOrCol))) -
           1;
}

int UITableView::Slot(int index) const {
    return index % numPerRowOrCol;
}

engine::Vector2 UITableView::CalcCellPosition(int index) const {
    const float slot = static_cast<float>(Slot(index));
    const float line = static_cast<float>(Line(index));
    if (Horizontal())
        return {padding.Left + (cellSize.x + spacing.x) * line,
                -(_cellAlignOffset + padding.Top + (cellSize.y + spacing.y) * slot)};
    return {_cellAlignOffset + padding.Left + (cellSize.x + spacing.x) * slot,
            -(padding.Top + (cellSize.y + spacing.y) * line)};
}

float UITableView::CalcCellAlignOffset(bool horizontal, CellAlign align) const {
    const float n = static_cast<float>(numPerRowOrCol);
    engine::RectTransform* content = Content();
    const engine::Vector2 available = content ? content->rect().size() : engine::Vector2{0, 0};
    // Room left across the scrolling axis, with one gap fewer than cells. For a width of 500, side
    // paddings of 10, three cells of 100 and spacing 10, it is 500 - 340 = 160, so Center shifts
    // by 80 and RightOrBot by 160.
    const float free =
        horizontal ? available.y - (padding.Top + padding.Bottom + cellSize.y * n + spacing.y * (n - 1))
                   : available.x - (padding.Left + padding.Right + cellSize.x * n + spacing.x * (n - 1));
    float offset = 0;
    if (align == CellAlign::Center)
        offset = free * 0.5f;
    else if (align == CellAlign::RightOrBot)
        offset = free;
    // When the cells need more room than there is, they start at the leading edge instead of
    // moving out past it.
    return std::max(0.0f, offset);
}

UITableView::Range UITableView::CalcVisibleRange() const {
    engine::RectTransform* content = Content();
    const float sizeSquared = cellSize.x * cellSize.x + cellSize.y * cellSize.y;
    // No cells per row or column leaves nothing to place (and no row to divide into).
    if (sizeSquared < 1e-10f || _cellTotal == 0 || numPerRowOrCol <= 0 || !content) return {};
    const engine::Vector2 p = content->anchoredPosition();
    const engine::Vector2 view = ViewSize();
    int from = 0;
    if (Horizontal()) {
        const float left = -p.x, right = view.x - p.x;
        for (int i = 0; i < _cellTotal; ++i)
            if (CalcCellPosition(i).x + cellSize.x > left) {
                from = i;
                break;
            }
        if (CalcCellPosition(from).x > right) return {from, 1 - from};
        int end = from;
        while (end + 1 < _cellTotal && CalcCellPosition(end + 1).x <= right) ++end;
        return {from, end - from + 1};
    }
    // The view's edges in content coordinates, where y falls downwards. With one cell per row,
    // height 100, spacing 10, a view 250 high and p.y = 120, the edges are -120 and -370: row 0
    // ends at -100 and is skipped, rows 1 to 3 start at -110, -220 and -330, and row 4 at -440 is
    // out, giving {1, 3}.
    const float top = -p.y, bottom = -p.y - view.y;
    for (int i = 0; i < _cellTotal; ++i)
        if (CalcCellPosition(i).y - cellSize.y < top) {
            from = i;
            break;
        }
    if (CalcCellPosition(from).y < bottom) return {from, 1 - from};
    int end = from;
    while (end + 1 < _cellTotal && CalcCellPosition(end + 1).y >= bottom) ++end;
    return {from, end - from + 1};
}

// --- loading ---

void UITableView::Reload() {
    // Must come first: it zeroes the total, which then stays 0 if no CellTotalOfTable is set.
    Reset();
    if (CellTotalOfTable) _cellTotal = CellTotalOfTable();
    if (_cellTotal != 0 && numPerRowOrCol != 0) {
        ResetContent();
        // Follows ResetContent because the offset is computed from the content's size, which that
        // call may have widened.
        _cellAlignOffset = CalcCellAlignOffset(Horizontal(), cellAlign);
        _isDirty = true;
    } else if (engine::RectTransform* content = Content()) {
        const engine::Vector2 view = ViewSize();
        content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, view.x);
        content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, view.y);
    }
}

void UITableView::Reset() {
    for (auto& [index, cell] : _inuseCells)
        if (cell) AddReuseCell(cell.get());
    _inuseCells.clear();
    _cellTotal = 0;
    // With the current range emptied, the next refresh treats every visible index as new, so cells
    // are refilled even when the same indices are in view after a reload.
    _curVisibleRange = _newVisibleRange = {};
}

void UITableView::ResetContent() {
    engine::RectTransform* content = Content();
    if (!content) return;
    // A partly filled last line counts as whole: 7 cells at 3 per row make 3 lines. Each line
    // brings its spacing, the last one included.
    const float lines = std::ceil(static_cast<float>(_cellTotal) / static_cast<float>(numPerRowOrCol));
    engine::Vector2 size = content->rect().size();
    if (Horizontal())
        size.x = padding.Left + padding.Right + lines * (cellSize.x + spacing.x);
    else
        size.y = padding.Top + padding.Bottom + lines * (cellSize.y + spacing.y);
    const engine::Vector2 view = ViewSize();
    // Neither side becomes smaller than the view, even for a few cells.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, std::max(size.x, view.x));
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, std::max(size.y, view.y));
}

void UITableView::OnScrolling(engine::Vector2 /*position*/) {
    // Only marks the table, so several scroll events in one frame cost a single range calculation.
    if (_cellTotal > 0) _isDirty = true;
}

void UITableView::Start() {
    if (scrollRect)
        scrollRect->onValueChanged().AddListener(engine::Handler::Of(this, &UITableView::OnScrolling));
}

void UITableView::OnDestroy() {
    if (scrollRect)
        scrollRect->onValueChanged().RemoveListener(engine::Handler::Of(this, &UITableView::OnScrolling));
}

void UITableView::LateUpdate() {
    if (!_isDirty) return;
    _newVisibleRange = CalcVisibleRange();
    // A count of zero or less leaves the cells and the current range untouched.
    if (_cellTotal > 0 && _newVisibleRange.count > 0) RefreshVisibleCell();
    _isDirty = false;
}

// --- cells ---

void UITableView::RefreshVisibleCell() {
    if (_newVisibleRange == _curVisibleRange) return;
    // Collecting goes first so that cells leaving the view can serve the indices entering it.
    // Going from indices 0-4 to 1-5, the cell of 0 is parked and, if no older one waits, reused
    // for 5. Both steps compare the old and new ranges, so the current range is replaced last.
    CollectReuseCell();
    ShowNewVisibleCell();
    _curVisibleRange = _newVisibleRange;
}

void UITableView::CollectReuseCell() {
    for (int i = _curVisibleRange.from; i < _curVisibleRange.from + _curVisibleRange.count; ++i) {
        if (_newVisibleRange.Contains(i)) continue;
        auto found = _inuseCells.find(i);
        // An index in the range has no entry if no cell could be made for it.
        if (found == _inuseCells.end()) continue;
        // A copy, because the next call erases the map entry that `found` points to.
        engine::Ref<UITableCell> cell = found->second;
        RemoveInuseCell(i);
        if (cell) AddReuseCell(cell.get());
    }
}

void UITableView::ShowNewVisibleCell() {
    for (int i = _newVisibleRange.from; i < _newVisibleRange.from + _newVisibleRange.count; ++i) {
        if (_curVisibleRange.Contains(i)) continue;
        UITableCell* cell = GetReuseCell();
        if (!cell) cell = CreateNewCell();
        if (!cell) continue;
        AddInuseCell(i, cell);
        SetCellPosition(cell, i);
        // Runs once the cell is registered and placed, so the callback can already find it through
        // InuseCell.
        if (CellRefreshWithIndex) CellRefreshWithIndex(cell, i);
    }
}

UITableCell* UITableView::CreateNewCell() {
    engine::RectTransform* content = Content();
    if (!cellPrefab || !content) return nullptr;
    engine::SceneObject* obj = engine::Instantiate(cellPrefab, content->gameObject());
    auto* cell = obj ? obj->GetComponent<UITableCell>() : nullptr;
    if (!cell) return nullptr;
    // Init runs before the anchors and size are set, so it can't rely on the cell's final layout.
    cell->Init();
    auto* r = engine::RectTransform::Ensure(obj);
    // Anchors and pivot at the top-left corner match the origin of CalcCellPosition; with both
    // anchors on one point, the size delta is the cell's actual size.
    r->setAnchorMin({0, 1});
    r->setAnchorMax({0, 1});
    r->setPivot({0, 1});
    r->setSizeDelta(cellSize);
    return cell;
}

void UITableView::SetCellPosition(UITableCell* cell, int index) const {
    engine::RectTransform::Ensure(cell->gameObject())->setAnchoredPosition(CalcCellPosition(index));
}

UITableCell* UITableView::GetReuseCell() {
    while (!_reuseCells.empty()) {
        engine::Ref<UITableCell> cell = _reuseCells.front();
        // For a destroyed cell this passes null, which matches the front entry itself, so each
        // pass shortens the queue and the loop ends.
        RemoveReuseCell(cell.get());
        if (cell) return cell.get();
    }
    return nullptr;
}

// Neither path records the cell in _inuseCells, so Reset will not park it; that is left to the
// caller.
UITableCell* UITableView::GetCanUseCell() {
    if (UITableCell* cell = GetReuseCell()) return cell;
    engine::SceneObject* obj = cellPrefab ? engine::Instantiate(cellPrefab) : nullptr;
    return obj ? obj->GetComponent<UITableCell>() : nullptr;
}

UITableCell* UITableView::InuseCell(int index) const {
    auto found = _inuseCells.find(index);
    return found == _inuseCells.end() ? nullptr : found->second.get();
}

// Needs a live cell, as it is dereferenced here. Appending keeps the oldest at the front for
// GetReuseCell.
void UITableView::AddReuseCell(UITableCell* cell) {
    _reuseCells.emplace_back(cell);
    engine::RectTransform::Ensure(cell->gameObject())->setAnchoredPosition(kParked);
}

void UITableView::RemoveReuseCell(UITableCell* cell) {
    // Destroyed cells test equal to null, so they are dropped here too.
    auto it = std::find_if(_reuseCells.begin(), _reuseCells.end(),
                           [cell](const engine::Ref<UITableCell>& r) { return r.get() == cell; });
    if (it != _reuseCells.end()) _reuseCells.erase(it);
}

void UITableView::AddInuseCell(int index, UITableCell* cell) {
    _inuseCells[index] = cell;
}

void UITableView::RemoveInuseCell(int index) {
    _inuseCells.erase(index);
}

void UITableView::Serialize(engine::Fields& f) {
    f.Ref("scrollRect", scrollRect);
    f.Ref("rectTransform", rectTransform);
    f.Field("padding", padding);
    f.Field("cellSize", cellSize);
    f.Field("spacing", spacing);
    f.Field("numPerRowOrCol", numPerRowOrCol);
    f.Field("cellAlign", cellAlign);
    // The template is stored as its path. Reading an empty path keeps the present cellPrefab.
    std::string prefab = cellPrefab ? cellPrefab->path : "";
    f.Asset("cellPrefab", prefab);
    if (f.reading() && !prefab.empty()) cellPrefab = engine::Templates::Load(prefab);
}
