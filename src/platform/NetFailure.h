#pragma once
// The kinds of network failure the user is told apart, each with a text of
// its own that says what to do (the language layer's TextChybySite).

namespace bl {

enum class NetFailure {
    None,
    CannotConnect,  // no connection: the host not found or not answering
    TimedOut,       // no answer in time, or the transfer stalled
    Certificate,    // the server's certificate refused, or the extra CA file unreadable
    NotFound,       // HTTP 404 or 410: the server does not have it
    Status,         // an HTTP status outside 2xx
    LoginDenied,    // the server refused the name or the password
    Cancelled,
    Other,
};

// The kind of a libcurl code and, for HTTP, the reply's status (0: none).
NetFailure failureOf(int curlCode, long httpStatus = 0);

}  // namespace bl
