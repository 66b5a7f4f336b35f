/* The file calls of the process, taken over for the file guard: each checks its path while the
   guard is armed, then does what the C library does. Written in C so that the definitions are
   exactly the C library's declarations. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <utime.h>

/* The folder the guard keeps the run in; empty when disarmed. A harness runs one input at a
   time, so one process-wide folder is all the state there is. */
static char guardFolder[PATH_MAX];

/* Arms the guard for an absolute folder path; a path too long leaves it disarmed. */
void quillon_guard_arm(const char* folder) {
    const size_t n = strlen(folder);
    if (n == 0 || n >= sizeof guardFolder) return;
    memcpy(guardFolder, folder, n + 1);
    while (n > 1 && guardFolder[strlen(guardFolder) - 1] == '/') {
        guardFolder[strlen(guardFolder) - 1] = '\0';
    }
}

/* Disarms the guard. */
void quillon_guard_disarm(void) {
    guardFolder[0] = '\0';
}

/* Resolves `path` against the folder `dirfd` names (AT_FDCWD: the current one) and removes ".",
   ".." and repeated slashes, without following links; false when it cannot be resolved. */
static int resolvePath(int dirfd, const char* path, char* out, size_t size) {
    char joined[2 * PATH_MAX];
    if (path[0] == '/') {
        if (strlen(path) >= sizeof joined) return 0;
        strcpy(joined, path);
    } else {
        char base[PATH_MAX];
        if (dirfd == AT_FDCWD) {
            if (getcwd(base, sizeof base) == NULL) return 0;
        } else {
            char link[64];
            snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            const ssize_t n = readlink(link, base, sizeof base - 1);
            if (n <= 0) return 0;
            base[n] = '\0';
        }
        if (strlen(base) + 1 + strlen(path) >= sizeof joined) return 0;
        snprintf(joined, sizeof joined, "%s/%s", base, path);
    }
    size_t used = 0;
    out[0] = '\0';
    for (char* part = strtok(joined, "/"); part != NULL; part = strtok(NULL, "/")) {
        if (strcmp(part, ".") == 0) continue;
        if (strcmp(part, "..") == 0) {
            while (used > 0 && out[used - 1] != '/') --used;
            if (used > 0) --used;
            out[used] = '\0';
            continue;
        }
        const size_t n = strlen(part);
        if (used + 1 + n >= size) return 0;
        out[used++] = '/';
        memcpy(out + used, part, n + 1);
        used += n;
    }
    if (used == 0) strcpy(out, "/");
    return 1;
}

/* True for the name of a file libFuzzer writes when a run fails: "crash-", "timeout-", "oom-",
   "leak-" or "slow-unit-" and 40 hex digits, far longer than any DOS name a run could make. */
static int isFuzzerArtifact(const char* path) {
    static const char* const kinds[] = {"crash-", "timeout-", "oom-", "leak-", "slow-unit-"};
    const char* slash = strrchr(path, '/');
    const char* name = slash != NULL ? slash + 1 : path;
    for (size_t i = 0; i < sizeof kinds / sizeof kinds[0]; ++i) {
        const size_t n = strlen(kinds[i]);
        if (strncmp(name, kinds[i], n) != 0) continue;
        if (strlen(name + n) != 40 || strspn(name + n, "0123456789abcdef") != 40) return 0;
        return 1;
    }
    return 0;
}

/* Called by AddressSanitizer when it finds an error: the report and libFuzzer's saving of the
   input that follow must not be stopped by the guard. */
void __asan_on_error(void) {
    quillon_guard_disarm();
}

/* Aborts, naming the call, when the guard is armed and the path is not inside its folder. */
static void check(const char* call, int dirfd, const char* path) {
    if (guardFolder[0] == '\0' || path == NULL || isFuzzerArtifact(path)) return;
    char resolved[PATH_MAX];
    const size_t n = strlen(guardFolder);
    if (resolvePath(dirfd, path, resolved, sizeof resolved) &&
        strncmp(resolved, guardFolder, n) == 0 && resolved[n] == '/' && resolved[n + 1] != '\0') {
        return;
    }
    fprintf(stderr, "the run would change a path outside the set folder %s: %s(\"%s\")\n",
            guardFolder, call, path);
    quillon_guard_disarm();  // libFuzzer saves the input next
    abort();
}

/* The C library's definition of a call. */
static void* next(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

/* True when open flags may change the file. */
static int writes(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0;
}

/* True when an fopen mode may change the file. */
static int modeWrites(const char* mode) {
    return strpbrk(mode, "wa+") != NULL;
}

/* The mode argument of an open call: present only when the call creates a file. */
static mode_t createMode(int flags, va_list args) {
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) return va_arg(args, mode_t);
    return 0;
}

/* open or open64 (`name`), checked first when it may change the file. */
static int guardedOpen(const char* name, const char* path, int flags, mode_t mode) {
    if (writes(flags)) check(name, AT_FDCWD, path);
    int (*real)(const char*, int, ...) = (int (*)(const char*, int, ...))next(name);
    return real(path, flags, mode);
}

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = createMode(flags, args);
    va_end(args);
    return guardedOpen("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = createMode(flags, args);
    va_end(args);
    return guardedOpen("open64", path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = createMode(flags, args);
    va_end(args);
    if (writes(flags)) check("openat", dirfd, path);
    int (*real)(int, const char*, int, ...) = (int (*)(int, const char*, int, ...))next("openat");
    return real(dirfd, path, flags, mode);
}

int creat(const char* path, mode_t mode) {
    check("creat", AT_FDCWD, path);
    int (*real)(const char*, mode_t) = (int (*)(const char*, mode_t))next("creat");
    return real(path, mode);
}

/* fopen or fopen64 (`name`), checked first when it may change the file. */
static FILE* guardedFopen(const char* name, const char* path, const char* mode) {
    if (modeWrites(mode)) check(name, AT_FDCWD, path);
    FILE* (*real)(const char*, const char*) = (FILE * (*)(const char*, const char*)) next(name);
    return real(path, mode);
}

FILE* fopen(const char* path, const char* mode) {
    return guardedFopen("fopen", path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    return guardedFopen("fopen64", path, mode);
}

int rename(const char* from, const char* to) {
    check("rename", AT_FDCWD, from);
    check("rename", AT_FDCWD, to);
    int (*real)(const char*, const char*) = (int (*)(const char*, const char*))next("rename");
    return real(from, to);
}

int renameat(int fromfd, const char* from, int tofd, const char* to) {
    check("renameat", fromfd, from);
    check("renameat", tofd, to);
    int (*real)(int, const char*, int, const char*) =
        (int (*)(int, const char*, int, const char*))next("renameat");
    return real(fromfd, from, tofd, to);
}

int renameat2(int fromfd, const char* from, int tofd, const char* to, unsigned int flags) {
    check("renameat2", fromfd, from);
    check("renameat2", tofd, to);
    int (*real)(int, const char*, int, const char*, unsigned int) =
        (int (*)(int, const char*, int, const char*, unsigned int))next("renameat2");
    return real(fromfd, from, tofd, to, flags);
}

int link(const char* from, const char* to) {
    check("link", AT_FDCWD, to);
    int (*real)(const char*, const char*) = (int (*)(const char*, const char*))next("link");
    return real(from, to);
}

int linkat(int fromfd, const char* from, int tofd, const char* to, int flags) {
    check("linkat", tofd, to);
    int (*real)(int, const char*, int, const char*, int) =
        (int (*)(int, const char*, int, const char*, int))next("linkat");
    return real(fromfd, from, tofd, to, flags);
}

int symlink(const char* target, const char* path) {
    check("symlink", AT_FDCWD, path);
    int (*real)(const char*, const char*) = (int (*)(const char*, const char*))next("symlink");
    return real(target, path);
}

int unlink(const char* path) {
    check("unlink", AT_FDCWD, path);
    int (*real)(const char*) = (int (*)(const char*))next("unlink");
    return real(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
    check("unlinkat", dirfd, path);
    int (*real)(int, const char*, int) = (int (*)(int, const char*, int))next("unlinkat");
    return real(dirfd, path, flags);
}

int remove(const char* path) {
    check("remove", AT_FDCWD, path);
    int (*real)(const char*) = (int (*)(const char*))next("remove");
    return real(path);
}

int rmdir(const char* path) {
    check("rmdir", AT_FDCWD, path);
    int (*real)(const char*) = (int (*)(const char*))next("rmdir");
    return real(path);
}

int mkdir(const char* path, mode_t mode) {
    check("mkdir", AT_FDCWD, path);
    int (*real)(const char*, mode_t) = (int (*)(const char*, mode_t))next("mkdir");
    return real(path, mode);
}

int chmod(const char* path, mode_t mode) {
    check("chmod", AT_FDCWD, path);
    int (*real)(const char*, mode_t) = (int (*)(const char*, mode_t))next("chmod");
    return real(path, mode);
}

int fchmodat(int dirfd, const char* path, mode_t mode, int flags) {
    check("fchmodat", dirfd, path);
    int (*real)(int, const char*, mode_t, int) =
        (int (*)(int, const char*, mode_t, int))next("fchmodat");
    return real(dirfd, path, mode, flags);
}

int truncate(const char* path, off_t length) {
    check("truncate", AT_FDCWD, path);
    int (*real)(const char*, off_t) = (int (*)(const char*, off_t))next("truncate");
    return real(path, length);
}

int utime(const char* path, const struct utimbuf* times) {
    check("utime", AT_FDCWD, path);
    int (*real)(const char*, const struct utimbuf*) =
        (int (*)(const char*, const struct utimbuf*))next("utime");
    return real(path, times);
}

int utimensat(int dirfd, const char* path, const struct timespec times[2], int flags) {
    check("utimensat", dirfd, path);
    int (*real)(int, const char*, const struct timespec*, int) =
        (int (*)(int, const char*, const struct timespec*, int))next("utimensat");
    return real(dirfd, path, times, flags);
}
