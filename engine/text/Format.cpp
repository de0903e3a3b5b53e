/*
 * Expands "{index,width:format}" items into text in one left-to-right pass. FormatComposite copies
 * plain text, folds doubled braces and hands every other "{" to an ItemReader, which returns a
 * parsed Item or nothing. A parsed item picks an argument, renders it and pads the result. Bad
 * input does not stop the pass: it is copied unchanged, the first problem is kept, and one warning
 * follows at the end.
 */
#include "engine/text/Format.h"

#include <optional>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// Number compares with the limit after each digit, so a value never exceeds ten times the limit
// plus nine and cannot overflow an int.
constexpr int kMaxIndex = 999'999;
constexpr int kMaxWidth = 99'999;

// itemFormat is a view into the format string, and end is an offset in that whole string, not
// within the item.
struct Item {
    int index = 0;
    int width = 0;  // negative: left-aligned
    std::string_view itemFormat;
    std::size_t end = 0;  // just past the closing brace
};

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts as one.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

class ItemReader {
public:
    ItemReader(std::string_view format, std::size_t pos) : format_(format), pos_(pos) {}

    // Reads the item whose "{" is at the start position.
    std::optional<Item> Read() {
        Item item;
        ++pos_;
        // The index must follow the brace at once: "{ 0}" is malformed, while "{0 , -8 :F2}" gives
        // index 0, width -8 and format "F2".
        if (!Number(kMaxIndex, item.index)) return std::nullopt;
        SkipBlanks();
        if (Accept(',')) {
            SkipBlanks();
            bool left = Accept('-');
            if (!Number(kMaxWidth, item.width)) return std::nullopt;
            if (left) item.width = -item.width;
            SkipBlanks();
        }
        if (Accept(':')) {
            std::size_t close = format_.find_first_of("{}", pos_);
            // The format runs to the next brace, blanks included. It cannot hold a brace itself,
            // so an opening one rejects the item.
            if (close == std::string_view::npos || format_[close] == '{') return std::nullopt;
            item.itemFormat = format_.substr(pos_, close - pos_);
            pos_ = close;
        }
        if (!Accept('}')) return std::nullopt;
        item.end = pos_;
        return item;
    }

private:
    bool Accept(char c) {
        if (pos_ >= format_.size() || format_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    void SkipBlanks() {
        while (pos_ < format_.size() && format_[pos_] == ' ')
            ++pos_;
    }
    bool Number(int max, int& value) {
        std::size_t start = pos_;
        value = 0;
        for (; pos_ < format_.size() && format_[pos_] >= '0' && format_[pos_] <= '9'; ++pos_) {
            value = value * 10 + (format_[pos_] - '0');
            if (value > max) return false;
        }
        return pos_ > start;
    }

    std::string_view format_;
    std::size_t pos_;
};

void AppendAligned(std::string& out, const std::string& text, int width) {
    std::size_t size = CodePoints(text);
    std::size_t target = static_cast<std::size_t>(width < 0 ? -width : width);
    std::size_t pad = size < target ? target - size : 0;
    if (width > 0) out.append(pad, ' ');
    out += text;
    if (width < 0) out.append(pad, ' ');
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    std::string problem;
    auto note = [&](std::string text) {
        if (problem.empty()) problem = std::move(text);
    };
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (c == '}') {
            if (!doubled) note("has a lone '}' at offset " + std::to_string(i));
            out += c;
            i += doubled ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (doubled) {
            out += c;
            i += 2;
            continue;
        }
        std::optional<Item> item = ItemReader(format, i).Read();
        if (!item) {
            // Resumes after the next closing brace, or at the end without one: "{x} {0}" with the
            // argument 5 gives "{x} 5".
            std::size_t close = format.find('}', i);
            std::size_t end = close == std::string_view::npos ? format.size() : close + 1;
            note("has a malformed item at offset " + std::to_string(i));
            out += format.substr(i, end - i);
            i = end;
            continue;
        }
        // The item is copied braces and all, without applying its width.
        if (static_cast<std::size_t>(item->index) >= args.size()) {
            note("refers to argument " + std::to_string(item->index) + " but has " +
                 std::to_string(args.size()) + " argument(s)");
            out += format.substr(i, item->end - i);
        } else {
            AppendAligned(out, args[static_cast<std::size_t>(item->index)](item->itemFormat),
                          item->width);
        }
        i = item->end;
    }
    if (!problem.empty())
        Debug::LogWarning("Format string \"" + std::string(format) + "\" " + problem +
                          "; it is written as it stands.");
    return out;
}

}  // namespace engine::detail
