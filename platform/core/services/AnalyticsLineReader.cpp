// Reading a line of the events file straight into an AnalyticsLine, as the
// JSON library hands over its tokens: no document is built, which keeps the
// viewer's summary of a million lines within seconds. Members the line does
// not know are skipped; nesting past the line's own depth is refused.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/services/AnalyticsLine.hpp"

namespace Platform {

namespace {

// A line nests an object (a parameter) in a list in an object, and a
// parameter's value may be a list or object only to be refused.
constexpr int kLineDepth = 4;

// Turns the parser's stream of tokens into one AnalyticsLine. The parser calls the public
// overrides in text order, and a false answer from one of them stops the parse. depth_ steers the
// rest: 1 is the line's object, 2 the "params" list, 3 one parameter's object, 4 a container
// inside a parameter. Scalars store their value and go through Scalar to TopValue or FieldValue;
// containers go through Open and Close. Finish has to follow a successful parse, since a missing
// member produces no token.
class LineTokens : public nlohmann::json_sax<nlohmann::json> {
public:
    using Json = nlohmann::json;

    AnalyticsLine line;
    std::string error;

    // Checked at the end because members may come in any order. A missing "value" is no error:
    // line.event.value then stays unset, which differs from a null "value", read as NaN.
    bool Finish() {
        if (!hasTime_ || !hasRun_ || !hasService_ || !hasName_) {
            return Fail("\"time\", \"run\", \"service\" and \"name\" must be texts");
        }
        if (!hasParams_) {
            return Fail("\"params\" must be a list");
        }
        return true;
    }

    bool null() override { return Scalar(Kind::Null); }
    bool boolean(bool) override { return Scalar(Kind::Other); }
    bool number_integer(Json::number_integer_t value) override {
        integer_ = value;
        return Scalar(Kind::Integer);
    }
    bool number_unsigned(Json::number_unsigned_t value) override {
        // The JSON library reports integers without a minus sign as unsigned, so a plain 3 arrives
        // here and becomes an Integer. 9223372036854775808, one past the largest int64, becomes a
        // Real: "float" and "value" take it, "int" refuses it.
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            real_ = static_cast<double>(value);
            return Scalar(Kind::Real);  // past an integer: only a float may hold it
        }
        integer_ = static_cast<std::int64_t>(value);
        return Scalar(Kind::Integer);
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) override {
        real_ = value;
        return Scalar(Kind::Real);
    }
    bool string(Json::string_t& value) override {
        // The text belongs to the parser and is good only during this call, so whatever Scalar
        // leads to must move it out before returning.
        text_ = &value;
        return Scalar(Kind::Text);
    }
    bool binary(Json::binary_t&) override { return Scalar(Kind::Other); }

    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(Json::string_t& name) override {
        // A name only selects where the next value goes. Inside a skipped container names are
        // ignored: depth 3 can also be reached below an unknown top-level member, where a "key"
        // must not count as a parameter's.
        if (depth_ == 1) {
            top_ = TopOf(name);
        } else if (depth_ == 3 && skipFrom_ == 0) {
            field_ = FieldOf(name);
        }
        return true;
    }

    bool parse_error(std::size_t byte, const std::string&,
                     const nlohmann::detail::exception& problem) override {
        return Fail("not JSON: byte " + std::to_string(byte) + ": " + problem.what());
    }

private:
    enum class Kind { Null, Integer, Real, Text, Other, Container };
    enum class Top { Other, Time, Run, Service, Name, Value, Params };
    enum class Field { Other, Key, Text, Int, Float };

    // What a parameter's members said so far.
    struct ParamSeen {
        std::optional<std::string> key;
        bool keyPresent = false;
        std::optional<std::string> text;
        // Present and good are kept apart so that a wrong type is judged in EndParam, once the
        // whole parameter is known, and not as soon as it is met.
        bool intPresent = false, intGood = false;
        std::int64_t integer = 0;
        bool floatPresent = false, floatGood = false;
        double real = 0;
    };

    static Top TopOf(const std::string& name) {
        if (name == "time")
            return Top::Time;
        if (name == "run")
            return Top::Run;
        if (name == "service")
            return Top::Service;
        if (name == "name")
            return Top::Name;
        if (name == "value")
            return Top::Value;
        if (name == "params")
            return Top::Params;
        return Top::Other;
    }
    static Field FieldOf(const std::string& name) {
        if (name == "key")
            return Field::Key;
        if (name == "text")
            return Field::Text;
        if (name == "int")
            return Field::Int;
        if (name == "float")
            return Field::Float;
        return Field::Other;
    }

    // Keeps the first reason only. The false result lets a caller write "return Fail(...)" and so
    // stop the parser.
    bool Fail(std::string why) {
        if (error.empty()) {
            error = std::move(why);
        }
        return false;
    }
    std::string Where() const { return "params[" + std::to_string(index_) + "]"; }

    bool Open(bool object) {
        // Counted before the checks, so depth_ is the level of the container being opened. The
        // limit comes ahead of the skip test and thus holds inside skipped containers too.
        if (++depth_ > kLineDepth) {
            return Fail("not JSON: nested deeper than " + std::to_string(kLineDepth) + " levels");
        }
        if (skipFrom_ != 0) {
            return true;
        }
        if (depth_ == 1) {
            return object || Fail("not a JSON object");
        }
        if (depth_ == 2) {
            if (top_ == Top::Params) {
                if (object) {
                    return Fail("\"params\" must be a list");
                }
                hasParams_ = true;
                inParams_ = true;
                return true;
            }
            // TopValue refuses a container for the members it knows, so Skip is reached only for
            // an unknown name.
            return TopValue(Kind::Container) && Skip();
        }
        if (depth_ == 3 && inParams_) {
            if (!object) {
                return Fail(Where() + ": not an object");
            }
            // Without this reset a parameter lacking a "key" or a value would inherit those of the
            // one before it.
            param_ = ParamSeen{};
            field_ = Field::Other;
            return true;
        }
        // A list or object as a parameter's member: refused as its value, skipped.
        return FieldValue(Kind::Container) && Skip();
    }

    bool Skip() {
        skipFrom_ = depth_;
        return true;
    }

    bool Close() {
        // The level of the container that just ended; depth_ itself is already back at its
        // parent's.
        const int closing = depth_--;
        if (skipFrom_ != 0) {
            // Only the container that began the skip ends it. In {"extra":{"a":[1]}} skipping
            // starts at 2; the inner list closes at 3 and changes nothing, then the object closes
            // at 2 and reading resumes.
            if (closing == skipFrom_) {
                skipFrom_ = 0;
            }
            return true;
        }
        if (closing == 2 && inParams_) {
            inParams_ = false;
        } else if (closing == 3 && inParams_) {
            return EndParam();
        }
        return true;
    }

    bool Scalar(Kind kind) {
        if (skipFrom_ != 0) {
            return true;
        }
        // No container is open, so the whole text is a bare value such as 5.
        if (depth_ == 0) {
            return Fail("not a JSON object");
        }
        if (depth_ == 1) {
            return TopValue(kind);
        }
        if (depth_ == 2 && inParams_) {
            return Fail(Where() + ": not an object");
        }
        // What remains is depth 3, a member of a parameter: depth 2 outside the list and depth 4
        // are reached only while skipping, which returned above.
        return FieldValue(kind);
    }

    bool TopValue(Kind kind) {
        switch (top_) {
            case Top::Time:
            case Top::Run:
            case Top::Name:
            case Top::Service:
                if (kind != Kind::Text) {
                    return Fail("\"time\", \"run\", \"service\" and \"name\" must be texts");
                }
                return TopText();
            case Top::Value:
                if (kind == Kind::Integer) {
                    line.event.value = static_cast<double>(integer_);
                } else if (kind == Kind::Real) {
                    line.event.value = real_;
                } else if (kind == Kind::Null) {
                    line.event.value = std::numeric_limits<double>::quiet_NaN();
                } else {
                    return Fail("\"value\" is not a number");
                }
                return true;
            case Top::Params:
                // Only scalars get here, because Open handles a container under "params" before it
                // would call TopValue.
                return Fail("\"params\" must be a list");
            case Top::Other:
                return true;
        }
        return true;
    }

    bool TopText() {
        std::string& value = *text_;
        switch (top_) {
            case Top::Time:
                line.time = std::move(value);
                hasTime_ = true;
                return true;
            case Top::Run:
                line.runId = std::move(value);
                hasRun_ = true;
                return true;
            case Top::Name:
                line.event.name = std::move(value);
                hasName_ = true;
                return true;
            case Top::Service:
                // These letters mirror AnalyticsServiceLetter, which the writer uses. A new
                // service has to be added in both places, or its lines are refused here.
                if (value == "S") {
                    line.event.service = AnalyticsService::Social;
                } else if (value == "C") {
                    line.event.service = AnalyticsService::Cloud;
                } else if (value == "A") {
                    line.event.service = AnalyticsService::Attribution;
                } else {
                    return Fail("unknown service \"" + value + "\"");
                }
                hasService_ = true;
                return true;
            default:
                return true;
        }
    }

    // Never fails; it notes what was seen and leaves the verdict to EndParam. A repeated "int" or
    // "float" replaces the earlier one, including whether it was good.
    bool FieldValue(Kind kind) {
        switch (field_) {
            case Field::Key:
                param_.keyPresent = true;
                if (kind == Kind::Text) {
                    param_.key = std::move(*text_);
                }
                return true;
            case Field::Text:
                if (kind == Kind::Text) {
                    param_.text = std::move(*text_);
                }
                return true;
            case Field::Int:
                param_.intPresent = true;
                // The type follows the spelling: 3 is an integer, while 3.0 arrives as a float and
                // is refused for "int". The reverse is allowed, so "float" accepts 3 and stores
                // 3.0.
                param_.intGood = kind == Kind::Integer;
                param_.integer = integer_;
                return true;
            case Field::Float:
                param_.floatPresent = true;
                param_.floatGood =
                    kind == Kind::Integer || kind == Kind::Real || kind == Kind::Null;
                param_.real = kind == Kind::Integer ? static_cast<double>(integer_)
                              : kind == Kind::Real  ? real_
                                                    : std::numeric_limits<double>::quiet_NaN();
                return true;
            case Field::Other:
                return true;
        }
        return true;
    }

    bool EndParam() {
        const std::string where = Where();
        // Advanced after the position was put into text, so the messages below still name this
        // parameter, counting from 0.
        ++index_;
        if (!param_.key) {
            return Fail(where + ": no \"key\" text");
        }
        AnalyticsValue value;
        // When several values are present, text wins over int and int over float, and the losers
        // are not checked: {"key":"a","text":"b","int":true} is read as the text b.
        if (param_.text) {
            value = std::move(*param_.text);
        } else if (param_.intPresent) {
            if (!param_.intGood) {
                return Fail(where + ": \"int\" is not an integer");
            }
            value = param_.integer;
        } else if (param_.floatPresent) {
            if (!param_.floatGood) {
                return Fail(where + ": \"float\" is not a number");
            }
            value = param_.real;
        } else {
            return Fail(where + ": no \"text\", \"int\" or \"float\" value");
        }
        // Moving out of param_ leaves it spent, which is fine because Open starts a fresh one for
        // the next parameter.
        line.event.params.push_back({std::move(*param_.key), std::move(value)});
        return true;
    }

    int depth_ = 0;
    int skipFrom_ = 0;  // the depth of a container being skipped, 0 when none
    Top top_ = Top::Other;
    Field field_ = Field::Other;
    // True from the opening of the "params" list to its end; it tells Close that a container
    // ending at depth 3 is a parameter to be stored.
    bool inParams_ = false;
    bool hasTime_ = false, hasRun_ = false, hasService_ = false, hasName_ = false;
    bool hasParams_ = false;
    std::size_t index_ = 0;
    ParamSeen param_;
    // integer_, real_ and text_ hold the latest scalar of their type. Each may be read only when
    // the Kind passed along matches it; otherwise it is left over from an earlier token.
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string* text_ = nullptr;
};

}  // namespace

Result<AnalyticsLine> ReadAnalyticsLine(std::string_view text) {
    LineTokens tokens;
    const bool read = nlohmann::json::sax_parse(text.begin(), text.end(), &tokens);
    // sax_parse returns false both for broken JSON and for a token refused by Fail; tokens.error
    // holds the reason in either case. Finish runs only when the parse succeeded, so it cannot
    // report a member as missing merely because reading stopped early.
    if (!read || !tokens.Finish()) {
        return Error{"", tokens.error.empty() ? "not JSON" : tokens.error};
    }
    // The explicit move is needed: line is a member of a local, not a local itself, so a plain
    // return would copy its texts and parameters.
    return std::move(tokens.line);
}

}  // namespace Platform
