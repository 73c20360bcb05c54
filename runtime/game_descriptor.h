// The one table through which the runtime and the shell reach a program's
// game: its information values (the only copy of the field size), the
// per-program options of the shared code and the game's entry points.
// Each game defines MgGame(); nothing is chosen with the preprocessor.
#pragma once
#include <cstdint>

#include "runtime/game_interfaces.h"

enum class WzChanceForm {
    EqualsN,      // wzChance hits when the drawn value equals n
    EqualsHalfN,  // ... when it equals n / 2
};

struct MgGameDescriptor {
    const char* program = "";  // deliverable name: the game's folder under games/
    MgGameInfo info;           // title, version, id, unit, field size, frame interval

    WzChanceForm chance = WzChanceForm::EqualsN;
    bool recordsWheel = false;   // WM_MOUSEWHEEL sets the input block's wheel flag
    bool rankingUpload = true;   // high-score Send button and ranking URL
    bool soundControl = false;   // keep-alive "dmy.wav" and wzSoundSetFrequency

    // The intro set-up that wzStartUp continues in; null runs the runtime's
    // maker-logo intro (LogoStart). Whichever runs calls loadAssets once
    // and sets wzLogoDone.
    void (*introStart)() = nullptr;
    void (*loadAssets)() = nullptr;  // the game's asset list (its MgLoadGameAssets)
    void (*start)() = nullptr;       // the game's start (its MgGameStart)

    // The about box's link; null takes strings 1008 and 1010.
    const char* homePage = nullptr;
    const char* homePageTip = nullptr;

    int32_t videoMemoryFactor = 4240000;  // only logged at display start
    bool primaryInSystemMemory = true;
};

// The running program's game descriptor: the one installed with
// wzSetGame, else the linked game's MgGame().
const MgGameDescriptor& wzGame();
// Installs another descriptor (tests, tools); null goes back to MgGame().
void wzSetGame(const MgGameDescriptor* game);

// Defined by each game; a program links exactly one game.
const MgGameDescriptor& MgGame();
