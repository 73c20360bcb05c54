// The program's own start-up intro: the partner's logo, then the maker's
// while the game's assets load, held until 2500 ms after the load began.
#include "games/throwdodge/dodge_tasks.h"
#include "platform/clock.h"
#include "runtime/display.h"
#include "runtime/game_descriptor.h"
#include "runtime/game_interfaces.h"
#include "runtime/pack_reader.h"
#include "runtime/startup.h"

namespace throwdodge {

namespace {

struct PartnerLogoWork {
    int32_t counter;
    int32_t spare;
    uint32_t loadStart;
};
static_assert(sizeof(PartnerLogoWork) == 12);

// The partner's logo shows, then the maker's while the game's assets load
// and its hold runs out; states 1 to 5 only wait.
enum class PartnerLogoState : int16_t { Show = 0, Load = 6, End = 7, Kill = 8 };
const WzStateFunc kPartnerLogoTable[] = {
    PartnerLogoShow, PartnerLogoIdle, PartnerLogoIdle, PartnerLogoIdle,     PartnerLogoIdle,
    PartnerLogoIdle, PartnerLogoLoad, PartnerLogoEnd,  wzTaskDeleteCurrent,
};

constexpr int kPartnerSteps = 120;
constexpr uint32_t kHoldMs = 2500;

struct PartnerLogo {
    int maker;
    int partner;
    WzSprite* sprite;
} g_logo{};

PartnerLogoWork* Work() { return static_cast<PartnerLogoWork*>(wzCurrentWork); }

// Each state asks, as the others' intros do, and goes on whatever the answer.
void AskGameState() {
    if (IMgHost* host = wzGetHost()) host->GetGameState();
}

// A failed load gave 0, which names no entry of ours.
void Release(int object) {
    if (object <= 0 || object >= kWzObjectCount) return;
    WzObjectEntry& entry = wzObjectTable[object];
    entry.name[0] = 0;
    entry.surface.reset();
}

}  // namespace

void PartnerLogoStart() {
    auto* work = static_cast<PartnerLogoWork*>(
        wzTaskCreate(kPartnerLogoTable, kWzGameTaskPriority, 1, sizeof(PartnerLogoWork)));
    wzSetPackName("DATAFILE");
    g_logo.maker = wzLoadObject("palologo.bmp");
    g_logo.partner = wzLoadObject("hubologo.bmp");
    g_logo.sprite = wzSpriteMake(kWzKeyTitle, g_logo.partner, 0, 0, 500, 375, 0, 0, true);
    work->counter = 0;
}

void PartnerLogoShow() {
    AskGameState();
    PartnerLogoWork* work = Work();
    if (++work->counter > kPartnerSteps) {
        work->counter = 0;
        g_logo.sprite->object = g_logo.maker;
        wzTaskGoTo(PartnerLogoState::Load);
    }
}

void PartnerLogoIdle() { AskGameState(); }

void PartnerLogoLoad() {
    AskGameState();
    Work()->loadStart = platform::TimeGetTime();
    if (const auto load = wzGame().loadAssets) load();
    ++*wzCurrentState;
}

void PartnerLogoEnd() {
    AskGameState();
    if (platform::TimeGetTime() - Work()->loadStart <= kHoldMs) return;
    wzSpriteDelete(g_logo.sprite);
    g_logo.sprite = nullptr;
    Release(g_logo.partner);
    Release(g_logo.maker);
    wzLogoDone = 1;
    // The runtime's bookkeeping of the cursor counter expects this call.
    if (platform::ViewTarget* view = wzGetViewTarget()) view->ShowCursor(false);
    ++*wzCurrentState;
}

}  // namespace throwdodge
