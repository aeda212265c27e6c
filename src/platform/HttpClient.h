#pragma once
// HTTP and HTTPS requests over libcurl. Every request is bounded by a connect
// timeout, a stall timeout (too few bytes per second for too long) and a total
// timeout, so no calling thread can hang. TLS always verifies the peer's
// certificate and host name against the system's CA store; an extra CA file
// may be added for a private server.
//
// The extra CA file is the setting "CASoubor" of section "Prostredi"; the
// caller reads it and passes it to setCaFile().
//
// Nothing here logs or throws: every outcome is an HttpResult. Error texts
// never carry a query string (keys travel there).
//
// One instance serves one thread at a time; separate instances may run on
// separate threads.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/NetFailure.h"

namespace bl {

struct HttpResult {
    bool ok = false;       // the transfer completed and the status was 2xx
    NetFailure failure = NetFailure::None;
    long status = 0;       // HTTP status, 0 when no answer arrived
    int curlCode = 0;      // CURLcode of the transfer, 0 for none
    std::string error;     // why it failed, without any query string; empty when ok
    std::string body;      // the reply body (get and postForm)
};

// One part of a multipart form: a text field, a file when filePath is set,
// or a file made in memory (value with a fileName).
struct HttpFormPart {
    std::string name;
    std::string value;        // the field's text, or the bytes of a file made in memory
    std::string filePath;     // the file to send (file parts)
    std::string fileName;     // the name the server sees; default: the file's own name
    std::string contentType;  // default: libcurl's choice by the file name

    static HttpFormPart field(std::string name, std::string value);
    static HttpFormPart file(std::string name, std::string filePath, std::string fileName = {},
                             std::string contentType = {});
    // A file part whose bytes never touch the disk.
    static HttpFormPart memoryFile(std::string name, std::string bytes, std::string fileName,
                                   std::string contentType = {});
};

// How long a request may take: to connect, with no byte moving, and in all.
// The client's own are the defaults.
struct HttpTimeouts {
    long connectMs = 5000;
    long stallSeconds = 30;
    long totalMs = 120000;
};

namespace httptimeouts {
// A short question asked while the user waits at a form.
inline constexpr HttpTimeouts Query{3000, 5, 10000};
// A file the user asked for by its address.
inline constexpr HttpTimeouts Download{10000, 20, 60000};
}  // namespace httptimeouts

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setConnectTimeoutMs(long ms);
    // Fails a transfer (curl code CURLE_OPERATION_TIMEDOUT) when no byte moves
    // for `seconds` seconds, or when it stays below `minBytesPerSecond`
    // for that long (libcurl averages that speed over a few seconds).
    void setStallTimeout(long seconds, long minBytesPerSecond = 1);
    void setTotalTimeoutMs(long ms);
    // All three at once (the stall at fewer than 1 byte per second).
    void setTimeouts(const HttpTimeouts& timeouts);
    // Trusted in addition to the system's CA store; empty for none.
    void setCaFile(const std::string& path);
    void setFollowRedirects(bool follow);
    // A reply body larger than this fails the request (0: no limit).
    void setMaxBodyBytes(long long bytes);
    // Once the flag is set, a transfer stops within a fiftieth of a second
    // (curl code CURLE_ABORTED_BY_CALLBACK); another thread may set it.
    // Null: none.
    void setCancelFlag(const std::atomic<bool>* cancel);
    // Called on the calling thread whenever more of the reply has arrived:
    // the bytes so far and the whole size (0 while the server has not said).
    void setProgressHandler(std::function<void(long long received, long long total)> handler);

    HttpResult get(const std::string& url);
    // Writes the body through a temporary file renamed over `path` only when
    // the whole transfer succeeded; a failure leaves an existing file as it was.
    HttpResult getToFile(const std::string& url, const std::string& path);
    HttpResult postForm(const std::string& url, const std::vector<HttpFormPart>& parts);

    // The text percent-encoded for a query value (curl_easy_escape): every
    // byte but letters, digits and "-._~", so "a b&c" gives "a%20b%26c".
    static std::string escape(const std::string& text);

    // "https://host/a/b?key=x#y" -> "https://host/a/b".
    static std::string withoutQuery(const std::string& url);
    // Every http(s) address in a text loses its query string and fragment.
    static std::string redact(const std::string& text);

    struct Request;  // one transfer's state, private to the implementation

private:
    HttpResult perform(const std::string& url, Request& request);

    long connectTimeoutMs_ = HttpTimeouts().connectMs;
    long stallSeconds_ = HttpTimeouts().stallSeconds;
    long stallBytesPerSecond_ = 1;
    long totalTimeoutMs_ = HttpTimeouts().totalMs;
    std::string caFile_;
    bool followRedirects_ = false;
    long long maxBodyBytes_ = 256LL * 1024 * 1024;
    const std::atomic<bool>* cancel_ = nullptr;
    std::function<void(long long, long long)> progress_;
};

}  // namespace bl
