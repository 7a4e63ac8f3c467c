// lanehold-fuzz --reader=NAME CORPUS [libFuzzer's options]: adds the reader's seeds to the folder CORPUS and fuzzes it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Readers.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Process.h"
#include "platform/TemporaryFolder.h"

using namespace lanehold;

namespace {

// Set once during initialization, which ends the process if no reader matches; the input function
// can therefore use it unchecked.
const fuzz::Reader* reader = nullptr;

// The statics live until exit, and the folder outlives the platform because it is built first. The
// scratch folder is searched before the resources, so a file written there hides a baked one of
// the same name.
void startEngine() {
    static const TemporaryFolder scratch;
    static HeadlessPlatform platform;
    setLogSink([](std::string_view) {});
    files::setWritablePath(scratch.path());
    files::addSearchPath(scratch.path());
    files::addSearchPath(executableFolder() + "/Resources");
    Director::shared().attachView();
    Director::shared().runWithScene(Scene::create());
    platform.step();
}

}  // namespace

// libFuzzer calls this once before the first input. The folder is required too, hence more than
// two arguments. libFuzzer itself ignores options that begin with two dashes.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const fuzz::Reader& candidate : fuzz::readers()) {
        if (*argc > 2 && (*argv)[1] == std::string("--reader=") + candidate.name) reader = &candidate;
    }
    if (!reader) {
        std::fputs("usage: lanehold-fuzz --reader=NAME CORPUS [options]\nreaders:", stderr);
        for (const fuzz::Reader& candidate : fuzz::readers()) std::fprintf(stderr, " %s", candidate.name);
        std::fputs("\n", stderr);
        std::exit(EXIT_FAILURE);
    }

    startEngine();
    // Numbering starts anew on each run, so seeds overwrite their earlier copies instead of piling
    // up.
    int number = 0;
    for (const std::string& seed : reader->seeds())
        files::writeFileAtomically(formatText("%s/seed-%d", (*argv)[2], ++number), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reader->read({reinterpret_cast<const char*>(data), size});
    // Frees what this input left in the pool, or memory would grow from input to input.
    drainAutoreleasePool();
    return 0;
}
