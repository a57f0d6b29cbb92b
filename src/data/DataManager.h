#pragma once
// The one entry of every service reply: checks the code, shows the notices, has DataStore write
// the sync block and then hands the payload to the caller.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class DataManager {
public:
    using SuccessCallback = std::function<void(const nlohmann::json& data)>;  // null json: no data
    using FailCallback = std::function<void(int code)>;

    // Code of a reply whose sync block could not be written (nothing was changed).
    static constexpr int SyncFailedCode = 10002;

    static DataManager& Instance();

    // ec 10001 and 99 show their notices and end there; another non-zero code shows the error
    // pop-up when asked and reaches fail; ec 0 writes the sync block (events included) and then
    // calls succ with "data". A sync block that fails is reported like an error code, but its
    // notice shows once until a sync block is written again.
    // `clearFirst`: tables emptied in the sync block's own transaction before its writes.
    void handleData(const nlohmann::json& data, bool autoPopErrView, bool isBackground,
                    const SuccessCallback& succ = nullptr, const FailCallback& fail = nullptr,
                    const std::vector<std::string>& clearFirst = {});
    // The same, writing the sync block without table events.
    void handleDataOnlyForDB(const nlohmann::json& data, bool autoPopErrView, bool isBackground,
                             const SuccessCallback& succ = nullptr, const FailCallback& fail = nullptr,
                             const std::vector<std::string>& clearFirst = {});
    void PopErrorMsg(int ec, const std::string& msg);

private:
    DataManager() = default;
    void Handle(const nlohmann::json& data, bool autoPopErrView, bool events, const SuccessCallback& succ,
                const FailCallback& fail, const std::vector<std::string>& clearFirst);
    void Failed(int code, bool autoPopErrView, const FailCallback& fail);

    bool _unsavedNoticeShown = false;  // the could-not-be-saved notice is up since the last good write
};
