// What differs between the four programs in the shared runtime and shell.
// Each program supplies one record; nothing is chosen with the preprocessor.
#pragma once
#include <string>

namespace platform {

enum class ChanceForm {
    CompareWithN,      // hit when the drawn value equals n
    CompareWithHalfN,  // hit when the drawn value equals n / 2
};

enum class IntroKind {
    MakerLogo,        // the runtime's maker-logo intro
    PartnerAndMaker,  // the game's own partner-and-maker intro
};

struct ProgramRecord {
    const char* name = "";  // deliverable name, e.g. "lanerunner"
    int fieldWidth = 400;
    int fieldHeight = 300;
    ChanceForm chance = ChanceForm::CompareWithN;
    bool recordsWheel = false;     // mouse wheel into the input block
    bool keepAliveSound = false;   // keep-alive sound and frequency control
    bool rankingUpload = true;     // high-score Send button and ranking URL
    IntroKind intro = IntroKind::MakerLogo;
    int videoMemoryFactor = 4240000;    // only logged at display start
    bool primaryInSystemMemory = true;  // primary surface asks for system memory
};

// The directory the running program's file lies in, with no trailing
// separator; empty when it cannot be told.
std::string ProgramDirectory();

// The record of the running program (a default record until one is set).
const ProgramRecord& Program();
void SetProgram(const ProgramRecord& record);

}  // namespace platform
