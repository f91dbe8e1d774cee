// libFuzzer target for the reference list files (records of 69 and 105
// bytes): any bytes decode; a decoded record encodes to its full length and
// decodes to itself.
#include "fuzz/fuzzharness.h"

#include "almanor/lists/listrecords.h"

namespace {

template <typename Record> void check(QByteArrayView bytes)
{
    for (qsizetype at = 0; at + Record::Length <= bytes.size(); at += Record::Length) {
        const Record r = Record::decode(bytes.sliced(at, Record::Length));
        const QByteArray encoded = r.encode();
        require(encoded.size() == Record::Length);
        require(Record::decode(encoded) == r);
    }
}

} // namespace

void checkInput(const FuzzInput& input)
{
    const QByteArrayView bytes = input.bytes();
    check<OfficeRecord>(bytes);
    check<LaureateRecord>(bytes);
}
