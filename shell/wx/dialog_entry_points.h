// Where the frame opens the shell's dialogs: the high-score table and the
// name entry.
#pragma once

class CMgFrame;

// Command 1004 (OnShowHighScore): the table without a highlighted row.
void MgShowHighScoreTable(CMgFrame& frame);
// MGM_SCORE (OnScoreMessage): inserts the frame's pending score and, when
// it entered the table, runs the name entry.
void MgRunNameEntry(CMgFrame& frame);
