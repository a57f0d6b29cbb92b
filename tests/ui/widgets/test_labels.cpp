// Labels and the text effects: keys and literal texts across a language change, the bold face,
// self-sizing, counting texts, the grid's aspect fix, the gradient and the power text pool.
#include <gtest/gtest.h>

#include "data/Localization.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/MeshEffect.h"
#include "ui/widgets/AutoSizeLabel.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TextPower.h"
#include "ui/widgets/TextShipei.h"
#include "ui/widgets/TextValueCtrl.h"
#include "ui/widgets/WidgetsFixture.h"
#include "ui/widgets/textgaoliang.h"

namespace {

using Wexlo::Localization;
using widgets::WidgetsTest;

// Two languages hold the same two keys, so a changed text can come only from the language switch.
// The key mp5 supplies the word in front of the power texts.
class LabelTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        Texts("content_en", "warn001=Tip\nmp5=Power");
        Texts("content_fr", "warn001=Astuce\nmp5=Puissance");
        // Every test starts in English, whatever language the one before it left loaded.
        Localization::Instance().ParseLanguageFileTemp("content_en");
    }
    void TearDown() override {
        engine::Resources::Unregister("Localization/content_en");
        engine::Resources::Unregister("Localization/content_fr");
        WidgetsTest::TearDown();
    }
    // Unregisters first, so a text left under the same name cannot stand in for the new one.
    static void Texts(const std::string& name, const std::string& text) {
        engine::Resources::Unregister("Localization/" + name);
        engine::Resources::Register("Localization/" + name, std::make_shared<engine::TextAsset>(name, text));
    }
    // A label on a text element, woken once both exist.
    Label* MakeLabel(engine::Text** element = nullptr) {
        auto* obj = Ui("Label", {200, 40});
        obj->SetActive(false);
        auto* text = obj->AddComponent<engine::Text>();
        auto* label = obj->AddComponent<Label>();
        if (element) *element = text;
        obj->SetActive(true);
        return label;
    }
};

TEST_F(LabelTest, KeysFollowTheLanguageAndLiteralTextsStay) {
    engine::Text* text = nullptr;
    Label* label = MakeLabel(&text);
    EXPECT_EQ(text->text(), "");  // the default key
    EXPECT_EQ(label->OriginalText(), text);

    label->Key("warn001");
    EXPECT_EQ(text->text(), "Tip");
    // A literal text replaces the key, so the reload after the language change has nothing to look
    // up and leaves "LV.3" alone.
    label->Text("LV.3");
    Localization::Instance().ParseLanguageFileTemp("content_fr");
    label->ReLoadText();
    EXPECT_EQ(text->text(), "LV.3");
    // Key looks the text up at once in the current language, so no reload is needed to get the
    // French one.
    label->Key("warn001");
    EXPECT_EQ(text->text(), "Astuce");
    // An unknown key is shown on screen inside an error text rather than leaving the label blank
    // or with its old text.
    label->Key("nokey");
    EXPECT_EQ(text->text(), "Error Occurred (nokey)");
}

// When the regular face is styled bold, the label swaps in the real bold face and resets the style
// to normal, so the boldness is not applied twice.
TEST_F(LabelTest, ABoldRegularFaceTakesTheBoldFace) {
    auto regular = std::make_shared<engine::Font>("Oswald-Regular");
    auto bold = std::make_shared<engine::Font>("Oswald-Bold");
    // Both faces are registered by path because the label is handed only the regular one and has
    // to find its bold partner itself.
    engine::Resources::Register("Fonts/Oswald-Regular", regular);
    engine::Resources::Register("Fonts/Oswald-Bold", bold);
    auto other = std::make_shared<engine::Font>("Arial");
    struct Case {
        std::shared_ptr<engine::Font> font;
        engine::FontStyle style;
        std::shared_ptr<engine::Font> font_after;
        engine::FontStyle style_after;
    };
    // Only the first case changes anything: a face without a bold partner keeps its bold style,
    // and a regular face in normal style stays as it is.
    for (const Case& c : {Case{regular, engine::FontStyle::Bold, bold, engine::FontStyle::Normal},
                          Case{other, engine::FontStyle::Bold, other, engine::FontStyle::Bold},
                          Case{regular, engine::FontStyle::Normal, regular, engine::FontStyle::Normal}}) {
        engine::Text* text = nullptr;
        Label* label = MakeLabel(&text);
        text->setFont(c.font);
        text->setFontStyle(c.style);
        // The font is set after the label woke, so the swap has to be asked for.
        label->RefreshText();
        EXPECT_EQ(text->font(), c.font_after) << c.font->name();
        EXPECT_EQ(text->fontStyle(), c.style_after) << c.font->name();
    }
}

// One side follows the text and the other keeps its size of 300 x 40. The minimum applies to the
// side that follows.
TEST_F(WidgetsTest, AutoSizeLabelFitsTheSideThatFollows) {
    struct Case {
        AutoSizeType type;
        std::string text;  // 10 points a character wide at size 20
        float min;
        engine::Vector2 size;
    };
    // Five characters are 50 wide, below the minimum, so the width is 100. Fifteen are 150 and
    // give 160, 10 more than the text itself. In the height cases 30 is the natural result, and a
    // minimum of 80 overrides it.
    const Case cases[] = {
        {AutoSizeType::AutoWidth, "12345", 100, {100, 40}},
        {AutoSizeType::AutoWidth, "123456789012345", 100, {160, 40}},
        {AutoSizeType::AutoHeight, "12", 1, {300, 30}},
        {AutoSizeType::AutoHeight, "12", 80, {300, 80}},
    };
    for (const Case& c : cases) {
        auto* obj = Ui("Auto", {300, 40});
        // Kept inactive until the type and the minimum are set, so the label wakes with its final
        // settings.
        obj->SetActive(false);
        auto* text = obj->AddComponent<engine::Text>();
        text->setFontSize(20);
        auto* label = obj->AddComponent<AutoSizeLabel>();
        label->autoType = c.type;
        label->minWidthOrHeight = c.min;
        obj->SetActive(true);
        label->Text(c.text);
        EXPECT_EQ(label->Text(), c.text);
        // The size is compared only after a frame, when the label has fitted itself to the new
        // text.
        engine::Engine::Frame();
        EXPECT_EQ(obj->GetComponent<engine::RectTransform>()->sizeDelta(), c.size) << c.text;
    }
}

TEST_F(WidgetsTest, TextValueCtrlCountsOneStepPerFrame) {
    struct Case {
        int target;
        std::vector<std::string> first;  // texts of the first frames
        int frames;                      // to reach the target
    };
    // 250 is counted in steps of 2 and takes 125 frames. 7 is too small for a larger step, so it
    // goes up by 1 and takes 7.
    for (const Case& c : {Case{250, {"+2", "+4", "+6"}, 125}, Case{7, {"+1", "+2", "+3"}, 7}}) {
        auto* obj = Ui("Value", {100, 40});
        auto* ctrl = obj->AddComponent<TextValueCtrl>();
        ctrl->_text = obj->AddComponent<engine::Text>();
        ctrl->StartCoroutine(ctrl->StartChange(c.target));
        std::vector<std::string> seen{ctrl->_text->text()};
        // Starting the coroutine runs it to its first wait, so the first step is already on screen
        // and counts as frame 1.
        int frames = 1;
        // The limit of 500 ends the loop if the count never lands exactly on its target, and the
        // frame check below then fails.
        while (ctrl->_text->text() != "+" + std::to_string(c.target) && frames < 500) {
            engine::Engine::Frame();
            if (seen.size() < 3) seen.push_back(ctrl->_text->text());
            ++frames;
        }
        EXPECT_EQ(seen, c.first);
        EXPECT_EQ(frames, c.frames);
    }
    // Nothing to count.
    auto* obj = Ui("Zero", {100, 40});
    auto* ctrl = obj->AddComponent<TextValueCtrl>();
    ctrl->_text = obj->AddComponent<engine::Text>();
    ctrl->_text->setText("kept");
    // A target of 0 must leave the old text, not write "+0".
    ctrl->StartCoroutine(ctrl->StartChange(0));
    EXPECT_EQ(ctrl->_text->text(), "kept");
}

TEST_F(WidgetsTest, TextShipeiScalesTheGridWithTheAspectRatio) {
    struct Case {
        int width, height;
        float cellHeight;
        int top;
    };
    // The first screen has the ratio 1.778 and changes nothing. The second has 2, so the cell
    // height becomes 90 * 1.778 / 2 = 80 while the width stays 120, and the top padding shrinks as
    // well.
    for (const Case& c : {Case{1920, 1080, 90, 30}, Case{2160, 1080, 80, 19}}) {
        engine::Device::SetScreenSize(c.width, c.height);
        auto* obj = Ui("Grid", {500, 500});
        obj->SetActive(false);
        // The component sits on the parent and the grid on a child added later, so the parent
        // stays inactive until the grid has its sizes.
        obj->AddComponent<TextShipei>()->IsNeedTopMove = true;
        auto* grid = Ui("Content", {500, 500}, obj)->AddComponent<engine::GridLayoutGroup>();
        grid->setCellSize({120, 90});
        grid->setPadding({0, 0, 30, 0});
        obj->SetActive(true);
        EXPECT_FLOAT_EQ(grid->cellSize().x, 120);
        EXPECT_NEAR(grid->cellSize().y, c.cellHeight, 1e-3);
        EXPECT_EQ(grid->padding().top, c.top);
    }
}

TEST_F(WidgetsTest, TheGradientRunsFromBottomToTop) {
    auto* obj = Ui("Title", {200, 40});
    auto* text = obj->AddComponent<engine::Text>();
    auto* gradient = obj->AddComponent<textgaoliang>();
    gradient->c = {1, 0, 0, 1};
    gradient->b = {0, 0, 1, 1};
    // Building the mesh applies the effects attached to the text, so the gradient is reached
    // without a direct call.
    engine::VertexHelper mesh = engine::BaseMeshEffect::BuildMesh(*text);
    ASSERT_EQ(mesh.currentVertCount(), 4);
    for (const engine::UIVertex& v : mesh.vertices()) {
        // The text's quad lies around y = 0, so a negative y marks its lower edge.
        const bool bottom = v.position.y < 0;
        EXPECT_EQ(v.color, bottom ? (engine::Color32{255, 0, 0, 255}) : (engine::Color32{0, 0, 255, 255}));
    }
    // A middle vertex blends half way.
    engine::VertexHelper three;
    // A text quad has corners only, so a mesh is made by hand with heights 0, 10 and 20 to get a
    // vertex in between.
    three.AddVert({{0, 0, 0}, {}});
    three.AddVert({{0, 10, 0}, {}});
    three.AddVert({{0, 20, 0}, {}});
    gradient->ModifyMesh(three);
    // Height 10 of 20 is a blend of 0.5, and 255 * 0.5 = 127.5 is cut to 127, not rounded up.
    EXPECT_EQ(three.vertices()[1].color, (engine::Color32{127, 0, 127, 255}));
    // Switched off, it leaves the mesh alone.
    gradient->setEnabled(false);
    EXPECT_EQ(engine::BaseMeshEffect::BuildMesh(*text).vertices()[0].color,
              (engine::Color32{255, 255, 255, 255}));
}

TEST_F(LabelTest, PowerTextsOpenFromThePoolAfterTheirDelay) {
    // The pool is static and outlives the fixture. It is emptied here and again at the end, so no
    // test meets instances belonging to another.
    TextPower::_text.clear();
    std::vector<TextPower*> pool;
    for (int i = 0; i < 2; ++i) {
        auto* obj = Ui("Power" + std::to_string(i), {100, 40});
        obj->AddComponent<engine::Text>();
        pool.push_back(obj->AddComponent<TextPower>());
        TextPower::_text.emplace_back(pool.back());
        // Inactive means free in this pool, so the instances are hidden once they are listed.
        obj->SetActive(false);
    }
    pool[0]->Open(12.5f);  // hands the value to the first inactive instance: itself
    EXPECT_TRUE(pool[0]->gameObject()->activeSelf());
    // 1.9 s is just before the 2 s delay runs out and the next 0.2 s carries it past. The instance
    // is active but empty in between.
    Run(1.9);
    EXPECT_EQ(pool[0]->GetComponent<engine::Text>()->text(), "");
    Run(0.2);
    EXPECT_EQ(pool[0]->GetComponent<engine::Text>()->text(), "Power+12.5");

    // The first instance is still shown, so the call on it hands the value to the second.
    pool[0]->Open(3);
    EXPECT_TRUE(pool[1]->gameObject()->activeSelf());
    pool[0]->Open(4);  // every instance is shown: nothing happens
    Run(2.1);
    // The text is 3 and not 4, so the call that found no free instance did not overwrite a waiting
    // one.
    EXPECT_EQ(pool[1]->GetComponent<engine::Text>()->text(), "Power+3");

    // Closing hides the instance and clears its text, so it is free again and will not show the
    // old value when reopened.
    pool[0]->Descoryobj();
    EXPECT_FALSE(pool[0]->gameObject()->activeSelf());
    EXPECT_EQ(pool[0]->GetComponent<engine::Text>()->text(), "");
    TextPower::_text.clear();
}

}  // namespace
