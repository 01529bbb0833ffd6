/*
 * Puts definitions of fsync, rename and link in front of the C library's, so that calls the
 * program makes by those names pass through here and then reach the real ones. One journal, behind
 * a lock, is shared by the three functions and by DiskJournal objects: the constructor empties and
 * opens it, the functions add to it while it is open, and the destructor closes it.
 */
#include "data/store/DiskJournal.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <dlfcn.h>
#include <fmt/format.h>
#include <unistd.h>

namespace {

struct Journal {
    std::mutex Lock;
    std::string Folder;
    std::vector<std::string> Calls;
    bool IsOpen = false;
    bool RefusesHardLinks = false;
};

// Made on first use, so a call that comes early, before other statics are set up, still finds it.
Journal& TheJournal() {
    static Journal journal;
    return journal;
}

std::string Relative(std::string path) {
    const std::string& folder = TheJournal().Folder;
    if (path == folder) return ".";
    // The slash is part of the comparison: with the folder "/t/a", "/t/a/b" becomes "b" while
    // "/t/ab/c" stays whole.
    if (path.starts_with(folder + "/")) path.erase(0, folder.size() + 1);
    return path;
}

void Note(const std::string& call) {
    Journal& journal = TheJournal();
    const std::scoped_lock lock(journal.Lock);
    if (journal.IsOpen) journal.Calls.push_back(call);
}

std::string PathOf(int descriptor) {
    char path[PATH_MAX] = {};
    // readlink writes no ending zero, so the text is cut by the length it returns.
    const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path, sizeof path - 1);
    return length > 0 ? std::string(path, length) : "?";
}

template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT searches behind this definition; a plain call by name would come back here without
    // end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// These stand in for the C library's own, which they call.
extern "C" int fsync(int descriptor) {
    static auto* const real = Real<int(int)>("fsync");
    Note("flush " + Relative(PathOf(descriptor)));
    return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static auto* const real = Real<int(const char*, const char*)>("rename");
    const int result = real(from, to);
    // A rename is noted after it has succeeded, whereas a flush is noted before it is tried.
    if (result == 0) Note(fmt::format("rename {} {}", Relative(from), Relative(to)));
    return result;
}

extern "C" int link(const char* from, const char* to) noexcept {
    static auto* const real = Real<int(const char*, const char*)>("link");
    {
        Journal& journal = TheJournal();
        const std::scoped_lock lock(journal.Lock);
        if (journal.IsOpen && journal.RefusesHardLinks) {
            errno = EPERM;
            return -1;
        }
    }
    return real(from, to);
}

DiskJournal::DiskJournal(std::string folder, bool refuseHardLinks) {
    Journal& journal = TheJournal();
    const std::scoped_lock lock(journal.Lock);
    char canonical[PATH_MAX] = {};
    // The paths under /proc/self/fd are resolved ones, so the folder has to be resolved too or
    // Relative would not find it at their start.
    journal.Folder = realpath(folder.c_str(), canonical) ? canonical : std::move(folder);
    journal.Calls.clear();
    journal.IsOpen = true;
    journal.RefusesHardLinks = refuseHardLinks;
}

DiskJournal::~DiskJournal() {
    Journal& journal = TheJournal();
    const std::scoped_lock lock(journal.Lock);
    journal.IsOpen = false;
    journal.RefusesHardLinks = false;
}

std::vector<std::string> DiskJournal::Calls() const {
    Journal& journal = TheJournal();
    const std::scoped_lock lock(journal.Lock);
    return journal.Calls;
}
