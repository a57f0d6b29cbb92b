#include "common/StaticVoidCtrl.h"

#include "engine/core/Format.h"

std::string StaticVoidCtrl::ConvertTimeNotH(int64_t value) {
    int64_t hours = (value / 3600) % 24;
    if (value > 86400) hours += 24;
    const std::string h = engine::Format::Padded(hours, 2);
    const std::string m = engine::Format::Padded((value / 60) % 60, 2);
    const std::string s = engine::Format::Padded(value % 60, 2);
    if (hours >= 1) return h + " : " + m + " : " + s;
    if ((value / 60) % 60 > 0) return m + " : " + s;
    return "00 : " + s;
}
