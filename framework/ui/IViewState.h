#pragma once

#include <string>

// An entry of a screen stack.
class IViewState {
public:
    virtual ~IViewState() = default;
    virtual std::string Name() const = 0;
    // Became the top by a push.
    virtual void Enter() = 0;
    // Leaving the stack.
    virtual void Exit() = 0;
    // The top again; `fromState` was popped off it.
    virtual void Refocus(IViewState* fromState) = 0;
    // Being covered by `toState`.
    virtual void Defocus(IViewState* toState) = 0;
};

// A named stack entry without a screen.
class GenericView : public IViewState {
public:
    explicit GenericView(std::string name) : name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    void Enter() override {}
    void Exit() override {}
    void Defocus(IViewState*) override {}
    void Refocus(IViewState*) override {}

private:
    std::string name_;
};
