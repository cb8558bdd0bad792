// The program: one instance per user, the main window, and the plan file
// given on the command line, if any.

#include "app/fProgramme.h"

int main(int argc, char** argv) { return ostralune::LancerOstralune(argc, argv); }
