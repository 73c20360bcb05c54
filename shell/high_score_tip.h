// The high-score dialog's tooltips: each control's text is the string of
// its control id, as the common tooltip's 80-byte buffer holds it.
#pragma once
#include <string>

// UTF-8 text for control id: the string table's entry cut to 79 code page
// 932 bytes on a character boundary; empty (no tip) for id 0 and ids
// without a string.
std::string MgControlTipText(int controlId);
