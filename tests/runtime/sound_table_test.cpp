/*
 * Exercises the sound table with a fake device that the table receives through the device opener
 * hook. FakeDevice records each buffer's format block and samples, and FakeBuffer logs each call
 * into a shared BufferRecord that stays readable after the table destroys the buffer. The fixture
 * wires a headless view and a quit counter, so fatal load errors show up as message boxes and quit
 * calls. A test installs a data pack, calls Start, and then loads, plays, stops, changes rates or
 * releases by table index.
 */
#include "runtime/sound_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_view.h"
#include "platform/resources.h"
#include "runtime/display.h"
#include "runtime/pack_reader.h"
#include "tests/runtime/wave_builder.h"
#include "tests/support/test_support.h"
#include "tools/packbuild/pack_writer.h"

namespace {

using namespace wavetest;

// What the table asked of one buffer, kept after the buffer is gone.
struct BufferRecord {
    // The format block exactly as passed to the device.
    std::vector<uint8_t> format;
    std::vector<uint8_t> samples;
    // Each call on the buffer, in order, as text such as "stop" or "rate 30000".
    std::vector<std::string> calls;
    // Set by the buffer's destructor so the tests can check that release destroyed it.
    bool destroyed = false;
};

class FakeBuffer final : public platform::SoundBuffer {
public:
    FakeBuffer(std::shared_ptr<BufferRecord> record, uint32_t rate)
        : record_(std::move(record)), rate_(rate) {}
    ~FakeBuffer() override { record_->destroyed = true; }
    void Play(bool looping) override { Log(looping ? "play loop" : "play once"); }
    void Stop() override { Log("stop"); }
    void SetCurrentPosition(uint32_t at) override { Log("position " + std::to_string(at)); }
    // Position always reads 0 and the buffer never reports playing, so the table's reactions come
    // only from its own calls.
    uint32_t CurrentPosition() override { return 0; }
    bool IsPlaying() override { return false; }
    uint32_t Frequency() override { return rate_; }
    // Records the new rate and keeps it as the value Frequency reports.
    bool SetFrequency(uint32_t hz) override {
        Log("rate " + std::to_string(hz));
        rate_ = hz;
        return true;
    }

private:
    void Log(std::string call) { record_->calls.push_back(std::move(call)); }
    std::shared_ptr<BufferRecord> record_;
    uint32_t rate_;
};

// Accepts every format unless told to refuse; keeps a record per buffer.
class FakeDevice final : public platform::SoundDevice {
public:
    std::unique_ptr<platform::SoundBuffer> CreateBuffer(std::span<const uint8_t> formatBlock,
                                                        std::span<const uint8_t> samples) override {
        // With refuse set, creation fails, which the fatal error case uses.
        if (refuse) return nullptr;
        auto record = std::make_shared<BufferRecord>();
        record->format.assign(formatBlock.begin(), formatBlock.end());
        record->samples.assign(samples.begin(), samples.end());
        buffers.push_back(record);
        // The starting rate is taken from the decoded format block's samples per second.
        return std::make_unique<FakeBuffer>(record, platform::DecodeWaveFormat(formatBlock)->samplesPerSec);
    }

    bool refuse = false;
    std::vector<std::shared_ptr<BufferRecord>> buffers;
};

// Counts calls of the quit callback that fatal errors make.
int g_quits = 0;
void CountQuit() { ++g_quits; }

class SoundTableTest : public ::testing::Test {
protected:
    SoundTableTest() {
        g_quits = 0;
        // The host and quit callback let fatal errors show a box and quit without ending the test
        // program.
        wzSetMainWindow(&host_, &CountQuit);
        wzSetViewTarget(&view_);
        wzViewWindow = view_.Handle();
        device_ = new FakeDevice;
        // Returning nullptr when haveDevice_ is false makes wzSoundInit fail.
        platform::SetSoundDeviceOpener([this]() -> std::unique_ptr<platform::SoundDevice> {
            if (!haveDevice_) return nullptr;
            // The device is handed over as a unique_ptr, so from here on the table owns it.
            return std::unique_ptr<platform::SoundDevice>(device_);
        });
    }
    ~SoundTableTest() override {
        // Release comes first so buffers are stopped and destroyed before the fixture resets the
        // rest of the setup.
        wzSoundRelease();
        // A device that was never handed to the table is still owned by the fixture.
        if (!opened_) delete device_;
        platform::SetSoundDeviceOpener({});
        platform::InstallResources({});
        wzPackName[0] = '\0';
        wzSetViewTarget(nullptr);
        wzViewWindow = nullptr;
        wzSetMainWindow(nullptr, nullptr);
    }

    void Start() {
        ASSERT_EQ(wzSoundInit(), 1);
        // After a successful start the table owns device_, so the destructor must not delete it.
        opened_ = true;
    }

    // Installs a data pack with the entries and the further resources.
    void Install(const std::vector<wzpack::PackEntry>& entries,
                 std::vector<platform::EmbeddedResource> more = {}) {
        pack_ = wzpack::EncodePack(entries);
        // The pack resource uses the name the table later selects with wzSetPackName.
        resources_ = {{"ZQV", "DATAFILE", pack_.data(), pack_.size()}};
        resources_.insert(resources_.end(), more.begin(), more.end());
        platform::InstallResources(resources_);
        wzSetPackName("DATAFILE");
    }

    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        // Text and caption are joined with " | " so one string comparison checks both.
        for (const auto& b : view_.MessageBoxes()) texts.push_back(b.text + " | " + b.caption);
        return texts;
    }

    std::vector<std::string>& Calls(int buffer) { return device_->buffers.at(buffer)->calls; }

    testsupport::TempBase temp_;
    testsupport::DebugCapture debug_;
    testsupport::StateHost host_;
    platform::HeadlessView view_{400, 300, 32};
    FakeDevice* device_;  // owned by the table once opened
    bool haveDevice_ = true;
    bool opened_ = false;
    std::vector<uint8_t> pack_;
    std::vector<platform::EmbeddedResource> resources_;
};

// Four 16-bit samples used as the ordinary sound contents.
const std::vector<int16_t> kTone = {100, -100, 200, -200};

// A resource in the canonical 44-byte layout with the length at byte 40
// replaced.
std::vector<uint8_t> CanonicalResource(const std::vector<int16_t>& values, uint32_t rate, uint32_t length) {
    std::vector<uint8_t> bytes = MonoWave(values, rate);
    // Writes the length little-endian into bytes 40 to 43, the data size field of that layout.
    for (int i = 0; i < 4; ++i) bytes[40 + i] = static_cast<uint8_t>(length >> (8 * i));
    return bytes;
}

TEST_F(SoundTableTest, WithoutADeviceEverythingIsSilentAndQuiet) {
    haveDevice_ = false;
    Install({{"go.wav", MonoWave(kTone)}});
    EXPECT_EQ(wzSoundInit(), 0);
    EXPECT_EQ(wzSoundEnabled, 0);
    EXPECT_EQ(wzSoundLoadObject("go.wav"), 0);
    EXPECT_EQ(wzSoundLoadObject("absent.wav"), 0);
    EXPECT_EQ(wzSoundLoadObject(std::string(300, 'x').c_str()), 0);
    wzSoundPlay(0, 1);
    wzSoundStop(0);
    wzSoundSetFrequency(0, 30000);
    EXPECT_EQ(wzSoundTable[0].inUse, 0);
    EXPECT_TRUE(view_.MessageBoxes().empty());
    EXPECT_EQ(g_quits, 0);
    EXPECT_EQ(wzSoundRelease(), 1);
}

TEST_F(SoundTableTest, LoadsFromThePackElseFromWaveResources) {
    // Format tag 2 is not PCM; the extra-size field 2 is followed by two extra bytes, which the
    // table must keep.
    std::vector<uint8_t> adpcm = FormatRecord(2, 1, 11025, 4);
    PutU16(adpcm, 2);
    adpcm.insert(adpcm.end(), {0xAB, 0xCD});
    const std::vector<uint8_t> adpcmWave = Riff({{"fmt ", adpcm, {}}, Data({1, 2, 3, 4})});
    std::vector<uint8_t> record14 = FormatRecord(1, 1, 8000, 16);
    // A 14-byte format record is too short, so this pack entry cannot be read and the table falls
    // back to the resources.
    record14.resize(14);
    const std::vector<uint8_t> shortFmt = Riff({{"fmt ", record14, {}}, Data(Pcm16(kTone))});
    const std::vector<uint8_t> waveRes = CanonicalResource({7, 8}, 16000, 4);
    const std::vector<uint8_t> rcdataRes = CanonicalResource({9, 10}, 8000, 4);
    // A length far past the end must be cut to the two samples actually present.
    const std::vector<uint8_t> longLength = CanonicalResource({11, 12}, 12000, 0xFFFFFFF0);

    struct Case {
        const char* what;
        const char* name;
        std::vector<uint8_t> samples;
        uint32_t rate;
        std::vector<uint8_t> formatTail;  // after the 16-byte record
        bool tempFileLeft;  // a pack entry that could not be read stays
    };
    // Five loads take indices 0 to 4; the extraction file left by both.wav's failed read is still
    // there for the two loads after it.
    const Case cases[] = {
        {"pack entry, found whatever the case", "Ready.WAV", Pcm16(kTone), 22050, {0, 0}, false},
        {"non-PCM keeps its extra bytes", "adpcm.wav", {1, 2, 3, 4}, 11025, {2, 0, 0xAB, 0xCD}, false},
        {"damaged pack entry falls back to the WAVE resource", "both.wav", Pcm16({7, 8}), 16000, {0, 0}, true},
        {"RCDATA resource", "raw.wav", Pcm16({9, 10}), 8000, {0, 0}, true},
        {"length past the resource's end is cut", "long.wav", Pcm16({11, 12}), 12000, {0, 0}, true},
    };
    Install({{"ready.wav", MonoWave(kTone)}, {"adpcm.wav", adpcmWave}, {"both.wav", shortFmt}},
            {{"WAVE", "both.wav", waveRes.data(), waveRes.size()},
             {"RCDATA", "both.wav", rcdataRes.data(), rcdataRes.size()},
             {"RCDATA", "raw.wav", rcdataRes.data(), rcdataRes.size()},
             {"WAVE", "long.wav", longLength.data(), longLength.size()}});
    Start();

    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Entries are taken in load order, so the case index is also the table index.
        ASSERT_EQ(wzSoundLoadObject(c.name), index);
        const WzSoundEntry& e = wzSoundTable[index];
        EXPECT_EQ(e.inUse, 1);
        EXPECT_STREQ(e.name, c.name);
        EXPECT_EQ(e.frequency, c.rate);
        EXPECT_EQ(e.currentFrequency, c.rate);
        EXPECT_EQ(e.volume, 0);
        EXPECT_EQ(e.pan, 0);
        const BufferRecord& b = *device_->buffers.at(index);
        EXPECT_EQ(b.samples, c.samples);
        // PCM formats come out with a zero extra-size field after the 16-byte record, and non-PCM
        // ones with their own extra bytes.
        EXPECT_EQ(std::vector<uint8_t>(b.format.begin() + 16, b.format.end()), c.formatTail);
        EXPECT_EQ(testsupport::FileExists(wzPackTempPath), c.tempFileLeft);
        ++index;
    }
    EXPECT_TRUE(view_.MessageBoxes().empty());
}

TEST_F(SoundTableTest, FatalErrorsShowTheirBoxAndQuit) {
    Install({{"ok.wav", MonoWave(kTone)}});
    Start();
    struct Case {
        const char* what;
        std::string name;
        bool refuse;
        const char* box;
    };
    const Case cases[] = {
        {"name of 260 characters", std::string(260, 'n'),  false,
         "wzSoundLoadObject : filename or resource name buffer over flow | Error"},
        {"no source has the name", "absent.wav", false, "wzSoundLoadObject : not found wave resource | Error"},
        {"device refuses the buffer", "ok.wav", true, "wzSoundLoadObject : can't create sound buffer | Error"},
    };
    int boxes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device_->refuse = c.refuse;
        // Every fatal error returns 0, shows one box and calls quit once.
        EXPECT_EQ(wzSoundLoadObject(c.name.c_str()), 0);
        ++boxes;
        ASSERT_EQ(Boxes().size(), static_cast<size_t>(boxes));
        EXPECT_EQ(Boxes().back(), c.box);
        EXPECT_EQ(g_quits, boxes);
        // A failed load leaves index 0 free.
        EXPECT_EQ(wzSoundTable[0].inUse, 0) << "no entry is taken";
    }
    device_->refuse = false;
    // 259 characters pass the length check, so this load fails later, at the lookup.
    EXPECT_EQ(wzSoundLoadObject(std::string(259, 'n').c_str()), 0) << "259 characters pass the check";
    EXPECT_EQ(Boxes().back(), "wzSoundLoadObject : not found wave resource | Error");
}

TEST_F(SoundTableTest, EntriesAreTakenInOrderUpToAHundred) {
    Install({{"a.wav", MonoWave(kTone)}});
    Start();
    EXPECT_EQ(wzSoundLoadObject("a.wav"), 0);
    EXPECT_EQ(wzSoundLoadObject("a.wav"), 1) << "the same name twice gives two entries";
    // The name is found whatever its case, and indices continue up to kWzSoundCount - 1.
    for (int i = 2; i < kWzSoundCount; ++i) ASSERT_EQ(wzSoundLoadObject("A.wav"), i);
    EXPECT_TRUE(view_.MessageBoxes().empty());
    // The load past the last index returns 0 and shows the overflow box.
    EXPECT_EQ(wzSoundLoadObject("a.wav"), 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"wzSoundLoadObject : Object over flow | Error"});
    // The refused load created no buffer.
    EXPECT_EQ(device_->buffers.size(), static_cast<size_t>(kWzSoundCount));
}

TEST_F(SoundTableTest, PlayRestartsStopRewindsAndTheRateChangesInPlace) {
    Install({{"a.wav", MonoWave(kTone)}, {"b.wav", MonoWave(kTone, 11025)}});
    Start();
    ASSERT_EQ(wzSoundLoadObject("a.wav"), 0);
    ASSERT_EQ(wzSoundLoadObject("b.wav"), 1);

    wzSoundPlay(0, 0);
    wzSoundPlay(0, 1);
    wzSoundStop(0);
    wzSoundSetFrequency(1, 30000);
    // Play stops and rewinds before starting, and Stop stops and rewinds; the rate change on
    // buffer 1 is a single rate call.
    EXPECT_EQ(Calls(0), (std::vector<std::string>{"stop", "position 0", "play once", "stop", "position 0",
                                                   "play loop", "stop", "position 0"}));
    EXPECT_EQ(Calls(1), std::vector<std::string>{"rate 30000"});
    EXPECT_EQ(wzSoundTable[1].currentFrequency, 30000u);
    // currentFrequency follows the change while frequency keeps the rate from the file.
    EXPECT_EQ(wzSoundTable[1].frequency, 11025u);

    // Indices without a buffer do nothing.
    for (int index : {-1, 2, 99, 100}) {
        wzSoundPlay(index, 1);
        wzSoundStop(index);
        wzSoundSetFrequency(index, 30000);
    }
    EXPECT_EQ(Calls(0).size(), 8u);
    EXPECT_EQ(Calls(1).size(), 1u);
}

TEST_F(SoundTableTest, ReleaseEndsEveryBufferAndKeepsTheNames) {
    Install({{"a.wav", MonoWave(kTone)}});
    Start();
    ASSERT_EQ(wzSoundLoadObject("a.wav"), 0);
    ASSERT_EQ(wzSoundLoadObject("a.wav"), 1);
    std::vector<std::shared_ptr<BufferRecord>> records = device_->buffers;

    // Release stops each buffer once, destroys it and disables sound, yet leaves each entry's
    // inUse and name as they were.
    EXPECT_EQ(wzSoundRelease(), 1);
    for (const auto& r : records) {
        EXPECT_TRUE(r->destroyed);
        EXPECT_EQ(r->calls, std::vector<std::string>{"stop"});
    }
    EXPECT_EQ(wzSoundEnabled, 0);
    EXPECT_EQ(wzSoundTable[1].inUse, 1);
    EXPECT_STREQ(wzSoundTable[1].name, "a.wav");
    EXPECT_EQ(wzSoundTable[1].buffer, nullptr);
    // With sound disabled, loading returns 0 and creates nothing.
    EXPECT_EQ(wzSoundLoadObject("a.wav"), 0);
    wzSoundPlay(1, 0);
    // A second release with nothing left still returns 1.
    EXPECT_EQ(wzSoundRelease(), 1);

    // A new start begins with an empty table.
    device_ = new FakeDevice;
    Start();
    // Starting again clears every entry, the names included.
    EXPECT_EQ(wzSoundTable[1].inUse, 0);
    EXPECT_STREQ(wzSoundTable[1].name, "");
    EXPECT_EQ(wzSoundLoadObject("a.wav"), 0);
}

}  // namespace
