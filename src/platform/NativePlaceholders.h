#pragma once
// Host-side classes that only exist by name, and the one native signing function.
#include <cstdint>
#include <string>

class AndroidPlantform {
public:
    AndroidPlantform() = default;
};

class IosPlantform {
public:
    IosPlantform() = default;
};

class JObject {
public:
    JObject() = default;
};

class NativeInterface {
public:
    NativeInterface() = default;
};

class NativeDllImport {
public:
    // The native signing library "brusign" does not exist on this platform; nothing calls it, and
    // without it the signature is empty.
    static std::string signature_hmac(int32_t method_id, int32_t key_id, const std::string& url, uint32_t timestamp,
                                      const std::string& data);
};
