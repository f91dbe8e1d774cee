/*
 * Appends numbers lowest byte first, whatever the machine's own byte order, and puts a 32-bit
 * length before byte strings: 0x01020304 becomes 04 03 02 01.
 */
#include "almanor/history/bytewriter.h"

void ByteWriter::u32(quint32 value)
{
    char b[4];
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((value >> (8 * i)) & 0xff);
    m_data.append(b, 4);
}

void ByteWriter::u64(quint64 value)
{
    char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<char>((value >> (8 * i)) & 0xff);
    m_data.append(b, 8);
}

void ByteWriter::bytes(QByteArrayView value)
{
    u32(static_cast<quint32>(value.size()));
    m_data.append(value);
}
