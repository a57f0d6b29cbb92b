/*
 * Answers a signing request with an empty string, ignoring the arguments.
 */
#include "platform/NativePlaceholders.h"

std::string NativeDllImport::signature_hmac(int32_t, int32_t, const std::string&, uint32_t, const std::string&) {
    return {};
}
