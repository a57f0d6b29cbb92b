// Localization: the two text forms and their rules, which one is read, the key lookups, the
// language choice and change, chapter names and price texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "engine/assets/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "platform/FalcrestSDKMgr.h"

namespace {

using datatest::DataTest;
using Wexlo::CurlanguageS;
using Wexlo::Localization;

// Feeds texts to the one Localization instance of the process and checks what its lookups,
// language choice and price texts return. A test registers a built-in text as a resource or writes
// a language file into the data folder, calls Loaded to repeat the loading steps, and then reads
// through GetText. The instance outlives each test, so a text counts only once it has been loaded
// again, and fields such as Language_int keep their last value. The price test goes through a
// replaced SDK bridge and the shared Recharge table instead.
class LocalizationTest : public DataTest {
protected:
    // The system language is fixed after the base set-up so that tests which store no choice load
    // the English text, whatever the machine running them is set to.
    void SetUp() override {
        DataTest::SetUp();
        engine::Settings::Reload();
        engine::Device::SetSystemLanguage("English");
    }
    // Binary mode keeps the bytes as given, which matters for the carriage return and the
    // byte-order mark that some tests write. The folder is created on demand, because its absence
    // is a case of its own.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A built-in text of the package, as the resource layer hands it out.
    void BuiltIn(const std::string& code, const std::string& text) {
        const std::string path = "Localization/content_" + code;
        // The old entry is taken out first so that a test can give the same language a new text
        // several times.
        engine::Resources::Unregister(path);
        engine::Resources::Register(path, std::make_shared<engine::TextAsset>("content_" + code, text));
    }
    void LangFile(const std::string& code, const std::string& text) {
        Write(data_ + "/lang/content_" + code + ".dat", text);
    }
    // The steps of the first access, again: the instance lives for the whole process.
    Localization& Loaded() {
        // Call this after every change of a text or file; until then the instance goes on
        // answering from its previous load. The language is settled first, then the folder is
        // scanned, then the text is read.
        Localization& l = Localization::Instance();
        l.GetDefaultLanguage();
        l.ScanLocalLanguageFiles();
        l.LoadLanguageFromFile();
        return l;
    }
};

TEST_F(LocalizationTest, BothTextFormsFollowTheirOwnRules) {
    const std::string lines =
        "a = b = c\n"
        "x==y\n"
        "   // note=1\n"
        "#hash=kept\n"
        "cr=text\r\n"
        "Key = Text\n"
        "  padded=  v  \n"
        "two=first\\nsecond\n"
        "dup=first\n"
        "dup=second\n";
    BuiltIn("en", lines);
    Localization& l = Loaded();  // no "lang" folder: the built-in text
    // An empty current language means that no file of the data folder is in use, not that no text
    // was loaded.
    EXPECT_EQ(l.CurLanguage(), "");
    ASSERT_EQ(l.LoadError(), "");

    // One key with the text expected from each of the two forms, both read from the same lines.
    struct Case {
        std::string key, builtIn, langFile;
    };
    const std::string missing = "\x01";  // stands for "no entry"
    // The built-in form trims key and text around the first equals sign: "a = b = c" gives the key
    // a with the text "b = c". The language file trims the line as a whole and then splits it, so
    // the key is "a " and the text " b = c", and "  padded=  v  " keeps the two spaces before v.
    // It also drops lines starting with #. Both forms ignore case in keys, turn a written \n into
    // a line break and keep the first of two equal keys.
    const std::vector<Case> cases = {
        {"a", "b = c", missing},    {"a ", missing, " b = c"},
        {"x", "y", "=y"},           {"// note", missing, missing},
        {"#hash", "kept", missing}, {"cr", "text", "text"},
        {"key", "Text", missing},   {"key ", missing, " Text"},
        {"KEY ", missing, " Text"}, {"empty", missing, ""},  // a built-in "empty=" would stop the load
        {"padded", "v", "  v"},     {"two", "first\nsecond", "first\nsecond"},
        {"dup", "first", "first"},
    };
    // The second parameter picks the column of the table, so both forms run through the same keys.
    auto check = [&](const char* form, auto expected) {
        for (const Case& c : cases) {
            const std::string want = expected(c);
            // A missing key comes back inside the error text exactly as it was asked for, with its
            // capitals and spaces.
            const std::string got = Localization::GetText(c.key);
            if (want == missing)
                EXPECT_EQ(got, "Error Occurred (" + c.key + ")") << form << " key [" << c.key << "]";
            else
                EXPECT_EQ(got, want) << form << " key [" << c.key << "]";
        }
    };
    check("built-in", [](const Case& c) { return c.builtIn; });

    // The line "empty=" is added for this form alone: here it is an entry with an empty text,
    // while the built-in form would count it as an error.
    LangFile("en", lines + "empty=\n");
    Loaded();  // the system language has a file: it is read instead
    EXPECT_EQ(l.CurLanguage(), "en");
    ASSERT_EQ(l.LoadError(), "");
    check("lang file", [](const Case& c) { return c.langFile; });
}

// Editors save UTF-8 texts with a byte-order mark; it belongs to neither the first key nor a comment.
TEST_F(LocalizationTest, AByteOrderMarkIsSkippedInBothForms) {
    const std::string bom = "\xEF\xBB\xBF";
    Localization& l = Localization::Instance();
    // The mark can spoil two kinds of first line. Left in place it would become part of the key
    // first, or it would hide the slashes, and the comment, having no equals sign, would stop the
    // load.
    for (const std::string& first : {std::string("first=1\n"), std::string("// English\nfirst=1\n")}) {
        // The file written in the round before would otherwise be read in place of the built-in
        // text.
        std::filesystem::remove_all(data_ + "/lang");
        BuiltIn("en", bom + first + "second=2\n");
        Loaded();
        EXPECT_EQ(l.LoadError(), "") << "built-in " << first;
        EXPECT_EQ(Localization::GetText("first"), "1") << "built-in " << first;
        EXPECT_EQ(Localization::GetText("second"), "2");

        LangFile("en", bom + first + "second=2\n");
        Loaded();
        ASSERT_EQ(l.CurLanguage(), "en");
        EXPECT_EQ(l.LoadError(), "") << "lang file " << first;
        EXPECT_EQ(Localization::GetText("first"), "1") << "lang file " << first;
    }
    // Only a mark at the very start is one: elsewhere the bytes are text.
    BuiltIn("en", "first=1\nmark=" + bom + "x\n");
    std::filesystem::remove_all(data_ + "/lang");
    Loaded();
    EXPECT_EQ(Localization::GetText("mark"), bom + "x");
}

TEST_F(LocalizationTest, ABadLineStopsTheLoadAndKeepsWhatWasRead) {
    // The comment counts as a line, so the bad one is number 3. Entries before it stay usable and
    // those after it are not read, which is why one is found and three is not.
    BuiltIn("en", "one=1\n// fine\nnovalue\nthree=3\n");
    Localization& l = Loaded();
    const std::string file = "[Localization] Language File [" + l.CurLanguage() + ".txt] line ";
    EXPECT_EQ(l.LoadError(), file + "[3] has wrong key value.");
    EXPECT_EQ(Localization::GetText("one"), "1");
    EXPECT_EQ(Localization::GetText("three"), "Error Occurred (three)");

    // Has separators but neither key nor text, so an equals sign alone does not make a line valid.
    BuiltIn("en", "==\n");
    l.ParseLanguageFileTemp("content_en");
    EXPECT_EQ(l.LoadError(), file + "[1] has wrong key value.");

    LangFile("en", "one=1\n  bad line  \nthree=3\n");
    Loaded();
    // This form names the file and quotes the trimmed line, where the built-in form gives a line
    // number.
    EXPECT_EQ(l.LoadError(), "[Localization] Language File [en.dat] line [bad line] bad format.");
    EXPECT_EQ(Localization::GetText("one"), "1");
    EXPECT_EQ(Localization::GetText("three"), "Error Occurred (three)");
}

TEST_F(LocalizationTest, TheDataFolderFileTakesPrecedenceWholly) {
    BuiltIn("en", "hello=built-in\nonly_builtin=yes\n");
    LangFile("en", "hello=from file\n");
    LangFile("fr", "hello=bonjour\n");
    Localization& l = Loaded();
    EXPECT_EQ(Localization::GetText("hello"), "from file");
    // The two sources are not merged. A language file that lacks a key hides the built-in text for
    // it, so such a file has to be complete.
    EXPECT_EQ(Localization::GetText("only_builtin"), "Error Occurred (only_builtin)");
    EXPECT_EQ(l.SupportedLanguages().size(), 2u);
    EXPECT_EQ(engine::Settings::GetString(Localization::KEY_LANG_AUTO), "en");  // remembered
    EXPECT_FALSE(l.ShouldPromptSwithLanguage());

    // A system language with a file may be offered until the player picks one.
    engine::Device::SetSystemLanguage("French");
    // All conditions now hold: the system language has a file, it differs from the one in use, and
    // the player has made no choice.
    EXPECT_TRUE(l.ShouldPromptSwithLanguage());
    l.SwitchLanguage("fr");
    EXPECT_EQ(Localization::GetText("hello"), "bonjour");
    // The player's choice has a setting of its own, apart from the automatic one, and storing it
    // ends the offers.
    EXPECT_EQ(engine::Settings::GetString(Localization::KEY_LANG_PLAYER), "fr");
    EXPECT_FALSE(l.ShouldPromptSwithLanguage());
    l.SwitchLanguage("jp");  // no file: nothing changes
    EXPECT_EQ(l.CurLanguage(), "fr");
    EXPECT_EQ(Localization::GetText("hello"), "bonjour");
}

TEST_F(LocalizationTest, MissingKeysDefaultAndChapterNames) {
    BuiltIn("en", "mp18=Harbor\nguide008=Desert Base\nWarn001=Tip\n");
    Loaded();
    EXPECT_EQ(Localization::GetText(""), "");
    // The key default is a special case that gives an empty text when it has no entry. The
    // comparison is made on the key as written, so Default with a capital gets the error text
    // below.
    EXPECT_EQ(Localization::GetText("default"), "");
    // The lookup ignores case on both sides: the file says Warn001 and the caller WARN001.
    EXPECT_EQ(Localization::GetText("WARN001"), "Tip");
    EXPECT_EQ(Localization::GetText("NoSuch07"), "Error Occurred (NoSuch07)");
    EXPECT_EQ(Localization::GetText("Default"), "Error Occurred (Default)");

    Localization& l = Localization::Instance();
    // Chapter names are ordinary texts under fixed keys: chapter 1 reads mp18 and chapter 5 reads
    // guide008.
    EXPECT_EQ(l.ChapterName(1), "Harbor");
    EXPECT_EQ(l.ChapterName(5), "Desert Base");
    // These numbers give a placeholder instead of the error text of a missing key, so the result
    // can be shown as it is.
    for (int chapter : {0, 9, 11, 12}) EXPECT_EQ(l.ChapterName(chapter), "???") << chapter;

    // A real entry wins over the special case.
    BuiltIn("en", "default=named\n");
    Loaded();
    EXPECT_EQ(Localization::GetText("default"), "named");
}

TEST_F(LocalizationTest, TheStoredIndexOrTheSystemLanguagePicksTheBuiltInText) {
    struct Case {
        int stored;  // -1: none stored
        std::string system, code;
        int index;
        CurlanguageS curl;
    };
    // With nothing stored the system language decides, and one without a text, such as Italian,
    // falls back to English. A stored index wins over it: 3 gives fr on an English system. The
    // last row matters beyond itself, as the checks after the loop expect the values it leaves
    // behind.
    const Case cases[] = {
        {-1, "English", "en", 0, CurlanguageS::en},
        {-1, "ChineseSimplified", "ch_s", 1, CurlanguageS::ch_s},
        {-1, "Chinese", "ch_s", 1, CurlanguageS::ch_s},
        {-1, "ChineseTraditional", "ch_t", 2, CurlanguageS::ch_t},
        {-1, "Russian", "be", 8, CurlanguageS::be},
        {-1, "Korean", "kr", 9, CurlanguageS::kr},
        {-1, "Italian", "en", 0, CurlanguageS::en},
        {3, "English", "fr", 3, CurlanguageS::fr},
        {9, "English", "kr", 9, CurlanguageS::kr},
        {6, "Korean", "es", 6, CurlanguageS::es},
    };
    Localization& l = Localization::Instance();
    for (const Case& c : cases) {
        // Clears the index stored by an earlier row, which would otherwise override the system
        // language.
        engine::Settings::DeleteAll();
        if (c.stored >= 0) engine::Settings::SetInt("ChangeLanguage", c.stored);
        engine::Device::SetSystemLanguage(c.system);
        // The call returns the code and also sets Language_int and _curl, which the next two lines
        // read.
        EXPECT_EQ(l.GetDefaultLanguage(), c.code) << c.stored << " " << c.system;
        EXPECT_EQ(l.Language_int, c.index) << c.stored << " " << c.system;
        EXPECT_EQ(l._curl, c.curl) << c.stored << " " << c.system;
    }
    // An index no language has reads English and leaves both fields.
    engine::Settings::SetInt("ChangeLanguage", 12);
    EXPECT_EQ(l.GetDefaultLanguage(), "en");
    // The 6 and the es below come from the last row of the table; changing that row means changing
    // these two checks.
    EXPECT_EQ(l.Language_int, 6);
    EXPECT_EQ(l._curl, CurlanguageS::es);

    EXPECT_EQ(Localization::SystemLanguage2Simple("Portuguese"), "por");
    EXPECT_EQ(Localization::SystemLanguage2Simple("Klingon"), "en");
    const Localization::LanguageInfo* info = Localization::GetLanguagesInfo("ch_s");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->at("language"), "Chinese");
    EXPECT_EQ(info->at("sort"), "119");
    // An unknown code gives a null pointer, so callers have to check before reading a field.
    EXPECT_EQ(Localization::GetLanguagesInfo("xx"), nullptr);
}

TEST_F(LocalizationTest, ChangingTheLanguageReloadsAndRefreshesTheScreens) {
    BuiltIn("en", "hello=Hello\n");
    BuiltIn("fr", "hello=Bonjour\n");
    Localization& l = Loaded();
    ASSERT_EQ(Localization::GetText("hello"), "Hello");
    const std::string fileLanguage = l.CurLanguage();

    std::vector<std::string> heard;
    // Records each event it hears. The bare name is noted when options are present but empty;
    // absent or filled options add a suffix, so the expected list also checks what was sent along.
    struct Ear {
        std::vector<std::string>* heard;
        std::string name;
        MaybeOptions On(bool, const MaybeOptions& o) {
            heard->push_back(name + (o && o->empty() ? "" : " with options"));
            return std::nullopt;
        }
    } main{&heard, "UI_GameMianPage_RefreshUI"}, store{&heard, "UI_Refresh_StoreItemCell"};
    EventDispatcher::RegEvent(main.name, engine::Handler::Of(&main, &Ear::On));
    EventDispatcher::RegEvent(store.name, engine::Handler::Of(&store, &Ear::On));
    // Reads the text from inside the callback, which shows whether the new language was already
    // loaded when the screens were told.
    struct Page {
        std::vector<std::string>* heard;
        std::string seen;
        void Refresh() {
            seen = Localization::GetText("hello");
            heard->push_back("callback");
        }
    } page{&heard, ""};
    l.ChangeLanguageCallBack += engine::Handler::Of(&page, &Page::Refresh);

    // The settings page stores the index before it asks for the change.
    l.Language_int = 3;
    engine::Settings::SetInt("ChangeLanguage", 3);
    l.ChangeLanguage("content_fr");
    EXPECT_EQ(Localization::GetText("hello"), "Bonjour");
    EXPECT_EQ(page.seen, "Bonjour");
    // The callback runs before the two events, and each is sent once.
    EXPECT_EQ(heard, (std::vector<std::string>{"callback", "UI_GameMianPage_RefreshUI",
                                               "UI_Refresh_StoreItemCell"}));
    EXPECT_EQ(l._curl, CurlanguageS::fr);
    // Switching the built-in text leaves the language of the data folder files alone, and the next
    // check shows that it does not count as the choice made through SwitchLanguage.
    EXPECT_EQ(l.CurLanguage(), fileLanguage);
    EXPECT_FALSE(engine::Settings::HasKey(Localization::KEY_LANG_PLAYER));

    // The choice holds at the next start.
    EXPECT_EQ(l.GetDefaultLanguage(), "fr");
    // The handlers point to local objects of this test, while the instance and the dispatcher live
    // on. Left registered, they would be called on destroyed objects by a later change.
    l.ChangeLanguageCallBack -= engine::Handler::Of(&page, &Page::Refresh);
    EventDispatcher::UnRegEvent(main.name, engine::Handler::Of(&main, &Ear::On));
    EventDispatcher::UnRegEvent(store.name, engine::Handler::Of(&store, &Ear::On));
}

const std::string kProduct = "longshot.diamond.1";

// Stands in for the platform side: the test sets the region and the store price, and an empty
// price means that the store has none to offer.
class RegionBridge : public SDK::CommonClassBase {
public:
    std::string area, price;
    std::string GetArea() override { return area; }
    std::string GetDetailes(const std::string&) override { return price; }
};

TEST_F(LocalizationTest, PriceTextsByRegionAndFromTheTable) {
    // The table is read once per process; the row matches the one other data tests use.
    auto& rows = DBListManager::GameDataObjct()["Recharge"];
    rows.push_back({{"id", std::any(2)},
                    {"google_play", std::any(std::string("longshot.diamond.1"))},
                    {"price_us", std::any(4.99)},
                    {"price_kr", std::any(5500.0)},
                    {"price_tw", std::any(150.0)},
                    {"price_cn", std::any(30.0)},
                    {"price_spain", std::any(5.49)},
                    {"price_jp", std::any(610.0)},
                    {"price_hk", std::any(38.5)},
                    {"price_ru", std::any(399.0)}});
    auto bridge = std::make_unique<RegionBridge>();
    // Ownership moves to the manager on the next line, so this plain pointer is how the test keeps
    // reaching the bridge. It is valid until the reset at the end.
    RegionBridge* host = bridge.get();
    SDK::FalcrestSDKMgr::GetInstance().MyCommonClass = std::move(bridge);
    Localization& l = Localization::Instance();

    Wexlo::Recharge recharge;
    // Prices are floats, yet the texts show no rounding noise or padding: 5.49f reads 5.49, 38.5f
    // reads 38.5 and 5500 has no decimals.
    recharge.price_us = 4.99f, recharge.price_kr = 5500, recharge.price_tw = 150, recharge.price_cn = 30;
    recharge.price_spain = 5.49f, recharge.price_jp = 610, recharge.price_hk = 38.5f, recharge.price_ru = 399;
    const std::pair<std::string, std::string> cases[] = {
        {"ko_KR", "₩5500"},   {"zh_TW", "NT$150"}, {"zh_CN", "¥30"},   {"es_ES", "€5.49"}, {"ja_JP", "¥610"},
        {"zh_HK", "HK$38.5"}, {"ru_RU", "₽399"}, {"en_US", "$4.99"}, {"zh-TW", "$4.99"}, {"", "$4.99"},
    };
    // The region has to match exactly. With a hyphen in place of the underscore, zh-TW is unknown
    // and gets the dollar price, as does an empty region.
    for (const auto& [area, text] : cases) {
        host->area = area;
        EXPECT_EQ(l.SwicthMoneySymbol(recharge), text) << area;
    }

    host->price = "US$4.99";
    EXPECT_EQ(l.GetDetailes(kProduct), "US$4.99");
    host->price = "";
    // Without a store price the text is built from the table by region. The loop above ended on an
    // empty region, so the dollar price is expected.
    EXPECT_EQ(l.GetDetailes(kProduct), "$4.99");
    // A product that neither the store nor the table knows gives an empty text and no error.
    EXPECT_EQ(l.GetDetailes("unknown"), "");

    std::vector<std::string> answers;
    l.GetDetailes(kProduct, [&](const std::string& text) { answers.push_back(text); });
    // A request without a callback is allowed and does not displace the one already waiting, which
    // still gets the next answer.
    l.GetDetailes(kProduct, nullptr);
    // An answer joins product and price with a bar, and the part after the bar is passed on
    // unchanged. It uses up the waiting callback, so the second answer reaches nobody.
    host->OnProductDetailes(kProduct + "|€4,99");
    host->OnProductDetailes(kProduct + "|late");  // answered once
    l.GetDetailes(kProduct, [&](const std::string& text) { answers.push_back(text); });
    host->OnProductDetailes(kProduct);  // no price in the answer: the table price
    EXPECT_EQ(answers, (std::vector<std::string>{"€4,99", "$4.99"}));
    // Destroys the bridge so that later tests do not meet it; host must not be used after this.
    SDK::FalcrestSDKMgr::GetInstance().MyCommonClass.reset();
}

}  // namespace
