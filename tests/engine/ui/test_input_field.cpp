// The text entry: filters and limits, the masked display and placeholder, the template form and
// the script's "type" command.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/device/Script.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Each test drives an InputField from a different side: through its setters, through a template,
// and through a loaded script. It then reads back the kept text, the label or hint beside it, and
// what the listeners heard. The setter checks hold without a frame, while the script lines take
// effect only after Engine::Frame() has run. The script test also reads the captured trace, where
// every line that reached no usable field has to give its reason.
struct FilterCase {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* kept;
    const char* shown;
};

TEST(InputFieldTest, KeepsWhatItsContentTypeAndLimitAllow) {
    using T = InputField::ContentType;
    // A limit of 0 means no limit. The integer row keeps the leading minus and drops the second
    // one and the letter, so "-12-3a4" gives "-1234"; the decimal row likewise drops the second
    // point. In the Pin row the letter does not use up the limit: "12a345" with 4 gives "1234",
    // not "123". The password keeps its "ë" and shows six asterisks, one for each character and
    // not for each byte.
    const FilterCase cases[] = {
        {T::Standard, 0, "Ann | Bo", "Ann | Bo", "Ann | Bo"},
        {T::Standard, 3, "Zoë!x", "Zoë", "Zoë"},  // characters, not bytes
        {T::IntegerNumber, 0, "-12-3a4", "-1234", "-1234"},
        {T::DecimalNumber, 0, "1.2.5x", "1.25", "1.25"},
        {T::Alphanumeric, 0, "ab c_9é", "abc9", "abc9"},
        {T::Password, 0, "sëcret", "sëcret", "******"},
        {T::Pin, 4, "12a345", "1234", "****"},
    };
    Log::SetEcho(false);
    for (const auto& c : cases) {
        auto* obj = SceneObject::Create("Field");
        auto* label = SceneObject::Create("Text", obj)->AddComponent<Text>();
        auto* field = obj->AddComponent<InputField>();
        // Type, limit and label are in place before the text is set, so that single setText call
        // is filtered, cut and displayed.
        field->setContentType(c.type);
        field->setCharacterLimit(c.limit);
        field->setTextComponent(label);
        std::vector<std::string> heard;
        field->onValueChanged().AddListener([&](std::string v) { heard.push_back(v); });
        field->setText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        EXPECT_EQ(label->text(), c.shown) << c.typed;
        field->setText(c.typed);  // the same again is no change
        // After two calls there must be one entry, holding the filtered text. For the Pin row the
        // second call passes "12a345" while the field already holds "1234", and that still counts
        // as no change.
        EXPECT_EQ(heard, std::vector<std::string>{c.kept}) << c.typed;
        SceneObject::DestroyImmediate(obj);
    }
}

// A template carries the field with its parts; the placeholder shows only while the text is empty.
TEST(InputFieldTest, ReadsItsTemplateAndShowsThePlaceholderWhileEmpty) {
    Log::SetEcho(false);
    // "Text" and "Hint" name the two children, which the field has to resolve to their components.
    // The text is longer than the limit listed after it, so "toolong" must come out as "tool"
    // whatever the order of the fields.
    Templates::Register(
        "Test/Login",
        {
            {"components",
             {{{"type", "InputField"},
               {"fields",
                {{"text", "toolong"},
                 {"characterLimit", 4},
                 {"contentType", 7},
                 {"textComponent", "Text"},
                 {"placeholder", "Hint"}}}}}},
            {"children",
             {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}},
              {{"name", "Hint"}, {"components", {{{"type", "Text"}, {"fields", {{"text", "Name"}}}}}}}}},
        });
    auto* obj = Instantiate(Templates::Load("Test/Login"));
    auto* field = obj->GetComponent<InputField>();
    ASSERT_NE(field, nullptr);
    Engine::Frame();
    EXPECT_EQ(field->text(), "tool");
    EXPECT_EQ(field->contentType(), InputField::ContentType::Password);
    EXPECT_EQ(field->textComponent()->text(), "****");
    auto* hint = obj->transform().Find("Hint")->gameObject();
    EXPECT_FALSE(hint->activeSelf());
    // No frame runs before the checks below, so the hint and the label have to follow within this
    // call.
    field->setText("");
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(field->textComponent()->text(), "");
}

// The script types into a field by path and ends the edit; a line that reaches no usable field says so.
// The text after the "=" is taken as written, a "#" in it too, and a "#" inside a path is its own.
TEST(InputFieldTest, TheScriptTypesIntoAFieldByPath) {
    Log::SetEcho(false);
    auto* root = SceneObject::Create("Root");
    auto* field = SceneObject::Create("Name Input", root)->AddComponent<InputField>();
    auto* numbered = SceneObject::Create("No#1", root)->AddComponent<InputField>();
    auto* locked = SceneObject::Create("Locked", root)->AddComponent<InputField>();
    locked->setInteractable(false);
    SceneObject::Create("Label", root)->AddComponent<Image>();
    std::string ended;
    field->onEndEdit().AddListener([&](std::string v) { ended = v; });

    std::string error;
    // Both lines are refused at load. The first has no "=", so nothing separates a path with
    // blanks from the text; the second has the "=" but no path before it.
    EXPECT_FALSE(Script::Load("at 0 type Root/Name Input Ann\n", error));
    EXPECT_FALSE(Script::Load("at 0 type = Ann\n", error));
    // Capture starts before the frame that runs the script, since the trace lines it leaves are
    // compared below.
    Trace::Capture(true);
    ASSERT_TRUE(
        Script::Load("at 0 type Root/Name Input = Ann  Bo |x#1  # all typed\n"
                     "at 0 type Root/No#1 = b   # a comment\n"
                     "at 0 type Root/Locked = a\n"
                     "at 0 type Root/Label = a\n"
                     "at 0 type Root/Missing =\n",
                     error))
        << error;
    // All five lines are due at time 0, so one frame runs them all.
    Engine::Frame();
    EXPECT_EQ(field->text(), "Ann  Bo |x#1  # all typed");  // as written, blanks and all
    EXPECT_EQ(ended, "Ann  Bo |x#1  # all typed");
    EXPECT_EQ(numbered->text(), "b   # a comment");
    EXPECT_EQ(locked->text(), "");
    std::vector<std::string> input;
    // The kind of a trace line is read from the five characters at offset 9 and its message from
    // offset 18. substr throws when the start lies past the end, so a change to the trace layout
    // has to be matched here.
    for (const auto& line : Trace::Captured())
        if (line.substr(9, 5) == "input") input.push_back(line.substr(18));
    // The order is that of the script. An empty text after "=" loads without error, so
    // "Root/Missing =" fails only when it runs, and for its path. A path that exists without a
    // field gets a different reason from one that leads nowhere.
    EXPECT_EQ(input, (std::vector<std::string>{
                         "type Root/Name Input = Ann  Bo |x#1  # all typed",
                         "type Root/No#1 = b   # a comment",
                         "type Root/Locked = a: the field takes no input",
                         "type Root/Label = a: no input field there (Root/Label)",
                         "type Root/Missing =: nothing there",
                     }));
}

}  // namespace
