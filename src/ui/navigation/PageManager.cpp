/*
 * Shows and hides full pages, opens pop-ups and carries the page stack across scene changes.
 * GoPage and Back leave the top page through DestroyCurPage, and ShowNewPage then finds or builds
 * the next one and makes it current. The stack gives the way back while the reuse map finds a page
 * by name; they share the same entry objects, so a page or options set through one are seen
 * through the other. GoScene empties the page references of the stacked entries and bars GoPage
 * until EnterUIScene brings a new root, from which BackToPage or GoPage puts a page on screen
 * again.
 */
#include "ui/navigation/PageManager.h"

#include <algorithm>

#include "app/GameRoot.h"
#include "armory/StorageManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/PVELevelManager.h"
#include "core/Assert.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DataEventDef.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Settings.h"
#include "engine/ui/Canvas.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/NetTimeService.h"
#include "progression/tutorial/TutorialPhaseBase.h"
#include "resources/ResManager.h"
#include "store/PushgitManager.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"
#include "ui/popups/SimplePopPage.h"
#include "ui/widgets/Label.h"

namespace {

const char* const kUIScene = "UIScene";
const char* const kLoadingScene = "Loading";
const char* const kLeaveGameScene = "LeaveGame";
const char* const kEnterPage = "EnterPage";
const char* const kTopMenuPath = "ABPath/Prefabs/UI/TopMenu";
// After a scene change: a name no page has, so the first GoPage back in is never the current page.
const char* const kTaskShow = "TaskShow";
constexpr float kEnterGameDelay = 1.5f;  // seconds of game time

// The pages made at once by Init, so their first visit is quick.
bool IsPreBuilt(const std::string& name) {
    return name == "GameMainPage" || name == "SurvivalModePage" || name == "WeaponDisplayPage";
}

// A battle level driver in its debug mode: the stage was started without the lobby.
bool StageStartedDirectly() {
    PVELevelManager* level = PVELevelManager::Instance();
    return level && level->isDebug;
}

// Text for the trace: {"A", "B"} gives "[A, B]" and an empty list gives "[]".
std::string Joined_PageManager(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return "[" + out + "]";
}

}  // namespace

// --- start-up ---

FrameWork::LoadToken PageManager::Init() {
    // A stage started directly has no lobby to prepare for.
    if (StageStartedDirectly()) return FrameWork::CompletedToken();

    std::vector<std::string> made;
    size_t templates = 0;
    for (const auto& asset :
         ResManager::GetInstance().LoadAll<engine::TemplateAsset>(Constant::UIPagesPath)) {
        // Assets without a template are neither counted nor given an entry.
        if (!asset->tpl) continue;
        ++templates;
        const std::string name = asset->name();
        engine::Ref<PageBase> page;
        // Without the lobby root the entry keeps only its template: the first visit builds the
        // page, as it would after a scene change.
        if (IsPreBuilt(name) && _mainUIRoot) {
            page = MakePage(asset->tpl, _mainUIRoot.get());
            if (page) {
                // Enter runs here while the page is hidden. ShowNewPage later finds a live page,
                // leaves `fresh` false and so does not call Enter a second time on the same
                // instance.
                page->gameObject()->SetActive(false);
                page->Enter(Options{});
                made.push_back(name);
            }
        }
        // An existing entry is kept because the stack may hold the same object; with a new one in
        // the map, the pointer search in ShowNewPage would no longer recognise the page as
        // stacked.
        if (_reusePages.count(name)) continue;
        auto entry = std::make_shared<PageData>();
        entry->name = name;
        entry->page = page;
        entry->pageBaseModel = asset->tpl;
        _reusePages[name] = entry;
    }
    engine::Trace::Line("page", "Init: " + std::to_string(templates) + " page templates, pre-made " +
                                    Joined_PageManager(made) + " under " +
                                    (_mainUIRoot ? _mainUIRoot->name() : std::string("(no lobby root)")));
    return FrameWork::CompletedToken();
}

bool PageManager::ReadyForInit() const {
    return _mainUIRoot || StageStartedDirectly();
}

// --- the show procedure ---

engine::TemplatePtr PageManager::LoadPageTemplate(const std::string& name) {
    const std::string path = Constant::UIPagesPath + name;
    engine::TemplatePtr tpl = engine::AsTemplate(engine::Resources::Load(path, engine::AssetType::Template));
    if (!tpl) engine::Log::Error("PageManager: no page template " + path);
    return tpl;
}

// Instantiates first and looks for the page component afterwards, so an object without one has to
// be destroyed again or it would stay behind under the parent.
PageBase* PageManager::MakePage(const engine::TemplatePtr& tpl, engine::SceneObject* parent) {
    engine::SceneObject* obj = engine::Instantiate(tpl, parent, false);
    if (!obj) return nullptr;
    PageBase* page = obj->GetComponent<PageBase>();
    if (!page) {
        engine::Log::Error("PageManager: the template " + tpl->path + " carries no page");
        engine::SceneObject::Destroy(obj);
    }
    return page;
}

engine::SceneObject* PageManager::NewPageRoot() const {
    // Asked anew for each page, so the answer follows the scene of the moment; it is null when
    // there is neither a battle interface nor a lobby root.
    if (PVEUIManager* battle = PVEUIManager::Instance()) return battle->BattleUIRoot.get();
    return _mainUIRoot.get();
}

// Takes a live page from the reuse map, rebuilds it from the entry's template, or loads the
// template for a name seen for the first time. Then it activates the page, hands it the options,
// stacks it and starts its show animation. It does not hide the previous page; callers do that
// first if they want it.
PageBase* PageManager::ShowNewPage(const std::string& pageName, const MaybeOptions& options,
                                   const std::string& how) {
    // The enter page only opens an empty stack; later it stands for the main page.
    const std::string name = pageName == kEnterPage && !_pageStack.empty() ? "GameMainPage" : pageName;

    PageDataPtr entry;
    bool fresh = false;
    if (auto it = _reusePages.find(name); it != _reusePages.end()) {
        entry = it->second;
        if (entry->page) {
            // A kept page may hang under another root than the one now in use, so it is moved
            // before it is shown.
            entry->page->transform().SetParent(NewPageRoot() ? &NewPageRoot()->transform() : nullptr, false);
        } else {
            // The loaded template is stored in the entry, so a later rebuild needs no second load.
            if (!entry->pageBaseModel) entry->pageBaseModel = LoadPageTemplate(name);
            if (!entry->pageBaseModel) return nullptr;
            entry->page = MakePage(entry->pageBaseModel, NewPageRoot());
            if (!entry->page) return nullptr;
            fresh = true;
        }
    } else {
        engine::TemplatePtr tpl = LoadPageTemplate(name);
        if (!tpl) return nullptr;
        PageBase* page = MakePage(tpl, NewPageRoot());
        if (!page) return nullptr;
        // The entry is created only once the page exists, so a failed load or a template without a
        // page leaves nothing in the map.
        entry = std::make_shared<PageData>();
        entry->name = name;
        entry->options = options;
        entry->page = page;
        entry->pageBaseModel = tpl;
        _reusePages[name] = entry;
        fresh = true;
    }

    // Held as a Ref and tested again below, because the top bar, the page's own Init and the
    // tutorial run code in between that may take the page away.
    engine::Ref<PageBase> page = entry->page;
    // Enter is for a new instance and gets empty options; the options of this visit arrive through
    // Init, which runs on every show.
    if (fresh) page->Enter(Options{});
    // Stored before Init so that a later Back can show the page the same way. When Back itself
    // calls, `options` already refers to this field and the assignment changes nothing.
    entry->options = options;
    page->gameObject()->SetActive(true);
    // Goes after its siblings, among them the previous page, which may still be fading out.
    page->transform().SetAsLastSibling();
    // Must be set before InitTopMenu, which compares it with the enter page to decide whether to
    // create the bar.
    _curPageName = name;
    if (!PVEUIManager::Instance()) InitTopMenu();
    if (!page) return nullptr;
    page->Init(options);
    // Entries are compared by pointer, which works because map and stack share them. A page that
    // Back uncovers is already on the stack and is not pushed twice.
    if (std::find(_pageStack.begin(), _pageStack.end(), entry) == _pageStack.end())
        _pageStack.push_back(entry);
    // Set before the tutorial is told, so the tutorial phase already finds the new page as the
    // current one.
    _curActivePage = page;
    if (tutorial) tutorial->OnChangePage(page.get());
    TracePages(how + " " + name);
    if (!page) return nullptr;

    // The name is copied for the callback, which may run after the page has gone and therefore
    // must not touch it. Listeners receive the object's name, which can differ from the page name.
    const std::string objectName = page->gameObject()->name();
    page->DoShow([objectName] {
        engine::Trace::Line("event", UIEventKeyDef::UI_Page_Open + " " + objectName);
        EventDispatcher::SendEvent(UIEventKeyDef::UI_Page_Open, Options{objectName});
    });
    return page.get();
}

// Applies the same enter-page substitution as ShowNewPage, so both look at the same entry. A
// template loaded here is kept only when the name already has an entry.
bool PageManager::CanShowPage(const std::string& pageName) {
    const std::string name = pageName == kEnterPage && !_pageStack.empty() ? "GameMainPage" : pageName;
    auto it = _reusePages.find(name);
    if (it != _reusePages.end() && (it->second->page || it->second->pageBaseModel)) return true;
    engine::TemplatePtr tpl = LoadPageTemplate(name);
    if (tpl && it != _reusePages.end()) it->second->pageBaseModel = tpl;
    return tpl != nullptr;
}

// --- leaving the current page ---

void PageManager::SaveCurPage() {
    // After a scene change there is no active page, so the options already stored in the entry
    // survive.
    if (!_curActivePage || _pageStack.empty()) return;
    // A page that returns no value keeps the options it was shown with; a returned but empty list
    // does replace them.
    if (MaybeOptions saved = _curActivePage->GetSaveOptions()) _pageStack.back()->options = std::move(saved);
}

// Works on the top of the stack, not on _curActivePage. `then` runs before this method returns,
// even when the stack is empty or the top entry has no live page.
void PageManager::DestroyCurPage(const std::function<void()>& then) {
    if (!_pageStack.empty()) {
        if (PageBase* page = _pageStack.back()->page.get()) {
            page->OnExit();
            // The hide animation can outlast the page, for example across a scene change, so the
            // callback holds a Ref to the object and tests it.
            engine::Ref<engine::SceneObject> obj = page->gameObject();
            // Only deactivated: the page is kept for its next visit.
            page->DoHide([obj] {
                if (obj) obj->SetActive(false);
            });
        }
    }
    if (then) then();
}

// --- pages ---

void PageManager::GoPage(const std::string& name, const MaybeOptions& options) {
    Assert::Be(_isInUIScene && !name.empty(),
               "[PageManager] Can't GoPage When not in UIScene or page name can't be null.");
    // After GoScene the current name is kTaskShow, so going back to the page shown before the
    // scene change is not stopped here.
    if (name == _curPageName) return;
    // A page that cannot be made is skipped before the current one is left, so it stays on screen.
    if (!CanShowPage(name)) return;
    // Saving has to come first: ShowNewPage replaces _curActivePage and may push a new entry,
    // after which the saved options would land in the wrong one.
    SaveCurPage();
    // Capturing by reference is fine because DestroyCurPage calls the function before it returns
    // and does not store it.
    DestroyCurPage([&] { ShowNewPage(name, options, "GoPage"); });
}

void PageManager::Back() {
    // Copied because the name changes before the trace lines below are written.
    const std::string from = _curPageName.empty() ? std::string("(none)") : _curPageName;
    // SetIsCanBack(false) blocks this method alone; GoPage does not look at the flag.
    if (_pageStack.empty() || !mIsCanBack) {
        engine::Trace::Line("page",
                            "Back from " + from + ": " + (_pageStack.empty() ? "stack empty" : "locked"));
        return;
    }
    // Kept from before the stack changes, since ShowNewPage overwrites _curActivePage.
    engine::Ref<PageBase> current = _curActivePage;
    if (current) current->TweenExit();
    const std::string currentObject = current ? current->gameObject()->name() : "";
    // With the stack [EnterPage, GameMainPage, WeaponDisplayPage], the last entry is popped and
    // GameMainPage is shown with its stored options. ShowNewPage finds that entry still stacked,
    // so two entries remain.
    DestroyCurPage([&] {
        // The pause pop-up stands for a page without being one: its back leaves the stack as it is.
        if (_curPageName != "PausePage") _pageStack.pop_back();
        // Without an active page the entry is still taken off, but nothing is shown in its place.
        if (!current) {
            TracePages("Back from " + from);
            return;
        }
        if (_pageStack.empty()) {
            // The last page went: nothing is on screen, and any page may be opened next.
            _curActivePage = nullptr;
            _curPageName.clear();
            TracePages("Back from " + from);
            return;
        }
        // A copy of the pointer keeps the entry alive while its name and options are passed by
        // reference.
        const PageDataPtr top = _pageStack.back();
        // Compares the object name of the page being left with the page name of the one returned
        // to; the call comes before the weapon display is shown.
        if (currentObject == "WeaponSystemPage(Clone)" && top->name == "WeaponDisplayPage")
            PushgitManager::Instance().CoinPackback();
        if (PageBase* shown = ShowNewPage(top->name, top->options, "Back to")) shown->TweenEnter();
    });
}

// Removing an entry touches neither the page on screen nor the current name. The entry stays in
// the reuse map, so its page can be used again.
PageManager::PageDataPtr PageManager::GetTopPageData(bool remove) {
    if (_pageStack.empty()) return nullptr;
    PageDataPtr top = _pageStack.back();
    if (remove) {
        _pageStack.pop_back();
        TracePages("GetTopPageData removed " + top->name);
    }
    return top;
}

void PageManager::ClearSaveedOption(const std::string& pageObjectName) {
    for (auto& entry : _pageStack) {
        // Matches the object's name, not the page name, so an entry whose page is gone is passed
        // over.
        if (entry->page && entry->page->gameObject()->name() == pageObjectName) {
            entry->options.reset();
            return;
        }
    }
}

// --- pop-ups ---

PopPageBase* PageManager::PopPage(const std::string& name, const MaybeOptions& options) {
    const std::string path = Constant::UIPopPagesPath + name;
    engine::TemplatePtr tpl = engine::AsTemplate(ResManager::GetInstance().Load(path, false));
    if (!tpl) {
        engine::Log::Error("PageManager: no pop-up template " + path);
        engine::Trace::Line("popup", "PopPage " + name + ": no template");
        return nullptr;
    }
    engine::SceneObject* obj = engine::Instantiate(tpl, popUI(), false);
    if (!obj) return nullptr;
    // The object takes the plain pop-up name, which is what the trace lists.
    obj->setName(name);
    // Held as a Ref and tested again after Init, because a pop-up may close itself there.
    engine::Ref<PopPageBase> pop = obj->GetComponent<PopPageBase>();
    if (!pop) {
        engine::Log::Error("PageManager: the template " + path + " carries no pop-up");
        engine::SceneObject::Destroy(obj);
        return nullptr;
    }
    pop->Init(options);
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Popup, true, 1, false);
    if (pop && pop->canvasGroup) {
        // Starts invisible and fades to full opacity over the pop-up's own tweenTime.
        pop->canvasGroup->setAlpha(0);
        engine::Tweens::Fade(pop->canvasGroup.get(), 1, pop->tweenTime)->SetUpdate(true);
    }
    return pop.get();
}

// The registry is filled only through this call; PopPage opens a pop-up without registering it.
void PageManager::PushPopPage(PopPageBase* page) {
    if (!page) return;
    _popPageArray.emplace_back(page);
    engine::Trace::Line("popup", "open " + page->gameObject()->name() + "  pop-ups=" + PopupsText());
}

void PageManager::PopPopPage(PopPageBase* page) {
    // Noted before the erase, because afterwards there is no telling whether the page was
    // registered. An unregistered page is not traced.
    const bool had = std::any_of(_popPageArray.begin(), _popPageArray.end(),
                                 [page](const engine::Ref<PopPageBase>& p) { return p.get() == page; });
    // Also sweeps out references whose pop-up no longer exists.
    std::erase_if(_popPageArray, [page](const engine::Ref<PopPageBase>& p) { return !p || p.get() == page; });
    // The test of `page` matters: a null argument can match a dead reference and make `had` true,
    // and then there is no name to read.
    if (had && page)
        engine::Trace::Line("popup", "close " + page->gameObject()->name() + "  pop-ups=" + PopupsText());
}

bool PageManager::HasPopPage() const {
    // Dead references stay in the list until the next PopPopPage, so a non-empty list alone does
    // not mean that a pop-up is open.
    return std::any_of(_popPageArray.begin(), _popPageArray.end(), [](const auto& p) { return bool(p); });
}

// With [X, alert 1, alert 2, Y] the answer is alert 1; with [X, Y] it is Y. Dead references are
// skipped in both passes.
PopPageBase* PageManager::GetTopStackPopPage() const {
    // An alert waits for its answer before anything opened after it: the lowest one goes first.
    for (const auto& p : _popPageArray)
        if (p && dynamic_cast<SimplePopPage*>(p.get())) return p.get();
    for (auto it = _popPageArray.rbegin(); it != _popPageArray.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

bool PageManager::CloseSignPage() {
    // Walks a copy, because closing a pop-up may call PopPopPage, which erases from the registry
    // and would invalidate the iterators.
    std::vector<engine::Ref<PopPageBase>> open = _popPageArray;
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (*it && (*it)->ClassName() == "SignPage") (*it)->Close();
    return true;
}

// --- top bar, language, scale ---

void PageManager::InitTopMenu() {
    // The bar is created on the first show of a page other than the enter page. If creation fails,
    // topMenu stays empty and the next show tries again.
    if (!topMenu && _curPageName != kEnterPage) {
        engine::TemplatePtr tpl =
            engine::AsTemplate(engine::Resources::Load(kTopMenuPath, engine::AssetType::Template));
        // The lobby's bar object is looked for first and the battle interface's root second.
        if (!topTransform) {
            topTransform = engine::SceneObject::Find("MainUIRoot/TopMenu");
            if (!topTransform)
                if (PVEUIManager* battle = PVEUIManager::Instance())
                    topTransform = battle->BattleTopMenuUIRoot;
        }
        if (!tpl) {
            engine::Log::Error(std::string("PageManager: no top bar template ") + kTopMenuPath);
            return;
        }
        engine::SceneObject* obj = engine::Instantiate(tpl, topTransform.get(), false);
        topMenu = obj ? obj->GetComponent<TopMenu>() : nullptr;
        if (!topMenu) {
            engine::Log::Error(std::string("PageManager: the template ") + kTopMenuPath +
                               " carries no top bar");
            if (obj) engine::SceneObject::Destroy(obj);
            return;
        }
        // Init runs once per bar, while Refresh at the end runs on every show, whether the bar is
        // new or reused.
        topMenu->Init();
    } else {
        // The enter page has no top bar.
        if (!topMenu) return;
        topMenu->gameObject()->SetActive(true);
    }
    topMenu->Refresh();
}

bool PageManager::ChangeLanguageRefreshLabel() {
    // A missing root is skipped, so the calls below need no checks of their own for roots not
    // found yet.
    auto reload = [](engine::SceneObject* root) {
        if (!root) return;
        for (Label* label : root->GetComponentsInChildren<Label>(true)) label->ReLoadText();
    };
    // The lobby root decides: with it the lobby, pop-up and top bar labels are reloaded, without
    // it those under "BattleUI".
    if (_mainUIRoot) {
        // Reads the cached m_pupUi instead of calling popUI(), so a language change does not start
        // a search for a root nobody has used.
        reload(_mainUIRoot.get());
        reload(m_pupUi.get());
        if (topMenu) reload(topMenu->gameObject());
    } else {
        reload(engine::SceneObject::Find("BattleUI"));
    }
    return true;
}

float PageManager::GetScaleFactor() const {
    // 1 leaves sizes unchanged for callers that multiply or divide by the factor.
    if (!_mainUIRoot) return 1;
    engine::Canvas* canvas = _mainUIRoot->GetComponent<engine::Canvas>();
    return canvas ? canvas->scaleFactor() : 1;
}

// --- properties ---

engine::Image* PageManager::blackMask() {
    // The mask sits beside the lobby root, not below it, so the search goes through the parent. It
    // is repeated on each call until the image is found.
    if (!_blackMask && _mainUIRoot) {
        if (engine::Transform* parent = _mainUIRoot->transform().parent())
            if (engine::Transform* mask = parent->Find("mask"))
                _blackMask = mask->gameObject()->GetComponent<engine::Image>();
    }
    return _blackMask.get();
}

engine::SceneObject* PageManager::popUI() {
    // The search is repeated whenever the cached reference is empty; null comes back if neither
    // scene offers a root.
    if (!m_pupUi) {
        m_pupUi = engine::SceneObject::Find("MainUIRoot/PopUI");
        if (!m_pupUi)
            if (PVEUIManager* battle = PVEUIManager::Instance()) m_pupUi = battle->BattlePopUIRoot;
    }
    return m_pupUi.get();
}

engine::SceneObject* PageManager::TuorialUIRoot() {
    if (!_TuorialUIRoot) {
        _TuorialUIRoot = engine::SceneObject::Find("MainUIRoot/TutorialUI");
        if (!_TuorialUIRoot)
            if (PVEUIManager* battle = PVEUIManager::Instance()) _TuorialUIRoot = battle->BattlePopUIRoot;
    }
    return _TuorialUIRoot.get();
}

// --- scenes ---

void PageManager::GoScene(const std::string& scene, const MaybeOptions& options) {
    if (!_inLoadingS) {
        _inLoadingS = true;
        // The pop-ups are not closed: they go with the old scene.
        _popPageArray.clear();
        // From here until EnterUIScene the assertion in GoPage fails.
        _isInUIScene = false;
        _sceneName = scene;
        _sceneParams = options;
        // The entries stay in place with name, options and template, which is all BackToPage and
        // ShowNewPage need to build the pages again.
        for (auto& entry : _pageStack) {
            entry->isDestroyed = true;
            entry->page = nullptr;
        }
        // Cleared so that the first GoPage in the lobby has no old page whose options it would
        // save over the stored ones.
        _curActivePage = nullptr;
        _curPageName.clear();
        std::string loading = kLoadingScene;
        if (scene == kUIScene) {
            // Sent before the load starts, while the objects of the old scene still exist to hear
            // it.
            EventDispatcher::SendEvent("OnLeaveGame", Options{});
            loading = kLeaveGameScene;
        }
        // The inventory makes the model builder at start; before that no part model is out.
        if (auto& models = StorageManager::Instance().weaponModleController) models->ReleaseWeaponPartDict();
        // Loads only the intermediate scene. The real target waits in _sceneName, which
        // GetLoadingSceneName hands out.
        engine::SceneManager::LoadSceneAsync(loading);
        _curPageName = kTaskShow;
        TracePages("GoScene " + scene + " through " + loading);
    } else {
        engine::Trace::Line("page", "GoScene " + scene + " refused: a scene load is under way");
    }
    HudManager::Instance().HideWaitView();
    _curPageName = kTaskShow;
}

// Chooses between three starts: a return to the page named in the scene options, a return to the
// top of the stack, or a fresh start. The root is stored first because the pages made below are
// placed under it.
void PageManager::EnterUIScene(engine::SceneObject* root) {
    _isInUIScene = true;
    _mainUIRoot = root;
    TracePages("EnterUIScene");

    // Entries on the stack mean that the lobby was open before and is being returned to.
    if (!_pageStack.empty()) {
        UIAudioManager::Instance().PlayBgMusic(UIAudioDefs::Bg_Game, 1, true);
        NetTimeService::Instance().GetNetTime([](const std::string&) {}, nullptr);
        if (_sceneParams && !_sceneParams->empty()) {
            // The pointer form of any_cast gives null for another type instead of throwing. The
            // element must hold a std::string; a plain character pointer does not match.
            const std::string* name = std::any_cast<std::string>(&_sceneParams->front());
            if (name) {
                // The first option is the page name and the rest belong to the page:
                // {"WeaponDisplayPage", 3} becomes BackToPage("WeaponDisplayPage", {3}).
                BackToPage(*name, Options(_sceneParams->begin() + 1, _sceneParams->end()));
                return;
            }
            engine::Log::Error("PageManager: the scene options to the lobby do not start with a page name");
        }
        const PageDataPtr top = _pageStack.back();
        GoPage(top->name, top->options);
        return;
    }

    auto& sdk = SDK::FalcrestSDKMgr::GetInstance();
    // While the protocol has to be shown, only the pop-up opens: the enter page and its delayed
    // event are not started from here.
    if (!engine::Settings::HasKey("FirstLogin") && sdk.MyCommonClass && sdk.MyCommonClass->ShowProtocol()) {
        PopPage("AuthorityIosCNPopPage", Options{});
        return;
    }
    GoPage(kEnterPage, Options{false});
    StartCoroutine(EnterGame());
}

engine::Routine PageManager::EnterGame() {
    co_await engine::WaitSeconds(kEnterGameDelay);
    engine::Trace::Line("event", UIEventKeyDef::UI_EnterPage_EnterGame);
    EventDispatcher::SendEvent(UIEventKeyDef::UI_EnterPage_EnterGame, Options{});
}

// For the stack [EnterPage, GameMainPage, A, B] and the name A, both B and A are popped, then A is
// shown with its stored options and pushed again. `options` is used only when the name is not
// found above the two bottom entries.
void PageManager::BackToPage(const std::string& name, const MaybeOptions& options) {
    if (_pageStack.empty()) return;
    // Rebuilt pages are made from their templates and kept hidden; they get no OnEnter.
    for (auto& entry : _pageStack) {
        // Entries that still have a page, or have no template to build from, are left as they are.
        if (entry->page || !entry->pageBaseModel) continue;
        entry->page = MakePage(entry->pageBaseModel, _mainUIRoot.get());
        if (entry->page) entry->page->gameObject()->SetActive(false);
    }
    // The top page is left before the loop, since its entry may be popped there and would then be
    // out of reach through the stack.
    if (PageBase* top = _pageStack.back()->page.get()) {
        top->OnExit();
        top->DoHide();
        top->gameObject()->SetActive(false);
    }
    // The two bottom entries (the enter and main pages) always stay.
    while (true) {
        // Checked before each pop, so the loop ends even for a name that is not stacked: every
        // round removes one entry until two are left, and GoPage takes over.
        if (_pageStack.size() < 3) {
            GoPage(name, options);
            return;
        }
        const PageDataPtr top = _pageStack.back();
        // Popped entries remain in the reuse map with their hidden pages, ready for a later visit.
        _pageStack.pop_back();
        if (top->name == name) {
            ShowNewPage(top->name, top->options, "BackToPage");
            return;
        }
    }
}

// --- trace ---

std::string PageManager::StackText() const {
    std::vector<std::string> names;
    for (const auto& e : _pageStack) names.push_back(e->name);
    return Joined_PageManager(names);
}

std::string PageManager::PopupsText() const {
    std::vector<std::string> names;
    // Dead references are left out, so the list can be shorter than the registry.
    for (const auto& p : _popPageArray)
        if (p) names.push_back(p->gameObject()->name());
    return Joined_PageManager(names);
}

void PageManager::TracePages(const std::string& what) const {
    // A line reads, for example, "GoPage A  stack=[EnterPage, GameMainPage, A]  cur=A".
    engine::Trace::Line("page", what + "  stack=" + StackText() +
                                    "  cur=" + (_curPageName.empty() ? std::string("(none)") : _curPageName));
}

// --- PageDef ---

const std::map<std::string, PageDef::E_Page>& PageDef::PageInfo() {
    // "WeaponSelect" is shown as the weapon display.
    static const std::map<std::string, E_Page> info = {
        {"GameMainPage", E_Page::Main},
        {"WeaponDisplay", E_Page::WeaponDisplay},
        {"WeaponSelect", E_Page::WeaponDisplay},
    };
    return info;
}

// Names must match exactly: "WeaponSelect" gives E_Page::WeaponDisplay, and a name not in the
// table gives None.
PageDef::E_Page PageDef::GetPageTypeByName(const std::string& name) {
    auto it = PageInfo().find(name);
    return it == PageInfo().end() ? E_Page::None : it->second;
}

// --- a new language ---

namespace {

// The texts change below the pages: the main page, the store cells and every label refresh here, in
// that order, after the texts' own callback.
MaybeOptions OnLanguageChanged(bool, const MaybeOptions&) {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_GameMianPage_RefreshUI, Options{});
    EventDispatcher::SendEvent(UIEventKeyDef::UI_Refresh_StoreItemCell, Options{});
    PageManager::Instance().ChangeLanguageRefreshLabel();
    return std::nullopt;
}

// The constant exists only to run the registration during static initialisation, so RegEvent must
// already work at that stage.
const bool languageRelayRegistered = [] {
    PageManager::RegLanguageRelay();
    return true;
}();

}  // namespace

// Registers a free function, so no PageManager is needed yet; the instance is fetched when the
// event arrives.
void PageManager::RegLanguageRelay() {
    EventDispatcher::RegEvent(
        DataEventDef::Data_Language_Changed,
        EventDispatcher::OnEvent(EventDispatcher::OnEvent::Function(&OnLanguageChanged)));
}
