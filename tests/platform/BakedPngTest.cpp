/*
 * Builds small PNG files byte by byte and checks which of them the fast reader for baked pictures
 * takes. That reader accepts only one plain form and returns null for others; decodePixels must
 * give the right pixels in either case. The helpers nest as the format does: rows go into a zlib
 * stream, the stream into a chunk, and the chunks into the file.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/BakedPng.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

constexpr int kWidth = 3;
constexpr int kHeight = 2;

std::string bigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // Without the cast, a byte from 0x80 up could be sign-extended and flip the upper 24 bits
        // of the sum too.
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

std::string chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers the type as well.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

/// A zlib stream of one stored block.
std::string stored(const std::string& bytes) {
    // The two sums of Adler-32, which ends the stream with b in the upper half. For the single
    // byte 1, both become 2, giving 00 02 00 02.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<unsigned char>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block has a 16-bit length, so bytes may hold at most 65535. Length and complement
    // go low byte first, unlike the numbers of PNG itself: 26 bytes give 1A 00 E5 FF.
    const auto length = static_cast<std::uint16_t>(bytes.size());
    const auto complement = static_cast<std::uint16_t>(~length);
    return std::string{'\x78', '\x01', '\x01'} + static_cast<char>(length & 0xFF) + static_cast<char>(length >> 8) +
           static_cast<char>(complement & 0xFF) + static_cast<char>(complement >> 8) + bytes + bigEndian(b << 16 | a);
}

/// Rows from the top, each with its filter byte first.
std::string png(char colourType, const std::string& rows) {
    const std::string header = bigEndian(kWidth) + bigEndian(kHeight) + std::string{'\x08', colourType, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", stored(rows)) +
           chunk("IEND", "");
}

TEST(BakedPng, ReadsTheBakersPicturesAndLeavesTheRestToTheGeneralReader) {
    // The pixel with alpha 4 would lose its colours if they were multiplied by alpha on the way.
    const std::vector<Color4> expected{{10, 20, 30, 255}, {40, 50, 60, 128}, {0, 0, 0, 0},
                                       {70, 80, 90, 255}, {1, 2, 3, 4},      {200, 100, 50, 255}};
    std::string plainRows;
    std::string rgbRows;
    for (int y = 0; y < kHeight; ++y) {
        plainRows += '\0';
        rgbRows += '\0';
        for (int x = 0; x < kWidth; ++x) {
            const Color4 pixel = expected[static_cast<std::size_t>(y * kWidth + x)];
            plainRows += {static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b),
                          static_cast<char>(pixel.a)};
            rgbRows += {static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b)};
        }
    }
    // The second row by the "up" filter: each byte as the difference from the one above.
    std::string filteredRows = plainRows;
    // One filter byte and three pixels of four bytes make 13, so index 13 is the filter byte of
    // the second row.
    const std::size_t stride = 1 + 4 * kWidth;
    filteredRows[stride] = '\2';
    // Starts at 1 to leave the filter byte alone. Differences wrap at 256: red 1 below red 40 is
    // stored as 217, and 217 + 40 = 257 gives 1 again.
    for (std::size_t i = 1; i < stride; ++i)
        filteredRows[stride + i] = static_cast<char>(plainRows[stride + i] - plainRows[i]);
    std::vector<Color4> opaque = expected;
    for (Color4& pixel : opaque) pixel.a = 255;

    struct Case {
        const char* name;
        std::string bytes;
        bool baked;
        std::vector<Color4> pixels;  ///< Empty: no picture at all.
    };
    // This is 94 bytes long, so the half used below ends at byte 47, inside the IDAT chunk and
    // before the first row.
    const std::string whole = png('\6', plainRows);
    for (const Case& test :
         {Case{"baked", whole, true, expected}, Case{"filtered", png('\6', filteredRows), false, expected},
          Case{"without alpha", png('\2', rgbRows), false, opaque},
          Case{"cut short", whole.substr(0, whole.size() / 2), false, {}}}) {
        // False does not mean a bad picture: the filtered one and the one without alpha are valid,
        // and the next check expects their pixels from decodePixels.
        EXPECT_EQ(decodeBakedPng(test.bytes) != nullptr, test.baked) << test.name;
        const SdlPixels pixels = decodePixels(test.bytes);
        EXPECT_EQ(pixels ? copyPixels(pixels) : std::vector<Color4>{}, test.pixels) << test.name;
    }
}

}  // namespace
}  // namespace lanehold
