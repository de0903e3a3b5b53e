/*
 * Reads the type name, message and cause out of an exception pointer, and follows the causes to
 * build a text or a nested structure. Such a pointer gives access to its object only by
 * rethrowing, so the readers go through Visit, which catches the object and hands it to a
 * callback. A null pointer ends both the loop and the recursion.
 */
#include "diagnostics/logging/Exceptions.h"

#include <typeinfo>

#include "diagnostics/logging/TypeCatalogue.h"

namespace Brightforge::Logging {
namespace {

constexpr std::string_view kUnknown = "unknown exception";

// Calls `f` with the exception object held by `error` (null for one that is no
// std::exception); `error` must not be null.
template <typename F>
auto Visit(const std::exception_ptr& error, F&& f) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // The result must not point into `e`, which may be gone once the handler ends.
        return f(&e);
    } catch (...) {
        return f(static_cast<const std::exception*>(nullptr));
    }
}

}  // namespace

std::exception_ptr InnerExceptionOf(const std::exception_ptr& error) {
    if (!error) return nullptr;
    return Visit(error, [](const std::exception* e) -> std::exception_ptr {
        // ChainedException is unrelated to std::exception, so the cast depends on the object's
        // dynamic type. It is tried first and wins if both kinds apply.
        if (auto* chained = dynamic_cast<const ChainedException*>(e))
            return chained->InnerException();
        if (auto* nested = dynamic_cast<const std::nested_exception*>(e))
            return nested->nested_ptr();
        return nullptr;
    });
}

std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error) return {};
    return Visit(error,
                 [](const std::exception* e) { return std::string(e ? e->what() : kUnknown); });
}

std::string ExceptionTypeName(const std::exception_ptr& error) {
    if (!error) return {};
    return Visit(error, [](const std::exception* e) {
        return e ? DemangledName(typeid(*e).name()) : std::string(kUnknown);
    });
}

std::string ExceptionText(const std::exception_ptr& error) {
    std::string text;
    for (auto e = error; e; e = InnerExceptionOf(e)) {
        if (e != error) text += "\n ---> ";
        text += ExceptionTypeName(e) + ": " + ExceptionMessage(e);
    }
    return text;
}

LogValue ExceptionStructure(const std::exception_ptr& error) {
    if (!error) return nullptr;
    return LogStructure{ExceptionTypeName(error),
                        {{"Message", ExceptionMessage(error)},
                         {"InnerException", ExceptionStructure(InnerExceptionOf(error))}},
                        std::nullopt};
}

}  // namespace Brightforge::Logging
