// Key screens of `brawnex-cli screenshot --all` drawn fresh and compared with
// their stored references in tests/reference (one PNG per gallery row, by the
// row's name). A layout or view change that moves, drops or recolours a panel
// shows up here; renew the references on purpose with
// scripts/renew_references once the change is wanted.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/cli/ScreenGallery.hpp"
#include "support/PngPicture.hpp"

namespace {

// A pixel differs when one of its colour channels is more than this far from
// the reference's (of 255): anti-aliased glyph edges of another FreeType
// build move by less, a panel or label that moved or changed colour by more.
constexpr int kChannelTolerance = 40;
// A screen matches while at most this share of its pixels differs: a few
// glyphs rasterised a pixel apart stay under it; a missing label, a moved
// panel or a changed figure goes over.
constexpr double kMaxDifferingShare = 0.005;

using TestSupport::Picture;

Picture Load(const std::filesystem::path& file) {
    return TestSupport::LoadPicture(file);
}

const Uint8* Pixel(const SDL_Surface& s, int x, int y) {
    return static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
}

struct Difference {
    double share = 0;   // of the pixels that differ
    int largest = 0;    // channel difference, 0..255
    int differing = 0;  // pixels
    Picture image;      // the differing pixels in red over a faded fresh picture
};

// The two pictures must be of one size.
Difference Compare(const SDL_Surface& fresh, const SDL_Surface& reference) {
    Difference d;
    d.image.reset(SDL_CreateRGBSurfaceWithFormat(0, fresh.w, fresh.h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < fresh.h; ++y) {
        auto* out = d.image ? static_cast<Uint8*>(d.image->pixels) + y * d.image->pitch : nullptr;
        for (int x = 0; x < fresh.w; ++x) {
            const Uint8* a = Pixel(fresh, x, y);
            const Uint8* b = Pixel(reference, x, y);
            int worst = 0;
            for (int c = 0; c < 4; ++c) {
                worst = std::max(worst, std::abs(a[c] - b[c]));
            }
            d.largest = std::max(d.largest, worst);
            const bool differs = worst > kChannelTolerance;
            d.differing += differs ? 1 : 0;
            if (out != nullptr) {
                Uint8* p = out + x * 4;
                const Uint8 grey = static_cast<Uint8>((a[0] + a[1] + a[2]) / 12 + 32);
                p[0] = differs ? 255 : grey;
                p[1] = differs ? 0 : grey;
                p[2] = differs ? 0 : grey;
                p[3] = 255;
            }
        }
    }
    d.share = fresh.w * fresh.h == 0 ? 0 : static_cast<double>(d.differing) / (fresh.w * fresh.h);
    return d;
}

std::vector<std::filesystem::path> References() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(BRAWNEX_REFERENCE_DIR)) {
        if (entry.path().extension() == ".png") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ReferenceImageTest, KeyScreensMatchTheirReferences) {
    const std::vector<std::filesystem::path> references = References();
    ASSERT_FALSE(references.empty()) << "no PNG in " << BRAWNEX_REFERENCE_DIR;
    const Picture first = Load(references.front());
    ASSERT_TRUE(first) << IMG_GetError();

    Brawnex::Cli::ScreenGalleryOptions options;
    options.outDir = std::filesystem::path(BRAWNEX_REFERENCE_OUT);
    options.width = first->w;
    options.height = first->h;
    for (const auto& file : references) {
        options.only.push_back(file.stem().string());
    }
    std::error_code ec;
    std::filesystem::remove_all(options.outDir, ec);
    std::ostringstream out, err;
    ASSERT_EQ(Brawnex::Cli::RunScreenGallery(options, out, err), 0) << err.str();

    for (const auto& file : references) {
        const std::string name = file.stem().string();
        SCOPED_TRACE(name);
        const Picture reference = Load(file);
        const Picture fresh = Load(options.outDir / (name + ".png"));
        ASSERT_TRUE(reference && fresh) << IMG_GetError();
        ASSERT_EQ(fresh->w, reference->w) << "references are all drawn at one size";
        ASSERT_EQ(fresh->h, reference->h) << "references are all drawn at one size";
        const Difference d = Compare(*fresh, *reference);
        if (d.share > kMaxDifferingShare) {
            const std::filesystem::path diff = options.outDir / (name + ".diff.png");
            if (d.image) {
                IMG_SavePNG(d.image.get(), diff.string().c_str());
            }
            ADD_FAILURE() << name << ": " << d.differing << " pixels (" << d.share * 100
                          << " %) differ by more than " << kChannelTolerance
                          << " in a channel; at most " << kMaxDifferingShare * 100
                          << " % may; the largest difference is " << d.largest
                          << ".\n  fresh:      " << (options.outDir / (name + ".png")).string()
                          << "\n  difference: " << diff.string()
                          << "\n  reference:  " << file.string()
                          << "\n  If the change is wanted: scripts/renew_references";
        }
    }
}

// The measure is not blind: two different references are far apart, and a
// reference is identical to itself.
TEST(ReferenceImageTest, TheMeasureTellsScreensApart) {
    const std::vector<std::filesystem::path> references = References();
    ASSERT_GE(references.size(), 2u);
    const Picture a = Load(references[0]);
    const Picture b = Load(references[1]);
    ASSERT_TRUE(a && b) << IMG_GetError();
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    EXPECT_GT(Compare(*a, *b).share, 10 * kMaxDifferingShare);
    const Difference same = Compare(*a, *a);
    EXPECT_EQ(same.differing, 0);
    EXPECT_EQ(same.largest, 0);
}

}  // namespace
