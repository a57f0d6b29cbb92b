#pragma once
// The device and server record that remote requests name themselves with. One instance, made by the
// SDK manager at start for the platform the game runs on.
#include <cstdint>
#include <memory>
#include <string>

namespace SDK {

class Platform {
public:
    // The record in force; none until the SDK manager made it.
    static std::unique_ptr<Platform> Instance;

    virtual ~Platform() = default;

    // Device information, then the server settings.
    void Init();
    virtual void InitDeviceInofo();
    virtual void InitServerInofo();

    // --- the device ---
    std::string Model;
    std::string Os;
    std::string OsVersion;
    std::string Region;
    std::string Imei;
    std::string Manufacturer;
    int32_t GameID = 0;
    int32_t ChannelID = 0;
    std::string Version;  // the app's version text
    std::string UserID;   // the device id: never traced

    // --- the servers ---
    std::string Server_Ip;    // the MQTT broker host
    std::string Server_Port;  // read by nobody: the broker client has its own port setting
    std::string CDN_Url;      // the content host's base address; read by nobody
};

}  // namespace SDK
