#pragma once
// What every libcurl transfer of the program shares: one global start, and
// TLS that verifies the peer's certificate and host name against the
// system's CA store, with an extra CA file for a private server.
#include <string>

typedef void CURL;

namespace bl::curl {

void initOnce();
// TLS 1.2 or newer, peer and host verified; `caFile` (may be empty) is
// trusted beside the system's CA store.
void setTlsTrust(CURL* c, const std::string& caFile);

}  // namespace bl::curl
