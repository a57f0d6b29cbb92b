// Scrolling a table that has no cells per row.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/UITableView.h"
#include "ui/widgets/WidgetsFixture.h"

namespace {

using widgets::WidgetsTest;

// Offers a table five cells but zero per row, then runs a frame after a reload and another after a
// scroll, expecting no cell objects from either. The cell type is registered under the name the
// JSON template uses, so the prefab can be loaded by path.
struct ReviewCell : UITableCell {};
const bool registered = engine::ComponentRegistry::Register<ReviewCell>("ReviewTableCell");

TEST_F(WidgetsTest, ScrollingATableWithNoCellsPerRowShowsNothing) {
    ASSERT_TRUE(registered);
    engine::Templates::Register(
        "Cells/ReviewCell",
        nlohmann::json::parse(R"({"name": "Cell", "components": [{"type": "ReviewTableCell"}]})"));
    auto* obj = Ui("Table", {300, 300});
    auto* scroll = obj->AddComponent<engine::ScrollRect>();
    auto* content = engine::RectTransform::Ensure(Ui("Content", {300, 300}, obj));
    scroll->setContent(content);
    auto* table = obj->AddComponent<UITableView>();
    table->scrollRect = scroll;
    table->rectTransform = obj->GetComponent<engine::RectTransform>();
    table->cellSize = {100, 100};
    // The zero alone should keep the table empty: the total is 5 and a 300 by 300 view has room
    // for 100 by 100 cells.
    table->numPerRowOrCol = 0;
    table->cellPrefab = engine::Templates::Load("Cells/ReviewCell");
    table->CellTotalOfTable = [] { return 5; };
    table->Reload();
    // Reload leaves the filling to the frame, so without this call the scroll below would come
    // before the first fill.
    engine::Engine::Frame();
    table->OnScrolling({0, 0.5f});
    engine::Engine::Frame();
    // Parked cells stay children of the content too, so zero means none was ever made, not just
    // none in use.
    EXPECT_EQ(content->gameObject()->transform().childCount(), 0);
}

}  // namespace
