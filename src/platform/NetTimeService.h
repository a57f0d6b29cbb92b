#pragma once
// The server-time client. Only what the app frame calls is declared here so far.
#include <functional>
#include <string>

class NetTimeService {
public:
    static NetTimeService& Instance();

    // Starts the server-time request routine on the app root.
    void Init();

    // Calls `succ` with the current server time as a date-time text, or `fail` with the reason.
    // placeholder: no server-time request yet; every ask fails with "no net".
    void GetNetTime(std::function<void(const std::string&)> succ, std::function<void(const std::string&)> fail);
};
