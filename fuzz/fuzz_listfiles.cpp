// libFuzzer target for the reference list files (records of 69 and 105
// bytes): any bytes decode; a decoded record encodes to its full length and
// decodes to itself.
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include "lists/listrecords.h"

namespace {

// Stops at a broken promise, naming it.
void requireThat(bool condition, const char* what, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s:%d: %s\n", __FILE__, line, what);
    std::abort();
}
#define require(condition) requireThat((condition), #condition, __LINE__)

template <typename Record>
void check(QByteArrayView bytes)
{
    for (qsizetype at = 0; at + Record::Length <= bytes.size(); at += Record::Length) {
        const Record r = Record::decode(bytes.sliced(at, Record::Length));
        const QByteArray encoded = r.encode();
        require(encoded.size() == Record::Length);
        require(Record::decode(encoded) == r);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check<OfficeRecord>(bytes);
    check<LaureateRecord>(bytes);
    return 0;
}
