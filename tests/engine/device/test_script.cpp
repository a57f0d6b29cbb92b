// The program's timed input: parsing, errors that name their line, commands at their time.
#include <gtest/gtest.h>

#include <optional>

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
    for (const Case& c :
         {Case{"at 1 key escape\nwhen 2 back\n", "line 2: expected"}, Case{"at x back\n", "line 1: expected"},
          Case{"at -1 back\n", "line 1: expected"},
          Case{"# a comment\n\nat 1 dance\n", "line 3: unknown command 'dance'"},
          // times are plain decimals up to 10^8 seconds
          Case{"at 0x10 quit\n", "line 1: expected"}, Case{"at +5 quit\n", "line 1: expected"},
          Case{"at 1e3 quit\n", "line 1: expected"}, Case{"at .5 quit\n", "line 1: expected"},
          Case{"at 5. quit\n", "line 1: expected"}, Case{"at 100000001 quit\n", "line 1: expected"},
          // each command's own words, checked before anything runs
          Case{"at 1 back\nat 2 key\n", "line 2: key: expected one key name"},
          Case{"at 1 key escape now\n", "line 1: key: expected one key name"},
          Case{"at 1 key nosuchkey\n", "line 1: key: no such key 'nosuchkey'"},
          Case{"at 1 hold\n", "line 1: hold: expected one key name"},
          Case{"at 1 release ctrl\n", "line 1: release: no such key 'ctrl'"},
          Case{"at 1 back now\n", "line 1: back: takes nothing after it"},
          Case{"at 1 quit now\n", "line 1: quit: takes nothing after it"},
          Case{"at 1 touch 1 x\n", "line 1: touch: '1 x' is not two plain decimals"},
          Case{"at 1 touch 5\n", "line 1: touch: '5' is not two plain decimals"},
          Case{"at 1 touch 1 2 3\n", "line 1: touch: '1 2 3' is not two plain decimals"},
          Case{"at 1 touch 0x10 5\n", "line 1: touch: '0x10 5' is not two plain decimals"},
          Case{"at 1 touch 1e308 5\n", "line 1: touch: '1e308 5' is not two plain decimals"},
          // a number beyond the limit says the limit
          Case{"at 1 touch 2000000 0\n",
               "line 1: touch: '2000000 0' is out of range: each number within \xC2\xB1" "1,000,000 px"},
          Case{"at 1 touch 0 -1000000.5\n", "line 1: touch: '0 -1000000.5' is out of range"},
          // CR, LF and CRLF each end a line
          Case{"at 1 back\rat 2 key\r", "line 2: key: expected one key name"},
          Case{"at 1 back\r\nat 2 back\r\nat 3 key\r\n", "line 3: key: expected one key name"},
          Case{"at 1 back\n\rat 2 key\n", "line 3: key: expected one key name"},
          // control bytes are shown, not written
          Case{"at 1 da\x01nce\n", "line 1: unknown command 'da\\x01nce'"}}) {
        std::string error;
        EXPECT_FALSE(Script::Load(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(ScriptTest, NumbersArePlainDecimalsInRange) {
    struct Case {
        const char* word;
        double lowest, highest;
        std::optional<double> value;
    };
    for (const Case& c :
         {Case{"12", 0, 100, 12.0}, Case{"007.50", 0, 100, 7.5}, Case{"-3", -10, 10, -3.0},
          Case{"-3", 0, 10, std::nullopt}, Case{"101", 0, 100, std::nullopt}, Case{"+5", 0, 10, std::nullopt},
          Case{" 5", 0, 10, std::nullopt}, Case{"1e2", 0, 1000, std::nullopt},
          Case{"inf", 0, 1e300, std::nullopt}, Case{"0x10", 0, 100, std::nullopt},
          Case{"-", -10, 10, std::nullopt}, Case{"", 0, 10, std::nullopt}})
        EXPECT_EQ(Script::Decimal(c.word, c.lowest, c.highest), c.value) << "'" << c.word << "'";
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

TEST(ScriptTest, KeysAndTouchesReachTheGameAndTheTrace) {
    Log::SetEcho(false);
    Trace::Capture(true);
    std::string error;
    // A byte-order mark before the first line is skipped.
    ASSERT_TRUE(
        Script::Load("\xEF\xBB\xBF"
                     "at 0 key u\nat 0 hold u\nat 0 touch 100 200\nat 0 touch -5 7.5\nat 0 touch\n",
                     error))
        << error;
    Engine::Frame();
    std::vector<std::string> input;
    for (const auto& line : Trace::Captured())
        if (line.substr(9, 5) == "input") input.push_back(line.substr(18));
    EXPECT_EQ(input, (std::vector<std::string>{"key u", "hold u", "touch 100 200", "touch -5 7.5", "touch"}));
    EXPECT_TRUE(Input::GetKey(KeyCode::U));
}

// What an input makes the game trace comes after the input's own line; one that cannot be
// delivered says why in that line and in the log, its control bytes shown.
TEST(ScriptTest, EachInputLineComesBeforeWhatItCaused) {
    Log::SetEcho(false);
    Trace::Capture(true);
    Script::RegisterCommand("poke", [](const std::vector<std::string>& a, std::string& why) {
        Trace::Line("game", "poked " + std::to_string(a.size()));
        if (a.empty()) return true;
        why = "too hard";
        return false;
    });
    Script::RegisterCommand("miss", [](const std::vector<std::string>&, std::string& why) {
        why = "nothing there";
        return false;
    });
    std::string error;
    ASSERT_TRUE(Script::Load("at 0 poke\nat 0 miss a\x01z\nat 0 poke hard\n", error)) << error;
    Engine::Frame();
    std::vector<std::string> lines;
    for (const auto& line : Trace::Captured()) lines.push_back(line.substr(9));
    EXPECT_EQ(lines, (std::vector<std::string>{"input    poke", "game     poked 0",
                                               "input    miss a\\x01z: nothing there", "input    poke hard",
                                               "game     poked 1", "input    poke hard: too hard"}));
    EXPECT_TRUE(Log::Contains("script line 2: miss a\\x01z: nothing there"));
}

// Control bytes (C0, DEL, C1) and bytes that are no valid UTF-8 are shown escaped; characters are kept.
TEST(ScriptTest, ShownEscapesControlsAndBytesThatAreNotUtf8) {
    struct Case {
        const char* text;
        const char* shown;
    };
    for (const Case& c : {Case{"a\x01z\x7F", "a\\x01z\\x7F"}, Case{"\xC2\x9B" "1m", "\\xC2\\x9B1m"},
                          Case{"\xC2\x85", "\\xC2\\x85"}, Case{"\xFF\xFE", "\\xFF\\xFE"},
                          Case{"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC2\xA0", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC2\xA0"},
                          Case{"\xC3", "\\xC3"}, Case{"\xC3(", "\\xC3("}, Case{"\xC0\xAF", "\\xC0\\xAF"},
                          Case{"\xE0\x80\xAF", "\\xE0\\x80\\xAF"}, Case{"\xED\xA0\x80", "\\xED\\xA0\\x80"},
                          Case{"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}})
        EXPECT_EQ(Trace::Shown(c.text), c.shown) << c.shown;
}

// Trace lines quote outside text escaped as the script's echo shows it, by its summary when long,
// never cutting a character in two.
TEST(ScriptTest, TraceQuotesOutsideTextEscapedAndLongTextByItsSummary) {
    const std::string a63(63, 'a');
    struct Case {
        std::string text;
        std::string summary;
    };
    for (const Case& c : {Case{"\xC2\x9B"
                               "1m\xFF\xFE\x01",
                               "t (7 bytes): \\xC2\\x9B1m\\xFF\\xFE\\x01"},
                          Case{a63 + "\xC3\xA9", "t (65 bytes): " + a63 + "..."},
                          Case{a63 + "\xC3", "t (64 bytes): " + a63 + "\\xC3"},
                          Case{std::string(70, '\x7F'), "t (70 bytes): " + [] {
                                   std::string s;
                                   for (int i = 0; i < 64; ++i) s += "\\x7F";
                                   return s;
                               }() + "..."}}) {
        SCOPED_TRACE(c.summary);
        EXPECT_EQ(Trace::Summary("t", c.text), c.summary);
    }
    EXPECT_EQ(Trace::Quoted(std::string(256, 'q')), std::string(256, 'q'));
    EXPECT_EQ(Trace::Quoted(std::string(257, 'q')), "text (257 bytes): " + std::string(64, 'q') + "...");
    // A line that quotes outside text some other way (a parser's message on a reply) is shown the same.
    Trace::Capture(true);
    Trace::Line("net",
                "reply \xC2\x9B"
                "2J\n\xFF caf\xC3\xA9");
    ASSERT_FALSE(Trace::Captured().empty());
    EXPECT_EQ(Trace::Captured().back().substr(9), "net      reply \\xC2\\x9B2J\\x0A\\xFF caf\xC3\xA9");
}

// A "#" starts a comment where it starts a word; inside a word it is the word's. A command's text
// (where its TextStart says it begins) runs to the line's end as written, "#" included.
TEST(ScriptTest, AHashStartsACommentOnlyAtAWordsStartAndNeverInsideACommandsText) {
    Log::SetEcho(false);
    std::vector<std::string> args, written, text;
    auto record = [&](const std::vector<std::string>& a, std::string&) {
        std::string joined;
        for (const auto& w : a) joined += "[" + w + "]";
        args.push_back(joined);
        written.push_back(Script::Written());
        text.push_back(Script::Text());
        return true;
    };
    Script::RegisterCommand("note", record);
    Script::RegisterCommand("say", record, nullptr, Script::Kind::Input,
                            [](size_t index, const std::string&) { return index == 0; });
    std::string error;
    ASSERT_TRUE(Script::Load("at 0 note a#b  #c\n"
                             "at 0 note #all of it\n"
                             "at 0 say to  x#y  # z \n"
                             "at 0 say #to x\n"
                             "at 0 say to\n",
                             error))
        << error;
    Engine::Frame();
    EXPECT_EQ(args, (std::vector<std::string>{"[a#b]", "", "[to][x#y][#][z]", "", "[to]"}));
    EXPECT_EQ(written, (std::vector<std::string>{"a#b", "", "to  x#y  # z", "", "to"}));
    EXPECT_EQ(text, (std::vector<std::string>{"", "", "x#y  # z", "", ""}));
    EXPECT_EQ(Script::Text(), "");  // outside a command
}

// Blank lines are read one at a time and kept by none; a long line is quoted by its summary, in
// an error as in the trace.
TEST(ScriptTest, BlankLinesAreNotKeptAndALongLineIsQuotedByItsSummary) {
    Log::SetEcho(false);
    std::string error;
    EXPECT_FALSE(Script::Load(std::string(200000, '\r') + "at 1 dance\n", error));
    EXPECT_NE(error.find("line 200001: unknown command 'dance'"), std::string::npos) << error;

    const std::string huge(1 << 20, 'w');
    EXPECT_FALSE(Script::Load("at 1 " + huge + "\n", error));
    EXPECT_LT(error.size(), 200u);
    EXPECT_NE(error.find("line 1: text (1048594 bytes): unknown command 'www"), std::string::npos) << error;

    Trace::Capture(true);
    Script::RegisterCommand("miss", [](const std::vector<std::string>&, std::string& why) {
        why = "nothing there";
        return false;
    });
    ASSERT_TRUE(Script::Load("at 0 miss " + huge + "\n", error)) << error.substr(0, 200);
    Engine::Frame();
    ASSERT_FALSE(Trace::Captured().empty());
    EXPECT_EQ(Trace::Captured().back().substr(9),
              "input    text (1048581 bytes): miss " + std::string(59, 'w') + "...: nothing there");
    EXPECT_LT(Log::Lines().back().size(), 200u);
}

// A command reads its line's text as written; what it notes joins its input line; the tally
// counts the checks apart from the inputs that were not delivered, and the lines left are named.
TEST(ScriptTest, LinesKeepTheirTextAndTheRunIsCounted) {
    Log::SetEcho(false);
    Trace::Capture(true);
    std::string written;
    Script::RegisterCommand("say", [&](const std::vector<std::string>&, std::string&) {
        written = Script::Written();
        Script::Note(" -> heard");
        return true;
    });
    Script::RegisterCommand("look", [](const std::vector<std::string>& a, std::string& why) {
        why = "not seen";
        return a.empty();
    }, nullptr, Script::Kind::Check);
    Script::RegisterCommand("miss", [](const std::vector<std::string>&, std::string& why) {
        why = "nothing there";
        return false;
    });
    std::string error;
    ASSERT_TRUE(Script::Load("at 0 say a  b\tc  # a comment\nat 0 look\nat 0 look far\nat 0 miss\n"
                             "at 0.5 say late\nat 9 back\n",
                             error))
        << error;
    Engine::Frame();
    EXPECT_EQ(written, "a  b\tc");
    ASSERT_FALSE(Trace::Captured().empty());
    EXPECT_EQ(Trace::Captured()[0].substr(9), "input    say a  b\\x09c -> heard");
    const Script::Tally tally = Script::Counts();
    EXPECT_EQ(tally.checks, 2);
    EXPECT_EQ(tally.checksFailed, 1);
    EXPECT_EQ(tally.inputsFailed, 1);
    auto left = Script::NotPlayed();
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->count, 2);
    EXPECT_EQ(left->line, 5);
    EXPECT_DOUBLE_EQ(left->at, 0.5);
    EXPECT_EQ(left->text, "say late");
    EXPECT_EQ(Script::Written(), "");  // outside a command
    Engine::RunFrames(40);
    EXPECT_EQ(Script::NotPlayed()->line, 6);
}
