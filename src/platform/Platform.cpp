/*
 * Fills the record in two virtual steps, so a subclass can replace either while Init keeps their
 * order. The base device values are constants except the app version and device id; the two host
 * addresses come from the program settings.
 */
#include "platform/Platform.h"

#include "engine/device/Device.h"
#include "engine/device/ProgramSettings.h"

namespace SDK {

std::unique_ptr<Platform> Platform::Instance;

void Platform::Init() {
    InitDeviceInofo();
    InitServerInofo();
}

void Platform::InitDeviceInofo() {
    Model = "huawei p30";
    Os = "android";
    OsVersion = "10";
    Region = "CN";
    Imei = "Imei";
    GameID = 100;
    ChannelID = 3;
    Manufacturer = "Iphone";
    Version = engine::Device::AppVersion();
    UserID = engine::Device::DeviceId();
}

void Platform::InitServerInofo() {
    Server_Ip = engine::ProgramSettings::GetString("broker_host");
    Server_Port = "3563";
    CDN_Url = engine::ProgramSettings::GetString("content_host");
}

}  // namespace SDK
