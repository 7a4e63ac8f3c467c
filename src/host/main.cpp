/*
 * Runs the game unless parsing has already settled the exit status, as --help does.
 */
#include "host/DesktopHost.h"
#include "host/Options.h"

int main(int argc, char** argv) {
    const auto parsed = lanehold::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    return lanehold::runOnDesktop(std::get<lanehold::Options>(parsed));
}
