/*
 * Encodes a byte record as text and decodes it back. Encoding inserts a byte sum at index 1, then
 * runs one rotation round per byte, in which that byte's low three bits rotate every other byte
 * left. It then inserts a second sum before the last byte, XORs even and odd positions with the
 * two masks and writes upper-case hex. Decoding undoes these steps in reverse order and checks
 * both sums.
 */
#include "shell/record_codec.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

uint8_t Sum(const uint8_t* data, int length) {
    unsigned sum = 0;
    for (int i = 0; i < length; ++i) sum += data[i];
    return static_cast<uint8_t>(sum);
}

uint8_t RotateLeft(uint8_t v, int k) {
    // Callers skip k == 0, so k is 1 to 7 and neither shift is by 8.
    return static_cast<uint8_t>((v << k) | (v >> (8 - k)));
}

uint8_t RotateRight(uint8_t v, int k) {
    return static_cast<uint8_t>((v >> k) | (v << (8 - k)));
}

// Rotates every byte but the one at skip.
template <typename Rotate>
void RotateOthers(std::vector<uint8_t>& a, size_t skip, int k, Rotate rotate) {
    for (size_t j = 0; j < a.size(); ++j)
        if (j != skip) a[j] = rotate(a[j], k);
}

void ApplyMasks(std::vector<uint8_t>& b) {
    // Parity counts from index 0 over the whole buffer, the second checksum included.
    for (size_t i = 0; i < b.size(); ++i) b[i] ^= (i % 2 == 0) ? kMgMaskEven : kMgMaskOdd;
}

}  // namespace

std::string MgHexEncode(const uint8_t* data, int length) {
    std::string text;
    if (length <= 0) return text;
    text.reserve(static_cast<size_t>(length) * 2);
    for (int i = 0; i < length; ++i) {
        text.push_back(kDigits[data[i] >> 4]);
        text.push_back(kDigits[data[i] & 15]);
    }
    return text;
}

void MgHexDecode(std::string_view text, uint8_t* out, int count) {
    if (count < 0 || text.size() / 2 != static_cast<size_t>(count)) throw MgDecodeError{};
    for (size_t i = 0; i < static_cast<size_t>(count) * 2; ++i)
        if (DigitValue(text[i]) < 0) throw MgDecodeError{};
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<uint8_t>(DigitValue(text[2 * i]) << 4 | DigitValue(text[2 * i + 1]));
}

std::vector<uint8_t> MgAddChecksum(const uint8_t* data, int length, bool atFront) {
    if (length <= 0) return {0};
    std::vector<uint8_t> out(data, data + length);
    // Example: data {10,20,30} with atFront false gives at = 2, and the sum 60 is inserted to give
    // {10,20,60,30}.
    const size_t at = atFront ? 1 : static_cast<size_t>(length) - 1;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), Sum(data, length));
    return out;
}

std::vector<uint8_t> MgCheckChecksum(const uint8_t* data, int length, bool atFront) {
    if (length < 2) throw MgDecodeError{};
    const size_t at = atFront ? 1 : static_cast<size_t>(length) - 2;
    // The checksum byte counts once in the total; the others must match it.
    if (static_cast<uint8_t>(Sum(data, length) - data[at]) != data[at]) throw MgDecodeError{};
    std::vector<uint8_t> out(data, data + length);
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(at));
    return out;
}

std::string MgEncodeRecord(const uint8_t* data, int length) {
    if (length < 2) return {};
    std::vector<uint8_t> a = MgAddChecksum(data, length, true);
    // Each round reads its key byte as earlier rounds left it.
    for (size_t i = 0; i < a.size(); ++i) {
        const int k = a[i] & 7;
        if (k != 0) RotateOthers(a, i, k, RotateLeft);
    }
    std::vector<uint8_t> b = MgAddChecksum(a.data(), static_cast<int>(a.size()), false);
    ApplyMasks(b);
    return MgHexEncode(b.data(), static_cast<int>(b.size()));
}

int MgDecodeRecord(std::string_view text, uint8_t* out, int expectedLength) {
    if (expectedLength < 1) return 0;
    const size_t pairs = text.size() / 2;
    // Every checked step keeps the length, so a text of the wrong size can
    // be refused before the quadratic rotation pass.
    if (pairs < 3 || pairs - 2 != static_cast<size_t>(expectedLength)) return 0;
    try {
        std::vector<uint8_t> b(pairs);
        MgHexDecode(text, b.data(), static_cast<int>(pairs));
        ApplyMasks(b);
        std::vector<uint8_t> a = MgCheckChecksum(b.data(), static_cast<int>(b.size()), false);
        // Undoing the rounds last to first gives each key byte back the
        // value the encoder read.
        for (size_t i = a.size(); i-- > 0;) {
            // Example: encoding {3,0x81} gives {0x30,0x0C}. Here, i = 1 has key 4, which turns
            // 0x30 back into 3; then i = 0 has key 3, which turns 0x0C back into 0x81.
            const int k = a[i] & 7;
            if (k != 0) RotateOthers(a, i, k, RotateRight);
        }
        std::vector<uint8_t> record = MgCheckChecksum(a.data(), static_cast<int>(a.size()), true);
        std::memcpy(out, record.data(), record.size());
        return 1;
    } catch (const MgDecodeError&) {
        return 0;
    }
}

int MgDecodedLength(std::string_view text) {
    // Example: 732 characters give 364, and 5 characters give 0.
    const long long n = static_cast<long long>(text.size() / 2) - 2;
    return n < 1 ? 0 : static_cast<int>(std::min<long long>(n, 0x7FFFFFFF));
}
