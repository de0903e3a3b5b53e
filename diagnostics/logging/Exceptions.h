#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "diagnostics/logging/LogValue.h"

namespace Brightforge::Logging {

// An exception that may wrap the failure that caused it. Besides these, the chain
// functions below follow std::nested_exception.
class ChainedException {
public:
    virtual ~ChainedException() = default;
    virtual std::exception_ptr InnerException() const = 0;
};

// A call was given a bad argument; `ParamName()` names it.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// A required argument was missing; the message is the argument's name.
class MissingArgumentError : public ArgumentError {
public:
    explicit MissingArgumentError(const std::string& paramName)
        : ArgumentError(paramName, paramName) {}
};

// A failure of the application's own rules, optionally caused by another failure.
class ApplicationError : public std::runtime_error, public ChainedException {
public:
    explicit ApplicationError(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    std::exception_ptr InnerException() const override { return inner_; }

private:
    std::exception_ptr inner_;
};

// The failure that caused `error`, or null.
std::exception_ptr InnerExceptionOf(const std::exception_ptr& error);
// The exception's own message ("unknown exception" for one that is no std::exception).
std::string ExceptionMessage(const std::exception_ptr& error);
// The exception's type name, demangled.
std::string ExceptionTypeName(const std::exception_ptr& error);
// The full text: "Type: message", then a " ---> Type: message" line per inner exception.
std::string ExceptionText(const std::exception_ptr& error);
// The exception as a structure of its public facts: tagged with its type name, with
// "Message" and "InnerException" (the inner exception's structure, or null).
LogValue ExceptionStructure(const std::exception_ptr& error);

}  // namespace Brightforge::Logging
