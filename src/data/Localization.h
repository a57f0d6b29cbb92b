#pragma once
// The words of the player's language for the text keys of every screen ("warn001", "mp18"). The
// language is chosen on first use and its texts read into one dictionary: a language file
// "lang/content_<code>.dat" of the data folder when there is one for the chosen code, else the
// built-in text "Localization/content_<code>" of the package. The settings page reloads it.
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Delegate.h"

namespace Wexlo {

class Recharge;

// Language of price texts; also the value the settings page shows.
enum class CurlanguageS {
    en = 0,
    ch_s = 1,
    ch_t = 2,
    fr = 3,
    de = 4,
    jp = 5,
    es = 6,
    pt = 7,
    be = 8,
    ch_g = 9,
    kr = 10
};

class Localization {
public:
    // An entry of the language table: "name", "content", "icon", "language", "sort".
    using LanguageInfo = std::map<std::string, std::string>;

    // --- the instance ---
    // Created and loaded on first access, under a lock; a load that stopped keeps what it read
    // (LoadError tells why).
    static Localization& Instance();

    // --- texts ---
    // The text of a key, looked up in lower case. An empty key and "default" give the empty text
    // (unless the texts define "default"); any other key without an entry gives
    // "Error Occurred (" + key + ")".
    static std::string GetText(const std::string& key);
    std::string ChapterName(int chapter);  // "???" outside the game's chapters
    std::string MoneyIcon();

    // --- language choice ---
    // Reloads from the built-in text `name` ("content_" + code) and refreshes the screens.
    void ChangeLanguage(const std::string& name);
    // The built-in code from the device key "ChangeLanguage", else from the system language;
    // sets _curl and Language_int (not for a stored index outside 0 ... 9).
    std::string GetDefaultLanguage();
    const std::string& CurLanguage() const { return _curLanguage; }
    const std::map<std::string, std::string>& SupportedLanguages() const { return supportedLanguages; }
    // Lists the language files of the data folder and chooses _curLanguage among them.
    void ScanLocalLanguageFiles();
    // The texts of _curLanguage's file, or the built-in text of GetDefaultLanguage; false when the
    // load stopped at a bad line.
    bool LoadLanguageFromFile();
    // Clears the texts and reads the built-in text "Localization/" + name; false when it stopped.
    bool ParseLanguageFileTemp(const std::string& name);
    // Switches to a language file of the data folder and keeps the choice.
    void SwitchLanguage(const std::string& code);
    // Whether the player may be offered the system language.
    bool ShouldPromptSwithLanguage() const;
    static std::string SystemLanguage2Simple(const std::string& systemLanguage);
    // The first entry of the language table whose "name" is the code, or null.
    static const LanguageInfo* GetLanguagesInfo(const std::string& code);
    // Why the last load stopped; empty when it read to the end.
    const std::string& LoadError() const { return _loadError; }

    // --- fonts ---
    std::shared_ptr<engine::Font> GetFont() const { return curFont; }
    std::shared_ptr<engine::Font> GetFontByLanguage(const std::string& code) const;

    // --- prices ---
    // The price with the currency symbol of the device's region.
    std::string SwicthMoneySymbol(const Recharge& recharge) const;
    // The host's price text of a product, or "$" + its table price.
    std::string GetDetailes(const std::string& id) const;
    void GetDetailes(const std::string& id, const std::function<void(const std::string&)>& callback) const;

    // --- state others read and set ---
    CurlanguageS _curl = CurlanguageS::ch_s;  // language of price texts
    int Language_int = 0;                     // selection index the settings page highlights
    engine::Event<> ChangeLanguageCallBack;   // run after every ChangeLanguage

    static inline const std::string defaultKey = "default";
    static inline const std::string KEY_LANG_PLAYER = "localization.lang.player";  // device key
    static inline const std::string KEY_LANG_AUTO = "localization.lang.auto";      // device key
    // Text keys of the chapter names 1 to 11.
    static inline const std::array<std::string, 11> mChapterName = {
        "mp18", "mp19", "mp33", "mp40", "guide008", "guide012", "mp41", "mp42", "mp43", "mp44", "mp45"};
    // Keyed by the system language's English name, in insertion order.
    static const std::vector<std::pair<std::string, LanguageInfo>>& languageMapping();
    static inline std::shared_ptr<engine::Font> curFont;  // chosen by SwitchLanguage

private:
    Localization() = default;
    bool ReadBuiltIn(const std::string& text);
    bool ReadLanguageFile(const std::string& path);

    std::unordered_map<std::string, std::string> _wordDict;  // lower-cased key -> text
    std::string _curLanguage;                                // code among the data folder's files
    std::map<std::string, std::string> supportedLanguages;   // code -> full path of its file
    std::string _loadError;                                  // why the last load stopped

    static inline std::atomic<Localization*> _instance{nullptr};
    static inline std::mutex syncRoot;  // guards the creation only
};

}  // namespace Wexlo
