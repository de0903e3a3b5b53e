#pragma once

#include <utility>

#include "framework/ui/UIView.h"

// A screen opened with a data record of type T: Load(data, openOnTop). UIScreen<> (T = void)
// is the plain screen opened with Load(openOnTop); a UIScreen<T> is not a UIScreen<>.
//
// A screen that overrides the virtual Load hides the short Load of its base (C++ name
// hiding), so it brings it back with a using-declaration and calls the base at the end:
//     class RankUpScreen : public UIScreen<> {
//     public:
//         using UIScreen<>::Load;  // keeps Load() callable on the screen
//         void Load(bool openOnTop) override {
//             Prepare();
//             UIScreen<>::Load(openOnTop);
//         }
//     };
// The short Load goes through the virtual slot, so Load() on the screen runs its override.
template <typename T = void>
class UIScreen : public UIView {
public:
    // The base does not look at the record; screens keep it and call the base.
    virtual void Load(T screenData, bool openOnTop) {
        (void)screenData;
        OpenSelf(openOnTop);
    }
    void Load(T screenData) { Load(std::move(screenData), OpenOnTopDefault()); }
};

template <>
class UIScreen<void> : public UIView {
public:
    virtual void Load(bool openOnTop) { OpenSelf(openOnTop); }
    void Load() { Load(OpenOnTopDefault()); }
};
