#pragma once
// One chapter of the mission map with its content download: the downloader of "chapter" + id, one
// listener of each kind for the map's chapter controls, and the chapter's lobby screens loaded
// before the completion listeners hear of it.
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "resources/MultiDownloader.h"

namespace Wexlo {
class Chapter;
}

class ChapterItem {
public:
    using Callback = engine::Delegate<void(const std::string&)>;  // gets a text (bundle or notice name)

    // --- the download ---
    // Makes the chapter's downloader and hears its success.
    void InitDownLoad(const std::string& assetName);
    // Queues the download unless it is running or queued already; then `completeCallback` at once
    // (it confirms the queuing, not the end of the download).
    void StartDwonLoad(const std::function<void()>& completeCallback);

    // --- listeners (one of each kind; a second is ignored until the first is unregistered) ---
    void RegistrationDownLoad(const Callback& loadingCallback);
    void RegistrationDownLoadComplete(const Callback& loadCompleteCallback);
    void RegistrationDownLoadFail(const Callback& loadFaillCallback);
    void RegistrationDownLoadNormal(const Callback& NetNomralCallback);
    void UnRegistrationDownLoad(const Callback& loadingCallback);
    void UnRegistrationDownLoadComplete(const Callback& loadCompleteCallback);
    void UnRegistrationDownLoadFail(const Callback& loadFaillCallback);
    void UnRegistrationDownLoadNormal(const Callback& NetNomralCallback);

    // The download finished: the chapter's lobby screens load on the app root first.
    void OnDownLoadSuccess(const std::string& assetName);
    // Half a second of game time, the lobby screen bundle, then the completion listeners.
    engine::Routine ELoadUiAbRes(std::string assetName);

    int ChapterID = 0;
    const Wexlo::Chapter* chapter = nullptr;  // the chapter's configuration row
    std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> downloader;
    Callback _loadingCallback;                      // the progress listener, or none
    Callback _loadCompleteCallback;                 // the completion listener, or none
    Callback _loadFaillCallback;                    // the slow-network listener, or none
    Callback _NetNomralCallback;                    // the network-normal listener, or none
    engine::Event<const std::string&> _downLoadComplate;  // called with the bundle name once ready
};
