// Float sine and cosine of i x 0.01 radians, i = 0..627.
#pragma once

inline constexpr int kWzTrigEntries = 628;
extern float wzSinTableF[kWzTrigEntries];
extern float wzCosTableF[kWzTrigEntries];

void wzInitTrigTables();
