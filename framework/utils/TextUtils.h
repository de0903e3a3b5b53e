#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {
class Transform;
}

namespace Brightforge::Utils {

struct StringExtensions {
    // "UIScreenName" -> "UI Screen Name", "levelSelect" -> "level Select".
    static std::string SplitCamelCase(const std::string& str);
};

struct UnixTime {
    static double GetUnixTime();
    // The kind is not looked at: a local time counts as if it were UTC.
    static double ToUnixTime(const engine::DateTime& date);
    // The epoch plus `unixTimeStamp` seconds, as local time.
    static engine::DateTime ToDateTime(double unixTimeStamp);
};

struct TransformExtensions {
    // Transforms whose tag is one of `tags`, depth first, parents before children; starting at
    // `trans` itself when `includeSelf`, else at each child. Empty for an absent transform.
    static std::vector<engine::Transform*> FindChildrenByTag(engine::Transform* trans,
                                                             bool includeSelf,
                                                             const std::vector<std::string>& tags);
    static std::vector<engine::Transform*> FindChildrenByTag(engine::Transform* trans,
                                                             const std::vector<std::string>& tags) {
        return FindChildrenByTag(trans, true, tags);
    }
    // Destroys the object of every direct child (at the end of the frame).
    static void DestroyChildren(engine::Transform& transform);
};

struct ClearTransformExtension {
    static void ClearTransform(engine::Transform& transform) {
        TransformExtensions::DestroyChildren(transform);
    }
};

}  // namespace Brightforge::Utils
