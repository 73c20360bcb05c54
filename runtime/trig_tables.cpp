/*
 * Fills both tables with the sine and cosine of i times 0.01 radians, computed in long double and
 * stored as float.
 */
#include "runtime/trig_tables.h"

#include <cmath>

float wzSinTableF[kWzTrigEntries];
float wzCosTableF[kWzTrigEntries];

void wzInitTrigTables() {
    for (int i = 0; i < kWzTrigEntries; ++i) {
        const long double angle = static_cast<long double>(i * 0.01);
        wzSinTableF[i] = static_cast<float>(std::sin(angle));
        wzCosTableF[i] = static_cast<float>(std::cos(angle));
    }
}
