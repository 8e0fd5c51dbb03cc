// ByteIO: reading and writing fixed binary records field by field, at their
// documented offsets, little-endian, over a byte buffer. Records are never cast
// to or from structs: each field is encoded on its own.
//
// Encodings: integers little-endian two's complement; F32/F64 IEEE 754 single
// and double; a short string of capacity N takes N + 1 bytes, one length byte
// and then N character bytes, of which the first `length` are the text.
//
// Reads are bounds-checked: a read that would pass the end of the buffer
// returns false and leaves its output and the position unchanged; a short
// string whose length byte exceeds its capacity is skipped and fails, leaving
// its output unchanged. Either failure marks the reader failed (Ok()).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TByteWriter {
public:
    // A buffer of `size` zero bytes, positioned at 0.
    explicit TByteWriter(std::size_t size = 0);

    std::size_t Position() const { return FPosition; }
    // Moves the position; the buffer grows with zero bytes to reach it.
    void Seek(std::size_t position);

    void U8(uint8_t value);
    void U16(uint16_t value);
    void I16(int16_t value);
    void U32(uint32_t value);
    void I32(int32_t value);
    void F32(float value);
    void F64(double value);
    void Raw(const void* data, std::size_t count);
    void Fill(std::size_t count, uint8_t value = 0);
    // One length byte, then `capacity` bytes: the text, cut to the capacity
    // (and to 255), followed by zeros.
    void ShortString(const std::string& text, std::size_t capacity);

    const std::vector<uint8_t>& Bytes() const { return FBytes; }

private:
    void Put(const uint8_t* data, std::size_t count);

    std::vector<uint8_t> FBytes;
    std::size_t FPosition = 0;
};

class TByteReader {
public:
    // Reads from `size` bytes at `data`; the buffer must outlive the reader.
    TByteReader(const uint8_t* data, std::size_t size);
    explicit TByteReader(const std::vector<uint8_t>& bytes);

    std::size_t Size() const { return FSize; }
    std::size_t Position() const { return FPosition; }
    std::size_t Remaining() const { return FSize - FPosition; }
    // Moves the position; false (and nothing moves) beyond the end.
    bool Seek(std::size_t position);
    // No read or seek has failed so far.
    bool Ok() const { return FOk; }

    bool U8(uint8_t& value);
    bool U16(uint16_t& value);
    bool I16(int16_t& value);
    bool U32(uint32_t& value);
    bool I32(int32_t& value);
    bool F32(float& value);
    bool F64(double& value);
    bool Raw(void* data, std::size_t count);
    // A short string field of `capacity` characters (capacity + 1 bytes). When
    // the field lies within the buffer the position moves past it, even if its
    // length byte exceeds the capacity; the text is then left unchanged and the
    // read fails.
    bool ShortString(std::string& text, std::size_t capacity);

private:
    bool Take(uint8_t* out, std::size_t count);

    const uint8_t* FData;
    std::size_t FSize;
    std::size_t FPosition = 0;
    bool FOk = true;
};
