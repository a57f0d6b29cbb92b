#pragma once
// Plain HTTP GETs and form POSTs that never block the frame: the request runs in the engine's web worker and a
// routine on the app root waits for it and calls back on the main thread.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Singleton.h"
#include "engine/core/Routine.h"
#include "engine/device/WebRequest.h"

namespace FrameWork::Net::Http {

// Named request arguments; the first value of a name stays.
class HttpArgs {
public:
    void AddArgs(const std::string& name, const std::any& value) { args.try_emplace(name, value); }
    void RemoveArgs(const std::string& name) { args.erase(name); }
    size_t Length() const { return args.size(); }
    const std::map<std::string, std::any>& Paramaters() const { return args; }

    std::map<std::string, std::any> args;
};

class NetWorkHttp : public FrameWork::Singleton<NetWorkHttp> {
public:
    using TextCallback = std::function<void(const std::string&)>;
    // Bytes a text reply may hold unless the caller knows better: a reply past it fails.
    static constexpr int64_t kReplyLimit = 1 << 20;

    // GET of `url`: `callBack` with the body whatever the status (an error status with a body is
    // an answer), `error` with the transport's error text (no connection, time-out, a reply past
    // `maxBytes`). `timeOut` in seconds, applied when above 0. The request is released when the
    // routine ends.
    std::shared_ptr<engine::WebRequest> Get(const std::string& url, TextCallback callBack, TextCallback error,
                                            int timeOut = 0,
                                            const std::map<std::string, std::string>& header = {},
                                            int64_t maxBytes = kReplyLimit);

    // POST of a form of `args` (map order): text, integers, doubles and characters as their own text,
    // anything else as its JSON text. `callBack` gets the body in every case, also after a failed
    // transfer (then usually empty). Time-out, headers and byte limit as for Get.
    std::shared_ptr<engine::WebRequest> Post(const std::string& url, const HttpArgs& args, TextCallback callBack,
                                             int timeOut = 0,
                                             const std::map<std::string, std::string>& header = {},
                                             int64_t maxBytes = kReplyLimit);
    // The text a form field carries for the value; none for a value of a kind it cannot write.
    static std::optional<std::string> FieldText(const std::any& value);

    // `url` + "?" + the entries as name=value joined by "&", in map order and unescaped; `url`
    // alone without entries.
    static std::string CombineGetUrl(const std::string& url, const std::map<std::string, std::string>& args);
    // Asks the system to open the address in its browser.
    static void OpenWeb(const std::string& url);
    // The value as JSON text.
    static std::string GetJson(const nlohmann::json& value) { return value.dump(); }

private:
    static engine::Routine GetRequest(std::shared_ptr<engine::WebRequest> request, TextCallback callBack,
                                      TextCallback error);
    static engine::Routine PostRequest(std::shared_ptr<engine::WebRequest> request, TextCallback callBack);
};

}  // namespace FrameWork::Net::Http
