#include "platform/CurlSetup.h"

#include <QFileInfo>
#include <QString>

#include <curl/curl.h>

#include <mutex>

namespace bl::curl {

void initOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void setTlsTrust(CURL* c, const std::string& caFile)
{
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (caFile.empty())
        return;
    // CAINFO replaces the default bundle; the system's hashed folder keeps
    // the public CAs trusted beside the extra one.
    curl_easy_setopt(c, CURLOPT_CAINFO, caFile.c_str());
    char* defaultPath = nullptr;
    curl_easy_getinfo(c, CURLINFO_CAPATH, &defaultPath);
    std::string path = defaultPath ? defaultPath : "";
    if (path.empty() && QFileInfo(QStringLiteral("/etc/ssl/certs")).isDir())
        path = "/etc/ssl/certs";
    if (!path.empty())
        curl_easy_setopt(c, CURLOPT_CAPATH, path.c_str());
}

}  // namespace bl::curl
