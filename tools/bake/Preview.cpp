/*
 * Draws a captioned contact sheet of whatever names were asked for. add() only queues cells, each
 * with a function that can draw it; render() then draws them in parallel, arranges them in rows by
 * their finished sizes, and blends them onto a backdrop. Captions, ground lines and origin marks
 * are gathered as SVG during arranging and rendered with the backdrop, so they lie beneath the
 * images.
 */
#include "Preview.h"

#include <algorithm>
#include <cmath>

#include "Composer.h"
#include "Fonts.h"

namespace lanehold::bake {
namespace {

// Blamed for errors that come from what was asked for rather than from a source file.
const Place kCommandLine{"lanehold-bake"};

/// One picture of the sheet, with its caption.
struct Cell {
    std::string caption;
    bool startsRow = false;
    /// Whether to line the cell up with its row on the drawing's origin, and draw the ground through it.
    bool stands = false;
    // Runs in render(), long after the call that queued it, so it must own or safely
    // outlive-reference what it uses.
    std::function<Image()> draw;
    Image image{};
};

// The image must lie wholly within the sheet, since nothing is clipped here. The sheet keeps its
// own alpha.
void blend(Image& sheet, const Image& image, int left, int top) {
    for (int y = 0; y < image.area().height; ++y) {
        for (int x = 0; x < image.area().width; ++x) {
            const Pixel from = image.at(x, y);
            Pixel& to = sheet.at(left + x, top + y);
            // Straight alpha, in whole numbers: 200 over 100 at alpha 128 gives 100 + 12800 / 255
            // = 150.
            const auto mix = [&](int over, int under) { return std::uint8_t(under + (over - under) * from.a / 255); };
            to = {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), to.a};
        }
    }
}

/// The sheet of pictures that a preview draws: skeletons in their clips, packs, fonts and drawings.
class ContactSheet {
public:
    ContactSheet(const Studio& studio, const PreviewOptions& options) : studio_(studio), options_(options) {}

    // The ending decides first: a font, then a drawing file. Any other name is tried as a folder
    // of packs, and as a skeleton only if that folder yields no sheets.
    void add(const std::string& name) {
        if (name.ends_with(".fnt")) return addFont(fs::path(name).stem());
        if (name.ends_with(".svg")) return addSheet(studio_.art.sheet(nameOfSheet(name), kCommandLine));
        const std::vector<const Sheet*> pack = studio_.art.sheetsBelow(studio_.content / "art/packs" / name);
        for (const Sheet* sheet : pack) addSheet(*sheet);
        if (!pack.empty()) return;

        const Skeleton& skeleton = studio_.skeletons.find(name, kCommandLine);
        // Several names without chosen clips are shown as one pose for each skin, since full clips
        // of them all would swamp the sheet.
        if (options_.isLineUp || (options_.names.size() > 1 && options_.clips.empty())) return addSkins(skeleton);
        addClips(skeleton);
    }

    Image render() {
        // Each job writes only to its own cell, and no cell is added meanwhile, so the jobs need
        // no lock.
        inParallel({}, cells_.size(), [&](std::size_t i) { cells_[i].image = cells_[i].draw(); });
        std::string lettering;
        // Arranging needs the finished images, because a fitted drawing has no known size before
        // it is drawn.
        const std::vector<Area> places = arrange(lettering);
        Box size;
        for (const Area& place : places) {
            size.width = std::max<double>(size.width, place.x + place.width + kGap);
            size.height = std::max<double>(size.height, place.y + place.height + kGap);
        }
        if (size.height > kLargestSide) stop(kCommandLine, "too much for one sheet: ask for less, or lower --zoom");

        const std::string backdrop = "<rect width='100%' height='100%' fill='" + escaped(options_.backdrop) + "'/>";
        // At density 1 a point is a pixel, so the places from arrange() serve both the lettering
        // and the blending.
        Image sheet = Drawing{kCommandLine, backdrop + lettering, size, 1}.render();
        for (std::size_t i = 0; i < cells_.size(); ++i) blend(sheet, cells_[i].image, places[i].x, places[i].y);
        return sheet;
    }

private:
    static constexpr int kWidth = 1800;
    static constexpr int kGap = 10;
    static constexpr int kCaptionHeight = 16;
    // An estimate used to reserve room, as the text is not measured.
    static constexpr int kCaptionLetterWidth = 7;
    static constexpr int kCaptionFontSize = 12;
    static constexpr int kCaptionBaseline = 11;
    /// A drawing wider than this, in points, is shown at one pixel a point.
    static constexpr double kWideDrawing = 400;

    static std::string nameOfSheet(const std::string& file) { return fs::path(file).replace_extension(); }

    double zoom(double otherwise) const { return options_.zoom > 0 ? options_.zoom : otherwise; }

    void addSheet(const Sheet& sheet) {
        for (const auto& [id, element] : sheet.pictures()) {
            Drawing drawing = studio_.drawing(element);
            // A zoom given in the options overrides this choice. A fitted drawing has no box to
            // judge by and gets the full density.
            drawing.density = zoom(drawing.box && drawing.box->width > kWideDrawing ? 1 : kDensity);
            const std::string size =
                drawing.box ? ' ' + decimal(drawing.box->width) + 'x' + decimal(drawing.box->height) : "";
            cells_.push_back({id + size, false, false, [drawing] { return drawing.render(); }});
        }
    }

    void addFont(const std::string& name) {
        for (const FontRecipe& recipe : readFontRecipes(studio_.content / "fonts.lua")) {
            if (recipe.name != name) continue;
            const Bundle font = renderFont(recipe);
            // The page refers to `font`, which ends with this function, so the pixels are drawn
            // now and the cell keeps a copy of them.
            const Image page = Page::layOut({&font, 1}).front().render();
            return cells_.push_back({name, false, false, [page] { return page; }});
        }
        stop(kCommandLine, "no font is called " + name);
    }

    void addPose(const Skeleton& skeleton, const Pose& pose, const std::string& caption, bool startsRow,
                 double density) {
        // The pose and caption are captured by copy because callers pass temporaries; the skeleton
        // is captured by reference and must outlive render(). Each cell has a Composer of its own,
        // so parallel jobs share none.
        cells_.push_back({caption, startsRow, true, [=, this, &skeleton] {
                              Composer composer(studio_.art, nullptr);
                              const std::string body = composer.pose(skeleton, pose);
                              // The empty box asks for a fitted drawing, whose area still tells
                              // where the skeleton's origin lies; arrange() relies on that.
                              return Drawing{{skeleton.file()}, composer.finish(body), {}, density}.render();
                          }});
    }

    void addSkins(const Skeleton& skeleton) {
        for (const std::string& skin : skeleton.skins()) {
            // A skeleton with a single skin is shown even if another skin was asked for.
            if (!options_.skin.empty() && skin != options_.skin && skeleton.skins().size() > 1) continue;
            addPose(skeleton, {kCommandLine, skin, skeleton.isCreature() ? "stand" : ""},
                    skeleton.file().stem().string() + ' ' + skin, false, zoom(kDensity));
        }
    }

    void addClips(const Skeleton& skeleton) {
        for (const ClipSummary& clip : skeleton.clips()) {
            if (!options_.clips.empty() && std::ranges::count(options_.clips, clip.name) == 0) continue;
            // The frames include both ends of the clip: 5 frames of a 1 second clip lie 0.25
            // apart, from 0 to 1.
            const double step = clip.length / (options_.frames - 1);
            // The frame nearest the cue is moved onto it, so the exact moment is seen. With a step
            // of 0.25, a cue at 0.6 takes frame 2, which then shows 0.6 instead of 0.5. A cue of 0
            // marks no frame.
            const long cueFrame = clip.cue > 0 ? std::lround(clip.cue / step) : -1;
            for (int frame = 0; frame < options_.frames; ++frame) {
                const double time = frame == cueFrame ? clip.cue : frame * step;
                const std::string caption = decimal(std::round(time * 100) / 100) + (frame == cueFrame ? " *" : "");
                addPose(skeleton, {kCommandLine, options_.skin, clip.name, time}, frame == 0 ? clip.name : caption,
                        frame == 0, zoom(options_.clips.empty() ? 1 : kDensity));
            }
        }
    }

    // Includes one gap, and is never narrower than the caption's estimate, so neighbouring
    // captions keep apart.
    static int widthOf(const Cell& cell) {
        return kGap + std::max<int>(cell.image.area().width, cell.caption.size() * kCaptionLetterWidth);
    }

    /// Where each cell's image goes. Captions, ground lines and origin marks are added to `lettering`.
    std::vector<Area> arrange(std::string& lettering) const {
        std::vector<Area> places;
        for (int top = kGap; places.size() < cells_.size();) {
            std::size_t end = places.size();
            int above = 0, below = 0, width = 0;
            // The first cell is taken without a width check, so one wider than the sheet still
            // gets a row and the loop advances.
            do {
                const Area& area = cells_[end].image.area();
                // The origin's distance below the image's top. An area with y = -80 and height 100
                // rises 80 above the ground and reaches 20 below it.
                const int rise = cells_[end].stands ? -area.y : 0;
                above = std::max(above, rise);
                below = std::max(below, area.height - rise);
                width += widthOf(cells_[end++]);
            } while (end < cells_.size() && !cells_[end].startsRow && width + widthOf(cells_[end]) < kWidth);

            const int ground = top + kCaptionHeight + above;
            // The step runs after the cell was added to `places`, so size() - 1 is the cell just
            // placed.
            for (int left = kGap; places.size() < end; left += widthOf(cells_[places.size() - 1])) {
                const Cell& cell = cells_[places.size()];
                const Area& area = cell.image.area();
                lettering += "<text font-family='sans-serif' font-size='" + std::to_string(kCaptionFontSize) + "' x='" +
                             decimal(left) + "' y='" + decimal(top + kCaptionBaseline) + "'>" + escaped(cell.caption) +
                             "</text>";
                if (cell.stands) {
                    // The first stroke runs along the ground for the image's width; the second
                    // drops 8 pixels from the origin. With left = 10 and area.x = -30, that mark
                    // stands at x = 40.
                    lettering += "<path stroke='#0006' d='M" + decimal(left) + ' ' + decimal(ground) + 'h' +
                                 decimal(area.width) + 'M' + decimal(left - area.x) + ' ' + decimal(ground) + "v8'/>";
                }
                // Standing cells share the ground line through their origins, while the others
                // hang from it by their top edge.
                places.push_back({left, ground + (cell.stands ? area.y : 0), widthOf(cell) - kGap, area.height});
            }
            top = ground + below + kGap;
        }
        return places;
    }

    const Studio& studio_;
    // Held by reference like the studio, so both must outlive the sheet.
    const PreviewOptions& options_;
    std::vector<Cell> cells_;
};

}  // namespace

Image renderPreview(const Studio& studio, const PreviewOptions& options) {
    ContactSheet sheet(studio, options);
    for (const std::string& name : options.names) sheet.add(name);
    return sheet.render();
}

}  // namespace lanehold::bake
