// Where the frame opens the shell's dialogs: the high-score table and the
// name entry, and the about box.
#pragma once

class CMgFrame;

// Command 1004: the high-score table.
void MgShowHighScoreTable(CMgFrame& frame);
// MGM_SCORE: the name entry for the frame's pending score.
void MgRunNameEntry(CMgFrame& frame);
// Command 1006: the about box.
void MgShowAboutBox(CMgFrame& frame);
