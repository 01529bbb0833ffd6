/*
 * Converts between the bytes of a WAV file and a mono clip. Reading checks the twelve-byte header,
 * walks the chunks for the format and then the data, and averages the channels of each frame into
 * one sample. Writing nests chunks from the inside out, so that a size is known before it is
 * written in front of its body.
 */
#include "engine/sound/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kBytesPerSample = 2;

// Goes from the last byte to the first, so that the last ends up highest: the bytes 44 AC give
// 0xAC, then 0xAC44, which is 44100.
std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) Fail("The WAV file is cut off");
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[offset + size]);
    return value;
}

std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    for (; size > 0; --size, value >>= 8) bytes += static_cast<char>(value & 0xFF);
    return bytes;
}

std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(body.size(), 4) + body;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    // The first chunk follows "RIFF", a size and "WAVE". A missing chunk needs no check of its
    // own, since the walk ends when a size would be read past the end.
    for (std::size_t offset = 12;;) {
        const std::size_t size = ReadLittleEndian(file, offset + 4, 4);
        if (offset + 8 + size > file.size()) Fail("The WAV file is cut off");
        if (file.substr(offset, 4) == name) return file.substr(offset + 8, size);
        // Chunks start at even offsets, so a body of 5 bytes is followed by one of padding and
        // moves the walk on by 14.
        offset += 8 + size + size % 2;
    }
}

}  // namespace

AudioClip AudioClip::FromWav(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") Fail("It is not a WAV file");
    const std::string_view format = FindChunk(bytes, "fmt ");
    const int channels = static_cast<int>(ReadLittleEndian(format, 2, 2));
    const int rate = static_cast<int>(ReadLittleEndian(format, 4, 4));
    const bool isPcm16 = ReadLittleEndian(format, 0, 2) == kPcm && ReadLittleEndian(format, 14, 2) == 16;
    // No channels would mean a division by zero below. A rate too large for an `int` turns
    // negative and is refused too.
    if (!isPcm16 || channels == 0 || rate <= 0) Fail("The WAV file is not 16-bit PCM");

    const std::string_view data = FindChunk(bytes, "data");
    // The divisions drop an incomplete last frame: 10 bytes of stereo make 2 samples, and the last
    // 2 bytes are not read.
    std::vector<std::int16_t> samples(data.size() / kBytesPerSample / channels);
    std::size_t offset = 0;
    for (std::int16_t& sample : samples) {
        int sum = 0;
        for (int channel = 0; channel < channels; ++channel, offset += kBytesPerSample) {
            sum += static_cast<std::int16_t>(ReadLittleEndian(data, offset, kBytesPerSample));
        }
        // The sum needs an `int`, but the average fits 16 bits again: 30000 and 20000 add up to
        // 50000 and give 25000.
        sample = static_cast<std::int16_t>(sum / channels);
    }
    return {std::move(samples), rate};
}

std::string AudioClip::ToWav() const {
    constexpr int kChannels = 1;
    const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(Rate, 4) +
                               LittleEndian(Rate * kBytesPerSample, 4) + LittleEndian(kBytesPerSample, 2) +
                               LittleEndian(8 * kBytesPerSample, 2);
    std::string data;
    for (const std::int16_t sample : Samples) data += LittleEndian(static_cast<std::uint16_t>(sample), kBytesPerSample);
    // The format takes 16 bytes and a sample 2, so no chunk has an odd size that would need
    // padding.
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace engine
