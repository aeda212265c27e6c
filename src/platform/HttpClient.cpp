/*
 * Makes HTTP requests with libcurl and returns the outcome as an HttpResult. The public calls fill
 * a Request with the place for the reply, in memory or in an AtomicFile, and pass it to perform(),
 * which sets up a fresh easy handle, runs it and turns the result into an error text and a failure
 * kind. The callbacks share that Request: onData stores the reply, onProgress watches for
 * cancelling and stalls, and both leave a flag saying why they stopped. Settings are read when a
 * request starts, so they must be set before it.
 */
#include "platform/HttpClient.h"

#include "platform/CurlSetup.h"
#include "platform/Files.h"

#include <QFileInfo>
#include <QString>

#include <curl/curl.h>

#include <cctype>
#include <cstdint>
#include <chrono>
#include <functional>
#include <memory>

namespace bl {

namespace {

// Frees the handle on every way out of a function, the early returns included.
struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MimeDeleter {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};

// How often a waiting transfer looks at its cancel flag: libcurl's own
// progress calls come only about once a second while nothing arrives.
constexpr int CancelPollMs = 20;

// Runs one transfer on a multi handle of its own, so the wait for the
// server can be cut short at the cancel flag.
CURLcode performCancellable(CURL* c, const std::atomic<bool>* cancel, bool& cancelled)
{
    CURLM* multi = curl_multi_init();
    if (!multi)
        return CURLE_FAILED_INIT;
    if (curl_multi_add_handle(multi, c) != CURLM_OK) {
        curl_multi_cleanup(multi);
        return CURLE_FAILED_INIT;
    }
    CURLcode code = CURLE_OK;
    bool done = false;
    while (!done) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        int left = 0;
        // Messages are read before `running` is looked at: a finished transfer also leaves running
        // at 0, and its real result is in the message.
        while (CURLMsg* m = curl_multi_info_read(multi, &left))
            if (m->msg == CURLMSG_DONE && m->easy_handle == c) {
                code = m->data.result;
                done = true;
            }
        if (done)
            break;
        // Nothing runs and no result came; without this exit the loop would never end.
        if (running == 0) {
            code = CURLE_FAILED_INIT;
            break;
        }
        // Looked at only after the finished case, so a transfer that completed just before the
        // flag was set still counts as completed.
        if (cancel && cancel->load()) {
            cancelled = true;
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // Returns as soon as a socket has something to do, so the 20 ms bound only an idle wait
        // and do not slow a running transfer.
        if (curl_multi_poll(multi, nullptr, 0, CancelPollMs, nullptr) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
    }
    // The easy handle is detached before the multi handle goes; it belongs to the caller, who
    // still asks it for the response status.
    curl_multi_remove_handle(multi, c);
    curl_multi_cleanup(multi);
    return code;
}

// Only the text is lowered, so `prefix` must be given in lower case. The cast is needed because
// tolower() is undefined for negative char values.
bool startsWithNoCase(const std::string& s, size_t pos, const char* prefix)
{
    for (size_t i = 0; prefix[i]; ++i) {
        if (pos + i >= s.size()
            || std::tolower(static_cast<unsigned char>(s[pos + i])) != prefix[i])
            return false;
    }
    return true;
}

// Characters that end an address inside a message: white space, quotes and angle brackets.
bool endsAddress(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'' || c == '<'
        || c == '>';
}

}  // namespace

// With no file path and no file name, perform() sends the part as a plain form value.
HttpFormPart HttpFormPart::field(std::string name, std::string value)
{
    HttpFormPart p;
    p.name = std::move(name);
    p.value = std::move(value);
    return p;
}

// Only the path is stored; libcurl reads the content from disk during the transfer, so the file
// must stay in place until then.
HttpFormPart HttpFormPart::file(std::string name, std::string filePath, std::string fileName,
                                std::string contentType)
{
    HttpFormPart p;
    p.name = std::move(name);
    p.filePath = std::move(filePath);
    p.fileName = std::move(fileName);
    p.contentType = std::move(contentType);
    return p;
}

// The bytes travel in `value`. The empty filePath makes perform() send them from memory, and the
// file name makes the part look like an uploaded file.
HttpFormPart HttpFormPart::memoryFile(std::string name, std::string bytes, std::string fileName,
                                      std::string contentType)
{
    HttpFormPart p;
    p.name = std::move(name);
    p.value = std::move(bytes);
    p.fileName = std::move(fileName);
    p.contentType = std::move(contentType);
    return p;
}

// The state of one transfer, shared by perform() and the callbacks. It holds borrowed pointers
// only, so what they point to must outlive perform(). A callback can only tell libcurl to stop,
// not why; the flags carry the reason to the error text.
struct HttpClient::Request {
    std::string* body = nullptr;
    AtomicFile* file = nullptr;
    const std::vector<HttpFormPart>* parts = nullptr;
    long long received = 0;
    long long limit = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    // Stall watch: the last time a byte moved either way.
    std::chrono::steady_clock::duration stallLimit{};
    std::chrono::steady_clock::time_point lastMove{};
    // The byte counts at the last progress call; a difference from them is what counts as
    // movement.
    curl_off_t lastDown = 0, lastUp = 0;
    bool stalled = false;
    const std::atomic<bool>* cancel = nullptr;
    bool cancelled = false;
    const std::function<void(long long, long long)>* progress = nullptr;
};

namespace {

// Any return value other than n makes libcurl end the transfer with a write error, so 0 serves as
// the stop signal.
size_t onData(char* data, size_t size, size_t count, void* user)
{
    auto* r = static_cast<HttpClient::Request*>(user);
    const size_t n = size * count;
    r->received += static_cast<long long>(n);
    // Checked before storing, so the kept reply never exceeds the limit. With a limit of 1000 and
    // 900 bytes received, a piece of 200 makes 1100 and is dropped whole. A limit of 0 or less
    // means none.
    if (r->limit > 0 && r->received > r->limit) {
        r->tooLarge = true;
        return 0;
    }
    if (r->file) {
        if (!r->file->write(std::string_view(data, n))) {
            r->writeFailed = true;
            return 0;
        }
    } else if (r->body) {
        r->body->append(data, n);
    }
    return n;
}

// libcurl calls this at least once a second, also while nothing arrives.
int onProgress(void* user, curl_off_t total, curl_off_t down, curl_off_t, curl_off_t up)
{
    auto* r = static_cast<HttpClient::Request*>(user);
    // A nonzero return aborts the transfer. This check also works inside a long
    // curl_multi_perform(), where the waiting loop cannot look at the flag.
    if (r->cancel && r->cancel->load()) {
        r->cancelled = true;
        return 1;
    }
    // The steady clock is not moved by changes of the system time, which would otherwise fake or
    // hide a stall.
    const auto now = std::chrono::steady_clock::now();
    if (down != r->lastDown || up != r->lastUp) {
        // The handler hears of downloads only; bytes sent still count as movement for the stall
        // watch. `total` is 0 while the size is unknown.
        if (r->progress && *r->progress && down != r->lastDown)
            (*r->progress)(static_cast<long long>(down), static_cast<long long>(total));
        r->lastDown = down;
        r->lastUp = up;
        r->lastMove = now;
    } else if (r->stallLimit.count() > 0 && now - r->lastMove >= r->stallLimit) {
        // Reached only when neither count changed for the whole stall limit; a limit of 0 switches
        // this watch off.
        r->stalled = true;
        return 1;
    }
    return 0;
}

}  // namespace

HttpClient::HttpClient()
{
    // libcurl's global setup has to come before the first handle.
    curl::initOnce();
}

HttpClient::~HttpClient() = default;

void HttpClient::setConnectTimeoutMs(long ms) { connectTimeoutMs_ = ms; }

// The seconds serve two watches: libcurl's own low-speed limit, which uses the rate as well, and
// the one in onProgress, which only asks whether any byte moved.
void HttpClient::setStallTimeout(long seconds, long minBytesPerSecond)
{
    stallSeconds_ = seconds;
    stallBytesPerSecond_ = minBytesPerSecond;
}

void HttpClient::setTotalTimeoutMs(long ms) { totalTimeoutMs_ = ms; }

void HttpClient::setTimeouts(const HttpTimeouts& timeouts)
{
    setConnectTimeoutMs(timeouts.connectMs);
    // The minimum rate is not part of HttpTimeouts, so this call sets it back to the default
    // argument; a rate of one's own must be set afterwards.
    setStallTimeout(timeouts.stallSeconds);
    setTotalTimeoutMs(timeouts.totalMs);
}
void HttpClient::setCaFile(const std::string& path) { caFile_ = path; }
void HttpClient::setFollowRedirects(bool follow) { followRedirects_ = follow; }
void HttpClient::setMaxBodyBytes(long long bytes) { maxBodyBytes_ = bytes; }
// Only the pointer is kept: the flag must live as long as requests are made with it. Null means
// that requests cannot be cancelled.
void HttpClient::setCancelFlag(const std::atomic<bool>* cancel) { cancel_ = cancel; }
void HttpClient::setProgressHandler(std::function<void(long long, long long)> handler)
{
    progress_ = std::move(handler);
}

HttpResult HttpClient::perform(const std::string& url, Request& request)
{
    HttpResult result;
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        result.curlCode = CURLE_FAILED_INIT;
        result.error = "libcurl could not start a request";
        result.failure = NetFailure::Other;
        return result;
    }
    CURL* c = curl.get();
    // libcurl writes its message here during the transfer; it stays empty when there is none,
    // which the error text below checks.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    request.limit = maxBodyBytes_;
    request.cancel = cancel_;
    request.progress = &progress_;

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs_);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, totalTimeoutMs_);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, stallSeconds_);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, stallBytesPerSecond_);
    request.stallLimit = std::chrono::seconds(stallSeconds_);
    // The stall watch starts now, so the wait before the first byte counts too.
    request.lastMove = std::chrono::steady_clock::now();
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &request);
    // libcurl skips the progress callback unless this is 0, and with it the stall watch and the
    // progress handler.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Bralinovka");
    curl::setTlsTrust(c, caFile_);
    if (followRedirects_) {
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
        // The redirect target is held to the same two protocols as the first address.
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
    // Must live until the transfer is over, as the handle only refers to it. Declared after
    // `curl`, it is freed before the handle.
    std::unique_ptr<curl_mime, MimeDeleter> mime;
    if (request.parts) {
        mime.reset(curl_mime_init(c));
        if (!mime) {
            result.curlCode = CURLE_FAILED_INIT;
            result.error = "libcurl could not start a request";
            result.failure = NetFailure::Other;
            return result;
        }
        for (const HttpFormPart& p : *request.parts) {
            curl_mimepart* part = curl_mime_addpart(mime.get());
            curl_mime_name(part, p.name.c_str());
            // An empty path marks a part sent from memory. The length is passed along, so the
            // value may contain zero bytes.
            if (p.filePath.empty()) {
                curl_mime_data(part, p.value.data(), p.value.size());
                if (!p.fileName.empty())
                    curl_mime_filename(part, p.fileName.c_str());
                if (!p.contentType.empty())
                    curl_mime_type(part, p.contentType.c_str());
                continue;
            }
            const QFileInfo info(QString::fromStdString(p.filePath));
            // Checked before anything is sent, so the message can name the file and no connection
            // is made for nothing.
            if (!info.isFile() || !info.isReadable()) {
                result.curlCode = CURLE_READ_ERROR;
                result.error = "The file to send cannot be read: " + p.filePath;
                result.failure = NetFailure::Other;
                return result;
            }
            curl_mime_filedata(part, p.filePath.c_str());
            if (!p.fileName.empty())
                curl_mime_filename(part, p.fileName.c_str());
            if (!p.contentType.empty())
                curl_mime_type(part, p.contentType.c_str());
        }
        curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    }

    CURLcode code = performCancellable(c, cancel_, request.cancelled);
    // The callback's stop reaches us as an abort; it is turned into a timeout so that failureOf()
    // sorts it as one and not as a cancelled request.
    if (request.stalled)
        code = CURLE_OPERATION_TIMEDOUT;
    result.curlCode = static_cast<int>(code);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);

    if (code != CURLE_OK) {
        // The flags come first because libcurl's own text would only speak of an aborted callback
        // or a failed write.
        if (request.stalled)
            result.error = "No data moved for " + std::to_string(stallSeconds_) + " s";
        else if (request.cancelled)
            result.error = "Cancelled";
        else if (request.tooLarge)
            result.error = "The reply is larger than allowed";
        else if (request.writeFailed)
            result.error = "The downloaded file could not be written";
        else
            result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        while (!result.error.empty() && (result.error.back() == '\n' || result.error.back() == '\r'))
            result.error.pop_back();
        // libcurl's messages can quote the address; its query is cut off before the text is handed
        // out.
        result.error = redact(result.error);
    } else if (result.status < 200 || result.status > 299) {
        // A reply arrived in full, but its status is a refusal or, with redirects not followed,
        // something like 302. The body is still passed on.
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    if (!result.ok)
        result.failure = request.cancelled ? NetFailure::Cancelled : failureOf(result.curlCode, result.status);
    return result;
}

HttpResult HttpClient::get(const std::string& url)
{
    std::string body;
    Request request;
    request.body = &body;
    HttpResult r = perform(url, request);
    // Moved over on failure too, so the caller can read what the server wrote with an error
    // status, or the part received before a break.
    r.body = std::move(body);
    return r;
}

HttpResult HttpClient::getToFile(const std::string& url, const std::string& path)
{
    AtomicFile file(QString::fromStdString(path));
    // Opened before the request, so a place that cannot be written fails without any network
    // traffic.
    if (!file.open()) {
        HttpResult r;
        r.error = "The file could not be created: " + file.error();
        r.failure = NetFailure::Other;
        return r;
    }
    Request request;
    request.file = &file;
    HttpResult r = perform(url, request);
    // An error page, for instance with status 404, has been written to the temporary file like any
    // content; cancelling keeps it from replacing the target.
    if (!r.ok) {
        file.cancel();
        return r;
    }
    if (!file.commit()) {
        // The transfer succeeded but the result is not in place, so the success from perform() is
        // taken back; the HTTP status stays as received.
        r.ok = false;
        r.error = "The downloaded file could not be saved: " + file.error();
        r.failure = NetFailure::Other;
    }
    return r;
}

HttpResult HttpClient::postForm(const std::string& url, const std::vector<HttpFormPart>& parts)
{
    std::string body;
    Request request;
    request.body = &body;
    request.parts = &parts;
    HttpResult r = perform(url, request);
    r.body = std::move(body);
    return r;
}

std::string HttpClient::escape(const std::string& text)
{
    curl::initOnce();
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    // libcurl takes the length as an int, so a longer text is refused with an empty result, the
    // same as any other failure here. "a b" gives "a%20b".
    if (!curl || text.size() > size_t(INT32_MAX))
        return {};
    char* escaped = curl_easy_escape(curl.get(), text.data(), int(text.size()));
    if (!escaped)
        return {};
    std::string out(escaped);
    // The text was allocated by libcurl and must be released by its own function, after the copy
    // is made.
    curl_free(escaped);
    return out;
}

std::string HttpClient::withoutQuery(const std::string& url)
{
    // Cuts at whichever comes first: "/a?x=1#top" and "/a#top" both give "/a".
    const size_t cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut);
}

// Copies the text but leaves out the query and fragment of each http or https address: one ending
// in "/a?k=1" ends in "/a", and the words after it stay.
std::string HttpClient::redact(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (startsWithNoCase(text, i, "http://") || startsWithNoCase(text, i, "https://")) {
            bool cut = false;
            // Stops at the character that ends the address without taking it; the next round
            // copies it as ordinary text.
            while (i < text.size() && !endsAddress(text[i])) {
                if (text[i] == '?' || text[i] == '#')
                    cut = true;
                if (!cut)
                    out += text[i];
                ++i;
            }
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace bl
