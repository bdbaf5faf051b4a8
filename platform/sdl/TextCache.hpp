// Rendered text for the scene renderer: labels laid out into lines (wrapped
// at spaces when asked, colour tags as runs), drawn once with SDL2_ttf and
// kept as ARGB surfaces until they go unused for a while.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Color.hpp"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Platform {

struct TextImage {
    SDL_Surface* surface = nullptr;  // ARGB8888, straight alpha; null for text that draws nothing
    int width = 0;
    int height = 0;
};

class TextCache {
public:
    explicit TextCache(std::string fontFolder);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool HasFonts() const { return regularPath_.size() > 0 && fontsOk_; }

    // The label's text at `pixelSize`, in lines no wider than `wrapWidth` when
    // wrapping (0: no wrap), each line placed by `align`. Colours are baked in
    // at full alpha; the caller applies the label's alpha when drawing.
    const TextImage& Get(const std::string& text, int pixelSize, bool bold, Color color,
                         int wrapWidth, TextAlign align);

    // Call once per frame: drops text not used for a number of frames.
    void EndFrame();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Key {
        std::string text;
        int size;
        bool bold;
        std::uint32_t rgb;
        int wrap;
        int align;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        TextImage image;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* Font(int pixelSize, bool bold);
    TextImage Render(const std::string& text, int pixelSize, bool bold, Color color, int wrapWidth,
                     TextAlign align);

    std::string regularPath_;
    std::string boldPath_;
    bool fontsOk_ = true;
    bool ttfStarted_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace Platform
