/*
 * Fetches an address with libcurl, blocking until the transfer ends, while Append gathers the
 * body.
 */
#include "platform/HttpUtil.h"

#include <memory>
#include <stdexcept>

#include <curl/curl.h>

namespace SDK {

namespace {

// libcurl may deliver the body in several pieces, so each is added to the end. Returning any other
// count than the one received would make it abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

}  // namespace

std::string HttpUtil::Get(const std::string& url) {
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) throw std::runtime_error("HttpUtil.Get: no transport");
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // Web addresses only: a file or other scheme is no request of ours.
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // Needed beside the line above because redirects are followed, and a redirect could otherwise
    // lead to another scheme.
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    // Keeps libcurl from using signals, which matters when several threads run.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK) throw std::runtime_error(std::string("HttpUtil.Get: ") + curl_easy_strerror(code));
    return body;
}

}  // namespace SDK
