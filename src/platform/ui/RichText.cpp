/*
 * Splits tagged text into coloured text spans and sprite spans in one left-to-right scan. Open
 * colours sit on a stack, so a closing tag brings back the enclosing colour, and text the scan
 * does not accept as a tag returns as ordinary characters. The plain form is built from the same
 * spans, so both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <string>

namespace platform::ui {
namespace {

struct Named {
    const char* name;
    Color color;
};

constexpr Named kNamed[] = {
    {"red", {1, 0, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 0.5f, 0, 1}},
    {"purple", {0.63f, 0.13f, 0.94f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
};

// Extends the last span when it is text of the same colour, so pieces the scan cuts apart rejoin:
// "a<b" arrives as "a" and "<b" but ends as one span. A sprite span is not extended.
void Append(std::vector<RichSpan>& out, std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) return;
    if (!out.empty() && out.back().sprite < 0 && out.back().color == color) {
        out.back().text += text;
        return;
    }
    out.push_back(RichSpan{std::string(text), color, -1});
}

// Tag values may be written in double quotes.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquoted(value);
    if (!value.empty() && value.front() == '#') {
        Color c;
        // A string_view need not end in a null character, so a copy supplies the terminated string
        // for the C-style call.
        const std::string text(value);
        if (Color::TryParseHtml(text.c_str(), c)) return c;
        return std::nullopt;
    }
    return NamedColor(value);
}

std::optional<int> ParseIndex(std::string_view value) {
    value = Unquoted(value);
    // Six digits at most keep n at 999999 or below, so the sum cannot overflow a 32-bit int. A
    // sign fails the digit test.
    if (value.empty() || value.size() > 6) return std::nullopt;
    int n = 0;
    for (char ch : value) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) return std::nullopt;
        n = n * 10 + (ch - '0');
    }
    return n;
}

}  // namespace

std::optional<Color> NamedColor(std::string_view name) {
    for (const Named& n : kNamed) {
        if (name == n.name) return n.color;
    }
    return std::nullopt;
}

std::vector<RichSpan> ParseRichText(std::string_view text) {
    std::vector<RichSpan> out;
    std::vector<Color> stack;
    auto current = [&stack]() -> std::optional<Color> {
        if (stack.empty()) return std::nullopt;
        return stack.back();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            Append(out, text.substr(i), current());
            break;
        }
        Append(out, text.substr(i, open - i), current());
        const std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) {
            Append(out, text.substr(open), current());
            break;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        bool understood = false;
        if (tag.rfind("color=", 0) == 0) {
            // A colour that does not parse pushes nothing, so its later </color> closes the
            // enclosing colour, or stays as text if none is open.
            if (auto c = ParseColor(tag.substr(6))) {
                stack.push_back(*c);
                understood = true;
            }
        } else if (tag == "/color") {
            if (!stack.empty()) {
                stack.pop_back();
                understood = true;
            }
        } else if (tag.rfind("sprite=", 0) == 0) {
            if (auto n = ParseIndex(tag.substr(7))) {
                // Pushed directly because Append drops empty text, and a sprite span has none.
                out.push_back(RichSpan{"", current(), *n});
                understood = true;
            }
        } else if (tag == "br") {
            Append(out, "\n", current());
            understood = true;
        }
        if (understood) {
            i = close + 1;
        } else {
            // Keep the '<' as text and read on from the next character.
            Append(out, text.substr(open, 1), current());
            // Moving on by one character, not past the '>', still finds a tag inside: in "<x<br>"
            // the first '<' and the x stay text and <br> breaks the line.
            i = open + 1;
        }
    }
    return out;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const RichSpan& span : ParseRichText(text))
        plain += span.sprite >= 0 ? "\xEF\xBF\xBC" : span.text;
    return plain;
}

}  // namespace platform::ui
