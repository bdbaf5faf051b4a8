// Colour tags in label text, split into runs for the renderer.
#include "platform/core/view/RichText.hpp"

namespace Platform {
namespace {

// Walk scans the text once with a stack of colours whose top is the current one, and hands over
// the text gathered so far at each tag and at the end. ParseRichText makes runs of these pieces
// and StripRichText joins them; sharing the walk keeps the stripped text equal to the runs' text
// put together.
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// A colour tag at `pos`: its colour and length; nothing when it is not one.
std::optional<std::pair<Color, std::size_t>> OpenTagAt(std::string_view text, std::size_t pos) {
    if (text.substr(pos, kOpen.size()) != kOpen) {
        return std::nullopt;
    }
    const std::size_t end = text.find('>', pos);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view value = text.substr(pos + kOpen.size(), end - pos - kOpen.size());
    // Quotes come off only as a matching pair; a lone one stays and goes to Color::Parse with the
    // rest.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    const auto color = Color::Parse(value);
    if (!color) {
        return std::nullopt;
    }
    // The length covers the tag up to and including '>', so the caller can skip it whole:
    // "<color=#FF0000>" gives 7 + 7 + 1 = 15.
    return std::pair{*color, end + 1 - pos};
}

template <class Emit>
void Walk(std::string_view text, Color base, Emit&& emit) {
    // The base colour stays at the bottom and is not popped, so stack.back() is valid throughout.
    std::vector<Color> stack{base};
    std::string current;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (auto tag = OpenTagAt(text, i)) {
                emit(current, stack.back());
                current.clear();
                stack.push_back(tag->first);
                i += tag->second;
                continue;
            }
            // With no tag open, a closing tag falls through and is copied as plain text.
            if (stack.size() > 1 && text.substr(i, kClose.size()) == kClose) {
                emit(current, stack.back());
                current.clear();
                stack.pop_back();
                i += kClose.size();
                continue;
            }
        }
        current += text[i++];
    }
    // An unclosed tag colours everything up to the end. This last piece may be empty, as may those
    // between adjacent tags.
    emit(current, stack.back());
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    Walk(text, base, [&runs](const std::string& part, Color color) {
        if (part.empty()) {
            return;
        }
        // Joining equal neighbours means a tag that repeats the current colour does not split the
        // run.
        if (!runs.empty() && runs.back().color == color) {
            runs.back().text += part;
        } else {
            runs.push_back({part, color});
        }
    });
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    Walk(text, Colors::White, [&plain](const std::string& part, Color) { plain += part; });
    return plain;
}

}  // namespace Platform
