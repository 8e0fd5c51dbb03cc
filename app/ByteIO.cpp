/*
 * Writes and reads fixed binary records one field at a time, little-endian, over a byte vector
 * (writer) or a borrowed buffer (reader). Every integer field goes through Encode or Decode, which
 * place byte i at bits 8i to 8i+7 whatever the host byte order; floats are copied bit for bit into
 * an integer of the same size first. The writer grows its buffer with zeros whenever a seek or
 * write passes the end, so fields can be written at any offset in any order. The reader never
 * grows or reads past its size; a failed read leaves a sticky flag that Ok() reports, so a caller
 * can read a whole record and check once.
 */
#include "ByteIO.h"

#include <algorithm>
#include <cstring>
#include <limits>

// Copying float bits with memcpy only gives the documented encoding when the host types are IEEE
// 754 of exactly these sizes.
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == 8,
              "F64 fields are IEEE 754 doubles");
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "F32 fields are IEEE 754 singles");

namespace {

// Lowest byte first: 0x1234 as uint16_t gives {0x34, 0x12}.
template <class T>
void Encode(uint64_t value, uint8_t (&out)[sizeof(T)])
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Rebuilds the value from bytes in the same order Encode writes them: {0x34, 0x12} gives 0x1234.
template <class T>
uint64_t Decode(const uint8_t (&in)[sizeof(T)])
{
    uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<uint64_t>(in[i]) << (8 * i);
    return value;
}

} // namespace

// ---- Writer ---------------------------------------------------------------------

TByteWriter::TByteWriter(std::size_t size) : FBytes(size, 0) {}

void TByteWriter::Seek(std::size_t position)
{
    // Seeking past the end pads with zeros, so a later write there leaves no unset gap.
    if (position > FBytes.size())
        FBytes.resize(position, 0);
    FPosition = position;
}

void TByteWriter::Put(const uint8_t* data, std::size_t count)
{
    // Grows only as far as this write needs; a write inside the buffer overwrites in place.
    if (FPosition + count > FBytes.size())
        FBytes.resize(FPosition + count, 0);
    // memcpy must not receive a null pointer even for zero bytes, and data may be null when count
    // is 0.
    if (count > 0)
        std::memcpy(FBytes.data() + FPosition, data, count);
    FPosition += count;
}

void TByteWriter::U8(uint8_t value)
{
    Put(&value, 1);
}

void TByteWriter::U16(uint16_t value)
{
    uint8_t bytes[2];
    Encode<uint16_t>(value, bytes);
    Put(bytes, sizeof bytes);
}

void TByteWriter::I16(int16_t value)
{
    // The cast keeps the two's complement bits: -1 becomes 0xFFFF and is written as {0xFF, 0xFF}.
    U16(static_cast<uint16_t>(value));
}

void TByteWriter::U32(uint32_t value)
{
    uint8_t bytes[4];
    Encode<uint32_t>(value, bytes);
    Put(bytes, sizeof bytes);
}

void TByteWriter::I32(int32_t value)
{
    U32(static_cast<uint32_t>(value));
}

void TByteWriter::F32(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    U32(bits);
}

// No 64-bit integer writer exists, so the double's bits are encoded here directly.
void TByteWriter::F64(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    uint8_t bytes[8];
    Encode<uint64_t>(bits, bytes);
    Put(bytes, sizeof bytes);
}

void TByteWriter::Raw(const void* data, std::size_t count)
{
    Put(static_cast<const uint8_t*>(data), count);
}

void TByteWriter::Fill(std::size_t count, uint8_t value)
{
    const std::vector<uint8_t> bytes(count, value);
    Put(bytes.data(), count);
}

void TByteWriter::ShortString(const std::string& text, std::size_t capacity)
{
    // A length byte can hold at most 255. Example: "abcdef" with capacity 4 writes 4, "abcd"; "ab"
    // with capacity 4 writes 2, "ab", 0, 0. Either way the field is capacity + 1 bytes.
    capacity = std::min<std::size_t>(capacity, 255);
    const std::size_t length = std::min(text.size(), capacity);
    U8(static_cast<uint8_t>(length));
    Raw(text.data(), length);
    Fill(capacity - length);
}

// ---- Reader ---------------------------------------------------------------------

TByteReader::TByteReader(const uint8_t* data, std::size_t size) : FData(data), FSize(data ? size : 0) {}

// A null data pointer gives size 0, so every read on such a reader fails instead of touching
// memory.
TByteReader::TByteReader(const std::vector<uint8_t>& bytes) : TByteReader(bytes.data(), bytes.size()) {}

bool TByteReader::Seek(std::size_t position)
{
    // Seeking exactly to the end is allowed; reading from there then fails.
    if (position > FSize) {
        FOk = false;
        return false;
    }
    FPosition = position;
    return true;
}

bool TByteReader::Take(uint8_t* out, std::size_t count)
{
    // Comparing against Remaining() rather than FPosition + count keeps a huge count from wrapping
    // around and passing the check.
    if (count > Remaining()) {
        FOk = false;
        return false;
    }
    if (count > 0)
        std::memcpy(out, FData + FPosition, count);
    FPosition += count;
    return true;
}

bool TByteReader::U8(uint8_t& value)
{
    return Take(&value, 1);
}

bool TByteReader::U16(uint16_t& value)
{
    uint8_t bytes[2];
    if (!Take(bytes, sizeof bytes))
        return false;
    value = static_cast<uint16_t>(Decode<uint16_t>(bytes));
    return true;
}

bool TByteReader::I16(int16_t& value)
{
    uint16_t bits;
    if (!U16(bits))
        return false;
    value = static_cast<int16_t>(bits);
    return true;
}

bool TByteReader::U32(uint32_t& value)
{
    uint8_t bytes[4];
    if (!Take(bytes, sizeof bytes))
        return false;
    value = static_cast<uint32_t>(Decode<uint32_t>(bytes));
    return true;
}

bool TByteReader::I32(int32_t& value)
{
    uint32_t bits;
    if (!U32(bits))
        return false;
    value = static_cast<int32_t>(bits);
    return true;
}

bool TByteReader::F32(float& value)
{
    uint32_t bits;
    if (!U32(bits))
        return false;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool TByteReader::F64(double& value)
{
    uint8_t bytes[8];
    if (!Take(bytes, sizeof bytes))
        return false;
    const uint64_t bits = Decode<uint64_t>(bytes);
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool TByteReader::Raw(void* data, std::size_t count)
{
    return Take(static_cast<uint8_t*>(data), count);
}

bool TByteReader::ShortString(std::string& text, std::size_t capacity)
{
    capacity = std::min<std::size_t>(capacity, 255);
    // The whole field is checked before anything is read, so a truncated field moves nothing.
    if (capacity + 1 > Remaining()) {
        FOk = false;
        return false;
    }
    const uint8_t* field = FData + FPosition;
    // The position passes the field before its length byte is checked, so fields after a bad
    // string are still read at their offsets.
    FPosition += capacity + 1;
    if (field[0] > capacity) {
        FOk = false;
        return false;
    }
    text.assign(reinterpret_cast<const char*>(field + 1), field[0]);
    return true;
}
