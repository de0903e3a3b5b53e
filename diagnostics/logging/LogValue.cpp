#include "diagnostics/logging/LogValue.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace Brightforge::Logging {
namespace {

template <typename... F>
struct Overload : F... {
    using F::operator()...;
};
template <typename... F>
Overload(F...) -> Overload<F...>;  // clang 16 deduces no aggregate's arguments by itself

const char* NonFiniteName(double d) {
    if (std::isnan(d)) return "NaN";
    return d > 0 ? "Infinity" : "-Infinity";
}

template <typename N>
void AppendNumber(N n, std::string& out) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    out.append(buffer, result.ptr);
}

void AppendQuoted(const std::string& s, std::string& out) {
    out += '"';
    for (char c : s) {
        if (c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

void AppendJson(const LogValue& value, std::string& out) {
    out += value.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AppendText(const LogValue& value, bool literal, std::string& out);

void AppendSequence(const LogValue::Sequence& items, std::string& out) {
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ", ";
        AppendText(items[i], false, out);
    }
    out += ']';
}

void AppendStructure(const LogStructure& s, std::string& out) {
    if (!s.typeTag.empty()) {
        out += s.typeTag;
        out += ' ';
    }
    if (s.properties.empty()) {
        out += "{}";
        return;
    }
    out += "{ ";
    for (std::size_t i = 0; i < s.properties.size(); ++i) {
        if (i) out += ", ";
        out += s.properties[i].name;
        out += ": ";
        AppendText(s.properties[i].value, false, out);
    }
    out += " }";
}

void AppendText(const LogValue& value, bool literal, std::string& out) {
    std::visit(Overload{
                   [&](std::nullptr_t) { out += "null"; },
                   [&](bool b) { out += b ? "true" : "false"; },
                   [&](std::int64_t n) { AppendNumber(n, out); },
                   [&](std::uint64_t n) { AppendNumber(n, out); },
                   [&](double d) {
                       if (std::isfinite(d))
                           AppendNumber(d, out);
                       else
                           out += NonFiniteName(d);
                   },
                   [&](const std::string& s) {
                       if (literal)
                           out += s;
                       else
                           AppendQuoted(s, out);
                   },
                   [&](const LogName& n) { out += n.text; },
                   [&](const LogValue::Sequence& items) { AppendSequence(items, out); },
                   [&](const LogStructure& s) { AppendStructure(s, out); },
               },
               value.Get());
}

}  // namespace

const LogValue* FindProperty(std::span<const LogProperty> properties, std::string_view name) {
    for (const auto& p : properties)
        if (p.name == name) return &p.value;
    return nullptr;
}

nlohmann::ordered_json LogValue::ToJson() const {
    using Json = nlohmann::ordered_json;
    return std::visit(
        Overload{
            [](std::nullptr_t) { return Json(nullptr); },
            [](bool b) { return Json(b); },
            [](std::int64_t n) { return Json(n); },
            [](std::uint64_t n) { return Json(n); },
            [](double d) { return std::isfinite(d) ? Json(d) : Json(NonFiniteName(d)); },
            [](const std::string& s) { return Json(s); },
            [](const LogName& n) { return Json(n.text); },
            [](const Sequence& items) {
                Json array = Json::array();
                for (const auto& item : items)
                    array.push_back(item.ToJson());
                return array;
            },
            [](const LogStructure& s) {
                Json object = Json::object();
                if (!s.typeTag.empty()) object["$type"] = s.typeTag;
                for (const auto& p : s.properties)
                    object[p.name] = p.value.ToJson();
                return object;
            },
        },
        value_);
}

LogValue CaptureValue(const LogValue& value, Capture mode) {
    if (mode == Capture::Stringify) {
        if (value.As<std::string>()) return value;
        auto* s = value.As<LogStructure>();
        if (s && s->text) return *s->text;
        return RenderValue(value, ValueFormat{.literal = true});
    }
    if (auto* items = value.As<LogValue::Sequence>()) {
        LogValue::Sequence captured;
        captured.reserve(items->size());
        for (const auto& item : *items)
            captured.push_back(CaptureValue(item, mode));
        return captured;
    }
    if (auto* s = value.As<LogStructure>()) {
        if (mode == Capture::Default && s->text) return *s->text;
        LogStructure captured{s->typeTag, {}, std::nullopt};
        captured.properties.reserve(s->properties.size());
        for (const auto& p : s->properties)
            captured.properties.push_back({p.name, CaptureValue(p.value, mode)});
        return captured;
    }
    return value;
}

ValueFormat ValueFormat::Parse(std::string_view format) {
    ValueFormat f;
    for (char c : format) {
        if (c == 'l') f.literal = true;
        if (c == 'j') f.json = true;
    }
    return f;
}

void RenderValue(const LogValue& value, ValueFormat format, std::string& out) {
    if (format.json && value.IsStructured())
        AppendJson(value, out);
    else
        AppendText(value, format.literal, out);
}

std::string RenderValue(const LogValue& value, ValueFormat format) {
    std::string out;
    RenderValue(value, format, out);
    return out;
}

}  // namespace Brightforge::Logging
