/*
 * Loads the words of one language into a dictionary and answers text, font and price lookups for
 * the screens. On first use Instance works out the built-in language, scans the data folder for
 * language files and then loads the words, in that order, because the load needs the results of
 * both earlier steps. A language file for the current code is preferred, and otherwise a text from
 * the package is parsed; the two forms have separate readers with different rules. Both fill
 * _wordDict under lower-case keys, which GetText relies on. Prices come from the SDK bridge where
 * it answers and from the Recharge table otherwise.
 */
#include "data/Localization.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "core/Constant.h"
#include "core/Debug.h"
#include "core/EventDispatcher.h"
#include "core/Singleton.h"
#include "data/DAO.h"
#include "data/DataEventDef.h"
#include "data/records/StoreRecords.h"
#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/device/Device.h"
#include "engine/device/Paths.h"
#include "engine/device/Settings.h"
#include "platform/FalcrestSDKMgr.h"  // layer: the host's price texts and region come through the SDK bridge

namespace Wexlo {

namespace {

// Setting that holds an index into kBuiltIn. A missing entry reads as -1, which means following
// the system language.
constexpr const char* kChangeLanguageKey = "ChangeLanguage";

// The built-in languages by selection index: code and price language.
struct BuiltIn {
    const char* code;
    CurlanguageS curl;
};
// The position in this list is what the setting stores and what BuiltInIndexOfSystemLanguage
// returns. Add new entries at the end: reordering would change the meaning of numbers already
// stored on devices.
constexpr BuiltIn kBuiltIn[] = {
    {"en", CurlanguageS::en}, {"ch_s", CurlanguageS::ch_s}, {"ch_t", CurlanguageS::ch_t},
    {"fr", CurlanguageS::fr}, {"de", CurlanguageS::de},     {"jp", CurlanguageS::jp},
    {"es", CurlanguageS::es}, {"pt", CurlanguageS::pt},     {"be", CurlanguageS::be},
    {"kr", CurlanguageS::kr},
};

// The selection index of a system language's built-in text; English for the rest.
int BuiltInIndexOfSystemLanguage(const std::string& language) {
    // The numbers are positions in kBuiltIn and must be kept in step with it: "Japanese" gives 5,
    // and kBuiltIn[5] is jp.
    static const std::map<std::string, int> index = {
        {"Chinese", 1},  {"ChineseSimplified", 1}, {"ChineseTraditional", 2}, {"French", 3},  {"German", 4},
        {"Japanese", 5}, {"Spanish", 6},           {"Portuguese", 7},         {"Russian", 8}, {"Korean", 9},
    };
    auto it = index.find(language);
    return it == index.end() ? 0 : it->second;
}

std::string Trim_Localization(const std::string& s) {
    const char* blanks = " \t\r\n\v\f";
    const size_t b = s.find_first_not_of(blanks);
    // A string of blanks only ends here, so the search for the last non-blank below is sure to
    // find one.
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

std::string Lower_Localization(std::string s) {
    // The conversion goes byte by byte. The unsigned char parameter matters, since std::tolower is
    // undefined for the negative values that bytes of UTF-8 text can have as plain char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool StartsWith_Localization(const std::string& s, const char* prefix) {
    // With position 0, rfind tries only the start of the string instead of searching all of it.
    return s.rfind(prefix, 0) == 0;
}

// The two characters backslash and n stand for a line break.
std::string LineBreaks(std::string s) {
    // Two characters are replaced by one, so the search goes on at at + 1, just behind the new
    // line break.
    for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1))
        s.replace(at, 2, "\n");
    return s;
}

// With dropEmpty, "a==b" split at "=" gives a and b; without it there is an empty part between
// them. An empty text gives one empty part when empties are kept and no part when they are
// dropped. ReadBuiltIn keeps empties for lines, so that its line numbers stay right, and drops
// them for the pieces of a line.
std::vector<std::string> Split_Localization(const std::string& text, char separator, bool dropEmpty) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        std::string part = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!dropEmpty || !part.empty()) parts.push_back(std::move(part));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// Editors may start a UTF-8 text with its byte-order mark, which a text reader skips.
std::string WithoutByteOrderMark(const std::string& text) {
    return text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
}

// Lines as a text reader gives them: ended by "\n", "\r\n" or "\r".
std::vector<std::string> ReadLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            // The "\n" of a "\r\n" pair is skipped so that the pair ends one line and not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(std::move(line));
            // After the move the string's content is unspecified, so it is cleared before the next
            // line is collected.
            line.clear();
        } else {
            line += c;
        }
    }
    // Keeps a last line that has no line break; a text that does end in a break gets no extra
    // empty line.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// A built-in text of the package by resource path, none when it is missing or not a text (the
// resource facade's typed load, which is the engine's).
std::optional<std::string> LoadTextResource(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return std::nullopt;
    return text->text();
}

// The bridge stays owned by the SDK manager. The result can be null, and the callers here test for
// it before use.
SDK::CommonClassBase* Bridge_Localization() {
    return SDK::FalcrestSDKMgr::GetInstance().MyCommonClass.get();
}

// "$" + the table price of the first "Recharge" row selling the product; empty when none does.
std::string TablePrice(const std::string& id) {
    if (auto packs = DAO<Recharge>::GetAllInfos("Recharge")) {
        for (const Recharge* pack : *packs)
            if (pack->google_play == id) return "$" + engine::Format::General(pack->price_us);
    }
    return "";
}

}  // namespace

// --- the instance ---

Localization& Localization::Instance() {
    // Once the instance exists, this acquire load returns it without taking the lock. It pairs
    // with the release store below, so a thread that sees the pointer also sees the constructed
    // object.
    if (Localization* existing = _instance.load(std::memory_order_acquire)) return *existing;
    std::lock_guard<std::mutex> lock(syncRoot);
    // Another thread may have created the instance while this one waited for the lock, so the
    // pointer is read again.
    Localization* existing = _instance.load(std::memory_order_relaxed);
    if (!existing) {
        existing = new Localization();
        _instance.store(existing, std::memory_order_release);
        // The exchange empties the pointer before the object is deleted, so _instance is not left
        // pointing at freed memory.
        FrameWork::detail::Track([] { delete _instance.exchange(nullptr); });  // with the managers
        existing->GetDefaultLanguage();
        existing->ScanLocalLanguageFiles();
        existing->LoadLanguageFromFile();
    }
    return *existing;
}

const std::vector<std::pair<std::string, Localization::LanguageInfo>>& Localization::languageMapping() {
    // The table is built once, on the first call, and lives until the program ends, so references
    // and pointers into it stay valid.
    static const auto table = [] {
        const char* rows[][3] = {
            {"Chinese", "ch_s", "简体中文"},
            {"English", "en", "English"},
            {"French", "fr", "Français"},
            {"Italian", "it", "Italiano"},
            {"German", "de", "Deutsch"},
            {"Spanish", "sp", "Español"},
            {"Russian", "ru", "Русский"},
            {"Korean", "kr", "한국어"},
            {"Japanese", "jp", "日本語"},
            {"Arabic", "ar", "العربية"},
            {"Norwegian", "nor", "Norsk"},
            {"Dutch", "du", "Nederlands"},
            {"Thai", "dai", "ไทย"},
            {"Turkish", "tur", "Türkçe"},
            {"Vietnamese", "vi", "Tiếng Việt"},
            {"Indonesian", "indo", "Indonesia"},
            {"ChineseSimplified", "ch_s", "简体中文"},
            {"ChineseTraditional", "ch_t", "繁體中文"},
            {"Hebrew", "hebrew", "עברית"},
            {"Portuguese", "por", "Português"},
        };
        // Matched to the rows by position: the second entry, "101", belongs to English. Both lists
        // have 20 entries, and a new row needs its own number here, because the loop runs over the
        // rows and would otherwise read past this list.
        const char* sort[] = {"119", "101", "102", "103", "104", "105", "106", "107", "108", "110",
                              "111", "112", "113", "114", "115", "116", "118", "117", "120", "109"};
        std::vector<std::pair<std::string, LanguageInfo>> out;
        for (size_t i = 0; i < std::size(rows); ++i) {
            LanguageInfo info{{"name", rows[i][1]},
                              {"content", rows[i][2]},
                              {"icon", rows[i][1]},
                              {"language", rows[i][0]},
                              {"sort", sort[i]}};
            out.emplace_back(rows[i][0], std::move(info));
        }
        return out;
    }();
    return table;
}

// --- texts ---

std::string Localization::GetText(const std::string& key) {
    if (key.empty()) return "";
    const Localization& self = Instance();
    // Both readers store keys in lower case, so lookups ignore case. An unknown key returns a
    // visible error text containing the key, except defaultKey, which gives an empty text and is
    // compared in its exact spelling.
    auto it = self._wordDict.find(Lower_Localization(key));
    if (it != self._wordDict.end()) return it->second;
    if (key == defaultKey) return "";
    return "Error Occurred (" + key + ")";
}

std::string Localization::ChapterName(int chapter) {
    if (chapter < 1 || chapter > static_cast<int>(mChapterName.size()) ||
        chapter > Constant::ChapterCount)
        return "???";
    return GetText(mChapterName[chapter - 1]);
}

std::string Localization::MoneyIcon() {
    return GetText("money1");
}

// --- language choice ---

void Localization::ChangeLanguage(const std::string& name) {
    // The words are replaced before anyone is told, so listeners of the callback and of the event
    // already read the new language. The name is a full resource name such as content_en. The
    // index setting is not written here, so a caller who wants it to match must store it first.
    ParseLanguageFileTemp(name);
    ChangeLanguageCallBack.Raise();
    // The screens refresh their words from the page layer, which sits above this one.
    EventDispatcher::SendEvent(DataEventDef::Data_Language_Changed, Options{});
}

// Besides returning the code, this sets Language_int and _curl from the stored index. A stored 3
// gives "fr"; -1 with the system language "German" gives index 4 and "de".
std::string Localization::GetDefaultLanguage() {
    const int stored = engine::Settings::GetInt(kChangeLanguageKey, -1);
    int index = 0;
    if (stored >= 0 && stored < static_cast<int>(std::size(kBuiltIn))) {
        index = stored;
    } else if (stored == -1) {
        index = BuiltInIndexOfSystemLanguage(engine::Device::SystemLanguage());
    } else {
        return "en";  // an index no language has: the fields stay as they are
    }
    Language_int = index;
    _curl = kBuiltIn[index].curl;
    return kBuiltIn[index].code;
}

void Localization::ScanLocalLanguageFiles() {
    supportedLanguages.clear();
    const std::string folder = engine::Paths::DataFolder() + "/lang";
    // Without the folder _curLanguage keeps its value and the file list stays empty, so
    // LoadLanguageFromFile takes the built-in text.
    if (!engine::Paths::IsDirectory(folder)) return;
    for (const std::string& path : engine::Paths::List(folder, "*.dat")) {
        std::string code = std::filesystem::path(path).stem().string();
        // Erasing moves the rest of the name to the position at, so the search continues from
        // there. A file content_fr.dat is listed under the code "fr".
        for (size_t at = code.find("content_"); at != std::string::npos; at = code.find("content_", at))
            code.erase(at, 8);
        supportedLanguages.emplace(code, path);  // two files of one code: the first by name
    }

    using engine::Settings;
    // The player's own choice comes before the one made automatically; the system language is
    // consulted only when neither is stored.
    if (Settings::HasKey(KEY_LANG_PLAYER)) {
        _curLanguage = Settings::GetString(KEY_LANG_PLAYER);
    } else if (Settings::HasKey(KEY_LANG_AUTO)) {
        _curLanguage = Settings::GetString(KEY_LANG_AUTO);
    } else {
        const std::string system = SystemLanguage2Simple(engine::Device::SystemLanguage());
        // The system language is taken only if a file exists for it, otherwise "en". The choice is
        // stored only when some file was found, so a start without files leaves it open for a
        // later one.
        _curLanguage = supportedLanguages.count(system) ? system : "en";
        if (!supportedLanguages.empty()) Settings::SetString(KEY_LANG_AUTO, _curLanguage);
    }
}

bool Localization::LoadLanguageFromFile() {
    _wordDict.clear();
    // Words and error text are cleared together, so the error describes the latest load. The
    // readers only add words and depend on this clearing.
    _loadError.clear();
    auto it = supportedLanguages.find(_curLanguage);
    if (it != supportedLanguages.end()) return ReadLanguageFile(it->second);
    return ParseLanguageFileTemp("content_" + GetDefaultLanguage());
}

bool Localization::ParseLanguageFileTemp(const std::string& name) {
    // A missing text is treated as an empty one, which parses successfully and leaves the
    // dictionary without words.
    const std::string text = LoadTextResource("Localization/" + name).value_or("");
    _wordDict.clear();
    _loadError.clear();
    // Called for its effect on Language_int and _curl; the returned code is not needed, as the
    // name already picks the text.
    GetDefaultLanguage();
    return ReadBuiltIn(text);
}

void Localization::SwitchLanguage(const std::string& code) {
    // Only codes with a scanned language file are accepted. For any other code the stored choice,
    // the font and the words stay as they are.
    if (!supportedLanguages.count(code)) {
        Debug::LogWarning("Specified language is not supported yet:" + code);
        return;
    }
    engine::Settings::SetString(KEY_LANG_PLAYER, code);
    // Must come before the two calls below: GetFontByLanguage and LoadLanguageFromFile both go by
    // _curLanguage.
    _curLanguage = code;
    curFont = GetFontByLanguage(code);
    LoadLanguageFromFile();
}

// True only if the player has not chosen, the automatic choice differs from the system language,
// and a file for that language exists. For example, with "en" stored automatically, a French
// system and a file for "fr", the answer is true.
bool Localization::ShouldPromptSwithLanguage() const {
    if (engine::Settings::HasKey(KEY_LANG_PLAYER)) return false;
    const std::string chosen = engine::Settings::GetString(KEY_LANG_AUTO, "");
    const std::string system = SystemLanguage2Simple(engine::Device::SystemLanguage());
    return chosen != system && supportedLanguages.count(system) > 0;
}

// These codes name language files and differ in places from the built-in ones: Spanish is "sp"
// here but "es" in kBuiltIn. A system language outside the table gives "en".
std::string Localization::SystemLanguage2Simple(const std::string& systemLanguage) {
    for (const auto& [language, info] : languageMapping())
        if (language == systemLanguage) return info.at("name");
    return "en";
}

const Localization::LanguageInfo* Localization::GetLanguagesInfo(const std::string& code) {
    for (const auto& entry : languageMapping())
        if (entry.second.at("name") == code) return &entry.second;
    return nullptr;
}

// --- reading the two text forms ---

bool Localization::ReadBuiltIn(const std::string& text) {
    // Lines are split at "\n" alone; a "\r" left at the end of a line is removed when the value is
    // trimmed.
    const std::vector<std::string> lines = Split_Localization(WithoutByteOrderMark(text), '\n', false);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string trimmed = Trim_Localization(lines[i]);
        if (trimmed.empty() || StartsWith_Localization(trimmed, "//")) continue;
        std::vector<std::string> pieces = Split_Localization(lines[i], '=', true);
        // Empty pieces were dropped, so a line such as "key=" has one piece and ends the load with
        // an error. Words from the lines before it stay in the dictionary.
        if (pieces.size() < 2) {
            _loadError = "[Localization] Language File [" + _curLanguage + ".txt] line [" +
                         std::to_string(i + 1) + "] has wrong key value.";
            Debug::LogError(_loadError);
            return false;
        }
        std::string value = pieces[1];
        // Puts back the "=" signs inside the value: "tip=a=b" splits into three pieces, and the
        // value becomes "a=b".
        for (size_t p = 2; p < pieces.size(); ++p) value += "=" + pieces[p];
        std::string key = Lower_Localization(Trim_Localization(pieces[0]));
        // On a repeated key the first text stays; the repeat is logged and reading goes on.
        if (!_wordDict.emplace(key, LineBreaks(Trim_Localization(value))).second)
            Debug::LogError("RepeatKey:" + key);
    }
    return true;
}

bool Localization::ReadLanguageFile(const std::string& path) {
    auto text = engine::Paths::ReadText(path);
    if (!text) {
        _loadError = "[Localization] Language File [" + _curLanguage + ".dat] can not be read.";
        Debug::LogError(_loadError);
        return false;
    }
    for (const std::string& line : ReadLines(WithoutByteOrderMark(*text))) {
        const std::string trimmed = Trim_Localization(line);
        if (trimmed.empty() || StartsWith_Localization(trimmed, "//") ||
            StartsWith_Localization(trimmed, "#"))
            continue;
        // Only the first "=" separates, so "tip=a=b" gives the text "a=b", and "tip=" is accepted
        // with an empty text, unlike in ReadBuiltIn. A repeated key keeps its first text without a
        // log entry.
        const size_t equals = trimmed.find('=');
        if (equals == std::string::npos) {
            _loadError =
                "[Localization] Language File [" + _curLanguage + ".dat] line [" + trimmed + "] bad format.";
            Debug::LogError(_loadError);
            return false;
        }
        // Only the whole line is trimmed: blanks around "=" stay with the key and the text.
        _wordDict.emplace(Lower_Localization(trimmed.substr(0, equals)),
                          LineBreaks(trimmed.substr(equals + 1)));
    }
    return true;
}

// --- fonts ---

std::shared_ptr<engine::Font> Localization::GetFontByLanguage(const std::string& /*code*/) const {
    // The choice follows _curLanguage and not the argument, so the language has to be set before
    // this is called.
    if (_curLanguage == "ch_s") return engine::Resources::Load<engine::Font>("Arial.ttf");
    return engine::Resources::Load<engine::Font>("Fonts/Oswald-Regular");
}

// --- prices ---

std::string Localization::SwicthMoneySymbol(const Recharge& recharge) const {
    using engine::Format;
    SDK::CommonClassBase* bridge = Bridge_Localization();
    // Each known area picks its own price column and currency sign; zh_CN and ja_JP share a sign
    // but not a column. Without a bridge the area is empty, and like any area not listed it ends
    // at the dollar price.
    const std::string area = bridge ? bridge->GetArea() : "";
    if (area == "ko_KR") return "₩" + Format::General(recharge.price_kr);
    if (area == "zh_TW") return "NT$" + Format::General(recharge.price_tw);
    if (area == "zh_CN") return "¥" + Format::General(recharge.price_cn);
    if (area == "es_ES") return "€" + Format::General(recharge.price_spain);
    if (area == "pt_PT") return "€" + Format::General(recharge.price_portugal);
    if (area == "ru_RU") return "₽" + Format::General(recharge.price_ru);
    if (area == "fr_FR") return "€" + Format::General(recharge.price_france);
    if (area == "de_DE") return "€" + Format::General(recharge.price_germany);
    if (area == "ja_JP") return "¥" + Format::General(recharge.price_jp);
    if (area == "zh_HK") return "HK$" + Format::General(recharge.price_hk);
    return "$" + Format::General(recharge.price_us);
}

std::string Localization::GetDetailes(const std::string& id) const {
    SDK::CommonClassBase* bridge = Bridge_Localization();
    std::string answer = bridge ? bridge->GetDetailes(id) : "";
    // An empty answer from the host falls back to the table price, which is itself empty when no
    // row sells the product.
    return answer.empty() ? TablePrice(id) : answer;
}

void Localization::GetDetailes(const std::string& id,
                               const std::function<void(const std::string&)>& callback) const {
    if (!callback) return;
    SDK::CommonClassBase* bridge = Bridge_Localization();
    if (!bridge) {
        // The callback runs before this method returns.
        callback(TablePrice(id));  // no host to answer
        return;
    }
    // The id and the callback are captured by value, so the lambda does not depend on this call's
    // arguments still existing when the host answers. An empty price falls back to the table, as
    // in the direct form above.
    bridge->GetDetailes(
        id, [id, callback](const std::string& price) { callback(price.empty() ? TablePrice(id) : price); });
}

}  // namespace Wexlo
