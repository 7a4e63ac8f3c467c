/*
 * Reads the command line and then either bakes the whole content folder or renders one contact
 * sheet. The plain variables hold the defaults until parsing overwrites them, so the folders are
 * resolved only afterwards. Both ways share the resolved source folder and the cache.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <string>

#include "Bake.h"
#include "Preview.h"

int main(int argc, char** argv) {
    using namespace lanehold::bake;
    stopCleanlyOnSignals();

    // The defaults are those of a baker in build/<preset> of the repository.
    const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // For a baker at /r/build/dev/baker, the sources are /r/content and the cache is
    // /r/build/bake-cache, which the presets share.
    std::string content = buildFolder.parent_path().parent_path() / "content";
    std::string resources = buildFolder / "Resources";
    std::string cacheFolder = buildFolder.parent_path() / "bake-cache";
    std::string sheetFile = buildFolder / "sheet.png";
    PreviewOptions preview;

    CLI::App app("Bakes Lanehold's content into the files the game loads.");
    // Lets the main options also stand after the subcommand, as in "sheet NAME --content X".
    app.fallthrough();
    app.add_option("--content", content, "The folder of sources")->capture_default_str();
    app.add_option("--resources", resources, "The folder to bake into")->capture_default_str();
    app.add_option("--cache", cacheFolder, "Where expensive results are kept")->envname("LANEHOLD_BAKE_CACHE");

    CLI::App* sheet = app.add_subcommand("sheet", "Renders a contact sheet instead of baking");
    sheet->add_option("names", preview.names, "Skeletons, packs, X.svg or X.fnt")->required();
    sheet->add_option("-o,--output", sheetFile, "The PNG file to write")->capture_default_str();
    sheet->add_option("--clips", preview.clips, "Only these clips")->delimiter(',');
    sheet->add_option("--skin", preview.skin, "The skin to wear");
    sheet->add_flag("--skins", preview.isLineUp, "Every skin at rest, as for several skeletons");
    sheet->add_option("--frames", preview.frames, "Moments of each clip")->check(CLI::Range(2, 64));
    sheet->add_option("--zoom", preview.zoom, "Pixels per point")->check(CLI::PositiveNumber);
    sheet->add_option("--backdrop", preview.backdrop, "The colour behind everything");
    // Returns from main by itself for a bad option or for --help.
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    // This fails for a folder that doesn't exist, so a wrong --content stops before anything is
    // written. The output paths only become absolute, as they may not exist yet.
    const fs::path sources = fs::canonical(content, error);
    if (error) stop({content}, error.message());
    const Cache cache(fs::absolute(cacheFolder));
    if (*sheet) {
        writeFile(fs::absolute(sheetFile), renderPreview(Studio(sources, cache), preview).toPng());
    } else {
        bake(sources, fs::absolute(resources), cache);
    }
    return EXIT_SUCCESS;
}
