/*
 * Turns one service reply into its effects in a fixed order: the code is judged first, then the
 * sync block is written, and last a callback runs. The two handling entries differ just in whether
 * the written rows are announced as table events, and meet in one private method. Error codes and
 * failed writes share a path that asks for a notice on the event bus and then calls fail. One flag
 * outlives a reply and keeps repeated save failures from stacking up notices.
 */
#include "data/DataManager.h"

#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "core/KeptInstance.h"
#include "data/DataEventDef.h"
#include "data/DataStore.h"
#include "data/Localization.h"

namespace {

constexpr int kLoggedOutElsewhere = 10001;
constexpr int kServerStopped = 99;

}  // namespace

DataManager& DataManager::Instance() {
    return FrameWork::KeptInstance<DataManager>([] { return new DataManager(); });
}

void DataManager::handleData(const nlohmann::json& data, bool autoPopErrView, bool,
                             const SuccessCallback& succ, const FailCallback& fail,
                             const std::vector<std::string>& clearFirst) {
    Handle(data, autoPopErrView, true, succ, fail, clearFirst);
}

void DataManager::handleDataOnlyForDB(const nlohmann::json& data, bool autoPopErrView, bool,
                                      const SuccessCallback& succ, const FailCallback& fail,
                                      const std::vector<std::string>& clearFirst) {
    Handle(data, autoPopErrView, false, succ, fail, clearFirst);
}

void DataManager::Handle(const nlohmann::json& data, bool autoPopErrView, bool events,
                         const SuccessCallback& succ, const FailCallback& fail,
                         const std::vector<std::string>& clearFirst) {
    Assert::Be(data.is_object() && data.contains("ec") && data["ec"].is_number_integer(),
               "a service reply without an integer \"ec\"");
    const int code = data["ec"].get<int>();
    // Every caller of a service relies on the reply's notice being asked for here.
    if (code == kLoggedOutElsewhere) {
        // Neither callback runs for this code or for the stopped server, so a caller waiting on
        // succ or fail hears nothing.
        EventDispatcher::SendEvent(DataEventDef::Data_Notice_LoggedOutElsewhere);
        return;
    }
    if (code == kServerStopped) {
        EventDispatcher::SendEvent(DataEventDef::Data_Notice_ServerStopped);
        return;
    }
    if (code != 0) {
        Failed(code, autoPopErrView, fail);
        return;
    }
    if (auto sync = data.find("sync"); sync != data.end()) {
        auto& store = DataStore::Instance();
        bool written = events ? store.handleDataSync(*sync, clearFirst)
                              : store.NotRefreshhandleDataSync(*sync, clearFirst);
        if (!written) {
            // A full disk fails every write of a burst alike: one notice tells it, until a write
            // goes through again.
            Failed(SyncFailedCode, autoPopErrView && !_unsavedNoticeShown, fail);
            // Of three failing blocks in a row with autoPopErrView set, the first shows the notice
            // and the other two go straight to fail with 10002.
            _unsavedNoticeShown = _unsavedNoticeShown || autoPopErrView;
            return;
        }
        // A null "sync" also lands here, since the store reports it as done.
        _unsavedNoticeShown = false;
    }
    if (!succ) return;
    auto payload = data.find("data");
    succ(payload == data.end() ? nlohmann::json() : *payload);
}

void DataManager::Failed(int code, bool autoPopErrView, const FailCallback& fail) {
    // The code in decimal is the text key: 10002 looks up "10002".
    if (autoPopErrView) PopErrorMsg(code, Wexlo::Localization::GetText(std::to_string(code)));
    if (fail) fail(code);
}

void DataManager::PopErrorMsg(int, const std::string& msg) {
    EventDispatcher::SendEvent(DataEventDef::Data_Notice_OneButton,
                               Options{Wexlo::Localization::GetText("warn001"), msg,
                                       Wexlo::Localization::GetText("Equip014")});
}
