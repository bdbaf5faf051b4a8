#include "platform/core/JsonText.hpp"

#include <exception>
#include <utility>
#include <vector>

namespace Platform {

namespace {

using Json = nlohmann::json;

// The library's message without its "[json.exception.…] " tag.
std::string Reason(const std::exception& e) {
    const std::string_view what = e.what();
    const auto tagEnd = what.find("] ");
    return std::string(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
}

// Builds the document as the library's own reader does, and knows at every
// step where in the document it is, so that a refusal can name the key path.
class BoundedReader {
public:
    explicit BoundedReader(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return Value(Json(nullptr)); }
    bool boolean(bool v) { return Value(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Value(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Value(Json(v)); }
    bool string(Json::string_t& v) { return Value(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return Value(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(Json::object(), false); }
    bool start_array(std::size_t) { return Open(Json::array(), true); }
    bool key(Json::string_t& k) {
        open_.back().key = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) {
        problem.byte = position;
        problem.path = Path();
        // Ids 1xx are syntax errors; the others (a number out of range, …) are refusals.
        problem.syntaxError = ex.id >= 100 && ex.id < 200;
        problem.error = problem.syntaxError ? std::string("not JSON") : Reason(ex);
        return false;
    }

    // What went wrong; `error` empty while nothing has.
    struct Problem {
        std::string error;
        std::string path;
        std::size_t byte = 0;
        bool syntaxError = false;
    } problem;
    Json root;

private:
    struct Frame {
        Json* value;
        bool isArray;
        std::size_t index = 0;  // of the element being read, in a list
        std::string key;        // of the member being read, in an object
    };

    // Where the next value goes.
    Json* Place(Json value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Frame& parent = open_.back();
        if (parent.isArray) {
            parent.value->push_back(std::move(value));
            ++parent.index;
            return &parent.value->back();
        }
        Json& member = (*parent.value)[parent.key];
        member = std::move(value);
        return &member;
    }
    bool Value(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json empty, bool isArray) {
        if (open_.size() >= maxDepth_) {
            problem.path = Path();
            problem.error =
                "lists and objects nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        Json* placed = Place(std::move(empty));
        if (!open_.empty() && open_.back().isArray) {
            --open_.back().index;  // still inside that element until it closes
        }
        open_.push_back(Frame{placed, isArray, 0, {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        if (!open_.empty() && open_.back().isArray) {
            ++open_.back().index;
        }
        return true;
    }
    std::string Path() const {
        std::string path;
        for (const Frame& o : open_) {
            if (o.isArray) {
                path += "[" + std::to_string(o.index) + "]";
            } else if (!o.key.empty()) {
                path += (path.empty() ? "" : ".") + o.key;
            }
        }
        // A path thousands of levels long says no more than its start.
        constexpr std::size_t kLongest = 120;
        return path.size() <= kLongest ? path : path.substr(0, kLongest) + "...";
    }

    std::size_t maxDepth_;
    std::vector<Frame> open_;
};

}  // namespace

JsonParseResult ParseJsonText(std::string_view text, std::size_t maxDepth) {
    JsonParseResult result;
    BoundedReader reader(maxDepth);
    try {
        if (Json::sax_parse(text.begin(), text.end(), &reader) && reader.problem.error.empty()) {
            result.value.emplace(std::move(reader.root));
            return result;
        }
    } catch (const std::exception& e) {
        // Out of memory for a huge document is a refusal too, not a crash.
        reader.problem = {"cannot be read: " + Reason(e), {}, 0, false};
    }
    if (reader.problem.error.empty()) {
        reader.problem = {"not JSON", {}, 0, true};
    }
    result.error = std::move(reader.problem.error);
    result.path = std::move(reader.problem.path);
    result.byte = reader.problem.byte;
    result.syntaxError = reader.problem.syntaxError;
    return result;
}

}  // namespace Platform
