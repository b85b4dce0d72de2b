// Preloaded into a benchmark process (LD_PRELOAD), this makes every open and every status
// query of a path below QUORVEL_DELAY_BELOW, and every status query of a file opened there,
// wait QUORVEL_DELAY_US microseconds before the real call, as a round trip to a file server
// would. Sleeping costs no processor time, so requests made in parallel overlap as they do
// on a network share. Listing folders is not delayed.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

// Read from the environment once. Without QUORVEL_DELAY_BELOW the prefix stays null and isBelow()
// matches nothing, so no call waits.
struct Settings {
    const char *below = nullptr;
    std::size_t belowLength = 0;
    long delayNs = 0;

    Settings()
    {
        below = std::getenv("QUORVEL_DELAY_BELOW");
        belowLength = below ? std::strlen(below) : 0;
        const char *us = std::getenv("QUORVEL_DELAY_US");
        char *end = nullptr;
        const long given = us ? std::strtol(us, &end, 10) : -1;
        // Takes a whole, non-negative number: "250" gives 250,000 ns. Unset, empty, negative or
        // with trailing text, as in "5ms", it falls back to 1 ms. The value has to stay below
        // 1,000,000, because wait() passes it as the nanoseconds part of a timespec, which must be
        // less than a second.
        delayNs = given >= 0 && end != us && *end == '\0' ? given * 1000 : 1'000'000;
    }
};

// Built on the first call, as the functions below can be called before this library's own global
// objects would be set up.
const Settings &settings()
{
    static const Settings instance;
    return instance;
}

// One flag per descriptor number, all false at the start. Descriptors from 65536 up are not
// tracked, so a query through them does not wait.
constexpr int TrackedFds = 1 << 16;
std::atomic<bool> openedBelow[TrackedFds];

bool isBelow(const char *path)
{
    const Settings &s = settings();
    return s.below && path && std::strncmp(path, s.below, s.belowLength) == 0;
}

void wait()
{
    const timespec delay{0, settings().delayNs};
    nanosleep(&delay, nullptr);
}

// RTLD_NEXT finds the definition that comes after this library. Calling the function by its plain
// name would end up here again and recurse without end.
template <typename Function> Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Stores false as well as true, so a reused number does not keep the mark of an earlier file. A
// failed open, -1, passes through untouched.
int track(int fd, bool below)
{
    if (fd >= 0 && fd < TrackedFds)
        openedBelow[fd].store(below, std::memory_order_relaxed);
    return fd;
}

bool trackedBelow(int fd)
{
    return fd >= 0 && fd < TrackedFds && openedBelow[fd].load(std::memory_order_relaxed);
}

// Only a call that may create a file passes the mode.
bool takesMode(int flags)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0;
}

} // namespace

extern "C" {

// Waits before the real call, so nanosleep cannot overwrite the errno the caller reads after a
// failure.
int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = takesMode(flags) ? mode_t(va_arg(arguments, int)) : 0;
    va_end(arguments);
    static const auto next = real<int (*)(const char *, int, ...)>("open");
    const bool below = isBelow(path);
    if (below)
        wait();
    return track(next(path, flags, mode), below);
}

int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = takesMode(flags) ? mode_t(va_arg(arguments, int)) : 0;
    va_end(arguments);
    static const auto next = real<int (*)(const char *, int, ...)>("open64");
    const bool below = isBelow(path);
    if (below)
        wait();
    return track(next(path, flags, mode), below);
}

int openat(int folder, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = takesMode(flags) ? mode_t(va_arg(arguments, int)) : 0;
    va_end(arguments);
    static const auto next = real<int (*)(int, const char *, int, ...)>("openat");
    const bool below = isBelow(path);
    if (below)
        wait();
    return track(next(folder, path, flags, mode), below);
}

int stat(const char *path, struct stat *status) noexcept
{
    static const auto next = real<int (*)(const char *, struct stat *)>("stat");
    if (isBelow(path))
        wait();
    return next(path, status);
}

int lstat(const char *path, struct stat *status) noexcept
{
    static const auto next = real<int (*)(const char *, struct stat *)>("lstat");
    if (isBelow(path))
        wait();
    return next(path, status);
}

// A relative path does not match the prefix by itself, so the folder's descriptor counts too.
int fstatat(int folder, const char *path, struct stat *status, int flags) noexcept
{
    static const auto next = real<int (*)(int, const char *, struct stat *, int)>("fstatat");
    if (isBelow(path) || trackedBelow(folder))
        wait();
    return next(folder, path, status, flags);
}

int fstat(int fd, struct stat *status) noexcept
{
    static const auto next = real<int (*)(int, struct stat *)>("fstat");
    if (trackedBelow(fd))
        wait();
    return next(fd, status);
}

int statx(int folder, const char *path, int flags, unsigned int mask, struct statx *status) noexcept
{
    static const auto next = real<int (*)(int, const char *, int, unsigned int, struct statx *)>("statx");
    if (isBelow(path) || trackedBelow(folder))
        wait();
    return next(folder, path, flags, mask, status);
}

// Clears the mark before closing: once closed, the number can go at once to another thread's open,
// whose new mark a later clearing would wipe out.
int close(int fd)
{
    static const auto next = real<int (*)(int)>("close");
    track(fd, false);
    return next(fd);
}

} // extern "C"
