#pragma once
// The one navigator of the game's screens, addressed by the name of their template. Full pages are
// kept on a stack so Back and BackToPage return to them with their options; pop-ups open over
// whatever is shown and are kept in a registry the back key consults. Scene changes go through a
// loading scene and keep the stack as names, options and templates, so the lobby can rebuild it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AsyncLoadProcess.h"
#include "core/Options.h"
#include "core/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "ui/navigation/PageBase.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/TopMenu.h"

class TutorialPhaseBase;

// How the next acquired weapon was obtained.
enum class WeaponGetWay { buy = 0, cdkExchange = 1 };

class PageManager : public FrameWork::Singleton<PageManager> {
public:
    // One entry of the page stack and of the reuse map (both hold the same entries).
    struct PageData {
        std::string name;      // page name = template name
        MaybeOptions options;  // what the page was last shown with, or what it saved when left
        bool isDestroyed = true;
        engine::Ref<PageBase> page;         // the live page; null after a scene change
        engine::TemplatePtr pageBaseModel;  // kept so the page can be rebuilt after a scene change
    };
    using PageDataPtr = std::shared_ptr<PageData>;

    // --- start-up ---
    // Pre-loads the page templates (three pages are made at once under the lobby root); a completed
    // token.
    FrameWork::LoadToken Init();
    // Init may run: the lobby scene has handed over its root, or a stage started directly needs no
    // lobby. The start sequence waits for it before Init.
    bool ReadyForInit() const;

    // --- pages ---
    // Opens a full page in the lobby scene; the current page's name does nothing. Outside the lobby
    // or with an empty name it fails its assertion and changes nothing.
    void GoPage(const std::string& name, const MaybeOptions& options);
    // Returns to the page below on the stack. On a single entry the page is hidden and the stack
    // left empty.
    void Back();
    void SetIsCanBack(bool can) { mIsCanBack = can; }
    // The stack is empty.
    bool IsFirstPage() const { return _pageStack.empty(); }
    // The current page is "GameMainPage" or "EnterPage".
    bool IsRootPage() const { return _curPageName == "GameMainPage" || _curPageName == "EnterPage"; }
    // The top entry, taken off the stack when asked; none on an empty stack.
    PageDataPtr GetTopPageData(bool remove);
    // Clears the options of the first entry (from the bottom) whose page object has that name.
    void ClearSaveedOption(const std::string& pageObjectName);
    std::string GetCurPageName() const { return _curPageName; }

    // --- pop-ups ---
    // Opens a pop-up over whatever is shown, in any scene; none (and logged) when its template is
    // missing or carries no pop-up.
    PopPageBase* PopPage(const std::string& name, const MaybeOptions& options);
    void PushPopPage(PopPageBase* page);
    void PopPopPage(PopPageBase* page);
    bool HasPopPage() const;
    // The pop-up the back key closes: the earliest open alert, else the newest pop-up; none.
    PopPageBase* GetTopStackPopPage() const;
    // Closes every open sign-in page, newest first; true.
    bool CloseSignPage();

    // --- top bar, language, scale ---
    void InitTopMenu();
    // Reloads every label of the open screens after a language change; true.
    bool ChangeLanguageRefreshLabel();
    // Relays the texts' language change to the pages; registered with the program, and again
    // after the bus is emptied.
    static void RegLanguageRelay();
    // Scale factor of the canvas on the lobby root (1 without one).
    float GetScaleFactor() const;

    // --- scenes ---
    // Changes scene through a loading scene ("LeaveGame" towards the lobby, "Loading" otherwise).
    // Refused while a load is under way; the wait view is hidden once either way.
    void GoScene(const std::string& scene, const MaybeOptions& options);
    // The lobby scene's root arrives: a fresh start opens the first page, a return rebuilds the stack.
    void EnterUIScene(engine::SceneObject* root);
    // Returns to a named page of the stack after a scene change.
    void BackToPage(const std::string& name, const MaybeOptions& options);
    // The delayed "UI_EnterPage_EnterGame" of a fresh start.
    engine::Routine EnterGame();
    std::string GetCurSceneName() const { return _sceneName; }
    std::string GetLoadingSceneName() const { return _sceneName; }
    MaybeOptions GetCurSceneParams() const { return _sceneParams; }

    // --- properties ---
    // The image of the object "mask" beside the lobby root, once found.
    engine::Image* blackMask();
    engine::SceneObject* mainUIRoot() const { return _mainUIRoot.get(); }
    // "MainUIRoot/PopUI", or the battle interface's pop-up root.
    engine::SceneObject* popUI();
    // "MainUIRoot/TutorialUI", or the battle interface's pop-up root.
    engine::SceneObject* TuorialUIRoot();
    bool IsInUIScene() const { return _isInUIScene; }
    PageBase* CurActivePage() const { return _curActivePage.get(); }

    // --- state (several fields are read and written by other screens) ---
    engine::Ref<engine::SceneObject> m_pupUi;             // cached root of pop-ups
    engine::Ref<engine::SceneObject> _mainUIRoot;         // the lobby scene's interface root
    engine::Ref<engine::SceneObject> _TuorialUIRoot;      // cached root of tutorial overlays
    engine::Ref<engine::SceneObject> topTransform;        // cached parent of the top bar
    engine::Ref<engine::Image> _blackMask;                // cached full-screen black mask
    bool mIsCanBack = true;                               // Back does nothing while false
    bool _isInUIScene = false;                            // from EnterUIScene until GoScene
    std::vector<PageDataPtr> _pageStack;                  // bottom first
    engine::Ref<PageBase> _curActivePage;                 // the page shown last
    std::string _curPageName;                             // name of what is on screen; empty for none
    std::string _sceneName;                               // target scene of the last GoScene
    MaybeOptions _sceneParams;                            // options of the last GoScene
    std::vector<engine::Ref<PopPageBase>> _popPageArray;  // open pop-ups, oldest first
    engine::Ref<TopMenu> topMenu;                         // the top bar
    WeaponGetWay _weaponGetWay = WeaponGetWay::buy;
    TutorialPhaseBase* tutorial = nullptr;           // the running tutorial phase, told of page changes
    std::map<std::string, PageDataPtr> _reusePages;  // one entry per page name shown or pre-loaded
    static inline bool _inLoadingS = false;          // a scene load through GoScene is under way

protected:
    // Shows a page by name (the show procedure); `how` names the operation in the trace. None when
    // its template is missing or carries no page.
    PageBase* ShowNewPage(const std::string& pageName, const MaybeOptions& options, const std::string& how);

private:
    // The current page's saved options go to the top entry.
    void SaveCurPage();
    // Hides the top entry's page (it fades out while `then` runs at once).
    void DestroyCurPage(const std::function<void()>& then);
    // Where a new page goes: the battle interface's page root in a battle, else the lobby root.
    engine::SceneObject* NewPageRoot() const;
    // The page (or its template) exists; a missing template is logged.
    bool CanShowPage(const std::string& pageName);
    static engine::TemplatePtr LoadPageTemplate(const std::string& name);
    // A new instance of a page template under `parent`; none when it carries no page.
    static PageBase* MakePage(const engine::TemplatePtr& tpl, engine::SceneObject* parent);
    std::string StackText() const;
    std::string PopupsText() const;
    void TracePages(const std::string& what) const;
};

// The page names the lobby compares with.
class PageDef {
public:
    static inline const std::string Name_MainPage = "GameMainPage";
    static inline const std::string Name_WinPage = "winPage";
    static inline const std::string Name_LosePage = "LosePage";

    enum class E_Page { None = 0, Main = 1, WeaponDisplay = 2, WeaponSelect = 3, Weapon = 4 };
    static const std::map<std::string, E_Page>& PageInfo();
    static E_Page GetPageTypeByName(const std::string& name);
};
