// A display started on a headless view with a host whose quit is counted,
// and everything the display keeps between runs put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/headless_view.h"
#include "runtime/game_descriptor.h"
#include "platform/resources.h"
#include "platform/surface_device.h"
#include "runtime/display.h"
#include "runtime/pack_reader.h"
#include "tests/support/test_support.h"

namespace displaytest {

inline int g_quits = 0;
inline void CountQuit() { ++g_quits; }

class DisplayFixture : public ::testing::Test {
protected:
    DisplayFixture() {
        g_quits = 0;
        wzSetMainWindow(&host, &CountQuit);
        wzSetViewTarget(&view);
        wzViewWindow = view.Handle();
        platform::SetManualClock(&clock);
    }
    ~DisplayFixture() override {
        wzDrawRelease();
        wzDrawReady = 0;
        for (WzObjectEntry& e : wzObjectTable) {
            e.name[0] = '\0';
            e.colorKey = 0;
        }
        wzSurfacesLost = 0;
        wzSurfaceLossTime = 0;
        wzSetViewTarget(nullptr);
        wzViewWindow = nullptr;
        wzPackName[0] = '\0';
        platform::SetSurfaceDeviceFaultsForTest({});
        platform::SetFreeVideoMemoryForTest(0);
        platform::InstallResources({});
        wzSetGame(nullptr);
        platform::SetManualClock(nullptr);
    }

    void Start(int depth = 32) {
        view.SetDepth(depth);
        ASSERT_EQ(wzDrawInit(400, 300, 8), 1);
    }

    // A w x h object at index filled with fill, keyed with key.
    platform::Surface* MakeObject(int index, int w, int h, uint32_t fill, uint32_t key = 0) {
        auto s = wzDirectDraw->CreateOffscreenSurface(w, h);
        s->Fill(s->Bounds(), fill);
        s->SetColorKey(key);
        wzObjectTable[index].surface = std::move(s);
        std::snprintf(wzObjectTable[index].name, kWzObjectNameSize, "object%d", index);
        return wzObjectTable[index].surface.get();
    }

    // Gives pixel (x, y) of s the value v.
    static void Put(platform::Surface& s, int x, int y, uint32_t v) {
        s.Fill(platform::Rect{x, y, x + 1, y + 1}, v);
    }

    void InstallTable(std::vector<platform::EmbeddedResource> table) {
        resources = std::move(table);
        platform::InstallResources(resources);
    }

    testsupport::TempBase temp;
    testsupport::DebugCapture debug;
    testsupport::StateHost host;
    platform::HeadlessView view{400, 300, 32};
    platform::ManualClock clock{1000};
    std::vector<platform::EmbeddedResource> resources;
};

}  // namespace displaytest
