/*
 * Turns SVG markup into images and wraps them as named, compressed pictures. A drawing with a box
 * is rendered to just that box; one without goes through renderFitted(), which renders twice,
 * first to find the ink and then to draw it. Both end in renderBox(), which converts cairo's
 * premultiplied pixels to straight alpha.
 */
#include "Picture.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace lanehold::bake {
namespace {

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

std::string textOf(const Box& box) {
    return decimal(box.x) + ' ' + decimal(box.y) + ' ' + decimal(box.width) + ' ' + decimal(box.height);
}

// The view becomes the viewBox, so its top-left corner lands on pixel (0, 0). Without
// preserveAspectRatio='none', a box whose sides round to slightly different proportions would be
// letterboxed instead of filling the image.
Svg parse(const Drawing& drawing, const Box& view) {
    const std::string text = "<svg xmlns='http://www.w3.org/2000/svg' preserveAspectRatio='none' viewBox='" +
                             textOf(view) + "'>" + drawing.markup + "</svg>";
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle) stop(drawing.source, error->message);
    return {handle, g_object_unref};
}

Pixel straightened(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Half of alpha is added to round to nearest. At alpha 128, a stored 64 gives (64 * 255 +
        // 64) / 128 = 128.
        return static_cast<std::uint8_t>(((premultiplied >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Image renderBox(const Drawing& drawing, const Box& box, double density) {
    const auto pixels = [&](double points) { return static_cast<int>(std::lround(points * density)); };
    const Area area{pixels(box.x), pixels(box.y), pixels(box.width), pixels(box.height)};
    if (area.width < 1 || area.height < 1 || area.width > kLargestSide || area.height > kLargestSide) {
        stop(drawing.source, "the picture is " + decimal(area.width) + " x " + decimal(area.height) +
                                 " pixels; a side must be 1 to " + decimal(kLargestSide));
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(area.width), double(area.height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(parse(drawing, box).get(), canvas, &viewport, &error)) {
        stop(drawing.source, error->message);
    }
    cairo_surface_flush(surface);

    Image image(area);
    // ARGB32 rows are four bytes a pixel with no padding, so one pointer can walk the whole
    // surface.
    const auto* from = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) image.at(x, y) = straightened(*from++);
    }
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    return image;
}

// The renderer's own measure of the ink goes wrong under opacity, so a thumbnail is asked instead.
Image renderFitted(const Drawing& drawing) {
    // This is 1024 points, so the thumbnail spans 2048 points in 512 pixels. Ink farther than that
    // from the origin on either axis is not found.
    constexpr double kReach = kLargestSide / 2.0 / kDensity;
    constexpr double kPointsPerPixel = 4;
    constexpr double kMargin = 4;
    const Area ink =
        renderBox(drawing, {-kReach, -kReach, 2 * kReach, 2 * kReach}, 1 / kPointsPerPixel).trimmed().area();
    // The margin makes up for the thumbnail's coarseness, and the final trim removes the excess. A
    // thumbnail area with x = -3 and width 10 gives a box from -16, 48 points wide.
    const Box box{ink.x * kPointsPerPixel - kMargin, ink.y * kPointsPerPixel - kMargin,
                  ink.width * kPointsPerPixel + 2 * kMargin, ink.height * kPointsPerPixel + 2 * kMargin};
    return renderBox(drawing, box, drawing.density).trimmed();
}

}  // namespace

std::string Drawing::key() const {
    // The same markup gives other pixels under another box or density, so both belong in the key.
    return keyOf(markup + (box ? textOf(*box) : "fitted") + '@' + decimal(density));
}

Image Drawing::render() const {
    return box ? renderBox(*this, *box, density) : renderFitted(*this);
}

// The key is taken from the stored bytes, which include the Area: equal pixels at different
// origins get different keys. `stored` is declared before `key` and so is ready when the digest is
// taken.
Picture::Picture(std::string name, const Image& image)
    : name(std::move(name)), stored(image.stored()), area(image.area()), key(digest(stored)) {}

Picture::Picture(std::string name, const Drawing& drawing, const Cache& cache)
    : name(std::move(name)),
      stored(cache.fetch(drawing.key(), [&] { return drawing.render().stored(); })),
      area(Image::storedArea(stored)),
      key(digest(stored)) {}

std::string inPoints(double pixels) {
    return decimal(pixels / kDensity);
}

}  // namespace lanehold::bake
