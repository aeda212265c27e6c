/*
 * Sends one mail through libcurl: send checks settings, addresses and files, builds the envelope,
 * headers and MIME parts, runs the transfer and turns its outcome into an SmtpResult. Names and
 * subjects lose their control characters first, are then quoted or encoded where needed, and are
 * folded last. State holds the curl handle, which stays after a success so that the next send can
 * reuse the connection, and which close drops after a failed transfer or a change of server.
 * During the transfer onProgress reads the cancel flag and moves the progress step through the
 * same State.
 */
#include "platform/SmtpClient.h"

#include "platform/CurlSetup.h"
#include "platform/Progress.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QUuid>

#include <curl/curl.h>

#include <cctype>
#include <vector>

namespace bl {

namespace {

struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

// curl_slist_append returns the head of the list, or null on failure. Ownership changes hands only
// on success, so a failure leaves the old list whole and still owned; release comes before reset
// because the old head is part of the new list and must not be freed.
void append(Slist& list, const std::string& line)
{
    curl_slist* l = curl_slist_append(list.get(), line.c_str());
    if (l) {
        list.release();
        list.reset(l);
    }
}

struct MimeDeleter {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

std::string trim(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

// An address as it may stand in the envelope and between angle brackets.
std::string cleanAddress(const std::string& address)
{
    std::string out;
    for (unsigned char c : address)
        if (!isControl(c) && !std::isspace(c) && c != '<' && c != '>' && c != '"' && c != ','
            && c != ';')
            out += char(c);
    return out;
}

// True for control and non-ASCII bytes, and also for plain text holding "=?", which a mail reader
// could take for the start of an encoded word.
bool needsEncoding(const std::string& text)
{
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7E)
            return true;
    return text.find("=?") != std::string::npos;
}

// Characters that stand for themselves in a Q-encoded word, in a phrase too.
bool plainInQ(unsigned char c)
{
    // '_', '=' and '?' are left out since the encoding uses them as marks; encodeHeaderText writes
    // them in hex, '_' as "=5F".
    return std::isalnum(c) || c == '!' || c == '*' || c == '+' || c == '-' || c == '/';
}

// The length of a UTF-8 character by its first byte: 0xC3 gives 2. A stray continuation byte (0x80
// to 0xBF) counts as 1, so a walk over broken text still advances.
size_t utf8Length(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// RFC 5322's limit of a header line, CR LF not counted.
constexpr size_t LineLimit = 78;

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

// The pieces a header line folds between: the first runs to the first blank
// after a non-blank, every other starts with its blanks; trailing blanks stay
// with the last piece, since a line of blanks alone would end the header.
std::vector<std::string> foldPieces(const std::string& line)
{
    // "To: a, b" gives "To:", " a," and " b". Joined again, the pieces are the line unchanged; an
    // empty line gives one empty piece.
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t i = 1; i < line.size(); ++i)
        if (blank(line[i]) && !blank(line[i - 1])) {
            size_t next = i;
            while (next < line.size() && blank(line[next]))
                ++next;
            // Only blanks follow, so they stay with the piece pushed after the loop.
            if (next == line.size())
                break;
            pieces.push_back(line.substr(start, i - start));
            start = i;
        }
    pieces.push_back(line.substr(start));
    return pieces;
}

// Whether folding can bring every line of the header within the limit.
bool foldsWithinLimit(const std::string& line)
{
    for (const std::string& p : foldPieces(line))
        if (p.size() > LineLimit)
            return false;
    return true;
}

// Lets through names, IPv4 and IPv6 addresses, the latter with or without brackets. Since send
// pastes the host into a URL, characters such as '/', '@' and '?' must stay out: they would change
// which part of the URL is the host.
bool hostAllowed(const std::string& host)
{
    if (host.empty())
        return false;
    for (unsigned char c : host)
        if (!std::isalnum(c) && c != '.' && c != '-' && c != ':' && c != '[' && c != ']')
            return false;
    return true;
}

}  // namespace

MailPart MailPart::textPart(std::string contentType, std::string text)
{
    MailPart p;
    p.contentType = std::move(contentType);
    p.text = std::move(text);
    return p;
}

MailPart MailPart::filePart(std::string contentType, std::string path, std::string name,
                            std::string contentId)
{
    MailPart p;
    p.contentType = std::move(contentType);
    p.filePath = std::move(path);
    p.fileName = std::move(name);
    p.contentId = std::move(contentId);
    return p;
}

struct SmtpClient::State {
    CURL* curl = nullptr;
    SmtpServerSettings settings;
    const std::atomic<bool>* cancel = nullptr;
    ProgressStep* progress = nullptr;
    bool cancelled = false;

    ~State()
    {
        if (curl)
            curl_easy_cleanup(curl);
    }
};

namespace {

// Called by libcurl during the transfer, on the thread that runs send. A nonzero return aborts the
// transfer. The upload is counted in percent to match the 100 steps send creates: 50 of 200 bytes
// sets 25 steps. While the total is unknown (0) the bar stays, which also avoids a division by
// zero.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t upTotal, curl_off_t up)
{
    auto* s = static_cast<SmtpClient::State*>(user);
    if (s->cancel && s->cancel->load()) {
        // Remembered apart from the flag itself, so that send reports a cancellation only if this
        // callback caused the abort.
        s->cancelled = true;
        return 1;
    }
    if (s->progress && upTotal > 0)
        s->progress->setDone(int(up * 100 / upTotal));
    return 0;
}

}  // namespace

SmtpClient::SmtpClient() : state_(std::make_unique<State>())
{
    curl::initOnce();
}

SmtpClient::~SmtpClient() = default;

void SmtpClient::setServer(const SmtpServerSettings& settings)
{
    // The open connection belongs to the old server and user, so a change of any of these ends it;
    // the next send then opens a new one. The comparison must come before the new settings are
    // stored.
    const SmtpServerSettings& old = state_->settings;
    if (old.host != settings.host || old.port != settings.port || old.security != settings.security
        || old.user != settings.user || old.caFile != settings.caFile)
        close();
    state_->settings = settings;
}

void SmtpClient::setCancelFlag(const std::atomic<bool>* cancel)
{
    // Only the pointer is kept: the flag must outlive each send that may read it. Null turns
    // cancelling off.
    state_->cancel = cancel;
}

// Returns the first refusal in the order port, host, login. send calls it as well, so settings it
// refuses never reach the network.
SmtpClient::Refusal SmtpClient::check(const SmtpServerSettings& s)
{
    if (s.port < 1 || s.port > 65535)
        return Refusal::Port;
    if (!hostAllowed(s.host))
        return Refusal::Host;
    if (s.login && s.security == SmtpSecurity::None)
        return Refusal::LoginInTheClear;
    return Refusal::None;
}

void SmtpClient::close()
{
    if (state_->curl) {
        curl_easy_cleanup(state_->curl);  // says QUIT on the open connection
        // Null makes the next send create a new handle and keeps the destructor of State from
        // freeing this one twice.
        state_->curl = nullptr;
    }
}

std::vector<std::string> SmtpClient::recipients(const std::string& line)
{
    std::vector<std::string> out;
    std::string item;
    // The index runs one past the end, which acts as a last separator and stores the final item.
    // Empty items are dropped and duplicates kept: "a;;b," gives a and b.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ',' || line[i] == ';') {
            const std::string a = cleanAddress(trim(item));
            if (!a.empty())
                out.push_back(a);
            item.clear();
        } else {
            item += line[i];
        }
    }
    return out;
}

// Each control character becomes one blank, CR and LF included, so a text put into a header cannot
// begin a header line of its own. Bytes of UTF-8 characters pass unchanged.
std::string SmtpClient::headerSafe(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (isControl(static_cast<unsigned char>(c)))
            c = ' ';
    return out;
}

std::string SmtpClient::encodeHeaderText(const std::string& text, const std::string& field)
{
    const std::string safe = headerSafe(text);
    // Plain words go as they are while folding between them keeps each line
    // within the limit; a longer run of characters goes as encoded words,
    // which may be split anywhere.
    if (!needsEncoding(safe) && foldsWithinLimit(field + ": " + safe))
        return safe;
    static const char hex[] = "0123456789ABCDEF";
    const std::string open = "=?UTF-8?Q?", close = "?=";
    // RFC 2047 limits an encoded word to 75 characters, its opening and closing marks included.
    const size_t maxWord = 75;
    // The first word shares its line with the field's name.
    size_t room = maxWord > field.size() + 2 + 20 ? maxWord - field.size() - 2 : maxWord;
    // The first word gets less room: for "Subject" it is 75 - 7 - 2 = 66, of which the marks take
    // 12 and leave 54. Each flush restores the full 75. A field name of 53 characters or more
    // would leave too little, so there the first word has the full length too.
    std::string out, word;
    const auto flush = [&] {
        if (word.empty())
            return;
        // The blank gives foldHeader a place to break; readers drop it between two neighbouring
        // encoded words, so it adds nothing to the text.
        if (!out.empty())
            out += ' ';
        out += open + word + close;
        word.clear();
        room = maxWord;
    };
    for (size_t i = 0; i < safe.size();) {
        // A character is encoded as one piece and never split between words, because each word
        // must decode by itself: a two-byte character C3 A9 becomes "=C3=A9". The minimum keeps a
        // sequence cut off at the end of the text from reading past it.
        const size_t n = std::min(utf8Length(static_cast<unsigned char>(safe[i])), safe.size() - i);
        std::string piece;
        for (size_t k = 0; k < n; ++k) {
            const auto c = static_cast<unsigned char>(safe[i + k]);
            if (n == 1 && c == ' ')
                piece += '_';
            else if (n == 1 && plainInQ(c))
                piece += char(c);
            else {
                piece += '=';
                piece += hex[c >> 4];
                piece += hex[c & 15];
            }
        }
        if (open.size() + word.size() + piece.size() + close.size() > room)
            flush();
        word += piece;
        i += n;
    }
    // The last word has not filled its room and is still waiting here.
    flush();
    return out;
}

std::string SmtpClient::foldHeader(const std::string& field, const std::string& value)
{
    std::string out;
    size_t length = 0;
    for (const std::string& p : foldPieces(field + ": " + value)) {
        // A break goes before a piece that would pass the limit. That piece starts with a blank,
        // which marks the new line as a continuation of the header. A single piece over the limit
        // is not cut.
        if (length > 0 && length + p.size() > LineLimit) {
            out += "\r\n";
            length = 0;
        }
        out += p;
        length += p.size();
    }
    return out;
}

// Builds the address with an optional display name; without a name the bare address is returned.
// Quotes and backslashes in the name are escaped, so A "B" becomes "A \"B\"". The field name
// counts only for the line length and is not part of the result.
std::string SmtpClient::mailbox(const std::string& name, const std::string& address, const std::string& field)
{
    const std::string a = cleanAddress(address);
    const std::string n = trim(headerSafe(name));
    if (n.empty())
        return a;
    std::string quoted = "\"";
    for (char c : n) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // A quoted name folds at its blanks; one that cannot is encoded.
    if (!needsEncoding(n) && foldsWithinLimit(field + ": " + quoted))
        return quoted + " <" + a + ">";
    // The unquoted name is passed on, since an encoded word is not recognised inside quotes.
    return encodeHeaderText(n, field) + " <" + a + ">";
}

SmtpResult SmtpClient::send(const MailMessage& message, const std::string& recipientLine,
                            ProgressSink* progress, int share)
{
    SmtpResult r;
    const SmtpServerSettings& s = state_->settings;
    if (check(s) != Refusal::None) {
        r.error = check(s) == Refusal::Port ? "The port must be a number from 1 to 65535"
            : check(s) == Refusal::Host     ? "The server's name is not valid"
                                            : "Logging in without encryption is refused";
        return r;
    }
    const std::vector<std::string> to = recipients(recipientLine);
    if (to.empty()) {
        r.error = "No recipient address";
        return r;
    }
    const std::string from = cleanAddress(message.fromAddress);
    if (from.empty()) {
        r.error = "No sender address";
        return r;
    }
    // Files are checked before connecting, so an unreadable attachment is reported without
    // starting a transfer.
    for (const MailPart& p : message.parts) {
        if (p.filePath.empty())
            continue;
        const QFileInfo info(QString::fromStdString(p.filePath));
        if (!info.isFile() || !info.isReadable()) {
            r.curlCode = CURLE_READ_ERROR;
            r.error = "The file cannot be read: " + p.filePath;
            return r;
        }
    }

    // Created at the first send and after each close. Options stay on a reused handle, so whatever
    // may differ between sends is set again below.
    if (!state_->curl)
        state_->curl = curl_easy_init();
    CURL* c = state_->curl;
    if (!c) {
        r.curlCode = CURLE_FAILED_INIT;
        r.error = "libcurl could not start a request";
        return r;
    }
    const bool tls = s.security != SmtpSecurity::None;
    std::string host = s.host;
    // An IPv6 address needs brackets in a URL, or its colons would run into the port: "::1"
    // becomes "[::1]".
    if (host.find(':') != std::string::npos && host.front() != '[')
        host = "[" + host + "]";
    const std::string url = std::string(s.security == SmtpSecurity::ImplicitTls ? "smtps" : "smtp")
        + "://" + host + ":" + std::to_string(s.port);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, s.connectTimeoutMs);
    // Together with the limit of 1 byte per second below, this ends a transfer that stands still
    // for stallSeconds; failureOf then gives TimedOut.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, s.stallSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // With CURLUSESSL_ALL a plain "smtp" connection must switch to TLS, or the transfer fails
    // instead of going on unencrypted.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(tls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl::setTlsTrust(c, s.caFile);
    if (tls && s.login) {
        curl_easy_setopt(c, CURLOPT_USERNAME, s.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, s.password.c_str());
    } else {
        // Removes the login an earlier send may have left on the handle.
        curl_easy_setopt(c, CURLOPT_USERNAME, nullptr);
        curl_easy_setopt(c, CURLOPT_PASSWORD, nullptr);
    }
    const std::string mailFrom = "<" + from + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, mailFrom.c_str());
    Slist rcpt;
    std::string toField;
    for (const std::string& a : to) {
        append(rcpt, "<" + a + ">");
        toField += (toField.empty() ? "" : ", ") + a;
    }
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());

    Slist headers;
    append(headers, foldHeader("From", mailbox(message.fromName, from, "From")));
    append(headers, foldHeader("To", toField));
    append(headers, foldHeader("Subject", encodeHeaderText(message.subject, "Subject")));
    append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString());
    // The Message-ID takes the sender's domain; an address without '@', or with nothing after it,
    // gets the fixed name.
    const size_t at = from.rfind('@');
    const std::string domain = at == std::string::npos || at + 1 == from.size() ? "bralinovka" : from.substr(at + 1);
    append(headers, "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "@"
                        + domain + ">");
    append(headers, "MIME-Version: 1.0");
    if (message.readReceipt)
        append(headers, foldHeader("Disposition-Notification-To",
                                   mailbox(message.fromName, from, "Disposition-Notification-To")));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(c));
    std::vector<Slist> partHeaders;
    for (const MailPart& p : message.parts) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_type(part, headerSafe(p.contentType).c_str());
        Slist h;
        if (p.filePath.empty()) {
            // libcurl copies the text here, while a file part is only named and gets read during
            // the transfer.
            curl_mime_data(part, p.text.data(), p.text.size());
            curl_mime_encoder(part, "quoted-printable");
        } else {
            curl_mime_filedata(part, p.filePath.c_str());
            std::string name;
            for (char ch : headerSafe(p.fileName))
                if (ch != '"' && ch != '\\')
                    name += ch;
            curl_mime_filename(part, name.c_str());
            curl_mime_encoder(part, "base64");
            append(h, std::string("Content-Disposition: ") + (p.inlineDisposition ? "inline" : "attachment")
                          + "; filename=\"" + name + "\"");
        }
        if (!p.contentId.empty())
            append(h, "Content-ID: <" + cleanAddress(p.contentId) + ">");
        if (h) {
            // The 0 leaves the list's ownership here, so partHeaders must keep it until the
            // transfer has ended. Moving the Slist does not move the list itself.
            curl_mime_headers(part, h.get(), 0);
            partHeaders.push_back(std::move(h));
        }
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    ProgressStep step(progress, share, 100);
    state_->progress = progress ? &step : nullptr;
    // Without the reset, a send that fails after a cancelled one would be reported as cancelled
    // too.
    state_->cancelled = false;
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, state_.get());
    // libcurl calls onProgress only with this at 0; cancelling depends on it even when there is no
    // progress sink.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(c);
    r.curlCode = int(code);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.smtpStatus);
    // Nothing may point at what is freed here when the handle is used again.
    curl_easy_setopt(c, CURLOPT_MIMEPOST, nullptr);
    // The header and recipient lists and the error buffer are locals of this call, while the
    // handle outlives it.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(c, CURLOPT_PASSWORD, nullptr);
    state_->progress = nullptr;
    if (code == CURLE_OK) {
        r.ok = true;
        // Fills the share even if the last callback came before 100 percent. A failed transfer
        // leaves the bar where it stopped.
        step.finish();
        return r;
    }
    // The flag goes first because libcurl reports a cancellation merely as an abort by a callback.
    // Otherwise the detailed text in the buffer is preferred to the general one for the code.
    if (state_->cancelled)
        r.error = "Cancelled";
    else
        r.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    r.failure = state_->cancelled ? NetFailure::Cancelled : failureOf(static_cast<int>(code));
    while (!r.error.empty() && (r.error.back() == '\n' || r.error.back() == '\r'))
        r.error.pop_back();
    // A failed connection is not reused.
    close();
    return r;
}

}  // namespace bl
