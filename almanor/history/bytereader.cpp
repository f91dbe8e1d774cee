/*
 * Decodes little-endian numbers and length-prefixed bytes from a view, with every read passing
 * through take() before it touches the data. Once a check fails, m_ok stays false and later reads
 * give zero or empty.
 */
#include "almanor/history/bytereader.h"

bool ByteReader::take(qsizetype size)
{
    // Compared with the rest, not as m_at + size, which could overflow. At position 8 of 10 bytes,
    // a size of 4 fails.
    if (!m_ok || size < 0 || size > m_data.size() - m_at) {
        m_ok = false;
        return false;
    }
    return true;
}

quint8 ByteReader::u8()
{
    if (!take(1))
        return 0;
    return static_cast<quint8>(m_data[m_at++]);
}

quint32 ByteReader::u32()
{
    if (!take(4))
        return 0;
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<quint32>(static_cast<quint8>(m_data[m_at + i])) << (8 * i);
    m_at += 4;
    return v;
}

quint64 ByteReader::u64()
{
    if (!take(8))
        return 0;
    quint64 v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<quint64>(static_cast<quint8>(m_data[m_at + i])) << (8 * i);
    m_at += 8;
    return v;
}

QByteArrayView ByteReader::raw(qsizetype size)
{
    if (!take(size))
        return {};
    const QByteArrayView v = m_data.sliced(m_at, size);
    m_at += size;
    return v;
}

QByteArrayView ByteReader::bytes()
{
    const quint32 size = u32();
    return raw(static_cast<qsizetype>(size));
}

quint32 ByteReader::count(qsizetype minBytes)
{
    const quint32 n = u32();
    if (!m_ok)
        return 0;
    // With 20 bytes left and minBytes 8, a count of 2 passes and 3 fails.
    if (minBytes > 0 && static_cast<qsizetype>(n) > remaining() / minBytes) {
        m_ok = false;
        return 0;
    }
    return n;
}
