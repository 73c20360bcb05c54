// Reader of the data pack embedded in the program (resource type "ZQV").
// Entries are never read in place: each is written to one temporary file
// that the caller's loader reads and then deletes.
#pragma once
#include <cstdint>

extern char wzPackName[260];
extern char wzPackTempPath[260];

int wzSetPackName(const char* name);

// Folds name to lower case in place. Returns the written file's path, valid
// until the next successful extraction, or null.
char* wzExtractPackFile(char* name);

void wzLowerCase(char* text);
int wzDeletePackFile();
