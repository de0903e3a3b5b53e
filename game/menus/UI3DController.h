#pragma once

namespace Orvo::UI::Utils {

// A view or component that shows 3D objects through the UI 3D cameras of one layer.
class IUI3DController {
public:
    virtual ~IUI3DController() = default;
    virtual int UI3DLayer() const = 0;
    virtual void Enable3DUI() = 0;
    virtual void Disable3DUI() = 0;
};

namespace UI3DExtensions {

// Asks the camera manager to switch the (reference-counted) UI 3D cameras of the view's layer.
void Toggle3DUI(const IUI3DController& view, bool on);

}  // namespace UI3DExtensions

}  // namespace Orvo::UI::Utils
