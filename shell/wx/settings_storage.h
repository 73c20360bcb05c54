// Where the settings record is loaded from and saved to: the profile file
// (settings_file.h), and the desktop work area the record is placed in.
#pragma once
#include <optional>

#include "shell/settings_file.h"
#include "shell/settings_record.h"

// The work area of the primary display, or the one tests set.
MgWorkArea MgGetWorkArea();
void MgSetWorkAreaForTest(std::optional<MgWorkArea> area);
