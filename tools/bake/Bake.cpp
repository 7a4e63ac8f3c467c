/*
 * Turns a content folder into finished resources, returning early if the output was already baked
 * from the same sources. Layouts, tables and language go first, then Baker works in two phases:
 * the plan methods collect jobs, and `run` carries them out in parallel. Planning hands over
 * descriptions, skeletons and scalable faces at once, while pages, loose pictures and sounds wait
 * as jobs whose bytes come through the cache. Fonts, skeletons and packs become bundles in
 * `battle_` or `separate_`, which must be filled before pages are laid out.
 */
#include "Bake.h"

#include <algorithm>
#include <cstdlib>

#include "Audio.h"
#include "Fonts.h"
#include "Output.h"
#include "Studio.h"
#include "Texts.h"

namespace lanehold::bake {
namespace {

/// A pack's keys come from its texture's name, so the battle's first page bears the name of the pack on it.
const std::string kBattlePack = "InGame";

// Paths and digests both go into the recipe, so renaming a file changes the key even when its
// bytes stay the same. Paths are relative, so moving the whole content folder does not.
std::string keyOfSources(const fs::path& content) {
    std::string recipe;
    for (const fs::path& file : filesBelow(content)) {
        recipe += file.lexically_relative(content).string() + ' ' + digest(readFile(file)) + '\n';
    }
    return keyOf(recipe);
}

/// Works out which files the content makes, then makes the expensive ones side by side.
class Baker {
public:
    Baker(const fs::path& content, Output& output, const Cache& cache) : studio_(content, cache), output_(output) {}

    void run() {
        planSounds();
        planPages();
        planLoosePictures();
        inParallel("pages, backdrops and sounds", jobs_.size(), [&](std::size_t i) {
            const Job& job = jobs_[i];
            // The bytes are handed over as a function, so the cache is asked only if `put` calls
            // it.
            output_.put(job.source, job.path, job.key, [&] { return studio_.cache.fetch(job.key, job.make); });
        });
    }

private:
    /// A file to make, from its source, under the key of what it is made from.
    struct Job {
        Place source;
        fs::path path;
        std::string key;
        Maker make;
    };

    void planSounds() {
        for (const Sound& sound : readSounds(studio_.content / "audio")) {
            jobs_.push_back({sound.source, sound.path, sound.key, sound.make});
        }
    }

    // Bars, numbers and creatures alternate in a crowd, so they come first and share the first page.
    void planPages() {
        battle_.push_back(studio_.pack(kBattlePack));
        addFonts();
        addSkeletons();
        for (const std::string& name : studio_.packNames()) {
            if (name != kBattlePack) separate_.push_back(studio_.pack(name));
        }

        // The first page of battle bundles is texture/InGame.pkg, the next texture/battle2, then
        // texture/battle3.
        int number = 0;
        for (const Page& page : Page::layOut(battle_)) {
            planPage(page, "texture/" + (++number == 1 ? kBattlePack + ".pkg" : "battle" + std::to_string(number)));
        }
        for (const Bundle& bundle : separate_) {
            planPage(Page::layOut({&bundle, 1}).front(), fs::path(bundle.file).replace_extension());
        }
    }

    void addFonts() {
        std::vector<FontRecipe> recipes;
        for (const FontRecipe& font : readFontRecipes(studio_.content / "fonts.lua")) {
            if (font.isScalable) {
                output_.put(font.source, "fonts/" + font.name + ".ttf", readFile(font.face));
            } else {
                recipes.push_back(font);
            }
        }
        // Each font is rendered into its own slot and shared out afterwards in recipe order, so
        // the timing of the threads cannot change the order of the bundles.
        std::vector<Bundle> fonts(recipes.size());
        inParallel("fonts", fonts.size(), [&](std::size_t i) { fonts[i] = renderFont(recipes[i]); });
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            (recipes[i].isOnBattlePage ? battle_ : separate_).push_back(std::move(fonts[i]));
        }
    }

    void addSkeletons() {
        std::vector<const Skeleton*> skeletons(studio_.skeletons.size());
        inParallel("skeletons", skeletons.size(), [&](std::size_t i) {
            const Skeleton* skeleton = skeletons[i] = &studio_.skeletons.at(i);
            output_.put({skeleton->file()}, skeleton->name() + ".json", skeleton->jbin());
        });
        // Creatures move to the front, and the order within both groups stays as it was.
        std::ranges::stable_partition(skeletons, &Skeleton::isCreature);
        for (const Skeleton* skeleton : skeletons) battle_.push_back(skeleton->atlas());
    }

    void planPage(const Page& page, const std::string& name) {
        for (const Bundle& bundle : page.bundles()) {
            const fs::path seenFromBundle = fs::path(name + ".png").lexically_relative(bundle.file.parent_path());
            output_.put(bundle.source, bundle.file, bundle.describe(bundle, page, seenFromBundle));
        }
        // The page is captured by value because the job runs after the caller's page is gone.
        jobs_.push_back(
            {page.bundles().front().source, name + "@2x.png", page.key(), [page] { return page.render().toPng(); }});
    }

    void planLoosePictures() {
        const fs::path folder = studio_.content / "art/loose";
        for (const Sheet* sheet : studio_.art.sheetsBelow(folder)) {
            for (const auto& [id, element] : sheet->pictures()) {
                // The id replaces the sheet's file name: picture `ok` of ui/buttons.svg becomes
                // ui/ok.
                planLoosePicture(element, sheet->file.lexically_relative(folder).replace_filename(id));
            }
        }
    }

    void planLoosePicture(const Element& element, const std::string& name) {
        const std::string format = element.setting("format", "png");
        Drawing drawing = studio_.drawing(element);
        drawing.density = std::atof(element.setting("density", "2"));
        if (format != "png" && format != "jpg") stop(element.place(), "the format is png or jpg");
        if (drawing.density != 1 && drawing.density != kDensity) stop(element.place(), "the density is 1 or 2");
        if (!drawing.box) stop(element.place(), "a loose picture needs a box");
        // The format is part of the key, as one drawing yields different bytes as png and jpg.
        jobs_.push_back({element.place(), name + (drawing.density == 1 ? "." : "@2x.") + format,
                         keyOf(drawing.key() + format),
                         [=] { return format == "png" ? drawing.render().toPng() : drawing.render().toJpeg(); }});
    }

    Studio studio_;
    Output& output_;
    std::vector<Bundle> battle_;
    std::vector<Bundle> separate_;
    std::vector<Job> jobs_;
};

}  // namespace

void bake(const fs::path& content, const fs::path& resources, const Cache& cache) {
    const std::string sourcesKey = keyOfSources(content);
    Output output(resources);
    if (output.isBakedFrom(sourcesKey)) return;

    bakeLayouts(content, output);
    bakeTables(content, output);
    bakeLanguage(content, output);
    Baker(content, output, cache).run();
    // The key is handed over only after all files are put, so a bake that stops halfway never gets
    // this far.
    output.finish(sourcesKey);
    cache.prune();
}

}  // namespace lanehold::bake
