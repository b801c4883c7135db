// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeflateScan.h"

#include <array>
#include <cstdint>

namespace {
// Raised inside the scan; ScanZlibStream turns it into the reason.
struct TScanError {
  const char* Why;
};

// Code lengths run from 1 to 15; Count is indexed by length, and Count[0] holds the unused
// symbols, which Decode never reads.
constexpr int MaxBits = 15;
// Deflate allows at most 286 literal/length and 30 distance codes in a block; the fixed literal
// code has 288 symbols, which also sizes every THuffman's symbol list.
constexpr int MaxLiteralCodes = 286;
constexpr int MaxDistanceCodes = 30;
constexpr int FixedLiteralCodes = 288;

// Indexed by literal/length symbol minus 257: the length is the base plus the number read with the
// matching count of extra bits.
constexpr std::array<uint16_t, 29> LengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                              15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                              67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> LengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Indexed by distance symbol and read the same way as the lengths.
constexpr std::array<uint16_t, 30> DistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> DistanceExtra{0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// A canonical Huffman code as RFC 1951 builds it: how many codes of each length, and the
// symbols in the order of their codes.
struct THuffman {
  std::array<uint16_t, MaxBits + 1> Count{};
  // Only the symbols with a nonzero length are filled in, from the front.
  std::array<uint16_t, FixedLiteralCodes> Symbol{};
};

// Reads bits least significant first, fetching one byte at a time only when it is needed.
class TBitReader {
public:
  TBitReader(const uint8_t* data, qsizetype size) : Data(data), Size(size) {}

  // Bytes are fetched only while fewer than n bits are held, so fewer than 8 bits stay buffered
  // after each call. Bits(0) reads nothing and returns 0, because its mask is 0.
  uint32_t Bits(int n) {
    while (Held < n) {
      if (Pos >= Size) throw TScanError{"the stream ends too early"};
      Buffer |= uint32_t(Data[Pos++]) << Held;
      Held += 8;
    }
    const uint32_t value = Buffer & ((1u << n) - 1);
    Buffer >>= n;
    Held -= n;
    return value;
  }

  // Follows the code bit by bit, as the canonical code allows without a table.
  int Decode(const THuffman& code) {
    // first is the smallest code of the current length, index is where that length's symbols start
    // in Symbol, and value is the code read so far, each new bit going in at the bottom.
    int first = 0, index = 0, value = 0;
    for (int length = 1; length <= MaxBits; ++length) {
      value |= int(Bits(1));
      const int count = code.Count[length];
      // The codes of this length run from first to first + count - 1. Example: lengths {2,1,3,3}
      // give Count[1]=1, Count[2]=1 and Count[3]=2; bits 1,0 fail at length 1 (1-1 is not below
      // 0), then at length 2 value 2 passes (2-1 < 2) and give Symbol[1], symbol 0.
      if (value - count < first) return code.Symbol[index + (value - first)];
      index += count;
      // The first code of the next length follows this length's last code, shifted left by one
      // bit.
      first = (first + count) << 1;
      value <<= 1;
    }
    throw TScanError{"the stream holds a code that no table gives"};
  }

  // Bits fetches bytes only on demand, so the bits still held all belong to the current byte;
  // dropping them leaves Pos at the next byte boundary.
  void ToByteBoundary() {
    Buffer = 0;
    Held = 0;
  }
  void SkipBytes(qsizetype n) {
    if (n > Size - Pos) throw TScanError{"the stream ends too early"};
    Pos += n;
  }
  // Counted from Data, so it leaves out any bits still buffered.
  qsizetype Position() const { return Pos; }

private:
  const uint8_t* Data;
  qsizetype Size;
  qsizetype Pos = 0;
  uint32_t Buffer = 0;
  int Held = 0;
};

// Builds a code from the lengths of its symbols, refusing what zlib refuses: a code with
// more codes than its lengths allow, and an incomplete one unless it has a single code of
// length 1 (which a stream with one distance uses).
THuffman BuildCode(const uint8_t* lengths, int n, bool lengthCodes = false) {
  THuffman code;
  for (int symbol = 0; symbol < n; ++symbol)
    ++code.Count[lengths[symbol]];
  // Here every length is 0. That is an error for the code-length code; otherwise the code is kept,
  // and Decode throws only if a block uses it.
  if (code.Count[0] == n) {
    if (lengthCodes) throw TScanError{"the stream's code lengths are no code"};
    return code; // no codes: fine as long as none is used
  }
  // left counts the codes still free at each length, doubling per length; below 0, more codes are
  // asked for than exist. Example: 32 lengths of 5 leave 32 - 32 = 0, a complete code.
  int left = 1, longest = 0;
  for (int length = 1; length <= MaxBits; ++length) {
    left <<= 1;
    left -= code.Count[length];
    if (left < 0) throw TScanError{"the stream's codes are over-subscribed"};
    if (code.Count[length] != 0) longest = length;
  }
  // A single code of length 1 leaves left = 1; only literal and distance codes may have it.
  if (left > 0 && (lengthCodes || longest != 1))
    throw TScanError{"the stream's codes are incomplete"};
  // offset[l] is where the symbols of length l start in Symbol, so the symbols sort by length and,
  // within a length, by value, as Decode's counting needs.
  std::array<uint16_t, MaxBits + 1> offset{};
  for (int length = 1; length < MaxBits; ++length)
    offset[length + 1] = offset[length] + code.Count[length];
  for (int symbol = 0; symbol < n; ++symbol)
    if (lengths[symbol] != 0) code.Symbol[offset[lengths[symbol]]++] = uint16_t(symbol);
  return code;
}

// Counts what one block of codes stands for, checking every distance against what came
// before it.
void ScanCodes(TBitReader& bits, const THuffman& literals, const THuffman& distances,
               qint64& unpacked) {
  // unpacked also counts the bytes of earlier blocks, so a distance may reach back into them.
  for (;;) {
    const int symbol = bits.Decode(literals);
    if (symbol < 256) {
      ++unpacked;
      continue;
    }
    if (symbol == 256) return;
    const int lengthIndex = symbol - 257;
    // Only the fixed code's symbols 286 and 287 get here.
    if (lengthIndex >= int(LengthBase.size())) throw TScanError{"the stream holds a bad length"};
    const int length = LengthBase[lengthIndex] + int(bits.Bits(LengthExtra[lengthIndex]));
    const int distanceSymbol = bits.Decode(distances);
    if (distanceSymbol >= MaxDistanceCodes) throw TScanError{"the stream holds a bad distance"};
    const int distance =
        DistanceBase[distanceSymbol] + int(bits.Bits(DistanceExtra[distanceSymbol]));
    // A copy may not start before the first byte of output; its bytes are only counted, never
    // copied.
    if (distance > unpacked) throw TScanError{"the stream refers to bytes before its start"};
    unpacked += length;
  }
}

void ScanFixedBlock(TBitReader& bits, qint64& unpacked) {
  // Built on the first call and kept, since the fixed code never changes; a function-local static
  // is initialised once, even with several threads.
  static const auto tables = [] {
    std::array<uint8_t, FixedLiteralCodes> lengths{};
    for (int i = 0; i < FixedLiteralCodes; ++i)
      lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    // All 32 five-bit codes, so that the code is complete; 30 and 31 are no distance.
    std::array<uint8_t, 32> distances{};
    distances.fill(5);
    return std::pair{BuildCode(lengths.data(), FixedLiteralCodes),
                     BuildCode(distances.data(), int(distances.size()))};
  }();
  ScanCodes(bits, tables.first, tables.second, unpacked);
}

void ScanDynamicBlock(TBitReader& bits, qint64& unpacked) {
  // The counts are stored less their minimum. Example: 5 bits of 29 give 286 literal codes.
  const int literalCount = int(bits.Bits(5)) + 257;
  const int distanceCount = int(bits.Bits(5)) + 1;
  const int lengthCodeCount = int(bits.Bits(4)) + 4;
  // Five bits can give up to 288 literal and 32 distance codes.
  if (literalCount > MaxLiteralCodes || distanceCount > MaxDistanceCodes)
    throw TScanError{"the stream declares too many codes"};
  // Code-length lengths arrive in this order; those not sent stay 0.
  static constexpr std::array<uint8_t, 19> Order{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                 11, 4,  12, 3, 13, 2, 14, 1, 15};
  std::array<uint8_t, 19> lengthLengths{};
  for (int i = 0; i < lengthCodeCount; ++i)
    lengthLengths[Order[i]] = uint8_t(bits.Bits(3));
  // The code-length code must be complete, without the single-code exception.
  const THuffman lengthCode = BuildCode(lengthLengths.data(), 19, true);

  // Literal and distance lengths are read as one run, so a repeat may cross from one into the
  // other.
  std::array<uint8_t, MaxLiteralCodes + MaxDistanceCodes> lengths{};
  const int total = literalCount + distanceCount;
  int at = 0;
  while (at < total) {
    const int symbol = bits.Decode(lengthCode);
    if (symbol < 16) {
      lengths[at++] = uint8_t(symbol);
      continue;
    }
    uint8_t repeated = 0;
    int times = 0;
    // 16 repeats the previous length 3 to 6 times; 17 writes 3 to 10 zeros and 18 writes 11 to
    // 138, since repeated stays 0 for them.
    if (symbol == 16) {
      if (at == 0) throw TScanError{"the stream repeats a length before the first"};
      repeated = lengths[at - 1];
      times = 3 + int(bits.Bits(2));
    } else if (symbol == 17) {
      times = 3 + int(bits.Bits(3));
    } else {
      times = 11 + int(bits.Bits(7));
    }
    if (at + times > total) throw TScanError{"the stream gives too many code lengths"};
    while (times-- > 0)
      lengths[at++] = repeated;
  }
  // Without a length for symbol 256, the block could never end.
  if (lengths[256] == 0) throw TScanError{"the stream's block has no end code"};
  const THuffman literals = BuildCode(lengths.data(), literalCount);
  const THuffman distances = BuildCode(lengths.data() + literalCount, distanceCount);
  ScanCodes(bits, literals, distances, unpacked);
}
} // namespace

// Walks the blocks in order up to the one marked last. On an error, Consumed stays 0, while
// Unpacked keeps what the blocks before it counted.
TZlibScan ScanZlibStream(const char* data, qsizetype size) {
  TZlibScan scan;
  const auto* bytes = reinterpret_cast<const uint8_t*>(data);
  try {
    if (size < 2) throw TScanError{"the stream ends too early"};
    const int method = bytes[0], flags = bytes[1];
    // The method must be 8 with a window code of at most 7, and both bytes taken as a big-endian
    // number must divide by 31. Example: 0x78 0x9C gives 30876 = 31 × 996.
    if ((method & 0x0F) != 8 || (method >> 4) > 7 || ((method << 8) | flags) % 31 != 0)
      throw TScanError{"the data is no zlib stream"};
    if (flags & 0x20) throw TScanError{"the stream needs a dictionary"};
    // The reader's positions count from the byte after the header, hence the 2 added below.
    TBitReader bits(bytes + 2, size - 2);
    bool last = false;
    while (!last) {
      // Each block begins with its last-block bit and then two bits of type.
      last = bits.Bits(1) != 0;
      switch (bits.Bits(2)) {
      // A stored block: after alignment come a 2-byte length and its complement, little endian,
      // then the raw bytes. at is relative to bytes + 2, and SkipBytes makes sure the four bytes
      // exist before they are read.
      case 0: {
        bits.ToByteBoundary();
        const qsizetype at = bits.Position();
        bits.SkipBytes(4);
        const uint16_t length = uint16_t(bytes[2 + at] | (bytes[3 + at] << 8));
        const uint16_t check = uint16_t(bytes[4 + at] | (bytes[5 + at] << 8));
        if (length != uint16_t(~check)) throw TScanError{"the stream's stored block is damaged"};
        bits.SkipBytes(length);
        scan.Unpacked += length;
        break;
      }
      case 1:
        ScanFixedBlock(bits, scan.Unpacked);
        break;
      case 2:
        ScanDynamicBlock(bits, scan.Unpacked);
        break;
      default:
        throw TScanError{"the stream holds a block of no known type"};
      }
    }
    // The 4-byte checksum begins at the byte boundary after the last block.
    bits.ToByteBoundary();
    bits.SkipBytes(4); // the checksum
    scan.Consumed = 2 + bits.Position();
  } catch (const TScanError& error) {
    scan.Error = QString::fromLatin1(error.Why);
  }
  return scan;
}
