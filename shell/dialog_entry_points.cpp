#include "shell/dialog_entry_points.h"

// The dialogs themselves come with the high-score table and the about box;
// until then the commands open nothing.
void MgShowHighScoreTable(CMgFrame&) {}
void MgRunNameEntry(CMgFrame&) {}
void MgShowAboutBox(CMgFrame&) {}
