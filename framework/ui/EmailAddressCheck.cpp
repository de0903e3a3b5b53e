#include "framework/ui/EmailAddressCheck.h"

#include <algorithm>

namespace input_validation {
namespace {

bool IsWide(char16_t c) {
    return (c >= 0x00A0 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFEF);
}
bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool IsAlpha(char16_t c) {
    return IsLetter(c) || IsWide(c);
}
bool IsAlnum(char16_t c) {
    return IsAlpha(c) || IsDigit(c);
}
bool IsWsp(char16_t c) {
    return c == u' ' || c == u'\t';
}

bool IsAtext(char16_t c) {
    return IsAlnum(c) ||
           std::u16string_view(u"!#$%&'*+-/=?^_`{|}~").find(c) != std::u16string_view::npos;
}
// Characters that stand for themselves between the quotes.
bool IsQtext(char16_t c) {
    return (c >= 0x01 && c <= 0x08) || c == 0x0b || c == 0x0c || (c >= 0x0e && c <= 0x1f) ||
           c == 0x7f || c == 0x21 || (c >= 0x23 && c <= 0x5b) || (c >= 0x5d && c <= 0x7e) ||
           IsWide(c);
}
// Characters that may follow a backslash between the quotes.
bool IsQuotable(char16_t c) {
    return (c >= 0x01 && c <= 0x7f && c != 0x0a) || IsWide(c);
}

bool IsDotAtom(std::u16string_view s) {
    if (s.empty() || s.front() == u'.' || s.back() == u'.') return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'.') {
            if (s[i + 1] == u'.') return false;
        } else if (!IsAtext(s[i])) {
            return false;
        }
    }
    return true;
}

// Folding white space: blanks, optionally preceded by blanks and a CR LF.
bool IsFoldingSpace(std::u16string_view run) {
    std::size_t crlf = run.find(u"\r\n");
    std::u16string_view head = crlf == run.npos ? std::u16string_view() : run.substr(0, crlf);
    std::u16string_view tail = crlf == run.npos ? run : run.substr(crlf + 2);
    auto blanks = [](std::u16string_view s) { return std::all_of(s.begin(), s.end(), IsWsp); };
    return blanks(head) && !tail.empty() && blanks(tail);
}

// Length of the quoted local part at the start of `s` (quotes included), or 0 when there is
// no well-formed one.
std::size_t QuotedLength(std::u16string_view s) {
    if (s.empty() || s[0] != u'"') return 0;
    std::size_t i = 1;
    while (i < s.size()) {
        char16_t c = s[i];
        if (c == u'"') return i + 1;
        if (IsWsp(c) || c == u'\r' || c == u'\n') {
            std::size_t end = i;
            while (end < s.size() && (IsWsp(s[end]) || s[end] == u'\r' || s[end] == u'\n'))
                ++end;
            if (!IsFoldingSpace(s.substr(i, end - i))) return 0;
            i = end;
        } else if (c == u'\\') {
            if (i + 1 >= s.size() || !IsQuotable(s[i + 1])) return 0;
            i += 2;
        } else if (IsQtext(c)) {
            ++i;
        } else {
            return 0;
        }
    }
    return 0;
}

// Labels may hold dots themselves, so "label '.' (label '.')* tld" is the same as one label,
// a dot and the top-level label: both ends of the whole are letters or digits (a letter at
// the end), and some dot inside has a letter or digit before it and a letter after it.
bool IsDomain(std::u16string_view d) {
    if (!d.empty() && d.back() == u'.') d.remove_suffix(1);
    if (d.size() < 3 || !IsAlnum(d.front()) || !IsAlpha(d.back())) return false;
    bool split = false;
    for (std::size_t i = 0; i < d.size(); ++i) {
        char16_t c = d[i];
        if (!IsAlnum(c) && c != u'-' && c != u'.' && c != u'_' && c != u'~') return false;
        if (c == u'.' && i > 0 && i + 1 < d.size() && IsAlnum(d[i - 1]) && IsAlpha(d[i + 1]))
            split = true;
    }
    return split;
}

}  // namespace

bool IsEmailAddress(std::u16string_view text) {
    std::size_t localLength = QuotedLength(text);
    if (localLength == 0) {
        localLength = text.find(u'@');
        if (localLength == text.npos || !IsDotAtom(text.substr(0, localLength))) return false;
    }
    if (localLength >= text.size() || text[localLength] != u'@') return false;
    return IsDomain(text.substr(localLength + 1));
}

}  // namespace input_validation
