#pragma once
// A downloadable resource: its version, name, checksum, size and download state. Only the shape
// exists; no kind of it is defined.
#include <cstdint>
#include <string>

class DynamicRes {
public:
    static constexpr int32_t STATUS_INIT = 0;
    static constexpr int32_t STATUS_DOWNLOADED = 1;
    static constexpr int32_t STATUS_EXTRACTED = 2;
    static constexpr int32_t STATUS_DOWN_FAILED = 10;

    DynamicRes(std::string ver, std::string name, std::string md5, double size)
        : ver(std::move(ver)), name(std::move(name)), md5(std::move(md5)), size(size) {}
    virtual ~DynamicRes() = default;

    const std::string& Name() const { return name; }
    double Size() const { return size; }
    double Downloaded() const { return downloaded; }
    int32_t Status() const { return status; }

    virtual bool IsNew() = 0;
    virtual void Download() = 0;
    virtual void Extract() = 0;

    std::string ver;
    std::string name;
    std::string md5;
    double size = 0;        // bytes
    double downloaded = 0;  // bytes
    int32_t downTaskId = 0;
    int32_t status = STATUS_INIT;
};
