#pragma once
// Disks that fail, for the tests of what a failed write leaves.
//
// While a FailingWrites lives, no file of the test process can grow beyond
// the limit (a file size limit): every write of a file fails part-way, as on
// a full disk, also where the program picks the file's name itself.
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

class FailingWrites {
public:
    explicit FailingWrites(rlim_t limit = 0)
    {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        small.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FailingWrites() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    rlimit m_saved{};
};

// While a NoNewFiles lives, the test process can open no further file (its
// limit of open files is what it has open): no file can be made, as in a
// folder that cannot be written, whatever name the program picks.
class NoNewFiles {
public:
    NoNewFiles()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit none = m_saved;
        none.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoNewFiles() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    NoNewFiles(const NoNewFiles&) = delete;
    NoNewFiles& operator=(const NoNewFiles&) = delete;

private:
    rlimit m_saved{};
};
