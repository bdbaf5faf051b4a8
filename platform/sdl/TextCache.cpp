// Laying out and drawing label text with SDL2_ttf, cached per text and size.
#include "platform/sdl/TextCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/core/view/RichText.hpp"

namespace Platform {
namespace {

// Text unused this many frames is dropped; a label that changes every frame
// (a running timer) would otherwise pile up copies, so only so many are kept
// beyond the ones used this frame.
constexpr std::uint64_t kKeepFrames = 120;
constexpr std::size_t kMaxEntries = 256;
// Get clamps to this before making the key, so all larger requests share one entry.
constexpr int kMaxPixelSize = 400;

// A stretch of one line in a single colour. Its width is kept because Render uses it both to size
// the canvas and to place the next piece.
struct Piece {
    std::string text;
    Color color;
    int width = 0;
};
using Line = std::vector<Piece>;

// Empty text and a failed measurement both count as zero width.
int Measure(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

// Splits runs into lines at line breaks and, when wrapping, at the last space
// that keeps the line within `wrap` pixels (a word longer than that stands alone).
std::vector<Line> Layout(TTF_Font* font, const std::vector<TextRun>& runs, int wrap) {
    // Starts with one line so that `lines.back()` is valid from the first word; empty text
    // therefore yields one empty line, which Render turns into an empty image.
    std::vector<Line> lines(1);
    int lineWidth = 0;
    const auto append = [&](const std::string& word, Color color) {
        if (word.empty()) {
            return;
        }
        Line& line = lines.back();
        // Neighbouring words of one colour merge into one piece, measured again as a whole because
        // kerning can make it differ from the sum of its parts.
        if (!line.empty() && line.back().color == color) {
            line.back().text += word;
            line.back().width = Measure(font, line.back().text);
        } else {
            line.push_back({word, color, Measure(font, word)});
        }
        lineWidth = 0;
        for (const Piece& p : line) {
            lineWidth += p.width;
        }
    };
    for (const TextRun& run : runs) {
        std::size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                // A break opens a line even if nothing follows on it, so "a\n\nb" gives three
                // lines and the blank one keeps its height.
                lines.emplace_back();
                lineWidth = 0;
                ++i;
                continue;
            }
            // The next word with the spaces before it.
            std::size_t end = i;
            while (end < run.text.size() && run.text[end] == ' ') {
                ++end;
            }
            while (end < run.text.size() && run.text[end] != ' ' && run.text[end] != '\n') {
                ++end;
            }
            std::string word = run.text.substr(i, end - i);
            // With wrap 100, a line at 70 and a word of 40 come to 110, so the word moves down.
            // The `lineWidth > 0` test keeps a word that is too long from leaving an empty line
            // above it.
            if (wrap > 0 && lineWidth > 0 && lineWidth + Measure(font, word) > wrap) {
                lines.emplace_back();
                lineWidth = 0;
                // The spaces that led to the break are dropped. For a word of spaces alone the
                // search returns npos, which erases it all, and append then ignores it.
                word.erase(0, word.find_first_not_of(' '));
            }
            append(word, run.color);
            i = end;
        }
    }
    return lines;
}

}  // namespace

// Mixes in every field that Key's equality compares, so texts differing only in size or wrapping
// spread over the buckets.
std::size_t TextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(k.size));
    mix(k.bold ? 1 : 0);
    mix(k.rgb);
    mix(static_cast<std::size_t>(k.wrap));
    mix(static_cast<std::size_t>(k.align));
    return h;
}

TextCache::TextCache(std::string fontFolder)
    : regularPath_(fontFolder + "/DejaVuSans.ttf"), boldPath_(fontFolder + "/DejaVuSans-Bold.ttf") {
    if (TTF_Init() != 0) {
        Log::Error(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
        // With this false, Font opens nothing and each label renders as an empty image.
        fontsOk_ = false;
        return;
    }
    ttfStarted_ = true;
}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.image.surface != nullptr) {
            SDL_FreeSurface(entry.image.surface);
        }
    }
    // Fonts have to be closed before TTF_Quit. Null entries stand for fonts that could not be
    // opened.
    for (auto& [key, font] : fonts_) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    const auto key = std::pair{pixelSize, bold};
    // Null results are remembered too. After one failed open no new font is tried, but sizes
    // opened earlier are still returned.
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* font = nullptr;
    if (fontsOk_) {
        font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
        if (font == nullptr) {
            // Logged once: without fonts the game still runs, its labels unseen.
            Log::Error("text: cannot open " + (bold ? boldPath_ : regularPath_) + ": " +
                       TTF_GetError());
            fontsOk_ = false;
        }
    }
    fonts_[key] = font;
    return font;
}

// The cache owns the returned surface, so the caller must not free it. The reference survives
// later Get calls, since an unordered_map keeps its elements in place when it grows, but EndFrame
// may drop the entry once a frame passes without its use.
const TextImage& TextCache::Get(const std::string& text, int pixelSize, bool bold, Color color,
                                int wrapWidth, TextAlign align) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Render forces full alpha, so the key fixes it as well and a fading label keeps using one
    // image.
    Key key{text, pixelSize, bold, color.ToRgba() | 0xFFu, wrapWidth, static_cast<int>(align)};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry entry;
        entry.image = Render(text, pixelSize, bold, color, wrapWidth, align);
        // An image with no surface is stored like the rest, so a failed render is not retried
        // while its entry lives.
        it = entries_.emplace(std::move(key), entry).first;
    }
    it->second.lastUsed = frame_;
    return it->second.image;
}

TextImage TextCache::Render(const std::string& text, int pixelSize, bool bold, Color color,
                            int wrapWidth, TextAlign align) {
    TTF_Font* font = Font(pixelSize, bold);
    if (font == nullptr) {
        return {};
    }
    color.a = 255;
    const std::vector<Line> lines = Layout(font, ParseRichText(text, color), wrapWidth);
    const int lineHeight = TTF_FontLineSkip(font);
    int width = 0;
    // The widest line sets the canvas width, and the others are aligned within it.
    for (const Line& line : lines) {
        int w = 0;
        for (const Piece& p : line) {
            w += p.width;
        }
        width = std::max(width, w);
    }
    const int height = lineHeight * static_cast<int>(lines.size());
    if (width <= 0 || height <= 0) {
        return {};
    }
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas == nullptr) {
        return {};
    }
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    int y = 0;
    for (const Line& line : lines) {
        int w = 0;
        for (const Piece& p : line) {
            w += p.width;
        }
        // For a canvas 100 wide and a line of 60, x starts at 0, 40 or 20 for left, right or
        // centre.
        int x = align == TextAlign::Left    ? 0
                : align == TextAlign::Right ? width - w
                                            : (width - w) / 2;
        for (const Piece& p : line) {
            SDL_Surface* piece = TTF_RenderUTF8_Blended(
                font, p.text.c_str(), SDL_Color{p.color.r, p.color.g, p.color.b, p.color.a});
            if (piece != nullptr) {
                // Copy the glyphs' alpha as it is, not blended onto the clear surface.
                SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
                SDL_Rect to{x, y, piece->w, piece->h};
                SDL_BlitSurface(piece, nullptr, canvas, &to);
                SDL_FreeSurface(piece);
            }
            // Advances by the measured width even if the piece failed to render, so the following
            // pieces keep their places.
            x += p.width;
        }
        y += lineHeight;
    }
    TextImage image;
    image.surface = canvas;
    image.width = width;
    image.height = height;
    return image;
}

// Entries last used before `oldest` go: at frame 200 that is 80, and the min keeps the unsigned
// subtraction from wrapping in early frames. The counter moves on only after the cutoff is taken,
// so text used in the frame just ended survives even past the cap.
void TextCache::EndFrame() {
    // Past the cap, everything not drawn this frame goes.
    const std::uint64_t oldest =
        entries_.size() > kMaxEntries ? frame_ : frame_ - std::min(frame_, kKeepFrames);
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed < oldest) {
            if (it->second.image.surface != nullptr) {
                // TextImage does not free its surface, so this must happen before the entry is
                // erased.
                SDL_FreeSurface(it->second.image.surface);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform
