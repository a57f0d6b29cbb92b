// The program's timed input: parsing, errors that name their line, commands at their time.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/device/Script.h"

using namespace engine;

TEST(ScriptTest, BadLinesAreRefusedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {Case{"at 1 key escape\nwhen 2 back\n", "line 2: expected"},
                          Case{"at x back\n", "line 1: expected"},
                          Case{"at -1 back\n", "line 1: expected"},
                          Case{"# a comment\n\nat 1 dance\n", "line 3: unknown command 'dance'"}}) {
        std::string error;
        EXPECT_FALSE(Script::Load(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(ScriptTest, CommandsRunAtTheirTimeInTimeOrder) {
    Log::SetEcho(false);
    std::vector<std::string> seen;
    Script::RegisterCommand("note", [&](const std::vector<std::string>& a, std::string&) {
        seen.push_back(a.empty() ? "" : a[0]);
        return true;
    });
    std::string error;
    ASSERT_TRUE(Script::Load("at 0.5 note second\nat 0.1 note first  # comment\nat 0.5 key escape\n", error));
    bool escapeSeen = false;
    Engine::RunUntil(
        [&] {
            escapeSeen = escapeSeen || Input::GetKeyDown(KeyCode::Escape);
            return !Script::Pending();
        },
        120);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(escapeSeen);  // the press reaches the game in the frame its command ran
    Engine::Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}



TEST(Script, ScriptRefusesTimesThatAreNotNumbers) {
    std::string error;
    for (const char* text : {"at nan key u\n", "at inf key u\n"}) {
        EXPECT_FALSE(Script::Load(text, error)) << text;
        EXPECT_NE(error.find("line 1"), std::string::npos);
    }
}

TEST(ScriptTest, KeysAndTouchesThatCannotBeDeliveredSaySoInTheTrace) {
    Log::SetEcho(false);
    Trace::Capture(true);
    std::string error;
    ASSERT_TRUE(Script::Load("at 0 key u\nat 0 key nosuchkey\nat 0 hold\nat 0 release ctrl\n"
                             "at 0 touch 100 200\nat 0 touch 1 x\nat 0 touch 5\nat 0 touch\n",
                             error));
    Engine::Frame();
    std::vector<std::string> input;
    for (const auto& line : Trace::Captured())
        if (line.substr(9, 5) == "input") input.push_back(line.substr(18));
    EXPECT_EQ(input, (std::vector<std::string>{"key u", "key nosuchkey: no such key", "hold: no such key",
                                               "release ctrl: no such key", "touch 100 200",
                                               "touch 1 x: not a screen point", "touch 5: not a screen point",
                                               "touch"}));
    EXPECT_TRUE(Log::Contains("script line 2: key nosuchkey: no such key"));
}
