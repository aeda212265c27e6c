/*
 * Maps a libcurl result and an HTTP status to one NetFailure: a failed transfer decides by itself,
 * and the status counts only after CURLE_OK.
 */
#include "platform/NetFailure.h"

#include <curl/curl.h>

namespace bl {

NetFailure failureOf(int curlCode, long httpStatus)
{
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_OK:
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return NetFailure::CannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return NetFailure::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return NetFailure::Certificate;
    case CURLE_LOGIN_DENIED:
        return NetFailure::LoginDenied;
    case CURLE_ABORTED_BY_CALLBACK:
        return NetFailure::Cancelled;
    default:
        return NetFailure::Other;
    }
    // Tested before the range below, which 404 and 410 would match as well.
    if (httpStatus == 404 || httpStatus == 410)
        return NetFailure::NotFound;
    // Status 0 passes on to None; 302, for instance, gives Status.
    if (httpStatus != 0 && (httpStatus < 200 || httpStatus > 299))
        return NetFailure::Status;
    return NetFailure::None;
}

}  // namespace bl
