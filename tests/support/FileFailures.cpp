/*
 * Makes file operations fail on request. The replaced rename() asks shouldFail(), which compares
 * the target with a suffix that ScopedRenameFailure sets for the whole process under a mutex; the
 * size limit relies on RLIMIT_FSIZE instead. Rename guards must not overlap: a second one replaces
 * the suffix, and the end of either switches failures off.
 */
#include "support/FileFailures.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <mutex>

namespace {

std::mutex g_mutex;
std::string g_suffix;
bool g_active = false;
std::atomic<int> g_failures{0};

bool shouldFail(const char* target)
{
    std::lock_guard lock(g_mutex);
    if (!g_active || !target)
        return false;
    const size_t n = std::strlen(target);
    // The length check keeps the pointer from landing before the start of target.
    return n >= g_suffix.size() && g_suffix.compare(0, std::string::npos, target + n - g_suffix.size()) == 0;
}

}  // namespace

// Stands in for the C library's rename() in every test program that uses
// ScopedRenameFailure (Qt's QSaveFile replaces its target with it).
extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    // RTLD_NEXT skips this definition; a plain lookup could find it again and recurse.
    static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (shouldFail(to)) {
        ++g_failures;
        errno = EIO;
        return -1;
    }
    return real(from, to);
}

namespace bltest {

ScopedRenameFailure::ScopedRenameFailure(std::string suffix)
{
    std::lock_guard lock(g_mutex);
    g_suffix = std::move(suffix);
    g_active = true;
    g_failures = 0;
}

ScopedRenameFailure::~ScopedRenameFailure()
{
    std::lock_guard lock(g_mutex);
    g_active = false;
}

int ScopedRenameFailure::failures() const { return g_failures; }

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    // Only the soft limit drops, so restoring it needs no privileges.
    small.rlim_cur = bytes;
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

}  // namespace bltest
