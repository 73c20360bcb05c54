/*
 * Tests the WAVE reader against a table of sound and damaged files. The test parameter picks
 * whether each file is parsed from memory by wzParseWave or written to a temporary file and read
 * by wzReadWaveFile. On success the reader returns 0 and gives three things: the 16-byte format
 * record followed by its extra part, the sample bytes, and their count in size. On failure it
 * returns 1, empties both buffers and sets size to 0. Outputs are filled with other values first,
 * so each road is seen to overwrite them.
 */
#include "runtime/wave_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/runtime/wave_builder.h"
#include "tests/support/test_support.h"

namespace {

using namespace wavetest;

const std::vector<uint8_t> kSamples = Pcm16({1, -2, 300, -400, 5000});

std::vector<uint8_t> FormatBlock(std::vector<uint8_t> record, std::vector<uint8_t> tail) {
    record.insert(record.end(), tail.begin(), tail.end());
    return record;
}

struct ReadCase {
    const char* what;
    std::vector<uint8_t> file;
    bool ok;
    std::vector<uint8_t> format = {};   // expected on success
    std::vector<uint8_t> samples = {};  // expected on success
};

std::vector<ReadCase> Cases() {
    // The tag-2 record stands for any non-PCM format. adpcmFmt adds an extra-size field of 2 and
    // two extra bytes, hugeExtra claims 0xFFFF extra bytes with none present, and pcmWithExtra
    // claims 7.
    const std::vector<uint8_t> pcm = FormatRecord(1, 1, 22050, 16);
    const std::vector<uint8_t> adpcm = FormatRecord(2, 1, 22050, 4);
    std::vector<uint8_t> adpcmFmt = adpcm;
    PutU16(adpcmFmt, 2);
    adpcmFmt.insert(adpcmFmt.end(), {0xAB, 0xCD});
    std::vector<uint8_t> hugeExtra = adpcm;
    PutU16(hugeExtra, 0xFFFF);
    std::vector<uint8_t> pcmWithExtra = pcm;
    PutU16(pcmWithExtra, 7);  // PCM ignores what it says

    // Expected for PCM whatever the file holds: the record plus a zero extra size.
    const std::vector<uint8_t> pcmBlock = FormatBlock(pcm, {0, 0});
    std::vector<uint8_t> truncatedData = MonoWave({1, 2, 3, 4});
    // Dropping 3 bytes leaves 5 of the data chunk's declared 8.
    truncatedData.resize(truncatedData.size() - 3);
    std::vector<uint8_t> rifx = MonoWave({1, 2});
    // The tag becomes "RIFX", so the RIFF check fails.
    rifx[3] = 'X';

    return {
        {"canonical", MonoWave({1, -2, 300, -400, 5000}), true, pcmBlock, kSamples},
        {"other chunks and odd padding before fmt and data",
         Riff({{"LIST", {1, 2, 3}, {}}, Fmt(), {"junk", {9}, {}}, Data(kSamples)}), true, pcmBlock, kSamples},
        {"data before fmt", Riff({Data(kSamples), Fmt()}), true, pcmBlock, kSamples},
        {"PCM fmt of 18 bytes", Riff({{"fmt ", pcmWithExtra, {}}, Data(kSamples)}), true, pcmBlock, kSamples},
        {"non-PCM keeps its extra bytes", Riff({{"fmt ", adpcmFmt, {}}, Data(kSamples)}), true,
         FormatBlock(adpcm, {2, 0, 0xAB, 0xCD}), kSamples},
        {"non-PCM bare 16-byte record", Riff({{"fmt ", adpcm, {}}, Data(kSamples)}), true,
         FormatBlock(adpcm, {0, 0}), kSamples},
        {"empty data chunk", Riff({Fmt(), Data({})}), true, pcmBlock, {}},
        {"RIFF size past the end of the file", Riff({Fmt(), Data(kSamples)}, "WAVE", 0x7FFFFFF0), true, pcmBlock,
         kSamples},

        {"empty file", {}, false},
        {"short RIFF header", {'R', 'I', 'F', 'F', 4, 0}, false},
        {"no form type", {'R', 'I', 'F', 'F', 4, 0, 0, 0}, false},
        {"not RIFF", rifx, false},
        {"form type not WAVE", Riff({Fmt(), Data(kSamples)}, "AVI "), false},
        {"no fmt chunk", Riff({Data(kSamples)}), false},
        {"fmt shorter than 16 bytes", Riff({{"fmt ", std::vector<uint8_t>(pcm.begin(), pcm.begin() + 14), {}},
                                            Data(kSamples)}),
         false},
        {"fmt cut by the end of the file", Riff({{"fmt ", std::vector<uint8_t>(pcm.begin(), pcm.begin() + 8), 16}}),
         false},
        {"extra size beyond fmt", Riff({{"fmt ", hugeExtra, {}}, Data(kSamples)}), false},
        {"no data chunk", Riff({Fmt()}), false},
        {"data size beyond the file", Riff({Fmt(), {"data", kSamples, 0xFFFFFFF0}}), false},
        {"data cut by the end of the file", truncatedData, false},
        {"chunk size that wraps the position", Riff({{"junk", {}, 0xFFFFFFFF}, Fmt(), Data(kSamples)}), false},
        {"fmt outside the RIFF size", Riff({Fmt(), Data(kSamples)}, "WAVE", 4), false},
    };
}

class WaveReaderTest : public ::testing::TestWithParam<bool> {
protected:
    // Reads through the file road (true) or from memory (false).
    int Read(const std::vector<uint8_t>& bytes, uint32_t* size, std::vector<uint8_t>* format,
             std::vector<uint8_t>* samples) {
        // The parameter is false for the memory road, which skips the file system.
        if (!GetParam()) return wzParseWave(bytes, size, format, samples);
        const std::string path = temp_.Path() + "/sound.wav";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        // A file that cannot be created gives -1, which matches neither expected result, so each
        // case then fails.
        if (!f) return -1;
        // An empty case still leaves a file of zero bytes on disk.
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return wzReadWaveFile(path.c_str(), size, format, samples);
    }

    testsupport::TempBase temp_;
};

TEST_P(WaveReaderTest, ReadsSoundFilesAndRefusesDamagedOnes) {
    for (const ReadCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        // Values unlike any expected result, so a road that leaves an output untouched is caught.
        uint32_t size = 99;
        std::vector<uint8_t> format = {1, 2, 3};
        std::vector<uint8_t> samples = {4, 5, 6};
        const int result = Read(c.file, &size, &format, &samples);
        if (c.ok) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(format, c.format);
            EXPECT_EQ(samples, c.samples);
            // Size is the count of sample bytes, for example 10 for the five 16-bit samples.
            EXPECT_EQ(size, c.samples.size());
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(format.empty());
            EXPECT_TRUE(samples.empty());
            EXPECT_EQ(size, 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, WaveReaderTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(WaveReaderFileTest, MissingOrNoPathFails) {
    testsupport::TempBase temp;
    uint32_t size = 1;
    std::vector<uint8_t> format = {1};
    std::vector<uint8_t> samples = {1};
    // A null path, a missing file and a directory all give 1 and leave the outputs empty and size
    // 0.
    EXPECT_EQ(wzReadWaveFile(nullptr, &size, &format, &samples), 1);
    EXPECT_EQ(wzReadWaveFile((temp.Path() + "/absent.wav").c_str(), &size, &format, &samples), 1);
    EXPECT_EQ(wzReadWaveFile(temp.Path().c_str(), &size, &format, &samples), 1);
    EXPECT_TRUE(format.empty());
    EXPECT_TRUE(samples.empty());
    EXPECT_EQ(size, 0u);
}

}  // namespace
