#pragma once

#include <string>
#include <string_view>
#include <vector>

// Tables of the texts of every integer, or of every decimal step, within a range, built once so
// that a label showing a changing number can take a shared text instead of formatting a new
// one each frame. Main thread only.
//
// A text returned from a table stays valid and is the same object on every lookup until the
// next Init of that class. A number outside the tables is formatted anew into one of eight
// scratch texts of its class, used in turn: it stays valid for the next seven outside-the-table
// lookups of that class, so a few may be used together; copy it to keep it.
namespace Brightforge::Utils::Strings {

class IntString {
public:
    // A bound <= 0 rebuilds the negative table with |min| entries (the texts of 0, -1, ...,
    // -(|min| - 1)); a bound >= 0 rebuilds the positive table with max entries (0 .. max - 1).
    // A bound of the other sign leaves its table as it was.
    static void Init(int minNegativeValue, int maxPositiveValue);
    static bool Inited();
    static int MinValue();  // 1 while the negative table is empty
    static int MaxValue();  // -1 while the positive table is empty
    static const std::string& ToStringNonAlloc(int value);

    static inline std::vector<std::string> negativeBuffer;  // entry k: the text of -k
    static inline std::vector<std::string> positiveBuffer;  // entry k: the text of k
};

class FloatString {
public:
    // Rebuilds both tables: `decimals` clamped to 1..5 sets the steps per unit; the magnitude
    // of each bound sets its table's length in steps. Every entry is formatted with "0.0".
    static void Init(float minNegativeValue, float maxPositiveValue, int decimals);
    // |f| in steps, truncated; saturates at the largest int (NaN included).
    static int ToIndex(float f);
    static float FromIndex(int i);
    static bool Inited();
    static float MinValue();  // one step above 0 while the negative table is empty
    static float MaxValue();
    // A lookup truncates towards zero: with one decimal 12.37 gives the text of 12.3.
    static const std::string& ToStringNonAlloc(float value, std::string_view format);
    static const std::string& ToStringNonAlloc(float value) { return ToStringNonAlloc(value, {}); }
    // Truncated; saturates at the int range, NaN gives 0.
    static int ToInt(float f);
    static float ToFloat(int i) { return static_cast<float>(i); }

    static inline float decimalMultiplier = 1;
    static inline std::vector<std::string> negativeBuffer;  // entry k: the text of -k steps
    static inline std::vector<std::string> positiveBuffer;  // entry k: the text of k steps

private:
    static constexpr std::string_view floatFormat = "0.0";
};

}  // namespace Brightforge::Utils::Strings
