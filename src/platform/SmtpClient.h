#pragma once
// Sending e-mail over SMTP with libcurl's MIME API.
//
// Security: None is plain SMTP and never logs in (a password would cross the
// wire in the clear); StartTls upgrades the connection and refuses a server
// that does not offer STARTTLS; ImplicitTls speaks TLS from the first byte
// (smtps://, port 465). TLS is 1.2 or newer, the peer's certificate and host
// name are verified against the system's CA store, and a CA file may be
// added as for HttpClient.
//
// We write the header ourselves: From, To, Subject (RFC 2047 encoded words
// for anything but printable ASCII), Date, Message-ID, MIME-Version and the
// read-receipt request. CR and LF never reach a header from a value.
//
// One client keeps its connection between messages to the same server, so
// that several messages of one sending travel over one connection; close()
// or the destructor ends it. A send blocks: run it on a worker thread with a
// cancel flag. Nothing here logs or throws; the password never appears in
// an error text.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/NetFailure.h"

namespace bl {

class ProgressSink;

enum class SmtpSecurity { None, StartTls, ImplicitTls };

struct SmtpServerSettings {
    std::string host;
    int port = 25;
    SmtpSecurity security = SmtpSecurity::None;
    bool login = false;
    std::string user;
    std::string password;
    std::string caFile;  // trusted beside the system's CA store; empty for none
    long connectTimeoutMs = 15000;
    long stallSeconds = 60;
};

// One part of a message: a text, or a file read when the message is sent.
struct MailPart {
    std::string contentType;  // "text/plain; charset=utf-8", "image/jpeg"
    std::string text;         // a text part's content (UTF-8)
    std::string filePath;     // a file part's source
    std::string fileName;     // the name the recipient sees
    std::string contentId;    // without angle brackets; empty for none
    bool inlineDisposition = true;

    static MailPart textPart(std::string contentType, std::string text);
    static MailPart filePart(std::string contentType, std::string path, std::string name,
                             std::string contentId);
};

struct MailMessage {
    std::string fromName;
    std::string fromAddress;
    std::string subject;
    bool readReceipt = false;  // Disposition-Notification-To the sender
    std::vector<MailPart> parts;  // a multipart/mixed body in this order
};

struct SmtpResult {
    bool ok = false;
    int curlCode = 0;
    long smtpStatus = 0;  // the server's last reply code, 0 when none arrived
    NetFailure failure = NetFailure::None;  // of the transfer; None for a refusal before it
    std::string error;    // empty when ok
};

class SmtpClient {
public:
    SmtpClient();
    ~SmtpClient();
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    void setServer(const SmtpServerSettings& settings);
    // While the flag is set, a send stops within about a second.
    void setCancelFlag(const std::atomic<bool>* cancel);

    // Refusals made before any connection: a port outside 1..65535, no
    // host, a login without encryption, no recipient or sender address.
    enum class Refusal { None, Port, Host, LoginInTheClear, NoRecipient, NoSender };
    static Refusal check(const SmtpServerSettings& settings);

    // Sends the message to the addresses of one recipient line (separated
    // by ',' or ';'); the line is also the To field.
    SmtpResult send(const MailMessage& message, const std::string& recipientLine,
                    ProgressSink* progress = nullptr, int share = 0);
    // Ends the connection (QUIT).
    void close();

    // The addresses of a recipient line, trimmed, empty ones left out.
    static std::vector<std::string> recipients(const std::string& line);
    // The text as one header value: CR, LF and other control characters
    // become spaces.
    static std::string headerSafe(const std::string& text);
    // RFC 2047: the text as encoded words (UTF-8, Q encoding) separated by
    // blanks, or the text itself when it is printable ASCII that needs no
    // encoding and whose words each fit on a folded line. `field` is the
    // header's name, for the length of the first line.
    static std::string encodeHeaderText(const std::string& text, const std::string& field);
    // "Field: value" folded before blanks onto continuation lines of at
    // most 78 characters (RFC 5322); a run without blanks longer than that
    // (a very long address) stays whole.
    static std::string foldHeader(const std::string& field, const std::string& value);
    // "Name" <address> (the name encoded when needed or when its quoted form
    // cannot be folded within the limit), or <address> alone; `field` is the
    // header it stands in.
    static std::string mailbox(const std::string& name, const std::string& address, const std::string& field);

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace bl
