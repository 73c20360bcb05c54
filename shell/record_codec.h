// The record codec: checksums, a bit-rotation pass and two one-byte masks,
// then upper-case hexadecimal. Used by the settings record and the ranking
// record; the ranking server decodes the same form.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A malformed text or a checksum mismatch; carries the integer 1.
struct MgDecodeError {
    int code = 1;
};

// The two masks of the final step, for even and odd byte positions.
inline constexpr uint8_t kMgMaskEven = 0x6D;
inline constexpr uint8_t kMgMaskOdd = 0xB2;

// Two digits per byte, high nibble first, "0"-"9" and "A"-"F".
std::string MgHexEncode(const uint8_t* data, int length);

// Decodes exactly count bytes from text, which must hold exactly count digit
// pairs (one trailing character beyond them is ignored) of "0"-"9" and
// upper-case "A"-"F". Throws MgDecodeError otherwise; out is written only
// on success.
void MgHexDecode(std::string_view text, uint8_t* out, int count);

// Inserts the byte sum (mod 256) at index 1 (atFront) or before the last
// byte; the result is one byte longer.
std::vector<uint8_t> MgAddChecksum(const uint8_t* data, int length, bool atFront);

// Checks the checksum byte at index 1 (atFront) or length-2 against the sum
// of all other bytes and returns the buffer without it. Throws
// MgDecodeError on a mismatch or a buffer too short to hold one.
std::vector<uint8_t> MgCheckChecksum(const uint8_t* data, int length, bool atFront);

// The encoded text of a record: 2 * (length + 2) digits; empty when length
// is below 2.
std::string MgEncodeRecord(const uint8_t* data, int length);

// 1 with out holding exactly expectedLength bytes; 0 on any failure, with
// out untouched.
int MgDecodeRecord(std::string_view text, uint8_t* out, int expectedLength);

// The record length a text would decode to: whole digit pairs minus the two
// checksum bytes, 0 when that is below 1.
int MgDecodedLength(std::string_view text);
