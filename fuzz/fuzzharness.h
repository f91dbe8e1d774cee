#pragma once
// What every fuzz target shares. libFuzzer's entry point lives in
// fuzzharness.cpp and hands each input to the target's checkInput(), which
// reads it as bytes or as text and states its promises with require(): a
// broken one names itself and stops the run, so libFuzzer keeps the input.
// The seed corpus of fuzz_NAME is fuzz/corpus/NAME (fuzz/CMakeLists.txt and
// scripts/deep-check.sh).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size)
        : m_data(reinterpret_cast<const char*>(data))
        , m_size(static_cast<qsizetype>(size))
    {
    }

    qsizetype size() const { return m_size; }
    QByteArrayView bytes() const { return {m_data, m_size}; }
    // The same bytes as a QByteArray, not copied.
    QByteArray byteArray() const { return QByteArray::fromRawData(m_data, m_size); }
    // The bytes read as UTF-8.
    QString text() const { return QString::fromUtf8(m_data, m_size); }

private:
    const char* m_data;
    qsizetype m_size;
};

// The target's check of one input.
void checkInput(const FuzzInput& input);

[[noreturn]] void stopAtBrokenPromise(const char* file, int line, const char* promise);
#define require(condition) ((condition) ? void() : stopAtBrokenPromise(__FILE__, __LINE__, #condition))
