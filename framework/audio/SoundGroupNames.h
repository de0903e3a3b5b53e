/*
 * Builds compile-time tables of sound group names from two macro lists, one per way of playing.
 * Each list is expanded twice inside its struct: first into one string_view constant per name,
 * then into an array of those constants, so the two cannot drift apart. The macros are undefined
 * at the end, so including files see only the structs.
 */
#pragma once

#include <array>
#include <string_view>

// The sound groups of the audio configuration (assets/Resources/Audio/AudioConfig.json), each
// constant named as its value. Scenes and content hold these names as strings; a test keeps
// this table and the configuration in step.

// Groups played without position.
#define BF_SOUND_GROUPS_2D(X) \
    X(Ability_Ready)          \
    X(ArmouryOpen)            \
    X(Button_BuildNext)       \
    X(Button_Tap_Back)        \
    X(Button_Tap_Battle)      \
    X(Button_Tap_Build)       \
    X(Button_Tap_Planet)      \
    X(Button_Tap)             \
    X(Countdown_Go)           \
    X(Countdown_Ready)        \
    X(Credits_AddToTally)     \
    X(Credits_CountUp)        \
    X(CustomerOrder_Show)     \
    X(DestroyMeter_Full)      \
    X(Gift_Slice)             \
    X(InventoryOpen)          \
    X(LevelFail)              \
    X(MissionComplete)        \
    X(PartUnlock_Claim)       \
    X(PartUnlock_NewPart)     \
    X(PartUnlock_Progress)    \
    X(PartUnlock_Reveal)      \
    X(PartUnlock_Show)        \
    X(RankUp)                 \
    X(Saber_Delete)           \
    X(Saber_Equip)            \
    X(SFX_Settings_Close)     \
    X(SFX_Settings_Open)      \
    X(SFX_Settings_ToggleOff) \
    X(SFX_Settings_ToggleOn)  \
    X(UI_EarnStar)

// Groups played at a position.
#define BF_SOUND_GROUPS_3D(X)   \
    X(Ability_ForcePush)        \
    X(Ability_SaberThrow)       \
    X(Credit_Slice)             \
    X(Door_Open_A)              \
    X(Door_Open_B)              \
    X(Door_Open_C)              \
    X(Door_Open_D)              \
    X(Droid_RobotSparks)        \
    X(Enemy_Attack_RoboDog)     \
    X(Enemy_BeepBoop)           \
    X(Enemy_Flying_Loop)        \
    X(Enemy_Death_ArmsForDays)  \
    X(Enemy_Death_Bot)          \
    X(Enemy_Death_Gunball)      \
    X(Enemy_Death_Navi)         \
    X(Enemy_Death_RoboDog)      \
    X(Enemy_Death_RoundDroid)   \
    X(Enemy_Death_Wheelson)     \
    X(Gift_Reveal)              \
    X(GlassCollision)           \
    X(MetalCollision)           \
    X(Player_Death)             \
    X(Player_Hurt)              \
    X(Projectile_Deflect)       \
    X(Projectile_Shoot_Gunball) \
    X(Projectile_Shoot_Navi)    \
    X(Projectile_Warning)       \
    X(Saber_Built)              \
    X(Saber_Collapse)           \
    X(Saber_Expand)             \
    X(Saber_Idle)               \
    X(Saber_PartSnap)           \
    X(Saber_PartTap)            \
    X(Saber_Slash)              \
    X(Saber_Spinning)           \
    X(Saber_TurnOff)            \
    X(Saber_TurnOn)             \
    X(Saber_Throw_Initial)      \
    X(Saber_Throw_Return)

// The # operator turns the token into text, so the entry Button_Tap becomes a constant Button_Tap
// with the value "Button_Tap". A group name must therefore be a valid C++ identifier, and naming
// it twice in one list is a redeclaration that does not compile.
#define BF_SOUND_GROUP_CONSTANT(name) static constexpr std::string_view name = #name;
// The comma left after the last entry is allowed in a braced initialiser.
#define BF_SOUND_GROUP_ENTRY(name) name,

namespace Brightforge::Generated {

struct SoundGroupNames {
    // The constants must be expanded before All, whose initialiser names them. The array's length
    // is deduced from the list and its order is the list's, so a new group needs only a new line
    // in the macro.
    struct SFX_2D {
        BF_SOUND_GROUPS_2D(BF_SOUND_GROUP_CONSTANT)
        static constexpr std::array All{BF_SOUND_GROUPS_2D(BF_SOUND_GROUP_ENTRY)};
    };
    // A scope of its own, so a name could stand in both lists without a clash. No group may be
    // called All, since the array takes that name.
    struct SFX_3D {
        BF_SOUND_GROUPS_3D(BF_SOUND_GROUP_CONSTANT)
        static constexpr std::array All{BF_SOUND_GROUPS_3D(BF_SOUND_GROUP_ENTRY)};
    };
};

}  // namespace Brightforge::Generated

#undef BF_SOUND_GROUP_ENTRY
#undef BF_SOUND_GROUP_CONSTANT
#undef BF_SOUND_GROUPS_3D
#undef BF_SOUND_GROUPS_2D
