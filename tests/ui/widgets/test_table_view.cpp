// The recycling table view: layout arithmetic, the visible range, reuse of parked cells; and the
// text lookup beside it.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/UIListUtil.h"
#include "ui/widgets/UITableView.h"
#include "ui/widgets/WidgetsFixture.h"

namespace {

using widgets::WidgetsTest;

struct TestCell : UITableCell {
    void Init() override { ++inits; }
    int inits = 0;
};
const bool registered = engine::ComponentRegistry::Register<TestCell>("TestTableCell");

class TableViewTest : public WidgetsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(registered);
        WidgetsTest::SetUp();
        engine::Templates::Register(
            "Cells/TestCell",
            nlohmann::json::parse(R"({"name": "Cell", "components": [{"type": "TestTableCell"}]})"));
    }

    // A view of that size whose content starts at its top left.
    UITableView* MakeTable(engine::Vector2 view, int total, int perLine = 3, bool horizontal = false) {
        auto* obj = Ui("Table", view);
        auto* scroll = obj->AddComponent<engine::ScrollRect>();
        content = engine::RectTransform::Ensure(Ui("Content", view, obj));
        content->setAnchorMin({0, 1});
        content->setAnchorMax({0, 1});
        content->setPivot({0, 1});
        scroll->setContent(content);
        scroll->setHorizontal(horizontal);
        scroll->setVertical(!horizontal);
        auto* table = obj->AddComponent<UITableView>();
        table->scrollRect = scroll;
        table->rectTransform = obj->GetComponent<engine::RectTransform>();
        table->cellSize = {100, 100};
        table->spacing = {10, 10};
        table->numPerRowOrCol = perLine;
        table->cellPrefab = engine::Templates::Load("Cells/TestCell");
        table->CellTotalOfTable = [this] { return total_; };
        table->CellRefreshWithIndex = [this](UITableCell* cell, int index) {
            refreshed.emplace_back(cell, index);
        };
        total_ = total;
        return table;
    }
    // Cells made so far (parked or in use).
    int CellObjects() const { return static_cast<int>(content->gameObject()->transform().childCount()); }
    std::vector<int> RefreshedIndices() const {
        std::vector<int> out;
        for (auto& [cell, index] : refreshed) out.push_back(index);
        return out;
    }
    static std::vector<int> Indices(int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    }

    engine::RectTransform* content = nullptr;
    int total_ = 0;
    std::vector<std::pair<UITableCell*, int>> refreshed;
};

TEST_F(TableViewTest, RowsColumnsPaddingAndAlignment) {
    UITableView* table = MakeTable({400, 400}, 7);
    table->padding = {5, 5, 20, 30};
    table->cellAlign = CellAlign::Center;
    table->Reload();
    // Three rows: 20 + 30 + 3 x 110 = 380, raised to the view's 400; the width stays the view's.
    EXPECT_EQ(content->rect().size(), engine::Vector2(400, 400));
    // 400 - (5 + 5 + 3 x 100 + 2 x 10) = 70 free, half of it on the left.
    EXPECT_FLOAT_EQ(table->CalcCellAlignOffset(false, CellAlign::Center), 35);
    EXPECT_FLOAT_EQ(table->CalcCellAlignOffset(false, CellAlign::RightOrBot), 70);
    EXPECT_FLOAT_EQ(table->CalcCellAlignOffset(false, CellAlign::LeftOrTop), 0);
    EXPECT_EQ(table->CalcCellPosition(0), engine::Vector2(40, -20));
    EXPECT_EQ(table->CalcCellPosition(5), engine::Vector2(40 + 220, -(20 + 110)));
    EXPECT_EQ(table->CalcCellPosition(6), engine::Vector2(40, -(20 + 220)));  // row 2, slot 0

    total_ = 30;
    table->Reload();
    EXPECT_EQ(content->rect().size(), engine::Vector2(400, 20 + 30 + 10 * 110));

    // A view narrower than the block has no offset.
    UITableView* narrow = MakeTable({250, 400}, 7);
    narrow->Reload();
    EXPECT_FLOAT_EQ(narrow->CalcCellAlignOffset(false, CellAlign::Center), 0);

    // Sideways: columns of two, the offset and the top padding across.
    UITableView* wide = MakeTable({400, 300}, 7, 2, true);
    wide->padding = {5, 0, 10, 0};
    wide->Reload();
    EXPECT_EQ(content->rect().size(), engine::Vector2(5 + 4 * 110, 300));
    // 300 - (10 + 2 x 100 + 10) = 80 free, half of it above.
    EXPECT_EQ(wide->CalcCellPosition(3), engine::Vector2(5 + 110, -(40 + 10 + 110)));
}

TEST_F(TableViewTest, OnlyVisibleCellsAreMadeAndParkedOnesAreReused) {
    UITableView* table = MakeTable({320, 400}, 20);  // rows at 0, -110, ... -770
    table->cellAlign = CellAlign::LeftOrTop;
    table->Reload();
    EXPECT_EQ(CellObjects(), 0);  // filled after the frame's updates
    engine::Engine::Frame();
    EXPECT_EQ(table->CurVisibleRange(), (UITableView::Range{0, 12}));  // rows 0-3 reach into the view
    EXPECT_EQ(RefreshedIndices(), Indices(0, 11));
    EXPECT_EQ(CellObjects(), 12);
    auto* first = table->InuseCell(0);
    EXPECT_EQ(first->GetComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(table->InuseCell(7)->GetComponent<engine::RectTransform>()->anchoredPosition(),
              engine::Vector2(110, -220));

    // Less than a cell: nothing made, nothing refilled.
    refreshed.clear();
    content->setAnchoredPosition({0, 5});
    table->OnScrolling({});
    engine::Engine::Frame();
    EXPECT_TRUE(refreshed.empty());

    // Down by 150: row 0 leaves, rows 4 and 5 come in; its three cells are reused first.
    content->setAnchoredPosition({0, 150});
    table->OnScrolling({});
    engine::Engine::Frame();
    EXPECT_EQ(table->CurVisibleRange(), (UITableView::Range{3, 15}));
    EXPECT_EQ(RefreshedIndices(), Indices(12, 17));
    EXPECT_EQ(refreshed[0].first, first);
    EXPECT_EQ(CellObjects(), 15);
    EXPECT_EQ(table->InuseCell(12)->GetComponent<engine::RectTransform>()->anchoredPosition(),
              engine::Vector2(0, -440));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(table->InuseCell(i), nullptr);

    // A reload with the same count refills every visible cell from the park, making none.
    refreshed.clear();
    table->Reload();
    EXPECT_EQ(table->ReuseCount(), 15);
    engine::Engine::Frame();
    EXPECT_EQ(RefreshedIndices(), Indices(3, 17));
    EXPECT_EQ(CellObjects(), 15);
    int inits = 0;
    for (auto* child : content->gameObject()->transform().children())
        inits += child->GetComponent<TestCell>()->inits;
    EXPECT_EQ(inits, 15);

    // The scroll view's own notification marks the table too.
    refreshed.clear();
    table->scrollRect->setNormalizedPosition({0, 0});  // the bottom: 370 of 770 scrolled away
    engine::Engine::Frame();
    EXPECT_EQ(table->CurVisibleRange(), (UITableView::Range{9, 11}));
    EXPECT_EQ(RefreshedIndices(), Indices(18, 19));
}

TEST_F(TableViewTest, AnEmptyTableTakesTheViewSizeAndMakesNothing) {
    UITableView* table = MakeTable({320, 400}, 0);
    content->setSizeDelta({900, 900});
    table->Reload();
    engine::Engine::Frame();
    EXPECT_EQ(content->rect().size(), engine::Vector2(320, 400));
    EXPECT_EQ(CellObjects(), 0);
    EXPECT_EQ(table->GetReuseCell(), nullptr);
    // No cells per row: every load is empty.
    total_ = 5;
    table->numPerRowOrCol = 0;
    table->Reload();
    engine::Engine::Frame();
    EXPECT_EQ(CellObjects(), 0);
}

TEST_F(WidgetsTest, ListUtilFindsTextsByObjectName) {
    auto* list = Ui("List", {100, 100});
    list->SetActive(false);
    auto* util = list->AddComponent<UIListUtil>();
    auto* name = Ui("Name", {10, 10}, list)->AddComponent<engine::Text>();
    Ui("Name", {10, 10}, Ui("Row", {10, 10}, list))->AddComponent<engine::Text>();
    list->SetActive(true);
    EXPECT_EQ(util->GetObjWithString("Name"), name);
    EXPECT_EQ(util->GetObjWithString("Nobody"), nullptr);
}

}  // namespace

// --- a table with no cells per row ---

namespace {

TEST_F(TableViewTest, ScrollingATableWithNoCellsPerRowShowsNothing) {
    auto* obj = Ui("Table", {300, 300});
    auto* scroll = obj->AddComponent<engine::ScrollRect>();
    auto* content = engine::RectTransform::Ensure(Ui("Content", {300, 300}, obj));
    scroll->setContent(content);
    auto* table = obj->AddComponent<UITableView>();
    table->scrollRect = scroll;
    table->rectTransform = obj->GetComponent<engine::RectTransform>();
    table->cellSize = {100, 100};
    table->numPerRowOrCol = 0;
    table->cellPrefab = engine::Templates::Load("Cells/TestCell");
    table->CellTotalOfTable = [] { return 5; };
    table->Reload();
    engine::Engine::Frame();
    table->OnScrolling({0, 0.5f});
    engine::Engine::Frame();
    EXPECT_EQ(content->gameObject()->transform().childCount(), 0);
}

}  // namespace
