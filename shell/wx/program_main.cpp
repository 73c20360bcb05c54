// The main of every program of the series; the game library linked with
// it supplies the game.
#include "shell/wx/app.h"

wxIMPLEMENT_APP_NO_MAIN(CMgApp);

int main(int argc, char** argv) { return MgAppMain(argc, argv); }
