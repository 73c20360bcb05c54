// Renders a score into 16-bit samples.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/soundgen/score.h"

namespace soundgen {

// Every note rises from and falls back to silence through short rounded
// ramps, so neither the notes nor the file's ends click; the mix is scaled
// so that its loudest sample sits at the score's peak level. In a loop the
// notes that run past the end continue at the start.
std::vector<int16_t> Render(const Score& score);

}  // namespace soundgen
