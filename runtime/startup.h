// The program's start: the head task's first state, the boot task that
// hands over to the game, and the maker-logo intro.
#pragma once
#include <cstdint>

extern uint8_t wzLogoDone;

void wzRootStart();
void wzStartUp();
void wzBootWaitLogo();
void wzBootStartGame();

// Creates the intro task and loads its bitmap and two sounds.
void LogoStart();

// The intro task's states, one call per step.
void LogoStepPause();
void LogoStepVerticalBars();
void LogoStepHorizontalBars();
void LogoStepFlash();
void LogoStepShrink();
void LogoStepSlide();
void LogoStepShake();
void LogoStepFinish();

// The intro's objects and sounds, for inspection.
struct WzLogoResources {
    int object;
    int sound1;
    int sound2;
};
extern WzLogoResources wzLogoResources;
